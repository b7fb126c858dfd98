#include "render/lineart.h"

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/tilesheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace tavro {

namespace {

// Every piece is cut from whole figures laid over the map's grid: circles around a grid point,
// an edge's midpoint or a cell's centre, and straight lines. A figure is given relative to the
// corner point C of the cell that shows it, so a circle spread over several cells has its centre
// at a different offset in each of them; every cell rasterises the same whole circle and keeps
// the pixels of its own interior (C + (1, 1) .. C + (19, 19)). As the centres are whole numbers,
// neighbouring cells agree pixel for pixel and the pieces join across the grid lines.
//
// The radii keep the arcs off the grid lines: an arc of radius 19 around a cell corner runs
// through C + (19, 1) and C + (1, 19) (or the mirrored pixels), right next to the corner points
// where a wall line on the grid continues, so a piece meets the wall at the pixel where the wall
// line would go on; radius 20 would run along the grid lines, which a tile cannot paint.
//
//   131, 132      full diagonals, top-left to bottom-right and top-right to bottom-left.
//   133..136      quarter circles of radius 19 around the cell's bottom-right, bottom-left,
//                 top-right and top-left corner: the top-left, top-right, bottom-left and
//                 bottom-right quarters of a circle two cells across around a grid point; the
//                 same pieces round off a room's corner (133 a top-left room corner: the room's
//                 top wall goes on at C + (20, 0), its left wall at C + (0, 20)), and turn a
//                 one-cell corridor's outer wall round a bend.
//   137..140      quarter circles of radius 10 in the same order: a circle one cell across
//                 around a grid point, and bends between the centre lines 163 and 164.
//   144..155      a circle four cells across (radius 39) around a grid point, in the twelve
//                 cells of the ring of a 4 x 4 block, read row by row: 144..147 the top row,
//                 148 and 149 the left and right cells of the second row, 150 and 151 of the
//                 third, 152..155 the bottom row. Three pieces make a wide rounded corner, and
//                 together with 133..136 a curved corridor one cell wide (133 the inner wall,
//                 144, 145, 148 the outer wall of a bend around the same grid point).
//   157           a circle one cell across inside the cell (radius 9 around its centre).
//   158           a small round pillar (radius 4 around the centre).
//   159..162      half circles of radius 9 around the midpoint of the top, bottom, left and
//                 right edge: an alcove in a wall on that grid line; two of them across an
//                 edge make a circle one cell across around the edge's midpoint.
//   163, 164      horizontal and vertical centre lines, which join the small quarters 137..140.
//   141..143, 156, 165..169  black.
struct Figure
{
    enum Kind { Circle, Line } kind;
    int x1, y1; // circle centre, or line start
    int r; // circle radius
    int x2, y2; // line end (included)
};

constexpr Figure circle(int cx, int cy, int r)
{
    return {Figure::Circle, cx, cy, r, 0, 0};
}
constexpr Figure segment(int x1, int y1, int x2, int y2)
{
    return {Figure::Line, x1, y1, 0, x2, y2};
}

Figure pieceFigure(int tile, bool &ok)
{
    ok = true;
    switch (tile) {
    case 131: return segment(1, 1, 19, 19);
    case 132: return segment(19, 1, 1, 19);
    case 133: return circle(20, 20, 19);
    case 134: return circle(0, 20, 19);
    case 135: return circle(20, 0, 19);
    case 136: return circle(0, 0, 19);
    case 137: return circle(20, 20, 10);
    case 138: return circle(0, 20, 10);
    case 139: return circle(20, 0, 10);
    case 140: return circle(0, 0, 10);
    case 157: return circle(10, 10, 9);
    case 158: return circle(10, 10, 4);
    case 159: return circle(10, 0, 9);
    case 160: return circle(10, 20, 9);
    case 161: return circle(0, 10, 9);
    case 162: return circle(20, 10, 9);
    case 163: return segment(1, 10, 19, 10);
    case 164: return segment(10, 1, 10, 19);
    default: break;
    }
    if (tile >= 144 && tile <= 155) {
        // The cell's place (bx, by) in the 4 x 4 block around the circle's centre, which lies
        // at the block's middle grid point (40, 40).
        const int k = tile - 144;
        return circle(40 - 20 * RingPieceX[k], 40 - 20 * RingPieceY[k], 39);
    }
    ok = false;
    return {};
}

int roundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

// The pixels of a whole circle around (0, 0) in order round it, one pixel wide: samples close
// enough to leave no gap, and a pixel dropped where its neighbours along the circle touch
// already (the inside of an L), so the line never doubles. Nothing here depends on the centre,
// so every circle of one radius is this chain moved.
std::vector<std::pair<int, int>> computeCircleChain(int r)
{
    std::vector<std::pair<int, int>> chain;
    const double step = 0.2 / r;
    const int n = int(std::ceil(2 * 3.14159265358979323846 / step));
    auto touches = [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
        return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
    };
    for (int i = 0; i <= n; ++i) {
        const double a = i * (2 * 3.14159265358979323846 / n);
        const std::pair<int, int> p{roundHalfUp(r * std::cos(a)), roundHalfUp(r * std::sin(a))};
        if (!chain.empty() && chain.back() == p)
            continue;
        while (chain.size() >= 2 && touches(chain[chain.size() - 2], p))
            chain.pop_back();
        chain.push_back(p);
    }
    return chain;
}

const std::vector<std::pair<int, int>> &circleChain(int r)
{
    static std::map<int, std::vector<std::pair<int, int>>> chains;
    auto it = chains.find(r);
    if (it == chains.end())
        it = chains.emplace(r, computeCircleChain(r)).first;
    return it->second;
}

} // namespace

bool isBlackTile(int tile)
{
    return (tile >= 141 && tile <= 143) || tile == 156 || (tile >= 165 && tile <= 169);
}

std::vector<std::pair<int, int>> linePiecePixels(int tile)
{
    std::vector<std::pair<int, int>> out;
    bool ok = false;
    const Figure f = pieceFigure(tile, ok);
    if (!ok)
        return out;
    auto keep = [&out](int x, int y) {
        // cell offsets 1..19 are the tile's pixels 0..18
        if (x < 1 || x > 19 || y < 1 || y > 19)
            return;
        const std::pair<int, int> p{x - 1, y - 1};
        if (std::find(out.begin(), out.end(), p) == out.end())
            out.push_back(p);
    };
    if (f.kind == Figure::Line) {
        const int n = std::max(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1));
        for (int i = 0; i <= n; ++i)
            keep(f.x1 + (f.x2 - f.x1) * i / n, f.y1 + (f.y2 - f.y1) * i / n);
    } else {
        for (const auto &[x, y] : circleChain(f.r))
            keep(f.x1 + x, f.y1 + y);
    }
    return out;
}

void drawLineArtBlock(Surface &block)
{
    constexpr qint32 White = 0xFFFFFF, Black = 0x000000, Blue = 0xFF0000;
    block.setSize(BlockWidth, SheetHeight);
    for (int tile = LineArtPair * SheetRows + 1; tile <= SheetTiles; ++tile) {
        const QPoint at = tileOnWhite(tile) - QPoint(LineArtX, 0);
        const int xw = at.x(), xb = xw + TilePx, y = at.y();
        const bool black = isBlackTile(tile);
        block.fillBox(xw, y, xw + 18, y + 18, black ? Black : White);
        block.fillBox(xb, y, xb + 18, y + 18, Black);
        for (const auto &[px, py] : linePiecePixels(tile)) {
            block.setPixel(xw + px, y + py, Blue);
            block.setPixel(xb + px, y + py, Blue);
        }
    }
}

} // namespace tavro
