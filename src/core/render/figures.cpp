/*
 * Paints the parts of one map cell onto a surface, measured from the cell's corner point (X, Y).
 * Edge strokes are written once in along-and-across coordinates, and a small pen turns them into
 * surface positions for a top or a left edge. A colour without a palette entry drops just the
 * strokes or fills that need it. Edge strokes can reach a few pixels into the neighbouring cell,
 * so the caller's drawing order decides what stays visible.
 */
#include "render/figures.h"

#include "document/geometry.h"
#include "document/numbers.h"
#include "render/tilesheet.h"

#include <cmath>

namespace tavro {

namespace {

double radians(double degrees)
{
    return degrees * 3.14159265 / 180;
}

// Strokes given along an edge: a runs along it, b across it (positive into the owner cell).
// On a left edge the two are exchanged, stroke for stroke. A stroke without a colour (no palette
// entry) is left out.
class EdgePen
{
public:
    EdgePen(Surface &s, int X, int Y, bool top) : m_s(s), m_X(X), m_Y(Y), m_top(top) { }

    void line(int a1, int b1, int a2, int b2, std::optional<qint32> col) const
    {
        if (col)
            m_s.line(x(a1, b1), y(a1, b1), x(a2, b2), y(a2, b2), *col);
    }
    void box(int a1, int b1, int a2, int b2, std::optional<qint32> col) const
    {
        if (col)
            m_s.box(x(a1, b1), y(a1, b1), x(a2, b2), y(a2, b2), *col);
    }
    void fillBox(int a1, int b1, int a2, int b2, std::optional<qint32> col) const
    {
        if (col)
            m_s.fillBox(x(a1, b1), y(a1, b1), x(a2, b2), y(a2, b2), *col);
    }
    void circle(int a, int b, int radius, std::optional<qint32> col) const
    {
        if (col)
            m_s.circle(x(a, b), y(a, b), radius, *col);
    }

private:
    // For example, (a, b) = (4, -2) lands on (X + 4, Y - 2) for a top edge and on (X - 2, Y + 4)
    // for a left edge.
    int x(int a, int b) const { return m_X + (m_top ? a : b); }
    int y(int a, int b) const { return m_Y + (m_top ? b : a); }

