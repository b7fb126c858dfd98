/*
 * Turns clicks on the tool buttons, swatches and page bar, and mouse events on the map picture,
 * into changes of the map document. A mouse press or move first passes guard, then mapPointer
 * stores the view cell and offset in the document, a side or corner test sets SideNo, and the
 * press or held function acts on ToolMode. Line, fill and copy swap ToolMode for a drag value on
 * the press; the release puts the tool back and applies the drag. Tile and colour numbers combine
 * the chosen swatch with the page bar's value at the moment they are written.
 */
#include "editing/tools.h"

#include "document/geometry.h"
#include "document/numbers.h"
#include "editing/notestripmodel.h"
#include "editing/pointer.h"
#include "editing/textrules.h"
#include "render/pictures.h"
#include "render/tilesheet.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tavro {

namespace {

constexpr qint32 MarkRed = 0x0000FF;
constexpr qint32 White = 0xFFFFFF;

bool isEdgeTool(int tool)
{
    // Relies on the tool numbers from ToolWall to ToolHiddenDoor being consecutive. The line tool
    // is left out because it works from corners and writes its edges only on release.
    return (tool >= ToolWall && tool <= ToolHiddenDoor) || tool == ToolOneSidedKeyDoor
        || tool == ToolKeyDoor;
}

bool isColourTool(int tool)
{
    return tool == ToolFill || tool == ToolOneSidedKeyDoor || tool == ToolKeyDoor;
}

int page(const Session &s)
{
    return s.form.VScroll2.Value;
}

int mapCellX(const MapDocument &d)
{
    // Both CurX and ViewX count from 1, hence the - 1: with ViewX 5 and CurX 3 the map column is
    // 7.
    return d.CurX + d.ViewX - 1;
}

int mapCellY(const MapDocument &d)
{
    return d.CurY + d.ViewY - 1;
}

// ---- swatch strip ----

void drawWallIcon(Surface &swatch, const Surface &icons, int row)
{
    // Each pixel ends as (old OR second icon column) AND first icon column, so the two copies
    // cannot change places.
    swatch.blt(0, 0, CellPx, CellPx, icons, CellPx, CellPx * row, Surface::Rop::Or);
    swatch.blt(0, 0, CellPx, CellPx, icons, 0, CellPx * row, Surface::Rop::And);
}

// The wall-kind icon row that swatch 0..12 of the strip shows, and so the edge code it selects:
// the special-wall tool's swatches show rows 0..9; the line tool's first swatch shows the plain
// wall (row 10) and the others rows 0..9.
int wallSwatchRow(int tool, int swatch)
{
    if (tool != ToolLine)
        return swatch;
    return swatch == 0 ? 10 : swatch - 1;
}

void drawTile(Surface &swatch, const Surface &sheet, int tilePage, int row)
{
    // The tile number is built as in setTile, so a swatch shows the tile it will place: page 2,
    // row 0 is tile 14.
    const QPoint at = tileOnWhite(SheetRows * (tilePage - 1) + row + 1);
    swatch.blt(1, 1, TilePx, TilePx, sheet, at.x(), at.y(), Surface::Rop::Copy);
}

void hideFrames(Session &s, int last)
{
    for (int i = 0; i <= last; ++i)
        s.form.Shape1Visible[std::size_t(i)] = false;
}

// Sets the page bar's range and value in the toolkit's order; each change of the value runs the
// change handler, as the toolkit would.
void setPageBar(Session &s, int maximum)
{
    // ToolMode must already be the new tool, because VScroll2_Change picks what to repaint from
    // it. The bar ends on page 1, which is the page the callers then draw.
    ScrollBarState &bar = s.form.VScroll2;
    bar.Max = maximum;
    if (setScrollValue(bar, bar.Value))
        VScroll2_Change(s);
    bar.Min = 1;
    if (setScrollValue(bar, bar.Value))
        VScroll2_Change(s);
    if (setScrollValue(bar, 1))
        VScroll2_Change(s);
}

// ---- edges and cells ----

// The edge that SideNo names for the pointer cell; nullptr when SideNo names no side.
qint16 *pointedEdge(MapDocument &d)
{
    // A right or bottom side is stored in the neighbour. guard keeps the pointer cell inside the
    // map, so cx + 1 and cy + 1 reach at most the border column and row.
    const int cx = mapCellX(d), cy = mapCellY(d);
    switch (d.SideNo) {
    case SideTop: return &d.MapData(cx, cy).TopEdge;
    case SideRight: return &d.MapData(cx + 1, cy).LeftEdge;
    case SideBottom: return &d.MapData(cx, cy + 1).TopEdge;
    case SideLeft: return &d.MapData(cx, cy).LeftEdge;
    default: return nullptr;
    }
}

// The code an edge tool writes on a side: In codes on the cell's own edges (top, left), Out
// codes on the neighbours'.
int edgeCode(const Session &s, int tool, int side)
{
    const MapDocument &d = s.doc;
    const bool own = side == SideTop || side == SideLeft;
    // The palette number, seven to a page: swatch 3 on page 2 is colour 10. A key door then has
    // code 110, and a one-sided one on the right side 310. The other tools ignore it.
    const int k = d.SelColor + 7 * (page(s) - 1);
    switch (tool) {
    case ToolWall: return EdgeWall;
    case ToolSpecialWall: return wallKindIconCode(wallSwatchRow(tool, d.SelWall - 1));
    case ToolOneWayWall: return own ? EdgeOneWayWallIn : EdgeOneWayWallOut;
    case ToolOneWayOpen: return own ? EdgeOneWayOpenIn : EdgeOneWayOpenOut;
    case ToolDoor: return EdgeDoor;
    case ToolOneSidedDoor: return own ? EdgeOneSidedDoorIn : EdgeOneSidedDoorOut;
    case ToolHiddenDoor: return EdgeHiddenDoor;
    case ToolOneSidedKeyDoor: return (own ? EdgeOneSidedKeyDoorIn : EdgeOneSidedKeyDoorOut) + k;
    case ToolKeyDoor: return EdgeKeyDoor + k;
    default: return EdgeNone;
    }
}

void writeEdge(Session &s, bool clear)
{
    // Nothing is written while SideNo names no side. Clearing stores EdgeNone whatever kind of
    // edge was there, so any edge tool can remove an edge made by another.
    if (qint16 *edge = pointedEdge(s.doc))
        *edge = qint16(clear ? EdgeNone : edgeCode(s, s.doc.ToolMode, s.doc.SideNo));
}

MapCell &pointerCell(MapDocument &d)
{
    return d.MapData(mapCellX(d), mapCellY(d));
}

void setTile(Session &s, bool clear)
{
    // Tile 0 means no tile, so numbers start at 1; swatch 5 on page 3 gives 5 + 26 = 31.
    pointerCell(s.doc).Tile = qint16(clear ? 0 : s.doc.SelImage + 13 * (page(s) - 1));
}

// The note of a map cell, or nullptr for a cell beyond the note grid.
QString *noteAt(MapDocument &d, int x, int y)
{
    return d.Notes.contains(x, y) ? &d.Notes(x, y) : nullptr;
}

void erase(MapDocument &d)
{
    // All four sides go, including the two kept in the right and lower neighbours; resetting only
    // this cell would leave those lines standing.
    const int cx = mapCellX(d), cy = mapCellY(d);
    d.MapData(cx, cy).TopEdge = EdgeNone;
    d.MapData(cx + 1, cy).LeftEdge = EdgeNone;
    d.MapData(cx, cy + 1).TopEdge = EdgeNone;
    d.MapData(cx, cy).LeftEdge = EdgeNone;
    MapCell &c = d.MapData(cx, cy);
    c.Tile = 0;
    c.Dark = false;
    c.CellText.clear();
    c.FillCol = 0;
    if (QString *note = noteAt(d, cx, cy))
        note->clear();
}

void clearNote(Session &s)
{
    if (QString *note = noteAt(s.doc, mapCellX(s.doc), mapCellY(s.doc)))
        note->clear();
    // hover copies the pointed cell's note into this box, so the box must be emptied along with
    // the note or it would show deleted text until the next move.
    s.form.Text1.Text.clear();
}

// ---- text and note entry ----

void enterCellText(Session &s)
{
    // The stored form has to come before the cut, because the cut counts bytes. Two U+301C
    // characters have no CP932 form and would count 1 each, so both would pass; as U+FF5E they
    // take 2 each and only the first is kept.
    const QString typed =
        s.dialogs.inputBox(u"表示したい文字をテキストボックスに入力してください。"_s + u'\r'
                               + u"全角文字なら１文字、半角なら２文字まで入力できます。"_s,
                           u"文字入力"_s, pointerCell(s.doc).CellText);
    // Only what is kept after the cut is checked: a text the map file cannot hold is refused
    // before it reaches the map, so the next save writes what the user sees.
    const QString h = cellTextFromInput(storedForm(typed));
    const QString bad = unstorableCharacter(h);
    if (!bad.isEmpty()) {
        s.dialogs.msgBox(unstorableMessage(bad), MsgButtons::Ok, MsgIcon::None, u"文字入力"_s);
        return;
    }
    // An empty entry leaves the old text in place; removing text is the right button's work.
    if (!h.isEmpty())
        pointerCell(s.doc).CellText = h;
}

void enterNote(Session &s)
{
    MapDocument &d = s.doc;
    const int px = CellPx * d.CurX, py = CellPx * d.CurY;
    s.form.Picture1.box(px, py, px + CellPx, py + CellPx, MarkRed);
    if (!noteAt(d, mapCellX(d), mapCellY(d))) {
        // The note grid is smaller than the largest map a file may bring.
        s.dialogs.msgBox(u"注釈を付けられるのは１０５列目・１０５行目までのマスです。"_s,
                         MsgButtons::Ok, MsgIcon::None, u"注釈入力"_s);
        return;
    }
    // NoteX and NoteY must be set before Form7_Load, which reads the note from there, and
    // Command1_Click later stores to the same cell. The model is a local object, so showNoteStrip
    // must be finished with it when it returns.
    d.NoteX = mapCellX(d);
    d.NoteY = mapCellY(d);
    NoteStripModel form(s);
    form.Form7_Load();
    s.dialogs.showNoteStrip(form);
}

// ---- drags ----

// The canvas pixel of grid point (gx, gy).
int gridPixelX(const MapDocument &d, int gx)
{
    // The left margin is included only because MapMargin equals CellPx: grid point ViewX lands on
    // pixel 20, and three points further on is pixel 80. The products CellPx * CurX elsewhere
    // depend on the same equality.
    return CellPx * (gx - d.ViewX + 1);
}

int gridPixelY(const MapDocument &d, int gy)
{
    return CellPx * (gy - d.ViewY + 1);
}

void startLine(MapDocument &d)
{
    // SideNo holds a corner here, not a side. The line starts at a grid point: the bottom right
    // corner of cell (4, 7) is point (5, 8). From the next move on SideNo is a side again, because
    // ToolMode is no longer ToolLine.
    const int cx = mapCellX(d), cy = mapCellY(d);
    d.LineX = (d.SideNo == CornerTopRight || d.SideNo == CornerBottomRight) ? cx + 1 : cx;
    d.LineY = (d.SideNo == CornerBottomLeft || d.SideNo == CornerBottomRight) ? cy + 1 : cy;
    d.ToolMode = ToolLineDrag;
}

void lineBand(Session &s)
{
    MapDocument &d = s.doc;
    // Repainting first removes the band of the previous move. The band itself appears only while
    // the side nearest the pointer lies on the grid line through the start point; otherwise just
    // the start circle shows.
    s.DrawScr();
    const int cx = mapCellX(d), cy = mapCellY(d);
    const int sx = gridPixelX(d, d.LineX), sy = gridPixelY(d, d.LineY);
    const int px = CellPx * d.CurX, py = CellPx * d.CurY;
    Surface &c = s.form.Picture1;
    c.circle(sx, sy, 3, MarkRed);
    // The band runs to the far end of the pointer's cell, so that this cell's side is covered in
    // either direction, matching the range endLine writes.
    if (d.SideNo == SideTop && cy == d.LineY)
        c.line(sx, sy, cx < d.LineX ? px : px + CellPx, py, MarkRed);
    else if (d.SideNo == SideRight && cx + 1 == d.LineX)
        c.line(sx, sy, px + CellPx, cy < d.LineY ? py : py + CellPx, MarkRed);
    else if (d.SideNo == SideBottom && cy + 1 == d.LineY)
        c.line(sx, sy, cx < d.LineX ? px : px + CellPx, py + CellPx, MarkRed);
    else if (d.SideNo == SideLeft && cx == d.LineX)
        c.line(sx, sy, px, cy < d.LineY ? py : py + CellPx, MarkRed);
}

void endLine(Session &s, int button)
{
    MapDocument &d = s.doc;
    // The tool is restored before anything can return, so a release that matches no grid line
    // still ends the drag.
    d.ToolMode = ToolLine;
    const bool write = button == 1 || button == 2;
    const qint16 v =
        qint16(button == 2 ? 0 : wallKindIconCode(wallSwatchRow(ToolLine, d.SelWall - 1)));
    // The end point is the cell and side of the last move that passed guard, since the release's
    // own position is not used.
    const int cx = mapCellX(d), cy = mapCellY(d);
    if ((d.SideNo == SideTop && cy == d.LineY) || (d.SideNo == SideBottom && cy + 1 == d.LineY)) {
        // Grid point LineX is the left corner of column LineX, so the start column counts only
        // when going right. From point 5, pointer column 8 writes columns 5 to 8, and pointer
        // column 2 writes columns 2 to 4.
        const int from = cx < d.LineX ? cx : d.LineX;
        const int to = cx < d.LineX ? d.LineX - 1 : cx;
        if (write) {
            for (int i = from; i <= to; ++i)
                d.MapData(i, d.LineY).TopEdge = v;
        }
    } else if ((d.SideNo == SideRight && cx + 1 == d.LineX)
               || (d.SideNo == SideLeft && cx == d.LineX)) {
        // The same rule downwards and upwards. LineX may be MapX + 1, where the left edges form
        // the map's right border.
        const int from = cy < d.LineY ? cy : d.LineY;
        const int to = cy < d.LineY ? d.LineY - 1 : cy;
        if (write) {
            for (int j = from; j <= to; ++j)
                d.MapData(d.LineX, j).LeftEdge = v;
        }
    } else {
        return;
    }
    s.DrawScr();
}

void startRect(MapDocument &d, int &anchorX, int &anchorY, int mode)
{
    anchorX = mapCellX(d);
    anchorY = mapCellY(d);
    // An extent of 1 makes a press and release without a move act on exactly the pressed cell.
    d.DragW = 1;
    d.DragH = 1;
    d.ToolMode = mode;
}

void rectBand(Session &s, int anchorX, int anchorY)
{
    MapDocument &d = s.doc;
    // The extents are signed and never 0: the anchor cell itself gives 1, two cells to the right
    // gives 3, two to the left gives -2. dragSpan reads them by the same convention.
    const int dw = mapCellX(d) - anchorX, dh = mapCellY(d) - anchorY;
    d.DragW = dw >= 0 ? dw + 1 : dw;
    d.DragH = dh >= 0 ? dh + 1 : dh;
    // A backward drag starts from the anchor cell's far side so that this cell stays inside the
    // box: with DragW -2 the box runs from a + 20 to a - 40, three cells wide.
    const int ox = d.DragW < 0 ? CellPx : 0;
    const int oy = d.DragH < 0 ? CellPx : 0;
    const int a = gridPixelX(d, anchorX), b = gridPixelY(d, anchorY);
    s.DrawScr();
    s.form.Picture1.box(a + ox, b + oy, a + CellPx * d.DragW, b + CellPx * d.DragH, MarkRed);
}

struct Span
{
    int from;
    int to;
};

Span dragSpan(int anchor, int extent)
{
    // Both ends are inclusive and in rising order. For anchor 10, extent 3 gives 10 to 12 and
    // extent -2 gives 8 to 10.
    return extent > 0 ? Span{anchor, anchor + extent - 1} : Span{anchor + extent, anchor};
}

void endFill(Session &s, int button)
{
    MapDocument &d = s.doc;
    d.ToolMode = ToolFill;
    const Span xs = dragSpan(d.FillX, d.DragW), ys = dragSpan(d.FillY, d.DragH);
    const qint16 k = qint16(d.SelColor + 7 * (page(s) - 1));
    // The button of the release decides: left fills with the chosen colour, right sets 0. Any
    // other button ends the drag without a change.
    if (button == 1 || button == 2) {
        for (int y = ys.from; y <= ys.to; ++y)
            for (int x = xs.from; x <= xs.to; ++x)
                d.MapData(x, y).FillCol = button == 1 ? k : 0;
    }
    s.DrawScr();
}

void endCopy(Session &s)
{
    MapDocument &d = s.doc;
    d.ToolMode = ToolCopy;
    Span xs = dragSpan(d.CopyX, d.DragW), ys = dragSpan(d.CopyY, d.DragH);
    // A drag spans at most one view; should the view have moved under a running drag, the
    // clip keeps what it can hold rather than overrun.
    constexpr int ClipMax = decltype(d.ClipCells)::Size - 1;
    // Clip indices start at 1, so a grid of size 22 holds 21 columns and rows, one more than the
    // view shows.
    xs.to = std::min(xs.to, xs.from + ClipMax - 1);
    ys.to = std::min(ys.to, ys.from + ClipMax - 1);
    for (int y = ys.from, j = 1; y <= ys.to; ++y, ++j) {
        for (int x = xs.from, i = 1; x <= xs.to; ++x, ++i) {
            d.ClipCells(i, j) = d.MapData(x, y);
            const QString *note = noteAt(d, x, y);
            d.ClipNotes(i, j) = note ? *note : QString();
        }
    }
    // The spans are one less than the number of cells copied, so a single cell gives 0; paste adds
    // the 1 back in its loops.
    d.ClipSpanX = xs.to - xs.from;
    d.ClipSpanY = ys.to - ys.from;
    s.DrawScr();
}

void paste(MapDocument &d)
{
    // Only the map takes the clip. Of the border column only its left edges are lines of the
    // map (the right border), of the border row only its top edges; anything else landing there
    // or beyond could be neither seen nor cleared, yet would be saved, so it is dropped.
    const int cx = mapCellX(d), cy = mapCellY(d);
    for (int j = 1; j <= d.ClipSpanY + 1; ++j) {
        const int y = cy + j - 1;
        for (int i = 1; i <= d.ClipSpanX + 1; ++i) {
            const int x = cx + i - 1;
            const MapCell &clip = d.ClipCells(i, j);
            // The whole cell is replaced, blank parts included, and the note with it, so a clip
            // cell without a note empties the target's note.
            if (x <= d.MapX && y <= d.MapY) {
                d.MapData(x, y) = clip;
                if (QString *note = noteAt(d, x, y))
                    *note = d.ClipNotes(i, j);
            } else if (x == d.MapX + 1 && y <= d.MapY) {
                d.MapData(x, y).LeftEdge = clip.LeftEdge;
            } else if (y == d.MapY + 1 && x <= d.MapX) {
                d.MapData(x, y).TopEdge = clip.TopEdge;
            }
        }
    }
}

// ---- the tools' entry points ----

void leftPress(Session &s)
{
    MapDocument &d = s.doc;
    const int tool = d.ToolMode;
    if (isEdgeTool(tool)) {
        writeEdge(s, false);
        return;
    }
    switch (tool) {
    case ToolImage: setTile(s, false); break;
    case ToolDarkness: pointerCell(d).Dark = true; break;
    case ToolText: enterCellText(s); break;
    // Fill changes nothing yet; this only sets the anchor and the drag mode, and endFill does the
    // work on release.
    case ToolFill: startRect(d, d.FillX, d.FillY, ToolFillDrag); break;
    case ToolErase: erase(d); break;
    case ToolNote: enterNote(s); break;
    case ToolLine: startLine(d); break;
    case ToolCopy: paste(d); break;
    default: break;
    }
}

void rightPress(Session &s)
{
    MapDocument &d = s.doc;
    const int tool = d.ToolMode;
    if (isEdgeTool(tool)) {
        writeEdge(s, true);
        return;
    }
    switch (tool) {
    case ToolImage: setTile(s, true); break;
    case ToolDarkness: pointerCell(d).Dark = false; break;
    case ToolText: pointerCell(d).CellText.clear(); break;
    case ToolFill: startRect(d, d.FillX, d.FillY, ToolFillDrag); break;
    case ToolErase: erase(d); break;
    case ToolNote: clearNote(s); break;
    case ToolLine: startLine(d); break;
    // For the copy tool the right button selects the area to copy, while the left button pastes
    // it.
    case ToolCopy: startRect(d, d.CopyX, d.CopyY, ToolCopyDrag); break;
    default: break;
    }
}

// The held-move actions; true when a rubber band has ended the event (no repaint after it).
bool leftHeld(Session &s)
{
    // Held moves repeat the press action, so dragging paints every cell a move event reports. Text
    // and note are left out because they open an entry window, which would come up again on each
    // move.
    MapDocument &d = s.doc;
    const int tool = d.ToolMode;
    if (isEdgeTool(tool)) {
        writeEdge(s, false);
        return false;
    }
    switch (tool) {
    case ToolImage: setTile(s, false); break;
    case ToolDarkness: pointerCell(d).Dark = true; break;
    case ToolErase: erase(d); break;
    case ToolCopy: paste(d); break;
    // Returning true stops Picture1_MouseMove from repainting, which would wipe the band just
    // drawn.
    case ToolLineDrag: lineBand(s); return true;
    case ToolFillDrag: rectBand(s, d.FillX, d.FillY); return true;
    default: break;
    }
    return false;
}

bool rightHeld(Session &s)
{
    MapDocument &d = s.doc;
    const int tool = d.ToolMode;
    if (isEdgeTool(tool)) {
        writeEdge(s, true);
        return false;
    }
    switch (tool) {
    case ToolImage: setTile(s, true); break;
    case ToolDarkness: pointerCell(d).Dark = false; break;
    // Unlike the left button, the right one only clears text and notes, without asking for input,
    // so it may repeat while held.
    case ToolText: pointerCell(d).CellText.clear(); break;
    // No drag runs: the press fell outside the grid.
    case ToolFill: pointerCell(d).FillCol = 0; break;
    case ToolErase: erase(d); break;
    case ToolNote: clearNote(s); break;
    case ToolLineDrag: lineBand(s); return true;
    case ToolFillDrag: rectBand(s, d.FillX, d.FillY); return true;
    case ToolCopyDrag: rectBand(s, d.CopyX, d.CopyY); return true;
    default: break;
    }
    return false;
}

// ---- pointer ----

// The view column (row) under a canvas coordinate.
int viewCell(double v)
{
    // Canvas 20 to 39 is view cell 1 and 40 starts cell 2. IntDiv rounds first, so 39.5 becomes 20
    // / 20 and already counts as cell 2.
    return int(IntDiv(v - MapMargin, CellPx)) + 1;
}

bool guard(const Session &s, double x, double y)
{
    const MapDocument &d = s.doc;
    // The last accepted coordinate is 419, because the far grid line at 420 would map to view cell
    // 21.
    if (!d.MapExists || x < MapMargin || x > GridEnd - 1 || y < MapMargin || y > GridEnd - 1)
        return false;
    // A map smaller than the view leaves view cells beyond its last column or row; they belong
    // to no map cell, so nothing is shown, marked or edited there.
    return viewCell(x) + d.ViewX - 1 <= d.MapX && viewCell(y) + d.ViewY - 1 <= d.MapY;
}

void mapPointer(Session &s, double x, double y)
{
    MapDocument &d = s.doc;
    // CurX and CurY come first, since the label and both offsets are worked out from them.
    d.CurX = viewCell(x);
    d.CurY = viewCell(y);
    s.form.Label5 = u"X"_s + QString::number(mapCellX(d)) + u",Y"_s + QString::number(mapCellY(d));
    // Truncation toward zero keeps the offset within 0 to 19 even where viewCell rounded up: 39.5
    // is cell 2, and its offset of -0.5 becomes 0.
    d.CellDX = int((x - MapMargin) - CellPx * (d.CurX - 1));
    d.CellDY = int((y - MapMargin) - CellPx * (d.CurY - 1));
}

void hover(Session &s, int oldX, int oldY, int oldSide)
{
    MapDocument &d = s.doc;
    const int tool = d.ToolMode;
    // A repaint is needed only when the mark moves, to remove the old one; a move within the same
    // place just draws the mark over itself. The drag modes match no branch below, so they show no
    // hover mark.
    const bool cellChanged = oldX != d.CurX || oldY != d.CurY;
    const int px = CellPx * d.CurX, py = CellPx * d.CurY;
    Surface &c = s.form.Picture1;
    if (isEdgeTool(tool)) {
        if (d.SideNo < SideTop || d.SideNo > SideLeft)
            return;
        if (cellChanged || oldSide != d.SideNo)
            s.DrawScr();
        switch (d.SideNo) {
        case SideTop: c.line(px, py, px + CellPx + 1, py, MarkRed); break;
        case SideRight: c.line(px + CellPx, py, px + CellPx, py + CellPx + 1, MarkRed); break;
        case SideBottom: c.line(px, py + CellPx, px + CellPx + 1, py + CellPx, MarkRed); break;
        case SideLeft: c.line(px, py, px, py + CellPx + 1, MarkRed); break;
        }
    } else if ((tool >= ToolImage && tool <= ToolErase) || tool == ToolNote || tool == ToolCopy) {
        if (cellChanged)
            s.DrawScr();
        c.box(px, py, px + CellPx, py + CellPx, MarkRed);
        if (tool == ToolNote) {
            const QString *note = noteAt(d, mapCellX(d), mapCellY(d));
            s.form.Text1.Text = note ? *note : QString();
        }
    } else if (tool == ToolLine) {
        // Picture1_MouseMove has just stored a side in SideNo, so the corner is worked out again
        // here. oldSide is the corner left by the last hover, which makes the comparison below
        // meaningful.
        d.SideNo = cornerTest(d.CellDX, d.CellDY);
        if (cellChanged || oldSide != d.SideNo)
            s.DrawScr();
        const int gx =
            (d.SideNo == CornerTopRight || d.SideNo == CornerBottomRight) ? px + CellPx : px;
        const int gy =
            (d.SideNo == CornerBottomLeft || d.SideNo == CornerBottomRight) ? py + CellPx : py;
        c.circle(gx, gy, 3, MarkRed);
    }
}

} // namespace

