#include "document/mapdocument.h"
#include "render/drawscr.h"
#include "render/figures.h"

#include "pixels.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

namespace {

struct View
{
    MapDocument doc;
    Surface sheet = blankSheet();
    Surface canvas{441, 441};

    View(int mapX = 20, int mapY = 20, int viewX = 1, int viewY = 1)
    {
        startDocument(doc);
        doc.MapX = mapX;
        doc.MapY = mapY;
        doc.ClearMap(0, 0);
        doc.ViewX = viewX;
        doc.ViewY = viewY;
        doc.MapExists = true;
        canvas.setBackColor(back());
    }
    qint32 back() const { return doc.ColTab[std::size_t(doc.BackCol)]; }
    qint32 grid() const { return doc.ColTab[std::size_t(doc.GridCol)]; }
    qint32 line() const { return doc.ColTab[std::size_t(doc.LineCol)]; }
    // The map cell shown at view cell (i, j).
    MapCell &cell(int i, int j) { return doc.MapData(doc.ViewX + i, doc.ViewY + j); }
    void draw() { DrawScr(doc, sheet, canvas); }
};

bool onGrid(int x, int y)
{
    const bool vertical = x >= 20 && x <= 420 && x % 20 == 0 && y >= 20 && y < 420;
    const bool horizontal = y >= 20 && y <= 420 && y % 20 == 0 && x >= 20 && x < 420;
    return vertical || horizontal;
}

} // namespace