    Surface &m_s;
    int m_X, m_Y;
    bool m_top;
};

} // namespace

void drawFill(Surface &s, int X, int Y, const MapCell &cell, const FigureColors &c,
              const FigureStyle &st)
{
    if (cell.FillCol <= 0)
        return;
    const std::optional<qint32> col = c.entry(cell.FillCol);
    if (!col)
        return;
    // Both corners belong to the box, so a 20-pixel cell gets its 19 by 19 interior and the grid
    // lines around it stay uncovered.
    s.fillBox(X + 1, Y + 1, X + st.w - 1, Y + st.h - 1, *col);
}

void drawTile(Surface &s, int X, int Y, const MapCell &cell, const Surface &tileSheet,
              const FigureStyle &st)
{
    const int n = cell.Tile;
    // Numbers above the sheet's 169 slots come only from a file; they draw nothing.
    if (n <= 0 || n > SheetTiles)
        return;
    const QPoint onWhite = tileOnWhite(n), onBlack = tileOnBlack(n);
    // The tile is centred, not scaled: a width of 20 gives X + 1, a width of 31 gives X + 31 - 15
    // - 9 = X + 7.
    const int xd = X + st.w - st.w / 2 - 9;
    const int yd = Y + st.h - st.h / 2 - 9;
    // The two copies together make the tile's background transparent. Where they hold black and
    // white, d | 0 and then d & 0xFFFFFF leave the pixel d as it was; where both hold the same
    // colour c, (d | c) & c gives c whatever was there.
    s.blt(xd, yd, TilePx, TilePx, tileSheet, onBlack.x(), onBlack.y(), Surface::Rop::Or);
    s.blt(xd, yd, TilePx, TilePx, tileSheet, onWhite.x(), onWhite.y(), Surface::Rop::And);
}

void drawEdge(Surface &s, int X, int Y, int code, bool top, const FigureColors &c,
              const FigureStyle &st)
{
    int keyColor = -1;
    int kind = code;
    // Key door codes carry their palette number as an offset: EdgeKeyDoor + 7 is a key door in
    // colour 7. Offsets run to 99, and one without a palette entry loses the coloured fill but
    // keeps wall and outline.
    if (code >= EdgeKeyDoor && code < EdgeKeyDoor + 100) {
        kind = EdgeKeyDoor;
        keyColor = code - EdgeKeyDoor;
    } else if (code >= EdgeOneSidedKeyDoorIn && code < EdgeOneSidedKeyDoorIn + 100) {
        kind = EdgeOneSidedKeyDoorIn;
        keyColor = code - EdgeOneSidedKeyDoorIn;
    } else if (code >= EdgeOneSidedKeyDoorOut && code < EdgeOneSidedKeyDoorOut + 100) {
        kind = EdgeOneSidedKeyDoorOut;
        keyColor = code - EdgeOneSidedKeyDoorOut;
    } else if (!((code >= EdgeWall && code <= EdgeHiddenDoor)
                 || (code >= EdgeThick && code <= EdgeDouble))) {
        return;
    }

    const EdgePen pen(s, X, Y, top);
    const std::optional<qint32> lc = c.line;
    const int L = top ? st.w : st.h;
    const int m = L / 2;
    // The image and the printout carry the wall line onto the next corner point; the printout
    // also the double line.
    const int wallEnd = st.kind == FigureKind::Screen ? L : L + 1;
    // A line leaves out its end point, so ending at L paints offsets 0 to L - 1, and L + 1 adds
    // the next corner point.
    const int doubleEnd = st.kind == FigureKind::Print ? L + 1 : L;
    const auto wall = [&] { pen.line(0, 0, wallEnd, 0, lc); };
    // The shaft stops one pixel short of b = 4; the two head strokes start there and paint the
    // tip.
    const auto arrowIn = [&] {
        pen.line(m, -4, m, 4, lc);
        pen.line(m, 4, m - 3, 1, lc);
        pen.line(m, 4, m + 3, 1, lc);
    };
    const auto arrowOut = [&] {
        pen.line(m, -4, m, 4, lc);
        pen.line(m, -4, m - 3, -1, lc);
        pen.line(m, -4, m + 3, -1, lc);
    };
    // The fill goes over the wall line and the outline over the fill, so this order must stay. b1
    // and b2 choose the side: 0 to 2 lies in the owner cell, -2 to 0 in the neighbour.
    const auto keyDoor = [&](int b1, int b2) {
        wall();
        pen.fillBox(4, b1, L - 4, b2, c.entry(keyColor));
        pen.box(4, b1, L - 4, b2, lc);
    };

    switch (kind) {
    case EdgeWall: wall(); break;
    case EdgeRing:
        wall();
        pen.circle(m, 0, 3, lc);
        break;
    case EdgeSquare:
        wall();
        pen.box(m - 3, -3, m + 3, 3, lc);
        break;
    case EdgeTwoBars:
        wall();
        pen.box(m - 5, -3, m - 3, 3, lc);
        pen.box(m + 3, -3, m + 5, 3, lc);
        break;
    case EdgeThreeBars:
        wall();
        pen.box(m - 5, -3, m - 3, 3, lc);
        pen.box(m - 1, -3, m + 1, 3, lc);
        pen.box(m + 3, -3, m + 5, 3, lc);
        break;
    case EdgeDiamond:
        wall();
        // Each stroke aims one pixel past the tip because its end point is not painted: the last
        // pixel is (m, -5), where the stroke from the other side ends too.
        pen.line(m - 5, 0, m + 1, -6, lc);
        pen.line(m + 5, 0, m - 1, -6, lc);
        pen.line(m - 5, 0, m + 1, 6, lc);
        pen.line(m + 5, 0, m - 1, 6, lc);
        break;
    case EdgeCross:
        wall();
        pen.line(m - 4, -4, m + 5, 5, lc);
        pen.line(m - 4, 4, m + 5, -5, lc);
        break;
    case EdgeRails:
        wall();
        pen.box(m - 5, -4, m + 5, -2, lc);
        pen.box(m - 5, 4, m + 5, 2, lc);
        break;
    case EdgeOneWayWallIn:
        wall();
        arrowIn();
        break;
    case EdgeOneWayWallOut:
        wall();
        arrowOut();
        break;
    case EdgeOneWayOpenIn: arrowIn(); break;
    case EdgeOneWayOpenOut: arrowOut(); break;
    case EdgeDoor:
        wall();
        pen.box(4, -2, L - 4, 2, lc);
        break;
    case EdgeOneSidedDoorIn:
        wall();
        pen.box(4, 0, L - 4, 2, lc);
        break;
    case EdgeOneSidedDoorOut:
        wall();
        pen.box(4, -2, L - 4, 0, lc);
        break;
    case EdgeHiddenDoor:
        wall();
        pen.line(4, -2, 4, 3, lc);
        pen.line(L - 4, -2, L - 4, 3, lc);
        // The arcs go straight to the surface, without the pen's colour check, so the colour must
        // be tested before it is dereferenced.
        if (!lc)
            break;
        // The left-edge arcs are not the top-edge ones with x and y exchanged: they start at
        // 120 and 300 degrees.
        if (top) {
            s.arc(X + m, Y - 2, 2, radians(0), radians(270), *lc);
            s.arc(X + m, Y + 2, 2, radians(180), radians(90), *lc);
        } else {
            s.arc(X - 2, Y + m, 2, radians(120), radians(0), *lc);
            s.arc(X + 2, Y + m, 2, radians(300), radians(180), *lc);
        }
        break;
    case EdgeThick: pen.fillBox(0, -1, L, 1, lc); break;
    case EdgeDashed:
        // With L = 20, k takes 2, 4 and 6, which paints offsets 3 to 5, 9 to 11 and 15 to 17. No
        // wall line lies beneath, so the gaps stay open.
        for (int k = 2; k <= L / 3; k += 2)
            pen.line(3 * k - 3, 0, 3 * k, 0, lc);
        break;
    case EdgeDouble:
        pen.line(0, -1, doubleEnd, -1, lc);
        pen.line(0, 1, doubleEnd, 1, lc);
        break;
    case EdgeKeyDoor: keyDoor(-2, 2); break;
    case EdgeOneSidedKeyDoorIn: keyDoor(0, 2); break;
    case EdgeOneSidedKeyDoorOut: keyDoor(-2, 0); break;
    default: break;
    }
}

void drawHatch(Surface &s, int X, int Y, const MapCell &cell, const FigureColors &c,
               const FigureStyle &st)
{
    if (!cell.Dark)
        return;
    if (!c.line)
        return;
    const qint32 lc = *c.line;
    if (st.kind != FigureKind::Print) {
        for (int d = 15; d >= 5; d -= 5)
            s.line(X + d, Y, X + CellPx, Y + CellPx - d, lc);
        s.line(X, Y, X + CellPx, Y + CellPx, lc);
        for (int d = 5; d <= 15; d += 5)
            s.line(X, Y + d, X + CellPx - d, Y + CellPx, lc);
        return;
    }
    const int w = st.w, h = st.h;
    int d[3];
    // Each offset is the mean of the same quarter of width and height, so one spacing serves both
    // sides. A 30 by 20 cell gives 6, 12 and 18; a 20 by 20 cell gives 5, 10 and 15, the fixed
    // spacing used above.
    for (int k = 1; k <= 3; ++k)
        d[k - 1] = int(IntDiv(std::floor(w * k / 4.0) + std::floor(h * k / 4.0), 2));
    s.line(X, Y, X + w + 1, Y + h + 1, lc);
    for (int k : d)
        s.line(X + k, Y, X + w + 1, Y + h + 1 - k, lc);
    for (int k : d)
        s.line(X, Y + k, X + w + 1 - k, Y + h + 1, lc);
}

void drawText(Surface &s, int X, int Y, const MapCell &cell, const FigureStyle &st)
{
    if (cell.CellText.isEmpty())
        return;
    const qint64 W = RoundHalfEven(s.textWidth(cell.CellText));
    const qint64 H = RoundHalfEven(s.textHeight(cell.CellText));
    // Each half is cut to a whole pixel on its own: a width of 20 and W = 7 give X + 1 + 10 - 3 =
    // X + 8. Wider text is not clipped here: W = 30 starts at X - 4, inside the cell to the left.
    s.setCurrentX(double(X + 1 + st.w / 2 - W / 2));
    s.setCurrentY(double(Y + 1 + st.h / 2 - H / 2));
    s.print(cell.CellText);
}

} // namespace tavro
