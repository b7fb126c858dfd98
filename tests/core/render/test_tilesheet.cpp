/*
 * Checks the pictures that the map is drawn with: the tile sheet in Picture6, the letter and line
 * blocks in Picture9 and Picture8, the wall icons and the tool buttons. Most tests build a fresh
 * Loaded, which starts a document, loads the pictures and colours the tiles, and then read single
 * pixels or count them by colour. The sheet holds 13 pairs of columns with 13 tiles each, and
 * every tile stands there twice, on white and on black. Tests of laid tiles combine the two halves
 * over a fill, while the tests of line pieces measure distances between pixel lists in map
 * coordinates.
 */
#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/lineart.h"
#include "render/pictures.h"
#include "render/tilesheet.h"
#include "session/mainwindowstate.h"

#include "testmain.h"

#include <QSet>

#include <functional>

using namespace tavro;

namespace {

constexpr qint32 White = 0xFFFFFF, Black = 0x000000;

// The order in the constructor matters: RecolorTiles takes its colours from the document and works
// on pictures that must already be loaded. Tests change doc or form freely, as each one has its
// own instance.
struct Loaded
{
    Form1State form;
    MapDocument doc;
    Loaded()
    {
        startDocument(doc);
        loadPictures(form);
        RecolorTiles(doc, form.Tiles);
    }
};

// Lays tile n on the interior of a 21 x 21 cell filled with fill, as the renderers do:
// on-black half by OR, then on-white half by AND, at C + (1, 1).
Surface layTile(const Surface &sheet, int n, qint32 fill)
{
    // Why the two steps give a clean tile: ground is black in one half and white in the other, so
    // (fill | 0) & 0xFFFFFF leaves the fill. A pixel of colour c in both halves gives (fill | c) &
    // c = c. A grey letter pixel is white in the on-black half, so (fill | 0xFFFFFF) & 0x808080 =
    // 0x808080. With AND first and OR second, letters would come out white.
    Surface cell(21, 21);
    cell.fillBox(1, 1, 19, 19, fill);
    const QPoint w = tileOnWhite(n), b = tileOnBlack(n);
    cell.blt(1, 1, TilePx, TilePx, sheet, b.x(), b.y(), Surface::Rop::Or);
    cell.blt(1, 1, TilePx, TilePx, sheet, w.x(), w.y(), Surface::Rop::And);
    return cell;
}

// Counts the pixels for which f holds in the w x h box whose top left pixel is (x0, y0). The box
// is not clipped here, so callers pass one that lies inside the surface.
int countIn(const Surface &s, int x0, int y0, int w, int h, const std::function<bool(qint32)> &f)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += f(s.pixel(x, y)) ? 1 : 0;
    return n;
}

// The key is a deep copy of the raw image bytes, so it outlives img. Keys can be compared only
// between images of the same size and format, since neither is part of the key.
QByteArray imageKey(const QImage &img)
{
    return QByteArray(reinterpret_cast<const char *>(img.constBits()),
                      qsizetype(img.sizeInBytes()));
}

// The pixels of a line piece placed in cell (ci, cj) of a map, in map pixels (corner point of
// cell (0, 0) at (0, 0)).
QList<QPoint> placed(int tile, int ci, int cj)
{
    // Cells repeat every 20 pixels and the first of these belongs to the grid line, hence the + 1.
    // Tile pixel (18, 0) in cell (1, 0) lands on (39, 1).
    QList<QPoint> out;
    for (const auto &[x, y] : linePiecePixels(tile))
        out.append(QPoint(20 * ci + 1 + x, 20 * cj + 1 + y));
    return out;
}

// Smallest distance between the two sets, taking the larger of the x and y differences: 0 means a
// shared pixel, 1 means touching, diagonally too. If either list is empty the result stays 1 <<
// 20, so a piece without pixels fails the comparisons with 1 and 2.
int chebyshev(const QList<QPoint> &a, const QList<QPoint> &b)
{
    int best = 1 << 20;
    for (const QPoint &p : a)
        for (const QPoint &q : b)
            best = std::min(best, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())));
    return best;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row.
