#pragma once

// The map file: a CP932 text file of comma-separated items, CR LF after every line, holding the
// size, the four colour numbers, every cell in use (border column and row included), every note
// and an end mark. Maps written on the Japanese Windows systems the format was made for load
// unchanged, and a map read and written again gives the same bytes.

#include "document/mapdocument.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tavro {

// The bytes of the document's map file.
QByteArray mapFileBytes(const MapDocument &doc);
// Writes the document's map file to an open device; false when the device refused a write.
bool MapWrite(const MapDocument &doc, QIODevice *device);
// Writes the map file at path through a save file, so a failed write leaves any old file whole.
// On failure returns false with the reason in *error.
bool saveMapFile(const MapDocument &doc, const QString &path, QString *error);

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
// The same from the bytes of a file.
MapReadStatus MapRead(MapDocument &doc, const QByteArray &bytes);

} // namespace tavro
