#pragma once

// Helpers of the render tests: pixel sets read back from a surface, and small synthetic tile
// sheets.

#include "render/surface.h"

#include <QPoint>
#include <QString>

#include <set>
#include <utility>
#include <vector>

namespace tavro::test {

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of s whose colour differs from `ground`, relative to (ox, oy).
inline PixelSet pixelsNot(const Surface &s, qint32 ground, int ox = 0, int oy = 0)
{
    PixelSet out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != ground)
                out.emplace(x - ox, y - oy);
    return out;
}

// The pixels in a but not in b.
inline PixelSet minus(const PixelSet &a, const PixelSet &b)
{
    PixelSet out;
    for (const auto &p : a)
        if (!b.count(p))
            out.insert(p);
    return out;
}

inline QString describe(const PixelSet &s)
{
    QStringList parts;
    for (const auto &[x, y] : s)
        parts << QStringLiteral("(%1,%2)").arg(x).arg(y);
    return parts.join(u' ');
}

// A sheet of 13 column pairs by 13 rows of 19-pixel tiles: every on-white half white, every
// on-black half black, so every tile is transparent until a test paints one.
inline Surface blankSheet()
{
    Surface sheet(494, 247);
    for (int q = 0; q < 13; ++q)
        sheet.fillBox(38 * q + 19, 0, 38 * q + 37, 246, 0x000000);
    return sheet;
}

// Paints pixel (dx, dy) of tile n: the on-white half gets `onWhite`, the on-black half `onBlack`.
inline void paintTile(Surface &sheet, int n, int dx, int dy, qint32 onWhite, qint32 onBlack)
{
    const int q = (n - 1) / 13, r = n - 1 - 13 * q;
    sheet.setPixel(38 * q + dx, 19 * r + dy, onWhite);
    sheet.setPixel(38 * q + 19 + dx, 19 * r + dy, onBlack);
}

} // namespace tavro::test
