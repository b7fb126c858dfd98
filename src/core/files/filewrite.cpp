/*
 * Puts bytes into a file through QSaveFile in two ordered steps: stage() opens the temporary file,
 * sends the data through writeWhole() and syncs it, then commit() renames it over the target. A
 * failing step leaves a text from failureReason() in m_reason. Those texts depend on errno, so it
 * is cleared before each call judged by it, or a stale code could be reported.
 */
#include "files/filewrite.h"

#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tavro {

QString failureReason(int errorCode, const QString &fallback)
{
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT: return u"ディスクの空き容量が足りません。"_s;
    case EROFS: return u"読み取り専用のファイルシステムです。"_s;
    case EACCES:
    case EPERM: return u"アクセスが許可されていません。"_s;
    case ENOENT: return u"フォルダまたはファイルが見つかりません。"_s;
    case ENAMETOOLONG: return u"ファイル名が長すぎます。"_s;
    case EISDIR: return u"フォルダです。ファイルではありません。"_s;
    case ENOTDIR: return u"パスの途中にファイルがあります（フォルダではありません）。"_s;
    case EIO: return u"入出力エラーが起きました。"_s;
    default: break;
    }
    // A text that names no cause is no reason to show.
    auto useful = [](const QString &t) {
        return !t.trimmed().isEmpty() && !t.startsWith(u"Unknown error"_s, Qt::CaseInsensitive);
    };
    // Code 0 skips strerror(), whose text for it would describe success, and goes on to the
    // fallback.
    if (errorCode != 0) {
        const QString system = QString::fromLocal8Bit(std::strerror(errorCode));
        if (useful(system))
            return system;
        return u"システムのエラー（番号%1）が起きました。"_s.arg(errorCode);
    }
    if (useful(fallback))
        return fallback;
    return u"システムが原因を返しませんでした。"_s;
}

bool writeWhole(QIODevice *device, QByteArrayView bytes, QString *reason)
{
    qsizetype done = 0;
    // Empty input skips the loop and succeeds without touching *reason. With 10 bytes, a write
    // that takes 6 is followed by one for the remaining 4.
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = device->write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            // Copied at once, since the calls below may change errno.
            const int err = errno;
            QString why = failureReason(err, device->errorString());
            // Neither errno nor the device named a cause, so the byte counts replace the generic
            // sentence.
            if (err == 0 && why == failureReason(0))
                why = u"%1バイトのうち%2バイトしか書き込めませんでした。"_s.arg(bytes.size())
                          .arg(done);
            *reason = why;
            return false;
        }
        done += qsizetype(n);
    }
    return true;
}

bool StagedFile::stage(QByteArrayView bytes)
{
    QSaveFile *f = file();
    if (QFileInfo(f->fileName()).isDir()) {
        m_reason = failureReason(EISDIR);
        return false;
    }
    // Unbuffered, so every write reaches the file at once and a full disk is seen at the write
    // that met it, not lost inside a later flush.
    errno = 0;
    if (!f->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_reason = failureReason(errno, f->errorString());
        return false;
    }
    if (!writeWhole(f, bytes, &m_reason)) {
        f->cancelWriting();
        return false;
    }
    // Some file systems report a full disk only when the data is put on it.
    if (const int fd = f->handle(); fd >= 0) {
        errno = 0;
        // EINVAL means this kind of file cannot be synced, which says nothing about the data, so
        // staging still succeeds.
        if (::fsync(fd) != 0 && errno != EINVAL) {
            m_reason = failureReason(errno);
            f->cancelWriting();
            return false;
        }
    }
    return true;
}

bool StagedFile::commit()
{
    QSaveFile *f = file();
    errno = 0;
    if (!f->commit()) {
        m_reason = failureReason(errno, f->errorString());
        return false;
    }
    return true;
}

bool writeFileWhole(const QString &path, QByteArrayView bytes, QString *reason)
{
    StagedFile file(path);
    // A failed stage() short-circuits, so commit() never runs on partial content.
    if (!file.stage(bytes) || !file.commit()) {
        *reason = file.reason();
        return false;
    }
    return true;
}

} // namespace tavro
