/*
 * Packs and unpacks colour numbers, holds the fixed starting palette and resets the document's
 * grids and settings. startDocument copies Palette into the document's own ColTab, and colours are
 * then looked up there. The clearing methods differ in reach: one covers the cells in use, another
 * the cells outside them.
 */
#include "document/mapdocument.h"

namespace tavro {

int RedFromRGB(qint32 c)
{
    return c & 0xFF;
}
int GreenFromRGB(qint32 c)
{
    return (c >> 8) & 0xFF;
}
int BlueFromRGB(qint32 c)
{
    return (c >> 16) & 0xFF;
}
qint32 RGBFromParts(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

qint32 colorThroughParts(qint32 c)
{
    return RGBFromParts(RedFromRGB(c), GreenFromRGB(c), BlueFromRGB(c));
}

const std::array<qint32, 29> Palette = {
    0x000000, 0x000000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, // black, white, greys
    0x8080FF, 0x0000C0, 0x000080, // reds
    0x80C0FF, 0x0080FF, 0x0040C0, 0x004080, // oranges and browns
    0x80FFFF, 0x00C0C0, 0x008080, // yellows
    0x80FF80, 0x00C000, 0x008000, 0x004000, // greens
    0xFFFF80, 0xC0C000, 0x808000, // cyans
    0xFF8080, 0xC00000, 0x800000, // blues
    0xFF80FF, 0xC000C0, 0x800080, // purples
};

void MapDocument::ClearNotes()
{
    for (int y = 1; y <= 105; ++y)
        for (int x = 1; x <= 105; ++x)
            Notes(x, y).clear();
}

void MapDocument::ClearMap(int edge, int fill)
{
    // The extra column and row hold the map's right and bottom border, kept as left and top edges,
    // so MapX and MapY must be set beforehand.
    for (int y = 1; y <= MapY + 1; ++y) {
        for (int x = 1; x <= MapX + 1; ++x) {
            MapCell &c = MapData(x, y);
            c.TopEdge = qint16(edge);
            c.LeftEdge = qint16(edge);
            c.Dark = false;
            c.Tile = 0;
            c.CellText.clear();
            c.FillCol = qint16(fill);
        }
    }
}

void MapDocument::clearBeyondMap()
{
    const int size = decltype(MapData)::Size;
    // With MapX and MapY both 20, columns and rows 1 to 21 are kept and the rest, up to 125, are
    // reset.
    for (int y = 1; y < size; ++y)
        for (int x = 1; x < size; ++x)
            if (x > MapX + 1 || y > MapY + 1)
                MapData(x, y) = MapCell{};
}

void startDocument(MapDocument &d)
{
    d.MapExists = false;
    for (int i = 1; i <= 28; ++i)
        d.ColTab[std::size_t(i)] = Palette[std::size_t(i)];
    d.LineCol = 1;
    d.BackCol = 2;
    d.GridCol = 3;
    d.FontCol = 4;
    d.SelWall = 1;
    d.SelImage = 1;
    d.ToolMode = ToolWall;
    d.MapFileName.clear();
    d.Saved = false;
    d.Loaded = false;
    d.ClearNotes();
}

} // namespace tavro