class TestTileSheet : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function, and after every row of a data-driven one.
    void cleanup() { tavro::test::checkDialogs(); }

    void sizesOfTheStores()
    {
        Loaded l;
        // 494 is 13 pairs of 38 pixels and 247 is 13 tiles of 19. The blocks are 114 wide, which
        // is three pairs, and the icon strip is two columns of 20 by 11 rows of 20.
        QCOMPARE(l.form.Picture6.width(), 494);
        QCOMPARE(l.form.Picture6.height(), 247);
        QCOMPARE(l.form.Picture8.width(), 114);
        QCOMPARE(l.form.Picture9.height(), 247);
        QCOMPARE(l.form.Picture5.width(), 40);
        QCOMPARE(l.form.Picture5.height(), 220);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(l.form.Picture3[std::size_t(i)].size(), QSize(75, 21));
            QCOMPARE(l.form.Picture4[std::size_t(i)].size(), QSize(75, 21));
        }
        QVERIFY(l.form.Picture1.hasPicture());
        QCOMPARE(l.form.Picture1.picture().size(), QSize(441, 441));
        QCOMPARE(windowIcon().size(), QSize(42, 42));
    }

    void tilePositions_data()
    {
        // Tiles run down a pair first and then on to the next. Tile n is in pair (n - 1) / 13 and
        // row (n - 1) % 13: for 169 that is pair 12, row 12, so x = 38 * 12 = 456 and y = 19 * 12
        // = 228. The on-black half is 19 further right.
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("onWhite");
        QTest::addColumn<QPoint>("onBlack");
        QTest::newRow("1") << 1 << QPoint(0, 0) << QPoint(19, 0);
        QTest::newRow("14") << 14 << QPoint(38, 0) << QPoint(57, 0);
        QTest::newRow("169") << 169 << QPoint(456, 228) << QPoint(475, 228);
    }
    void tilePositions()
    {
        QFETCH(int, tile);
        QFETCH(QPoint, onWhite);
        QFETCH(QPoint, onBlack);
        QCOMPARE(tileOnWhite(tile), onWhite);
        QCOMPARE(tileOnBlack(tile), onBlack);
    }

    void tileContentsAtTheirPlaces()
    {
        Loaded l;
        const Surface &s = l.form.Picture6;
        const auto grey = [](qint32 c) { return c == 0x808080; };
        const auto white = [](qint32 c) { return c == White; };
        // 1 (A) and 14 (N): grey letters on white, white letters on black.
        for (int n : {1, 14}) {
            const QPoint w = tileOnWhite(n), b = tileOnBlack(n);
            QVERIFY(countIn(s, w.x(), w.y(), 19, 19, grey) > 20);
            // Equal counts tie the two halves together: a letter has as many white pixels on black
            // as it has grey ones on white.
            QCOMPARE(countIn(s, b.x(), b.y(), 19, 19, white),
                     countIn(s, w.x(), w.y(), 19, 19, grey));
        }
        // A and N differ.
        int differ = 0;
        // Compares the on-white halves of tiles 1 and 14, which start at x = 0 and x = 38 in the
        // top row.
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                differ += s.pixel(x, y) != s.pixel(38 + x, y) ? 1 : 0;
        QVERIFY(differ > 10);
        // 169 is black in both halves.
        const auto black = [](qint32 c) { return c == Black; };
        QCOMPARE(countIn(s, 456, 228, 38, 19, black), 38 * 19);
    }

    void coloursAtStart()
    {
        Loaded l;
        const Surface &s = l.form.Picture6;
        const auto blue = [](qint32 c) { return c == TileBlue; };
        // Blue only marks, in the blocks, where a colour has to go, so none may be left in the
        // recoloured pairs: 0 to 2 with the letters (x from 0) and 10 to 12 with the line pieces
        // (x from 38 * 10 = 380).
        QCOMPARE(countIn(s, 0, 0, 114, 247, blue), 0);
        QCOMPARE(countIn(s, 380, 0, 114, 247, blue), 0);
        // Letters grey (128, 128, 128) and nothing else on the on-white halves.
        for (int pair = 0; pair < 3; ++pair)
            QCOMPARE(countIn(s, 38 * pair, 0, 19, 247,
                             [](qint32 c) { return c != White && c != 0x808080; }),
                     0);
        // Line pieces black on white: a piece's pixels are black in both halves.
        const QPoint w = tileOnWhite(133), b = tileOnBlack(133);
        for (const auto &[x, y] : linePiecePixels(133)) {
            QCOMPARE(s.pixel(w.x() + x, w.y() + y), Black);
            QCOMPARE(s.pixel(b.x() + x, b.y() + y), Black);
        }
        QCOMPARE(countIn(s, 380, 0, 114, 247, [](qint32 c) { return c != White && c != Black; }),
                 0);
    }

    void recolouringTwiceLeavesNoTrace()
    {
        Loaded l;
        l.doc.FontCol = 6;
        RecolorTiles(l.doc, l.form.Tiles);
        l.doc.FontCol = 7;
        RecolorTiles(l.doc, l.form.Tiles);
        const Surface &s = l.form.Picture6;
        const qint32 c6 = l.doc.ColTab[6], c7 = l.doc.ColTab[7];
        // This works only while colour 6 differs from white, black and colour 7, as those are the
        // colours that the letter pairs then hold.
        QCOMPARE(countIn(s, 0, 0, 114, 247, [c6](qint32 c) { return c == c6; }), 0);
        // Colour 7 stands exactly where the letter block is blue.
        for (int y = 0; y < 247; ++y)
            for (int x = 0; x < 114; ++x) {
                const qint32 blockPixel = l.form.Picture9.pixel(x, y);
                // Picture9 keeps its blue through both recolourings, which is why a second colour
                // can still be put in the right places. Pixels of other colours are taken over as
                // they are.
                QCOMPARE(s.pixel(x, y), blockPixel == TileBlue ? c7 : blockPixel);
            }
    }

    void whiteLineColour()
    {
        Loaded l;
        // Colour 2 is white, so the pieces vanish from the on-white halves and exist only as white
        // pixels in the on-black ones. Black tiles are left out of the loop, since they stay
        // black.
        l.doc.LineCol = 2;
        RecolorTiles(l.doc, l.form.Tiles);
        const Surface &s = l.form.Picture6;
        for (int n = 131; n <= 169; ++n) {
            if (isBlackTile(n))
                continue;
            const QPoint w = tileOnWhite(n);
            QCOMPARE(countIn(s, w.x(), w.y(), 19, 19, [](qint32 c) { return c != White; }), 0);
        }
        // The pieces then draw in white.
        const Surface cell = layTile(s, 157, 0x008000);
        const auto pts = linePiecePixels(157);
        QVERIFY(!pts.empty());
        for (const auto &[x, y] : pts)
            QCOMPARE(cell.pixel(1 + x, 1 + y), White);
        QCOMPARE(cell.pixel(10, 10), 0x008000);
    }

    void picturePairsKeepTheirPixels()
    {
        Loaded l;
        Surface &s = l.form.Picture6;
        // Plants the marker blue in the picture pairs, which recolouring must leave alone even
        // there. Pair 7 covers x = 266 to 303, so 270 lies in its on-white half and 300 in its
        // on-black half.
        s.setPixel(270, 5, TileBlue); // pair 7
        s.setPixel(300, 240, TileBlue);
        // Pairs 3 to 9: 38 * 3 = 114, and seven pairs are 266 pixels wide. copy() makes an
        // independent image, so the recolouring below can't change it.
        const QImage before = s.image().copy(114, 0, 266, 247);
        RecolorTiles(l.doc, l.form.Tiles);
        QCOMPARE(s.pixel(270, 5), TileBlue);
        QCOMPARE(s.pixel(300, 240), TileBlue);
        QCOMPARE(s.image().copy(114, 0, 266, 247), before);
    }

    void halvesDifferOnlyInTheGround()
    {
        Loaded l;
        const Surface &s = l.form.Picture6;
        for (int n = 1; n <= 169; ++n) {
            const QPoint w = tileOnWhite(n), b = tileOnBlack(n);
            for (int y = 0; y < 19; ++y)
                for (int x = 0; x < 19; ++x) {
                    const qint32 pw = s.pixel(w.x() + x, w.y() + y);
                    const qint32 pb = s.pixel(b.x() + x, b.y() + y);
                    // Ground is the combination white and black, not white alone. A picture may
                    // have white pixels of its own, and these are white in both halves.
                    const bool ground = pw == White && pb == Black;
                    if (n <= 39) // letters: white on black in the on-black halves
                        QVERIFY2(ground || (pw != White && pb == White),
                                 qPrintable(QStringLiteral("tile %1").arg(n)));
                    else
                        QVERIFY2(ground || pw == pb, qPrintable(QStringLiteral("tile %1").arg(n)));
                }
        }
    }

    void noAntiAliasingInTheBlocks()
    {
        Loaded l;
        const Surface &b9 = l.form.Picture9, &b8 = l.form.Picture8;
        QSet<QByteArray> seen;
        for (int pair = 0; pair < 3; ++pair) {
            // Only pixels that are exactly TileBlue get the new colour. A blended edge pixel would
            // keep its blend and leave a fringe round the letter.
            QCOMPARE(countIn(b9, 38 * pair, 0, 19, 247,
                             [](qint32 c) { return c != White && c != TileBlue; }),
                     0);
            QCOMPARE(countIn(b9, 38 * pair + 19, 0, 19, 247,
                             [](qint32 c) { return c != White && c != Black; }),
                     0);
            QCOMPARE(countIn(b8, 38 * pair, 0, 38, 247,
                             [](qint32 c) { return c != White && c != Black && c != TileBlue; }),
                     0);
        }
        // Every letter and symbol is drawn, and no two are the same.
        for (int n = 1; n <= 39; ++n) {
            const QPoint w = tileOnWhite(n);
            // Positions in the sheet also fit Picture9, because the letter pairs come first in the
            // sheet and so start at x = 0 in both.
            const QImage img = b9.image().copy(w.x(), w.y(), 19, 19);
            QVERIFY(countIn(b9, w.x(), w.y(), 19, 19, [](qint32 c) { return c == TileBlue; }) > 10);
            seen.insert(imageKey(img));
        }
        // A set drops duplicates, so two equal letters would leave fewer than 39 keys.
        QCOMPARE(seen.size(), 39);
    }

    void linePiecesAreThinAndBlue()
    {
        Loaded l;
        const Surface &b8 = l.form.Picture8;
        for (int n = 131; n <= 169; ++n) {
            const auto pts = linePiecePixels(n);
            // A black tile has no line piece and gives an empty list; the other tiles from 131 on
            // must have pixels.
            QCOMPARE(pts.empty(), isBlackTile(n));
            QSet<int> set;
            for (const auto &[x, y] : pts) {
                QVERIFY(x >= 0 && x < 19 && y >= 0 && y < 19);
                set.insert(y * 19 + x);
                // Picture8 begins with pair 10 of the sheet, hence the - 10. Tile 145 has 144 / 13
                // = 11 and 144 % 13 = 1, so it starts at (38, 19) in the block. The on-black half
                // repeats the piece in blue at + 19.
                QCOMPARE(b8.pixel(38 * ((n - 1) / 13 - 10) + x, 19 * ((n - 1) % 13) + y), TileBlue);
                QCOMPARE(b8.pixel(38 * ((n - 1) / 13 - 10) + 19 + x, 19 * ((n - 1) % 13) + y),
                         TileBlue);
            }
            // one pixel wide: never a 2 x 2 block
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x)
                    QVERIFY2(!(set.contains(y * 19 + x) && set.contains(y * 19 + x + 1)
                               && set.contains(y * 19 + 19 + x) && set.contains(y * 19 + 20 + x)),
                             qPrintable(QStringLiteral("tile %1 at %2,%3").arg(n).arg(x).arg(y)));
        }
        QCOMPARE(linePiecePixels(131).size(), std::size_t(19));
        QCOMPARE(linePiecePixels(132).front(), std::make_pair(18, 0));
    }

    // Pieces of one figure in neighbouring cells are two pixels apart (the grid line between
    // them); a piece that takes over from a wall line touches the pixel where the wall goes on.
    void piecesJoin_data()
    {
        QTest::addColumn<int>("tileA");
        QTest::addColumn<QPoint>("cellA");
        QTest::addColumn<int>("tileB");
        QTest::addColumn<QPoint>("cellB");
        auto add = [](const char *name, int a, QPoint ca, int b, QPoint cb) {
            QTest::newRow(name) << a << ca << b << cb;
        };
        // the two-cell circle round the grid point (40, 40)
        add("two-cell 133-134", 133, {0, 0}, 134, {1, 0});
        add("two-cell 134-136", 134, {1, 0}, 136, {1, 1});
        add("two-cell 136-135", 136, {1, 1}, 135, {0, 1});
        add("two-cell 135-133", 135, {0, 1}, 133, {0, 0});
        // the one-cell circle round a grid point, and a bend into a centre line
        add("one-cell 137-138", 137, {0, 0}, 138, {1, 0});
        add("one-cell 138-140", 138, {1, 0}, 140, {1, 1});
        add("bend 137-163", 137, {1, 1}, 163, {2, 1});
        add("bend 137-164", 137, {1, 1}, 164, {1, 2});
        add("half circles 160-159", 160, {0, 0}, 159, {0, 1});
        add("diagonal 131-131", 131, {0, 0}, 131, {1, 1});
        add("diagonal 132-132", 132, {1, 0}, 132, {0, 1});
        // the four-cell circle, once round
        const int ring[12] = {144, 145, 146, 147, 149, 151, 155, 154, 153, 152, 150, 148};
        // The cells go clockwise round the edge of a 4 x 4 square and must stay in step with ring:
        // ring[k] lies in at[k].
        const QPoint at[12] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2},
                               {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
        // The modulo closes the circle: for k = 11 the pair is 148 in cell (0, 1) and 144 in cell
        // (0, 0).
        for (int k = 0; k < 12; ++k)
            QTest::addRow("four-cell %d-%d", ring[k], ring[(k + 1) % 12])
                << ring[k] << at[k] << ring[(k + 1) % 12] << at[(k + 1) % 12];
    }
    void piecesJoin()
    {
        QFETCH(int, tileA);
        QFETCH(QPoint, cellA);
        QFETCH(int, tileB);
        QFETCH(QPoint, cellB);
        // 2 is the least distance possible between neighbouring cells: the interior of cell 0 ends
        // at pixel 19 and that of cell 1 begins at 21. So the test passes only if both pieces
        // reach the edges that face each other and meet there without a gap.
        QCOMPARE(
            chebyshev(placed(tileA, cellA.x(), cellA.y()), placed(tileB, cellB.x(), cellB.y())), 2);
    }

    void piecesMeetWalls_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("wallStart");
        // the tile in cell (1, 1), corner point (20, 20); the wall lines start at corner points
        QTest::newRow("133 top wall") << 133 << QPoint(40, 20);
        QTest::newRow("133 left wall") << 133 << QPoint(20, 40);
        QTest::newRow("134 top wall") << 134 << QPoint(20, 20);
        QTest::newRow("134 right wall") << 134 << QPoint(40, 40);
        QTest::newRow("135 left wall") << 135 << QPoint(20, 20);
        QTest::newRow("135 bottom wall") << 135 << QPoint(40, 40);
        QTest::newRow("136 right wall") << 136 << QPoint(40, 20);
        QTest::newRow("136 bottom wall") << 136 << QPoint(20, 40);
        QTest::newRow("145 top wall") << 145 << QPoint(40, 20);
        QTest::newRow("146 top wall") << 146 << QPoint(20, 20);
        QTest::newRow("148 left wall") << 148 << QPoint(20, 40);
        QTest::newRow("149 right wall") << 149 << QPoint(40, 40);
        QTest::newRow("159 left corner") << 159 << QPoint(20, 20);
        QTest::newRow("159 right corner") << 159 << QPoint(40, 20);
        QTest::newRow("162 top corner") << 162 << QPoint(40, 20);
        QTest::newRow("162 bottom corner") << 162 << QPoint(40, 40);
    }
    void piecesMeetWalls()
    {
        QFETCH(int, tile);
        QFETCH(QPoint, wallStart);
        // The tile covers pixels 21 to 39 and the wall starts are corner points of its cell, so
        // distance 1 can be reached only from the tile's corner pixel. For (40, 20) this is map
        // pixel (39, 21), which is tile pixel (18, 0).
        QCOMPARE(chebyshev(placed(tile, 1, 1), {wallStart}), 1);
    }

    void layingTiles()
    {
        Loaded l;
        const Surface &s = l.form.Picture6;
        const qint32 fill = 0x80FFFF;
        // A black tile paints a black square over the fill.
        Surface cell = layTile(s, 141, fill);
        // 361 is 19 * 19, the whole interior. Both halves are black, so the AND clears whatever
        // fill the OR left.
        QCOMPARE(countIn(cell, 1, 1, 19, 19, [](qint32 c) { return c == Black; }), 361);
        QCOMPARE(cell.pixel(0, 0), White); // the grid lines stay untouched
        QCOMPARE(cell.pixel(20, 20), White);
        // A letter lets the fill show round it.
        cell = layTile(s, 1, fill);
        const int grey = countIn(cell, 1, 1, 19, 19, [](qint32 c) { return c == 0x808080; });
        const int shown = countIn(cell, 1, 1, 19, 19, [fill](qint32 c) { return c == fill; });
        QVERIFY(grey > 20);
        // Together the two colours fill the interior, so no pixel has a third, mixed colour.
        QCOMPARE(grey + shown, 361);
        // Every tile: a pixel is either the fill (ground) or the on-white half's colour.
        for (int n = 1; n <= 169; ++n) {
            // The two fills have mostly different bits. A wrong pixel in one of the halves might
            // still give the expected colour over one fill, but is less likely to do so over both.
            for (qint32 f : {fill, qint32(0x400040)}) {
                cell = layTile(s, n, f);
                const QPoint w = tileOnWhite(n), b = tileOnBlack(n);
                for (int y = 0; y < 19; ++y)
                    for (int x = 0; x < 19; ++x) {
                        const qint32 pw = s.pixel(w.x() + x, w.y() + y);
                        const bool ground = pw == White && s.pixel(b.x() + x, b.y() + y) == Black;
                        QCOMPARE(cell.pixel(1 + x, 1 + y), ground ? f : pw);
                    }
            }
        }
    }

    void grassCoversTheInterior()
    {
        Loaded l;
        const QImage pic = picturePairAsset(3).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(pic.size(), QSize(19, 247));
        // Alpha of 128 or more counts as ink, so a tile with such pixels throughout hides the fill
        // completely. Tile 40 is the first of pair 3, (40 - 1) / 13 = 3 with row 0, so it is the
        // top 19 rows of the picture.
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                QVERIFY(qAlpha(pic.pixel(x, y)) >= 128);
        const Surface cell = layTile(l.form.Picture6, 40, 0x80FFFF);
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                QCOMPARE(cell.pixel(1 + x, 1 + y), Surface::fromQRgb(pic.pixel(x, y)));
    }

    void picturePairsComposedFromTheirFiles()
    {
        Loaded l;
        const Surface &s = l.form.Picture6;
        for (int pair = 3; pair <= 9; ++pair) {
            const QImage pic = picturePairAsset(pair).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(pic.size(), QSize(19, 247));
            for (int y = 0; y < 247; ++y)
                for (int x = 0; x < 19; ++x) {
                    const QRgb p = pic.pixel(x, y);
                    // Transparency is all or nothing: below 128 a pixel is ground, whatever its
                    // colour, and from 128 on its colour goes into both halves unchanged.
                    const bool ground = qAlpha(p) < 128;
                    const qint32 c = Surface::fromQRgb(p);
                    QCOMPARE(s.pixel(38 * pair + x, y), ground ? White : c);
                    QCOMPARE(s.pixel(38 * pair + 19 + x, y), ground ? Black : c);
                }
        }
    }

    void compositionOfAPicture()
    {
        QImage pic(19, 247, QImage::Format_ARGB32);
        pic.fill(Qt::transparent);
        // Opaque white and opaque black must be kept apart from transparent ground, although each
        // matches the ground of one half. The pixel at (18, 246) checks the far corner: 266 + 18 =
        // 284 and 285 + 18 = 303.
        pic.setPixel(0, 0, qRgb(255, 255, 255));
        pic.setPixel(1, 0, qRgb(0, 0, 0));
        pic.setPixel(18, 246, qRgb(0, 0, 255));
        Surface sheet(494, 247);
        // A colour that the picture doesn't contain, so that writing outside pair 7 would show at
        // x = 265 or x = 304.
        sheet.setBackColor(0x123456);
        composePicturePair(sheet, 7, pic);
        QCOMPARE(sheet.pixel(266, 0), White);
        QCOMPARE(sheet.pixel(285, 0), White);
        QCOMPARE(sheet.pixel(267, 0), Black);
        QCOMPARE(sheet.pixel(286, 0), Black);
        QCOMPARE(sheet.pixel(284, 246), TileBlue);
        QCOMPARE(sheet.pixel(303, 246), TileBlue);
        QCOMPARE(sheet.pixel(270, 100), White);
        QCOMPARE(sheet.pixel(290, 100), Black);
        QCOMPARE(sheet.pixel(265, 0), 0x123456); // pair 6 untouched
        QCOMPARE(sheet.pixel(304, 0), 0x123456); // pair 8 untouched
        // No picture: the pair is blank.
        composePicturePair(sheet, 8, QImage());
        QCOMPARE(countIn(sheet, 304, 0, 19, 247, [](qint32 c) { return c == White; }), 19 * 247);
        QCOMPARE(countIn(sheet, 323, 0, 19, 247, [](qint32 c) { return c == Black; }), 19 * 247);
    }

    void wallKindIcons()
    {
        Loaded l;
        const Surface &icons = l.form.Picture5;
        QSet<QByteArray> seen;
        for (int row = 0; row < 11; ++row) {
            int ink = 0;
            for (int y = 20 * row; y < 20 * row + 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    const qint32 a = icons.pixel(x, y), b = icons.pixel(x + 20, y);
                    QVERIFY(a == Black || a == White);
                    // The right column is the left one with black and white exchanged, so counting
                    // ink on the left is enough.
                    QCOMPARE(b, a == Black ? White : Black);
                    ink += a == Black ? 1 : 0;
                }
            QVERIFY(ink >= 9);
            seen.insert(imageKey(icons.image().copy(0, 20 * row, 20, 20)));
        }
        QCOMPARE(seen.size(), 11);
        // The plain wall (row 10) is one line across the icon.
        QCOMPARE(countIn(icons, 0, 200, 20, 20, [](qint32 c) { return c == Black; }), 20);
        // The code is not the row number: row 7 has code 19 and row 10 has code 1.
        QCOMPARE(wallKindIconCode(7), 19);
        QCOMPARE(wallKindIconCode(10), 1);
    }

    void toolButtons()
    {
        Loaded l;
        QCOMPARE(toolButtonCaption(0), u"壁"_qs);
        QCOMPARE(toolButtonCaption(13), u"片ドア(鍵)"_qs);
        QCOMPARE(toolButtonCaption(14), u"ドア(鍵)"_qs);
        QCOMPARE(toolButtonCaption(11), u"消去"_qs);
        QCOMPARE(toolButtonCaption(16), u"コピー"_qs);
        for (int i = 0; i < 17; ++i) {
            const QImage &normal = l.form.Picture3[std::size_t(i)];
            const QImage &selected = l.form.Picture4[std::size_t(i)];
            // Button 11, the erase button, has its own background in both states. qRgb sets alpha
            // to 255, so these comparisons also require opaque pixels.
            const QRgb nb = i == 11 ? qRgb(0, 102, 255) : qRgb(0, 153, 153);
            const QRgb sb = i == 11 ? qRgb(255, 153, 0) : qRgb(255, 102, 102);
            QCOMPARE(normal.pixel(3, 3), nb);
            QCOMPARE(selected.pixel(3, 3), sb);
            int black = 0, white = 0;
            // The loops leave out the outermost pixel on every side of the 75 x 21 image, so the
            // edge may have other colours.
            for (int y = 1; y < 20; ++y)
                for (int x = 1; x < 74; ++x) {
                    black += (normal.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
                    white += (selected.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
                    // Inside the edge there is only background or pure text colour, which rules
                    // out smoothed letters. The mask removes alpha before the comparison with
                    // black or white.
                    QVERIFY(normal.pixel(x, y) == nb || (normal.pixel(x, y) & 0xFFFFFF) == 0);
                    QVERIFY(selected.pixel(x, y) == sb
                            || (selected.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF);
                }
            QVERIFY2(black > 15, qPrintable(toolButtonCaption(i)));
            // The caption must have as many pixels in white on the selected button as in black on
            // the normal one.
            QCOMPARE(white, black);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class, for its meta-object code to be compiled.
TAVRO_TEST(TestTileSheet)
#include "test_tilesheet.moc"
