#include "render/pictures.h"

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/figures.h"
#include "render/lineart.h"
#include "render/samplemap.h"
#include "render/tilesheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <array>

namespace tavro {

namespace {

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t + 0.5),
                  int(a.green() + (b.green() - a.green()) * t + 0.5),
                  int(a.blue() + (b.blue() - a.blue()) * t + 0.5));
}

// 0xBBGGRR from the three parts, for the few colours named here by red, green and blue.
constexpr qint32 rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

// The columns (left..right) the glyph of letter tile `tile` covers within its square of the
// letter block; right < 0 for an empty square. Pixels off the block count as ground.
struct GlyphSpan
{
    int tileX, tileY, left, right;
};

bool glyphPixel(const Surface &letters, const QRgb *row, int x)
{
    return row && x >= 0 && x < letters.width()
        && (row[x] & 0xFFFFFFu) == (Surface::toQRgb(TileBlue) & 0xFFFFFFu);
}

const QRgb *letterRow(const Surface &letters, int y)
{
    return y >= 0 && y < letters.height() ? letters.constScanLine(y) : nullptr;
}

GlyphSpan glyphSpan(const Surface &letters, int tile)
{
    const QPoint at = tileOnWhite(tile);
    GlyphSpan g{at.x(), at.y(), TilePx, -1};
    for (int gy = 0; gy < TilePx; ++gy) {
        const QRgb *row = letterRow(letters, g.tileY + gy);
        for (int gx = 0; gx < TilePx; ++gx)
            if (glyphPixel(letters, row, g.tileX + gx)) {
                g.left = std::min(g.left, gx);
                g.right = std::max(g.right, gx);
            }
    }
    return g;
}

// The advance of a character of a word in pixels, spacing included.
int glyphAdvance(const Surface &letters, QChar ch, int scale, int spacing)
{
    if (ch == u' ')
        return 6 * scale;
    const GlyphSpan g = glyphSpan(letters, ch.unicode() - u'A' + 1);
    return (g.right < 0 ? 4 * scale : (g.right - g.left + 1) * scale) + spacing;
}

// The letter glyphs of the letter block, scaled up: one glyph pixel becomes a scale by scale
// square.
void drawWord(Surface &s, const Surface &letters, const QString &word, int x, int y, int scale,
              int spacing, qint32 color)
{
    for (const QChar ch : word) {
        if (ch != u' ') {
            const GlyphSpan g = glyphSpan(letters, ch.unicode() - u'A' + 1);
            for (int gy = 0; gy < TilePx && g.right >= 0; ++gy) {
                const QRgb *row = letterRow(letters, g.tileY + gy);
                for (int gx = g.left; gx <= g.right; ++gx)
                    if (glyphPixel(letters, row, g.tileX + gx)) {
                        const int px = x + (gx - g.left) * scale, py = y + (gy - 3) * scale;
                        s.fillBox(px, py, px + scale - 1, py + scale - 1, color);
                    }
            }
        }
        x += glyphAdvance(letters, ch, scale, spacing);
    }
}

int wordWidth(const Surface &letters, const QString &word, int scale, int spacing)
{
    int w = 0;
    for (const QChar ch : word)
        w += glyphAdvance(letters, ch, scale, spacing);
    return w - spacing;
}

} // namespace

QString toolButtonCaption(int index)
{
    static const std::array<const char16_t *, 17> captions = {
        u"壁",       u"特殊壁",     u"片道(壁)", u"片道(無)", u"ドア",   u"片ドア",
        u"ドア(隠)", u"画像",       u"暗闇",     u"文字入力", u"塗潰し", u"消去",
        u"直線",     u"片ドア(鍵)", u"ドア(鍵)", u"注釈入力", u"コピー"};
    if (index < 0 || index >= int(captions.size()))
        return QString();
    return QString::fromUtf16(captions[std::size_t(index)]);
}

QImage toolButtonPicture(int index, bool selected)
{
    QImage img(75, 21, QImage::Format_RGB32);
    const bool erase = index == 11;
    const QColor back = erase ? (selected ? QColor(255, 153, 0) : QColor(0, 102, 255))
                              : (selected ? QColor(255, 102, 102) : QColor(0, 153, 153));
    img.fill(back);
    QPainter p(&img);
    // A one-pixel bevel: raised when normal, pressed when selected.
    const QColor light = mix(back, Qt::white, 0.45), dark = mix(back, Qt::black, 0.45);
    p.setPen(selected ? dark : light);
    p.drawLine(0, 0, 74, 0);
    p.drawLine(0, 0, 0, 20);
    p.setPen(selected ? light : dark);
    p.drawLine(0, 20, 74, 20);
    p.drawLine(74, 0, 74, 20);

    const QFont font = interfaceFont(9);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QFontMetrics fm(font, &img);
    const QString caption = toolButtonCaption(index);
    const int w = fm.horizontalAdvance(caption);
    const int x = (75 - w) / 2 + (selected ? 1 : 0);
    const int y = (21 - fm.height()) / 2 + fm.ascent() + (selected ? 1 : 0);
    p.setPen(selected ? Qt::white : Qt::black);
    p.drawText(x, y, caption);
    return img;
}

