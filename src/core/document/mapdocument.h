#pragma once

// The map document: every shared variable of the map and of the program's state (cells, notes,
// palette, colour settings, size, view origin, tool state, clipboard, file state). One instance
// lives for the whole run; every part of the program reads and writes it directly. Everything is
// value-initialised, so a variable that was never set reads as 0, false or "".

#include <QString>
#include <QtGlobal>

#include <array>
#include <cassert>
#include <optional>
#include <vector>

namespace tavro {

// A fixed square grid indexed (x, y), both 0..N-1, allocated once at full size.
template <typename T, int N>
class Grid
{
public:
    static constexpr int Size = N;

    Grid() : m_cells(std::size_t(N) * N) { }

    T &operator()(int x, int y) { return m_cells[index(x, y)]; }
    const T &operator()(int x, int y) const { return m_cells[index(x, y)]; }
    static bool contains(int x, int y) { return x >= 0 && x < N && y >= 0 && y < N; }
    void fill(const T &v) { std::fill(m_cells.begin(), m_cells.end(), v); }

private:
    static std::size_t index(int x, int y)
    {
        assert(contains(x, y));
        return std::size_t(y) * N + std::size_t(x);
    }
    std::vector<T> m_cells;
};

// One map cell. The edges are those on the cell's top and left side; the right and bottom ones
// belong to the neighbours.
struct MapCell
{
    qint16 TopEdge = 0;
    qint16 LeftEdge = 0;
    bool Dark = false;
    qint16 Tile = 0;
    QString CellText;
    qint16 FillCol = 0;

    friend bool operator==(const MapCell &, const MapCell &) = default;
};

// Edge codes (values of TopEdge and LeftEdge).
namespace Edge {
constexpr int EdgeNone = 0;
constexpr int EdgeWall = 1;
constexpr int EdgeRing = 2;
constexpr int EdgeSquare = 3;
constexpr int EdgeTwoBars = 4;
constexpr int EdgeThreeBars = 5;
constexpr int EdgeDiamond = 6;
constexpr int EdgeCross = 7;
constexpr int EdgeRails = 8;
constexpr int EdgeOneWayWallIn = 9;
constexpr int EdgeOneWayWallOut = 10;
constexpr int EdgeOneWayOpenIn = 11;
constexpr int EdgeOneWayOpenOut = 12;
constexpr int EdgeDoor = 13;
constexpr int EdgeOneSidedDoorIn = 14;
constexpr int EdgeOneSidedDoorOut = 15;
constexpr int EdgeHiddenDoor = 16;
constexpr int EdgeThick = 19;
constexpr int EdgeDashed = 20;
constexpr int EdgeDouble = 21;
constexpr int EdgeKeyDoor = 100; // + colour number
constexpr int EdgeOneSidedKeyDoorIn = 200; // + colour number
constexpr int EdgeOneSidedKeyDoorOut = 300; // + colour number
} // namespace Edge
using namespace Edge;

// Tools (ToolMode = tool button index + 1), and the values held while a drag runs.
namespace Tool {
constexpr int ToolWall = 1;
constexpr int ToolSpecialWall = 2;
constexpr int ToolOneWayWall = 3;
constexpr int ToolOneWayOpen = 4;
constexpr int ToolDoor = 5;
constexpr int ToolOneSidedDoor = 6;
constexpr int ToolHiddenDoor = 7;
constexpr int ToolImage = 8;
constexpr int ToolDarkness = 9;
constexpr int ToolText = 10;
constexpr int ToolFill = 11;
constexpr int ToolErase = 12;
constexpr int ToolLine = 13;
constexpr int ToolOneSidedKeyDoor = 14;
constexpr int ToolKeyDoor = 15;
constexpr int ToolNote = 16;
constexpr int ToolCopy = 17;
constexpr int ToolLineDrag = 20;
constexpr int ToolFillDrag = 21;
constexpr int ToolCopyDrag = 22;
} // namespace Tool
using namespace Tool;

// Sides of a cell, and the corners (numeric keypad layout) that the line tool uses. 1 and 3
// are shared between the two sets.
namespace Side {
constexpr int SideTop = 1;
constexpr int SideRight = 2;
constexpr int SideBottom = 3;
constexpr int SideLeft = 4;
constexpr int CornerTopLeft = 7;
constexpr int CornerTopRight = 9;
constexpr int CornerBottomLeft = 1;
constexpr int CornerBottomRight = 3;
} // namespace Side
using namespace Side;

// Colour values are 24-bit 0xBBGGRR numbers (red in the low byte).
int RedFromRGB(qint32 c);
int GreenFromRGB(qint32 c);
int BlueFromRGB(qint32 c);
// red + 256 * green + 65536 * blue
qint32 RGBFromParts(int red, int green, int blue);
// The colour split into its three parts and put together again, as colours pass on their way to
// a stroke or a recolouring: c itself for every 24-bit value.
qint32 colorThroughParts(qint32 c);

// The 28 palette colours, numbers 1..28 (index 0 unused, reads as black).
extern const std::array<qint32, 29> Palette;

// Entry n of a palette such as ColTab (0xBBGGRR); nothing for a number without one.
inline std::optional<qint32> paletteColor(const std::array<qint32, 29> &table, int n)
{
    if (n < 0 || n >= int(table.size()))
        return std::nullopt;
    return table[std::size_t(n)];
}

class MapDocument
{
public:
    // The map and the notes.
    Grid<MapCell, 126> MapData;
    Grid<QString, 106> Notes;

    // The copy clipboard.
    Grid<MapCell, 22> ClipCells;
    Grid<QString, 22> ClipNotes;
    int ClipSpanX = 0;
    int ClipSpanY = 0;

    // Palette and colour settings (palette numbers).
    std::array<qint32, 29> ColTab{};
    int GridCol = 0, LineCol = 0, BackCol = 0, FontCol = 0;
    int RoomCol = 0, PassCol = 0;

    // Size and view. A size of 0 means the size was never set.
    int MapX = 0, MapY = 0;
    int ViewX = 0, ViewY = 0;

    // Tool state.
    int ToolMode = 0;
    int SelWall = 0, SelImage = 0, SelColor = 0;
    int CurX = 0, CurY = 0, CellDX = 0, CellDY = 0;
    int SideNo = 0;
    int LineX = 0, LineY = 0, FillX = 0, FillY = 0, CopyX = 0, CopyY = 0;
    int DragW = 0, DragH = 0;
    int NoteX = 0, NoteY = 0;

    // File state.
    bool MapExists = false;
    QString MapFileName;
    bool Saved = false;
    bool Loaded = false;

    // Notes 1..105 by 1..105 become "".
    void ClearNotes();
    // Every cell in use (1..MapX+1 by 1..MapY+1): both edges = edge, no darkness, no tile, no
    // text, fill = fill. Cells outside that range and the notes are left alone.
    void ClearMap(int edge, int fill);
    // Empties every cell beyond the border column and row of the current size, so that nothing
    // of an earlier, larger map outlives a smaller one. Row 0, column 0 and the notes stay.
    void clearBeyondMap();
    // The palette entry of colour number n (0xBBGGRR); nothing for a number without one (the
    // caller decides: the figures then draw nothing, the other colours fall back to black).
    std::optional<qint32> paletteColor(int n) const { return tavro::paletteColor(ColTab, n); }
};

// The document's part of Form1 Load: palette, colour numbers, tool, swatches, file state and
// notes as the program starts. Also what a test starts a document with.
void startDocument(MapDocument &d);

} // namespace tavro
