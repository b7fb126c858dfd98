#pragma once

// The map file: a CP932 text file of comma-separated items, CR LF after every line, holding the
// size, the four colour numbers, every cell in use (border column and row included), every note
// and an end mark. Map files in CP932 as Japanese Windows writes it load unchanged, and a map
// read and written again gives the same bytes.

#include "document/mapdocument.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace tavro {

// The largest map file read or written. The biggest map the editor makes, with long notes in
// every cell, stays far below it; a file beyond it is refused before it is read, so a hostile
// file cannot take the program's memory.
constexpr qint64 MapFileLimit = 64 * 1024 * 1024;

// The bytes of a file to be written, or what keeps it from being written.
struct EncodedFile
{
    QByteArray bytes;
    QString problem; // in Japanese; empty when the bytes are complete
    bool ok() const { return problem.isEmpty(); }
};

// The document's map file. It is never written with a character it cannot hold: a text with a
// character that has no CP932 form, or a file beyond MapFileLimit, gives a problem instead.
EncodedFile encodeMapFile(const MapDocument &doc);
// The bytes of the document's map file; empty when it cannot be written (see encodeMapFile).
QByteArray mapFileBytes(const MapDocument &doc);
// Writes the document's map file to an open device; false when it cannot be written or the
// device refused a write.
bool MapWrite(const MapDocument &doc, QIODevice *device);
// Writes the map file at path through a save file, so a failed write leaves any old file whole.
// On failure returns false with the reason in *error.
bool saveMapFile(const MapDocument &doc, const QString &path, QString *error);

// Appends text in CP932 to *out; on failure returns false with the problem, naming where (for
// example "注釈(3,4)") and the character.
bool appendCp932(QByteArray *out, QStringView text, const QString &where, QString *problem);
// A text quoted in a message: its beginning with "…" when it is long or runs over lines.
QString shortQuote(QStringView text);

enum class MapReadResult {
    Accepted, // read to its end mark; the document holds the file's map
    NotMap, // the first item is not the magic "Tavro"
    Invalid, // a map file that cannot be taken as it stands (see problem)
};

struct MapReadStatus
{
    MapReadResult result = MapReadResult::NotMap;
    // For Invalid: what is wrong, in Japanese, with the line where it was found.
    QString problem;
};

// Reads a map file from an open device. The whole file is checked before anything changes: when
// it is not Accepted the document is left exactly as it was. When accepted, the notes are cleared,
// the size, colour numbers, the cells in use and the notes of the file replace the document's;
// cells outside the size read are neither read nor cleared.
MapReadStatus MapRead(MapDocument &doc, QIODevice *device);
// The same from the bytes of a file. A file beyond MapFileLimit, or with a byte sequence that is
// no CP932 character, is Invalid.
MapReadStatus MapRead(MapDocument &doc, const QByteArray &bytes);
// The bytes of an open map file from its position on, never more than MapFileLimit + 1 of them
// (a file beyond the bound yields that many, so MapRead refuses it), whatever size the device
// reports: a file that reports none, as those of /proc do, may still yield any amount.
QByteArray readMapBytes(QIODevice *device);
// Why a file of size bytes, beyond MapFileLimit, is not read.
QString tooLargeToRead(qint64 size);

// The bytes of a map file on the disk, or why there are none.
struct MapFileBytes
{
    enum class Result {
        Read, // bytes holds the whole file as it was from the start to the end of one reading
        NotOpened, // reason says why (a missing file, a folder, a FIFO or a device, ...)
        TooLarge, // the file is beyond MapFileLimit; size is what it was found to hold
        NotRead, // reason says why (a read error, a file that kept changing while read)
    };
    Result result = Result::NotOpened;
    QByteArray bytes;
    qint64 size = 0;
    QString reason; // in Japanese
};

// Reads the map file at path. Only a regular file (or a link to one) is read, and opening never
// waits, so a FIFO or a device cannot stop the program. No more than MapFileLimit + 1 bytes are
// read, whatever size the file reports. A file whose size or times change while it is read is read
// once more; when it changes again it is not taken, so a file being rewritten is never taken torn.
MapFileBytes readMapFile(const QString &path);
// For tests: when set, called by readMapFile after each reading of the file and before the file's
// state is looked at again, so a test can change the file at that moment.
extern std::function<void()> mapFileReadHook;

} // namespace tavro
