#pragma once

// Writing a whole file so that a failure never leaves a cut one: the content goes to a new file
// beside the old one, every byte is checked to have reached it, and only then does it take the
// old file's place. Failures are told in Japanese, with the reason the system gave.

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class QIODevice;

namespace tavro {

// The reason for a failure with the system's error code, in Japanese for the common ones and
// in the system's own words otherwise; never empty. fallback is used when the code is 0 (the
// failing call set none): a device's own error text, unless it says nothing useful.
QString failureReason(int errorCode, const QString &fallback = {});

// A write past the process's file-size limit (ulimit -f) then fails with EFBIG instead of the
// system ending the program; called once at start-up.
void ignoreFileSizeSignal();

// Writes all of bytes to an open device, retrying short writes. False when the device took
// fewer bytes than given; *reason then says why.
bool writeWhole(QIODevice *device, QByteArrayView bytes, QString *reason);

// A file being replaced: stage() writes the new content beside the old file (which stays as it
// was), commit() puts it in place. Destroyed without a commit, it leaves the old file alone.
class StagedFile
{
public:
    explicit StagedFile(const QString &path) : m_file(path) { }
    // For tests: stage through a device of their own making.
    explicit StagedFile(QSaveFile *device) : m_device(device) { }

    bool stage(QByteArrayView bytes);
    bool commit();
    // Why the last stage() or commit() failed.
    QString reason() const { return m_reason; }

private:
    QSaveFile *file() { return m_device ? m_device : &m_file; }

    QSaveFile m_file{QString()};
    QSaveFile *m_device = nullptr;
    QString m_reason;
};

// Replaces the file at path by bytes in the way above; false with the reason on failure.
bool writeFileWhole(const QString &path, QByteArrayView bytes, QString *reason);

} // namespace tavro
