/*
 * Builds the tile sheet and recolours it. The sheet is made of pairs of columns, the same tiles on
 * white and on black. loadPictures() runs first: it draws the letter and line-art blocks with
 * their figures in TileBlue and copies them into the sheet around the coloured pictures.
 * RecolorTiles() later copies the two untouched blocks over the sheet again and turns their blue
 * into the document's colours. The blocks must stay blue, since a recoloured area has no marker
 * left to find.
 */
#include "render/tilesheet.h"

#include "render/assets.h"
#include "render/lineart.h"
#include "render/pictures.h"

namespace tavro {

namespace {

constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Black = 0x000000;

// Step 3 and 6 of the recolouring: the ranges include their last value, so they reach one
// pixel past the sheet, where pixel() reads -1 and nothing counts as blue.
void replaceBlue(Surface &sheet, int xFrom, int xTo, int yTo, qint32 color)
{
    for (int y = 0; y <= yTo; ++y)
        for (int x = xFrom; x <= xTo; ++x)
            if (sheet.pixel(x, y) == TileBlue)
                sheet.setPixel(x, y, color);
}

} // namespace

// Tiles count from 1 and run down a pair before moving right. With 13 rows of 19 pixels, tile 14
// gives pair 1, row 0, so its corner is (38, 0).
QPoint tileOnWhite(int tile)
{
    const int pair = (tile - 1) / SheetRows, row = (tile - 1) % SheetRows;
    return QPoint(2 * TilePx * pair, TilePx * row);
}

QPoint tileOnBlack(int tile)
{
    return tileOnWhite(tile) + QPoint(TilePx, 0);
}

void drawLetterBlock(Surface &block)
{
    block.setSize(3 * 2 * TilePx, SheetRows * TilePx);
    block.fillBox(0, 0, block.width() - 1, block.height() - 1, White);
    // The glyphs are stored as the three on-white halves side by side; anything not white is a
    // glyph pixel.
    const QImage glyphs =
        assetImage(QStringLiteral("tiles/glyphs.xpm")).convertToFormat(QImage::Format_ARGB32);
    // The glyph goes blue on white but white on black, so a later recolouring changes the left
    // half of the pair and leaves the right half alone.
    for (int pair = 0; pair < 3; ++pair) {
        const int xw = 2 * TilePx * pair, xb = xw + TilePx;
        block.fillBox(xb, 0, xb + TilePx - 1, block.height() - 1, Black);
        for (int y = 0; y < SheetRows * TilePx; ++y) {
            for (int x = 0; x < TilePx; ++x) {
                const int gx = TilePx * pair + x;
                // A glyph image that is smaller than the block, or null, leaves plain ground here
                // instead of being read out of range.
                if (gx >= glyphs.width() || y >= glyphs.height())
                    continue;
                const QRgb g = glyphs.pixel(gx, y);
                if (qAlpha(g) < 128 || (g & 0xFFFFFFu) == 0xFFFFFFu)
                    continue;
                block.setPixel(xw + x, y, TileBlue);
                block.setPixel(xb + x, y, White);
            }
        }
    }
}

// Both halves get the same picture pixels and differ just in the ground that shows where the
// picture is transparent. A null picture leaves two plain columns.
void composePicturePair(Surface &sheet, int pair, const QImage &picture)
{
    const int xw = 2 * TilePx * pair, xb = xw + TilePx;
    const int h = SheetRows * TilePx;
    sheet.fillBox(xw, 0, xw + TilePx - 1, h - 1, White);
    sheet.fillBox(xb, 0, xb + TilePx - 1, h - 1, Black);
    if (picture.isNull())
        return;
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(h, pic.height()); ++y) {
        for (int x = 0; x < std::min(TilePx, pic.width()); ++x) {
            const QRgb p = pic.pixel(x, y);
            if (qAlpha(p) < 128)
                continue; // the ground
            const qint32 c = Surface::fromQRgb(p);
            sheet.setPixel(xw + x, y, c);
            sheet.setPixel(xb + x, y, c);
        }
    }
}

QImage picturePairAsset(int pair)
{
    return assetImage(QStringLiteral("tiles/pair%1.xpm").arg(pair));
}

void loadPictures(Form1State &form)
{
    // Both blocks are drawn before the sheet, which copies them. The sheet then holds letters in
    // pairs 0 to 2, pictures in 3 to 9 and line art from 10 on.
    drawLetterBlock(form.Picture9);
    drawLineArtBlock(form.Picture8);

    Surface &sheet = form.Picture6;
    sheet.setSize(13 * 2 * TilePx, SheetRows * TilePx);
    sheet.blt(0, 0, form.Picture9.width(), form.Picture9.height(), form.Picture9, 0, 0,
              Surface::Rop::Copy);
    for (int pair = 3; pair <= 9; ++pair)
        composePicturePair(sheet, pair, picturePairAsset(pair));
    sheet.blt(380, 0, form.Picture8.width(), form.Picture8.height(), form.Picture8, 0, 0,
              Surface::Rop::Copy);

    drawWallKindIcons(form.Picture5);
    for (int i = 0; i < 17; ++i) {
        form.Picture3[std::size_t(i)] = toolButtonPicture(i, false);
        form.Picture4[std::size_t(i)] = toolButtonPicture(i, true);
    }
    // The title picture is made from the sheet, so this has to follow the filling of all its
    // pairs.
    form.Picture1.setPicture(titlePicture(sheet));
}

QImage windowIcon()
{
    return drawWindowIcon();
}

// The numbers fit 19-pixel tiles in 13 rows: 114 is three pairs of 38, 247 is 13 * 19, and 380 is
// the left edge of pair 10. Each copy must come before its replacement, because it brings the blue
// back.
void recolorSheet(Surface &sheet, const Surface &letters, const Surface &lineArt, qint32 fontColor,
                  qint32 lineColor)
{
    sheet.blt(0, 0, 114, 247, letters, 0, 0, Surface::Rop::Copy);
    // Column 94 is the last on-white one of pair 2. Column 95 already belongs to the on-black
    // half, which has no blue in it.
    replaceBlue(sheet, 0, 95, 247, fontColor);
    sheet.blt(380, 0, 114, 247, lineArt, 0, 0, Surface::Rop::Copy);
    replaceBlue(sheet, 380, 494, 247, lineColor);
}

void RecolorTiles(const MapDocument &doc, Form1State &form)
{
    // An index outside the colour table gives 0, which is black.
    const auto entry = [&doc](int n) {
        return n >= 0 && n < int(doc.ColTab.size()) ? doc.ColTab[std::size_t(n)] : 0;
    };
    // Each colour goes through its three bytes and back, as everywhere colours are split.
    const qint32 font = entry(doc.FontCol);
    const qint32 line = entry(doc.LineCol);
    recolorSheet(form.TileSheet(), form.Picture9, form.Picture8,
                 RGBFromParts(RedFromRGB(font), GreenFromRGB(font), BlueFromRGB(font)),
                 RGBFromParts(RedFromRGB(line), GreenFromRGB(line), BlueFromRGB(line)));
}

} // namespace tavro