class TestDrawScr : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void emptyMapShowsBackgroundAndGrid()
    {
        View v;
        v.canvas.fillBox(0, 0, 440, 440, 0x123456); // whatever was there before goes
        v.draw();
        for (int y = 0; y < 441; ++y)
            for (int x = 0; x < 441; ++x)
                QCOMPARE(v.canvas.pixel(x, y), onGrid(x, y) ? v.grid() : v.back());
        QCOMPARE(v.canvas.pixel(420, 420), v.back());
        QCOMPARE(v.canvas.pixel(420, 419), v.grid());
        QCOMPARE(v.canvas.pixel(419, 420), v.grid());
    }

    // The column and the row beyond the view give their border edges only: left edges of the
    // column, top edges of the row, nothing of the corner cell.
    void borderColumnAndRow_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("viewX");
        QTest::newRow("20 by 20 map") << 20 << 1;
        QTest::newRow("scrolled to the right end") << 40 << 21;
        QTest::newRow("scrolled into the middle") << 40 << 10;
    }
    void borderColumnAndRow()
    {
        QFETCH(int, mapX);
        QFETCH(int, viewX);
        View v(mapX, 20, viewX, 1);
        for (int k = 0; k <= 20; ++k) {
            v.cell(20, k).LeftEdge = EdgeWall;
            v.cell(20, k).TopEdge = EdgeDoor;
            v.cell(k, 20).TopEdge = EdgeWall;
            v.cell(k, 20).LeftEdge = EdgeDoor;
            for (MapCell *c : {&v.cell(20, k), &v.cell(k, 20)}) {
                c->FillCol = 7;
                c->Dark = true;
                c->Tile = 40;
                c->CellText = QStringLiteral("壁");
            }
        }
        v.sheet.setBackColor(0x000000); // every tile a black square
        v.draw();
        for (int y = 0; y < 441; ++y) {
            for (int x = 0; x < 441; ++x) {
                const qint32 got = v.canvas.pixel(x, y);
                if ((x == 420 && y >= 20 && y < 420) || (y == 420 && x >= 20 && x < 420))
                    QCOMPARE(got, v.line());
                else if (x >= 420 || y >= 420)
                    QCOMPARE(got, v.back());
            }
        }
    }

    // A map smaller than the view shows its cells and its two borders, the rest of the grid
    // stays empty whatever the cells beyond hold; of the border column only the left edges
    // show, of the border row only the top edges, as on a map that fills the view.
    void smallerThanTheView_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::newRow("12 by 7") << 12 << 7;
        QTest::newRow("1 by 19") << 1 << 19;
        QTest::newRow("size 0") << 0 << 0;
    }
    void smallerThanTheView()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        MapCell full;
        full.TopEdge = EdgeDoor;
        full.LeftEdge = EdgeDiamond;
        full.Dark = true;
        full.Tile = 40;
        full.CellText = QStringLiteral("壁");
        full.FillCol = 7;
        View v(mapX, mapY);
        v.doc.MapData.fill(full);
        v.sheet.setBackColor(0x000000); // every tile a black square
        v.draw();

        // The same picture from a view-filling map holding only what the small map shows.
        View want;
        want.sheet.setBackColor(0x000000);
        for (int y = 1; y <= 21; ++y)
            for (int x = 1; x <= 21; ++x) {
                MapCell &c = want.doc.MapData(x, y);
                if (x <= mapX && y <= mapY)
                    c = full;
                else if (x == mapX + 1 && y <= mapY)
                    c.LeftEdge = full.LeftEdge;
                else if (y == mapY + 1 && x <= mapX)
                    c.TopEdge = full.TopEdge;
            }
        want.draw();
        const PixelSet got = pixelsNot(v.canvas, v.back());
        const PixelSet wanted = pixelsNot(want.canvas, want.back());
        QVERIFY2(got == wanted,
                 qPrintable(QStringLiteral("%1 pixels too many, %2 missing")
                                .arg(minus(got, wanted).size())
                                .arg(minus(wanted, got).size())));
        for (int y = 0; y < 441; ++y)
            for (int x = 0; x < 441; ++x)
                QCOMPARE(v.canvas.pixel(x, y), want.canvas.pixel(x, y));
    }

    void figuresOnTheTopBorderReachIntoTheMargin()
    {
        View v;
        v.cell(3, 0).TopEdge = EdgeDoor; // corner x = 80
        v.cell(8, 0).TopEdge = EdgeDiamond; // corner x = 180
        v.cell(0, 5).LeftEdge = EdgeDiamond;
        v.draw();
        int doorTop = 441, diamondTop = 441, diamondLeft = 441;
        for (int y = 0; y < 441; ++y) {
            for (int x = 0; x < 441; ++x) {
                if (v.canvas.pixel(x, y) != v.line())
                    continue;
                if (x >= 80 && x <= 100)
                    doorTop = std::min(doorTop, y);
                if (x >= 180 && x <= 200)
                    diamondTop = std::min(diamondTop, y);
                if (y >= 120 && y <= 140)
                    diamondLeft = std::min(diamondLeft, x);
            }
        }
        QCOMPARE(doorTop, 18); // 2 pixels into the margin
        // The diamond's strokes end at 6 pixels out; with the end point left out its tip is
        // the 5th pixel row of the margin.
        QCOMPARE(diamondTop, 15);
        QCOMPARE(diamondLeft, 15);
        QCOMPARE(v.canvas.pixel(190, 15), v.line());
        QCOMPARE(v.canvas.pixel(15, 130), v.line());
    }

    void cellsSitAtTheirCornerPoints()
    {
        View v(40, 40, 7, 11);
        v.cell(0, 0).FillCol = 5;
        v.cell(19, 19).FillCol = 6;
        v.cell(3, 17).FillCol = 7;
        v.doc.MapData(6, 11).FillCol = 8; // left of the view
        v.doc.MapData(7, 10).FillCol = 8; // above it
        v.draw();
        const auto interiorIs = [&](int i, int j, qint32 c) {
            const int X = 20 + 20 * i, Y = 20 + 20 * j;
            return v.canvas.pixel(X + 1, Y + 1) == c && v.canvas.pixel(X + 19, Y + 19) == c
                && v.canvas.pixel(X, Y + 1) != c && v.canvas.pixel(X + 20, Y + 19) != c;
        };
        QVERIFY(interiorIs(0, 0, v.doc.ColTab[5]));
        QVERIFY(interiorIs(19, 19, v.doc.ColTab[6]));
        QVERIFY(interiorIs(3, 17, v.doc.ColTab[7]));
        QVERIFY(pixelsNot(v.canvas, v.back()).size()
                == size_t(16400 + 3 * 19 * 19)); // grid and three fills, nothing of colour 8
    }

    // Fill, tile, edges, hatch, text: each a full pass, later ones over earlier ones, also
    // across neighbouring cells.
    void layersPaintInOrder()
    {
        View v;
        const qint32 tileColour = 0xFF0000;
        paintTile(v.sheet, 12, 9, 1, tileColour, tileColour); // under the door's lower side
        paintTile(v.sheet, 12, 4, 4, tileColour, tileColour); // under the hatch
        paintTile(v.sheet, 12, 0, 17, tileColour, tileColour);
        MapCell &c = v.cell(4, 6);
        c.FillCol = 10;
        c.Tile = 12;
        c.TopEdge = EdgeDoor;
        c.Dark = true;
        c.CellText = QStringLiteral("宝");
        v.cell(4, 5).FillCol = 20; // the cell above: its fill is under the door
        v.cell(5, 6).LeftEdge = EdgeThick; // right neighbour's bar over this cell's tile
        v.cell(5, 6).FillCol = 20;
        v.draw();
        const int X = 100, Y = 140;
        const auto at = [&](int dx, int dy) { return v.canvas.pixel(X + dx, Y + dy); };
        QCOMPARE(at(10, 2), v.line()); // edge over tile
        QCOMPARE(at(10, -2), v.line()); // edge over the neighbour's fill
        QCOMPARE(at(10, -1), v.doc.ColTab[20]); // inside the door box
        QCOMPARE(at(1, 17), v.doc.ColTab[10]); // fill where nothing else is
        QCOMPARE(at(1, 18), tileColour); // tile over fill (tile pixel (0, 17))
        QCOMPARE(at(19, 10), v.line()); // neighbour's bar over this cell
        QCOMPARE(at(21, 10), v.line());

        // The hatch lies over the tile, the text over everything; the text is the canvas's
        // font in ColTab(FontCol), which the canvas keeps afterwards.
        Surface text(441, 441);
        text.setBackColor(0x000000);
        text.setForeColor(0xFFFFFF);
        MapCell only;
        only.CellText = c.CellText;
        drawText(text, X, Y, only, FigureStyle::screen());
        const PixelSet glyphs = pixelsNot(text, 0x000000);
        QVERIFY(glyphs.size() > 10);
        const qint32 font = v.doc.ColTab[std::size_t(v.doc.FontCol)];
        for (const auto &[x, y] : glyphs)
            QCOMPARE(v.canvas.pixel(x, y), font);
        if (!glyphs.count({X + 5, Y + 5}))
            QCOMPARE(at(5, 5), v.line());
        QCOMPARE(v.canvas.foreColor(), font);
    }

    void coloursComeFromTheDocument()
    {
        View v;
        v.doc.GridCol = 20;
        v.doc.LineCol = 7;
        v.doc.FontCol = 25;
        v.cell(2, 2).TopEdge = EdgeWall;
        v.cell(2, 2).CellText = QStringLiteral("A");
        v.draw();
        QCOMPARE(v.canvas.pixel(20, 30), v.doc.ColTab[20]);
        QCOMPARE(v.canvas.pixel(65, 60), v.doc.ColTab[7]);
        QCOMPARE(v.canvas.foreColor(), v.doc.ColTab[25]);
    }

    void backgroundColourClearsUntilTheNextRepaint()
    {
        View v;
        v.cell(0, 0).TopEdge = EdgeWall;
        v.draw();
        v.canvas.setBackColor(0x00FF00);
        QVERIFY(pixelsNot(v.canvas, 0x00FF00).empty());
        v.draw();
        QCOMPARE(v.canvas.pixel(25, 20), v.line());
        QCOMPARE(v.canvas.pixel(5, 5), 0x00FF00);
    }

    void titlePictureStaysOverTheRepaint()
    {
        View v;
        QImage title(441, 441, QImage::Format_RGB32);
        title.fill(qRgb(9, 8, 7));
        v.canvas.setPicture(title);
        v.draw();
        QCOMPARE(v.canvas.shown(), title);
        v.canvas.removePicture();
        QCOMPARE(Surface::fromQRgb(v.canvas.shown().pixel(20, 20)), v.grid());
    }
};

TAVRO_TEST(TestDrawScr)
#include "test_drawscr.moc"