int wallKindIconCode(int row)
{
    static constexpr std::array<int, 11> codes = {2, 3, 4, 5, 6, 7, 8, 19, 20, 21, 1};
    return row >= 0 && row < 11 ? codes[std::size_t(row)] : 0;
}

void drawWallKindIcons(Surface &icons)
{
    icons.setSize(40, 220);
    for (int row = 0; row < 11; ++row) {
        Surface icon(20, 20);
        icon.setBackColor(0xFFFFFF);
        // The figure of the edge kind as the view draws it, on a top edge across the icon.
        drawEdge(icon, 0, 10, wallKindIconCode(row), true, FigureColors{Palette, 0x000000},
                 FigureStyle::screen());
        const QRgb black = Surface::toQRgb(0x000000), white = Surface::toQRgb(0xFFFFFF);
        for (int y = 0; y < 20; ++y) {
            const QRgb *in = icon.constScanLine(y);
            QRgb *out = icons.scanLine(20 * row + y);
            for (int x = 0; x < 20; ++x) {
                const bool ink = (in[x] & 0xFFFFFFu) == (black & 0xFFFFFFu);
                out[x] = ink ? black : white;
                out[20 + x] = ink ? white : black;
            }
        }
    }
}

QImage titlePicture(const Surface &blueSheet)
{
    // The letter block is the sheet's own pairs 0..2 while they are still blue.
    Surface letters(BlockWidth, SheetHeight);
    letters.blt(0, 0, BlockWidth, SheetHeight, blueSheet, 0, 0, Surface::Rop::Copy);
    Surface lineArt(BlockWidth, SheetHeight);
    lineArt.blt(0, 0, BlockWidth, SheetHeight, blueSheet, LineArtX, 0, Surface::Rop::Copy);

    const qint32 ink = 0x1E3046; // dark brown walls
    const qint32 grid = 0xA0C0D2; // faded grid
    const qint32 paper = 0xC8E4EE; // parchment
    const qint32 redInk = 0x20288C; // letters on the map
    Surface sheet = blueSheet;
    recolorSheet(sheet, letters, lineArt, redInk, ink);

    Surface title(ViewPx, ViewPx);
    title.setBackColor(0x281C14);
    // A frame round the whole picture.
    title.box(6, 6, 434, 434, rgb(150, 120, 70));
    title.box(9, 9, 431, 431, rgb(90, 70, 40));

    const QString name = QStringLiteral("TAVRO");
    const int scale = 5, spacing = 8;
    const int w = wordWidth(letters, name, scale, spacing);
    const int x0 = (ViewPx - w) / 2;
    drawWord(title, letters, name, x0 + 4, 30 + 4, scale, spacing, rgb(20, 12, 6));
    drawWord(title, letters, name, x0, 30, scale, spacing, rgb(236, 190, 70));

    const QString sub = QStringLiteral("DUNGEON MAP EDITOR");
    const int ws = wordWidth(letters, sub, 1, 3);
    drawWord(title, letters, sub, (ViewPx - ws) / 2, 112, 1, 3, rgb(200, 190, 170));

    // The parchment with a little map on it.
    const int ox = 40, oy = 150, cols = 18, rows = 13;
    title.fillBox(ox - 10, oy - 10, ox + CellPx * cols + 10, oy + CellPx * rows + 10, paper);
    title.box(ox - 10, oy - 10, ox + CellPx * cols + 10, oy + CellPx * rows + 10, 0x5A7896);

    SampleMap m(cols, rows);
    // A room with rounded corners and a door on its bottom wall.
    m.hWall(2, 5, 1);
    m.hWall(2, 5, 5);
    m.topAt(3, 5) = 13;
    m.vWall(1, 2, 3);
    m.vWall(7, 3, 3);
    m.put(1, 1, 133);
    m.put(6, 1, 134);
    m.put(1, 4, 135);
    m.put(6, 4, 136);
    m.put(3, 2, 1);
    // A corridor out of its right side, bending down round the grid point (11, 4).
    m.hWall(7, 9, 2);
    m.hWall(7, 9, 3);
    m.put(10, 2, 146);
    m.put(11, 2, 147);
    m.put(11, 3, 149);
    m.put(10, 3, 134);
    m.vWall(11, 4, 7);
    m.vWall(12, 4, 7);
    // The room it leads to, with two round pillars.
    m.hWall(9, 10, 8);
    m.hWall(12, 16, 8);
    m.hWall(9, 16, 12);
    m.vWall(9, 8, 11);
    m.vWall(17, 8, 11);
    m.put(10, 9, 157);
    m.put(15, 9, 157);
    m.put(10, 11, 157);
    m.put(15, 11, 157);
    m.put(12, 10, 2);
    m.put(13, 10, 92);
    m.put(16, 11, 69);
    // The round room below the first one, reached through its door.
    m.vWall(3, 5, 6);
    m.vWall(4, 5, 6);
    for (int k = 0; k < 12; ++k)
        m.put(1 + RingPieceX[k], 7 + RingPieceY[k], 144 + k);
    m.put(2, 8, 118);
    m.put(3, 9, 3);
    // A lone round tower to the east.
    m.put(14, 2, 133);
    m.put(15, 2, 134);
    m.put(14, 3, 135);
    m.put(15, 3, 136);
    drawSampleMap(title, ox, oy, m, sheet, grid, ink);
    return title.image();
}

