#pragma once

// Helpers shared by the file tests: comparing the parts of a document that a map file holds,
// reading fixtures, and a document that differs from every fixture.

#include "document/mapdocument.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavro::test {

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Everything a map file or a load can change: size, colour numbers, the whole grid, the notes.
inline bool sameMapState(const MapDocument &a, const MapDocument &b)
{
    if (a.MapX != b.MapX || a.MapY != b.MapY || a.GridCol != b.GridCol || a.FontCol != b.FontCol
        || a.LineCol != b.LineCol || a.BackCol != b.BackCol || a.MapFileName != b.MapFileName
        || a.Loaded != b.Loaded || a.Saved != b.Saved)
        return false;
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 126; ++x)
            if (!(a.MapData(x, y) == b.MapData(x, y)))
                return false;
    for (int y = 0; y < 106; ++y)
        for (int x = 0; x < 106; ++x)
            if (a.Notes(x, y) != b.Notes(x, y))
                return false;
    return true;
}

// A 30 x 25 map in other colours with a few cells and notes, as if loaded from "open.map".
inline void fillOpenMap(MapDocument &d)
{
    startDocument(d);
    d.MapX = 30;
    d.MapY = 25;
    d.ClearMap(0, 0);
    d.GridCol = 6;
    d.FontCol = 8;
    d.LineCol = 9;
    d.BackCol = 12;
    d.MapData(4, 5).TopEdge = 13;
    d.MapData(4, 5).CellText = QStringLiteral("宝");
    d.MapData(31, 3).LeftEdge = 1;
    d.Notes(2, 2) = QStringLiteral("open note");
    d.Notes(100, 100) = QStringLiteral("far");
    d.MapFileName = QStringLiteral("/somewhere/open.map");
    d.Loaded = true;
}

} // namespace tavro::test