void Picture2_Click(Session &s, int index)
{
    if (index < 0 || index > 16)
        return;
    MapDocument &d = s.doc;
    Form1State &f = s.form;
    // ToolMode is set before the strip is built because setPageBar can run VScroll2_Change, which
    // depends on it. Everything optional is hidden next, and each branch shows only what its tool
    // needs.
    d.ToolMode = index + 1;
    for (int i = 0; i <= 16; ++i)
        f.ToolButtonSelected[std::size_t(i)] = i == index;
    f.Text1.Visible = false;
    f.Text1.Text.clear();
    f.Picture12Visible = false;
    f.VScroll2.Visible = false;

    auto swatch = [&f](int i) -> SwatchState & { return f.Picture13[std::size_t(i)]; };
    auto frame = [&f](int i) -> bool & { return f.Shape1Visible[std::size_t(i)]; };

    const int tool = d.ToolMode;
    if (tool == ToolSpecialWall) {
        f.Picture12Visible = true;
        f.VScroll2.Visible = true;
        // The wall kinds fit on one page, so the bar is shown but cannot be moved.
        f.VScroll2.Enabled = false;
        for (int i = 0; i <= 9; ++i) {
            swatch(i).Picture.setBackColor(White);
            swatch(i).Picture.clear();
            swatch(i).Enabled = true;
            drawWallIcon(swatch(i).Picture, f.Picture5, wallSwatchRow(tool, i));
            frame(i) = false;
        }
        for (int i = 10; i <= 12; ++i) {
            swatch(i).Picture.clear();
            frame(i) = false;
            swatch(i).Enabled = false;
        }
        d.SelWall = 1;
        frame(0) = true;
    } else if (tool == ToolImage) {
        f.Picture12Visible = true;
        f.VScroll2.Visible = true;
        f.VScroll2.Enabled = true;
        // Thirteen pages of 13 swatches cover tiles 1 to 169.
        setPageBar(s, 13);
        for (int i = 0; i <= 12; ++i) {
            swatch(i).Picture.setBackColor(White);
            swatch(i).Picture.clear();
            drawTile(swatch(i).Picture, f.Picture6, 1, i);
            frame(i) = false;
            swatch(i).Enabled = true;
        }
        d.SelImage = 1;
        frame(0) = true;
    } else if (isColourTool(tool)) {
        f.Picture12Visible = true;
        f.VScroll2.Visible = true;
        f.VScroll2.Enabled = true;
        // Four pages of seven swatches cover the 28 palette colours. No branch here disables
        // swatches 0 to 6, so only the six after them have their state changed.
        setPageBar(s, 4);
        for (int i = 0; i <= 6; ++i) {
            swatch(i).Picture.clear();
            swatch(i).Picture.setBackColor(d.paletteColor(i + 1).value_or(0x000000));
            frame(i) = false;
        }
        for (int i = 7; i <= 12; ++i) {
            swatch(i).Picture.clear();
            frame(i) = false;
            swatch(i).Enabled = false;
        }
        d.SelColor = 1;
        frame(0) = true;
    } else if (tool == ToolLine) {
        f.Picture12Visible = true;
        f.VScroll2.Visible = true;
        f.VScroll2.Enabled = false;
        swatch(0).Picture.setBackColor(White);
        swatch(0).Picture.clear();
        drawWallIcon(swatch(0).Picture, f.Picture5, wallSwatchRow(tool, 0));
        frame(0) = true;
        for (int i = 1; i <= 10; ++i) {
            swatch(i).Picture.setBackColor(White);
            swatch(i).Picture.clear();
            swatch(i).Enabled = true;
            drawWallIcon(swatch(i).Picture, f.Picture5, wallSwatchRow(tool, i));
            frame(i) = false;
        }
        for (int i = 11; i <= 12; ++i) {
            swatch(i).Picture.clear();
            frame(i) = false;
            swatch(i).Enabled = false;
        }
        // Swatch 1 of the line tool is the plain wall, while for the special-wall tool it is icon
        // row 0; both tools share SelWall, so each resets it when chosen.
        d.SelWall = 1;
    } else if (tool == ToolNote) {
        f.Text1.Visible = true;
        f.Text1.Text.clear();
    }
}

