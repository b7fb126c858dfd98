/*
 * Checks how an error code becomes a readable reason, and that writing a file either replaces it
 * whole or leaves the old one as it was. The failing writes run through ShortSaveFile, a real
 * QSaveFile with limited room, which is handed to StagedFile; the test then stages bytes, reads
 * the reason and tries to commit. The good path and the bad paths on a real disk go through
 * writeFileWhole instead.
 */
#include "files/filewrite.h"

#include "filetestutil.h"
#include "testmain.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// A save file whose writes stop short: after `room` bytes it takes no more, as a full disk
// does. With fail set, the write that finds no room fails with errorCode; otherwise it takes
// nothing and sets no error, as a device that lets bytes vanish.
class ShortSaveFile : public QSaveFile
{
public:
    ShortSaveFile(const QString &path, qint64 room, bool fail, int errorCode)
        : QSaveFile(path),
          m_room(room),
          m_fail(fail),
          m_errorCode(errorCode)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        // With room 8192 and len 20000 this call takes 8192 and reports a short count; the next
        // call finds no room and goes into the branch below.
        const qint64 n = std::min(len, m_room);
        if (n == 0) {
            if (!m_fail)
                return 0;
            // errno must be set before the -1 is returned: this class leaves no other trace of the
            // cause, and the expected reasons depend on it.
            errno = m_errorCode;
            return -1;
        }
        m_room -= n;
        return QSaveFile::writeData(data, n);
    }

private:
    qint64 m_room;
    bool m_fail;
    int m_errorCode;
};

} // namespace

// QtTest runs the private slots and feeds each one the rows of the slot with the same name plus
// _data. Q_OBJECT in a .cpp file is why the moc file is included at the end.
class TestFileWrite : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void reasons_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no space") << ENOSPC << u"ディスクの空き容量が足りません。"_s;
        QTest::newRow("quota") << EDQUOT << u"ディスクの空き容量が足りません。"_s;
        QTest::newRow("read-only") << EROFS << u"読み取り専用のファイルシステムです。"_s;
        QTest::newRow("no access") << EACCES << u"アクセスが許可されていません。"_s;
        QTest::newRow("not permitted") << EPERM << u"アクセスが許可されていません。"_s;
        QTest::newRow("missing") << ENOENT << u"フォルダまたはファイルが見つかりません。"_s;
        QTest::newRow("name too long") << ENAMETOOLONG << u"ファイル名が長すぎます。"_s;
        QTest::newRow("folder") << EISDIR << u"フォルダです。ファイルではありません。"_s;
        QTest::newRow("file in the path")
            << ENOTDIR << u"パスの途中にファイルがあります（フォルダではありません）。"_s;
        QTest::newRow("input/output") << EIO << u"入出力エラーが起きました。"_s;
        // This row expects the C library's English message, so it depends on the message language
        // the test runs in.
        QTest::newRow("other: the system's text") << EBUSY << u"Device or resource busy"_s;
    }
    void reasons()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QCOMPARE(failureReason(code, u"ignored"_s), reason);
    }

    // Never an empty reason, never "Unknown error".
    void reasonNeverEmpty_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("fallback");
        // The C library may answer such a code with "Unknown error 98765", which the check for
        // "Unknown" rejects.
        QTest::newRow("code without a text") << 98765 << QString();
        QTest::newRow("no code, empty text") << 0 << QString();
        QTest::newRow("no code, Qt's unknown error") << 0 << u"Unknown error"_s;
    }
    void reasonNeverEmpty()
    {
        QFETCH(int, code);
        QFETCH(QString, fallback);
        const QString r = failureReason(code, fallback);
        QVERIFY(!r.trimmed().isEmpty());
        QVERIFY2(!r.contains(u"Unknown"_s, Qt::CaseInsensitive), qPrintable(r));
        // With code 0 a usable fallback must come through unchanged.
        QCOMPARE(failureReason(0, u"Disk on fire"_s), u"Disk on fire"_s);
    }

    // A write that stops short never replaces the old file, and says why.
    void shortWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full after 8 KB")
            << qint64(8192) << true << ENOSPC << u"ディスクの空き容量が足りません。"_s;
        QTest::newRow("full at once")
            << qint64(0) << true << ENOSPC << u"ディスクの空き容量が足りません。"_s;
        QTest::newRow("device error")
            << qint64(100) << true << EIO << u"入出力エラーが起きました。"_s;
        // With fail off the code is not used, so the reason can only come from comparing the
        // counts: 20000 bytes given, 8192 taken.
        QTest::newRow("bytes vanish without an error")
            << qint64(8192) << false << 0 << u"20000バイトのうち8192バイトしか"_s;
    }
    void shortWriteKeepsTheOldFile()
    {
        QFETCH(qint64, room);
        QFETCH(bool, fail);
        QFETCH(int, code);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"map.map"_s);
        const QByteArray old = "the old file, byte for byte\r\n";
        QVERIFY(writeBytes(path, old));
        // Declared before the StagedFile that points to it, so it is destroyed after it.
        ShortSaveFile device(path, room, fail, code);
        StagedFile file(&device);
        QVERIFY(!file.stage(QByteArray(20000, 'x')));
        QVERIFY2(file.reason().contains(reason), qPrintable(file.reason()));
        QVERIFY(!file.commit());
        QCOMPARE(fileBytes(path), old);
        // Hidden files are listed too, so a temporary file left beside the map would show up here.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"map.map"_s});
    }

    void wholeWriteReplaces()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"map.map"_s);
        QVERIFY(writeBytes(path, "old"));
        QString reason;
        const QByteArray bytes(70000, 'y');
        QVERIFY(writeFileWhole(path, bytes, &reason));
        QCOMPARE(fileBytes(path), bytes);
        QVERIFY(!writeFileWhole(tmp.filePath(u"gone/map.map"_s), bytes, &reason));
        QCOMPARE(reason, u"フォルダまたはファイルが見つかりません。"_s);
        // A name of 300 characters is over the usual limit of 255 bytes.
        QVERIFY(!writeFileWhole(tmp.filePath(QString(300, u'n')), bytes, &reason));
        QCOMPARE(reason, u"ファイル名が長すぎます。"_s);
    }
};

TAVRO_TEST(TestFileWrite)
#include "test_filewrite.moc"