QImage drawWindowIcon()
{
    QImage img(42, 42, QImage::Format_ARGB32);
    img.fill(QColor(16, 12, 10));
    QPainter p(&img);
    // Frames of the corridor's segments, nearest first: each one a step further away.
    constexpr int frames = 5;
    const std::array<int, frames> half = {21, 14, 9, 6, 4};
    auto rect = [&](int k) {
        return QRect(21 - half[std::size_t(k)], 21 - half[std::size_t(k)], 2 * half[std::size_t(k)],
                     2 * half[std::size_t(k)]);
    };
    const QColor wall(150, 138, 118), floor(112, 84, 58), ceiling(70, 62, 56), fog(16, 12, 10);
    for (int k = 0; k + 1 < frames; ++k) {
        const QRect a = rect(k), b = rect(k + 1);
        const double t = double(k) / (frames - 1);
        const QColor w = mix(wall, fog, t * 0.85), f = mix(floor, fog, t * 0.85),
                     c = mix(ceiling, fog, t * 0.85);
        const QPoint aTL = a.topLeft(), aTR(a.right() + 1, a.top()), aBL(a.left(), a.bottom() + 1),
                     aBR(a.right() + 1, a.bottom() + 1);
        const QPoint bTL = b.topLeft(), bTR(b.right() + 1, b.top()), bBL(b.left(), b.bottom() + 1),
                     bBR(b.right() + 1, b.bottom() + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(w);
        p.drawPolygon(QPolygon({aTL, bTL, bBL, aBL}));
        p.setBrush(mix(w, fog, 0.18));
        p.drawPolygon(QPolygon({aTR, bTR, bBR, aBR}));
        p.setBrush(c);
        p.drawPolygon(QPolygon({aTL, aTR, bTR, bTL}));
        p.setBrush(f);
        p.drawPolygon(QPolygon({aBL, bBL, bBR, aBR}));
        // Joints between the wall stones: two courses per segment, and the segment's edge.
        p.setPen(mix(w, Qt::black, 0.45));
        for (int course = 1; course <= 2; ++course) {
            const double u = course / 3.0;
            const int ya = a.top() + int(u * (a.height() + 1)),
                      yb = b.top() + int(u * (b.height() + 1));
            p.drawLine(a.left(), ya, b.left(), yb);
            p.drawLine(a.right(), ya, b.right(), yb);
        }
        p.drawLine(b.left(), b.top(), b.left(), b.bottom());
        p.drawLine(b.right(), b.top(), b.right(), b.bottom());
        p.setPen(mix(f, Qt::black, 0.4));
        p.drawLine(b.left(), b.bottom(), b.right(), b.bottom());
    }
    // The dark far end, with a faint doorway.
    const QRect end = rect(frames - 1);
    p.fillRect(end, fog);
    p.fillRect(
        QRect(end.center().x() - 1, end.center().y() - 1, 3, end.bottom() - end.center().y() + 2),
        QColor(60, 44, 30));
    // A torch on the left wall.
    p.fillRect(QRect(7, 17, 2, 6), QColor(90, 60, 30));
    p.fillRect(QRect(6, 13, 4, 4), QColor(255, 150, 30));
    p.fillRect(QRect(7, 12, 2, 3), QColor(255, 230, 120));
    return img;
}

} // namespace tavro