void Picture13_Click(Session &s, int index)
{
    // The range test must stand before the array access. A disabled swatch has no meaning for the
    // current tool and could store a number outside its set.
    if (index < 0 || index > 12 || !s.form.Picture13[std::size_t(index)].Enabled)
        return;
    MapDocument &d = s.doc;
    // sel points to the setting the current tool uses, and lastFrame is that tool's last swatch.
    // Other tools and running drags have no choice to make and leave through the default.
    int *sel = nullptr;
    int lastFrame = 0;
    switch (d.ToolMode) {
    case ToolSpecialWall:
        sel = &d.SelWall;
        lastFrame = 9;
        break;
    case ToolLine:
        sel = &d.SelWall;
        lastFrame = 10;
        break;
    case ToolImage:
        sel = &d.SelImage;
        lastFrame = 12;
        break;
    case ToolFill:
    case ToolOneSidedKeyDoor:
    case ToolKeyDoor:
        sel = &d.SelColor;
        lastFrame = 6;
        break;
    default: return;
    }
    *sel = index + 1;
    hideFrames(s, lastFrame);
    s.form.Shape1Visible[std::size_t(*sel - 1)] = true;
}

void VScroll2_Change(Session &s)
{
    MapDocument &d = s.doc;
    Form1State &f = s.form;
    const int p = f.VScroll2.Value;
    if (d.ToolMode == ToolImage) {
        for (int i = 0; i <= 12; ++i) {
            Surface &sw = f.Picture13[std::size_t(i)].Picture;
            sw.clear();
            drawTile(sw, f.Picture6, p, i);
            f.Shape1Visible[std::size_t(i)] = false;
        }
        // The choice returns to the first swatch of the new page, and so the tile number used for
        // drawing changes with the page.
        d.SelImage = 1;
        f.Shape1Visible[0] = true;
    } else if (isColourTool(d.ToolMode)) {
        for (int i = 0; i <= 6; ++i) {
            Surface &sw = f.Picture13[std::size_t(i)].Picture;
            sw.clear();
            // Page 1 shows colours 1 to 7, page 2 colours 8 to 14 and page 4 colours 22 to 28, the
            // same numbers edgeCode and endFill compute.
            sw.setBackColor(d.paletteColor(7 * p - 6 + i).value_or(0x000000));
            f.Shape1Visible[std::size_t(i)] = false;
        }
        d.SelColor = 1;
        f.Shape1Visible[0] = true;
    }
}

void Picture1_MouseDown(Session &s, int button, int, double x, double y)
{
    if (!guard(s, x, y))
        return;
    MapDocument &d = s.doc;
    mapPointer(s, x, y);
    // The line tool needs the corner before leftPress or rightPress runs, because startLine takes
    // its start point from it. Side tests get the old SideNo as the answer for undecided pixels.
    if (d.ToolMode == ToolLine)
        d.SideNo = cornerTest(d.CellDX, d.CellDY);
    else
        d.SideNo = sideTest(d.CellDX, d.CellDY, d.SideNo);
    if (button == 2)
        rightPress(s);
    if (button == 1)
        leftPress(s);
    s.DrawScr();
}

void Picture1_MouseMove(Session &s, int button, int, double x, double y)
{
    MapDocument &d = s.doc;
    // The old position is saved before mapPointer overwrites it, since hover compares the two. A
    // move that guard rejects changes nothing, so a drag keeps its last valid cell.
    const int oldX = d.CurX, oldY = d.CurY, oldSide = d.SideNo;
    if (!guard(s, x, y))
        return;
    mapPointer(s, x, y);
    d.SideNo = sideTest(d.CellDX, d.CellDY, d.SideNo);
    hover(s, oldX, oldY, oldSide);
    bool ended = false;
    if (button == 2)
        ended = rightHeld(s);
    else if (button == 1)
        ended = leftHeld(s);
    // The repaint shows what the held button changed; it is skipped after a rubber band, which
    // exists only on the canvas.
    if (button != 0 && !ended)
        s.DrawScr();
}

void Picture1_MouseUp(Session &s, int button, int, double, double)
{
    // There is no guard here: a drag has to end wherever the button is released, or ToolMode would
    // keep its drag value. Tools without a drag did their work on the press.
    switch (s.doc.ToolMode) {
    case ToolLineDrag: endLine(s, button); break;
    case ToolFillDrag: endFill(s, button); break;
    case ToolCopyDrag: endCopy(s); break;
    default: break;
    }
}

} // namespace tavro
