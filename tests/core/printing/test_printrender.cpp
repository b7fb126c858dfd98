#include "document/geometry.h"
#include "document/mapdocument.h"
#include "printing/printrender.h"

#include "testmain.h"

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

struct Canvas
{
    MapDocument doc;
    Surface tiles{494, 247};
    Surface canvas;
    PrintLayout l;

    Canvas(int cols, int rows, int offX = 0, int offY = 0, int cell = CellPx)
    {
        startDocument(doc);
        doc.MapX = 30;
        doc.MapY = 30;
        l = {cell, cell, cols, rows, offX, offY};
        canvas.setBackColor(back());
        canvas.setSize(int(l.canvasWidth()), int(l.canvasHeight()));
    }
    qint32 back() const { return doc.ColTab[std::size_t(doc.BackCol)]; }
    qint32 grid() const { return doc.ColTab[std::size_t(doc.GridCol)]; }
    qint32 lineColor() const { return doc.ColTab[std::size_t(doc.LineCol)]; }
    void render(int rulerIndex) { renderPrint(doc, tiles, canvas, l, rulerIndex); }
    // Columns x0..x1 (both included) of rows y0..y1 hold a pixel other than the background.
    bool inked(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (canvas.pixel(x, y) != back())
                    return true;
        return false;
    }
};

// The measure every ruler example uses: 17 by 16 pixels.
QSizeF fixedMeasure(const QString &)
{
    return QSizeF(17, 16);
}

} // namespace

class TestPrintRender : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void gridReachesTheFarGridLine()
    {
        Canvas c(20, 20);
        c.render(0);
        QCOMPARE(c.canvas.width(), 440);
        for (const QPoint p : {QPoint(20, 20), QPoint(420, 20), QPoint(20, 420), QPoint(420, 420),
                               QPoint(40, 333), QPoint(333, 40), QPoint(420, 419)})
            QCOMPARE(c.canvas.pixel(p.x(), p.y()), c.grid());
        for (const QPoint p : {QPoint(421, 420), QPoint(420, 421), QPoint(19, 20), QPoint(20, 19),
                               QPoint(30, 30), QPoint(419, 419)})
            QCOMPARE(c.canvas.pixel(p.x(), p.y()), c.back());
        // No rulers: nothing but the grid in the margins.
        QVERIFY(!c.inked(0, 0, 439, 19));
        QVERIFY(!c.inked(0, 0, 19, 439));
        QVERIFY(!c.inked(0, 422, 439, 439));
        QVERIFY(!c.inked(422, 0, 439, 439));
    }

    void gridAtCentimetreCells()
    {
        Canvas c(3, 2, 0, 0, 37);
        c.render(0);
        QCOMPARE(c.canvas.pixel(20 + 3 * 37, 20 + 2 * 37), c.grid());
        QCOMPARE(c.canvas.pixel(57, 40), c.grid());
        QCOMPARE(c.canvas.pixel(56, 40), c.back());
        QCOMPARE(c.canvas.pixel(20 + 3 * 37 + 1, 20), c.back());
    }

    void rangeShowsOnlyItsCellsAndItsBorders()
    {
        // Columns 5..9, rows 3..3: the cells around the block carry everything.
        Canvas c(5, 1, 4, 2);
        for (int x = 3; x <= 11; ++x) {
            for (int y = 1; y <= 5; ++y) {
                MapCell &cell = c.doc.MapData(x, y);
                const bool inside = x >= 5 && x <= 9 && y == 3;
                cell.FillCol = inside ? 0 : 10;
                cell.Dark = !inside;
                cell.Tile = inside ? 0 : 20;
                cell.CellText = inside ? QString() : u"字"_s;
                cell.TopEdge = inside ? 0 : EdgeWall;
                cell.LeftEdge = inside ? 0 : EdgeWall;
            }
        }
        c.doc.MapData(6, 3).FillCol = 12; // one fill inside
        c.render(0);
        const qint32 line = c.lineColor();
        QCOMPARE(c.canvas.pixel(45, 25), c.doc.ColTab[12]);
        // The right border: the left edges of column 10 in row 3.
        QCOMPARE(c.canvas.pixel(120, 30), line);
        // The bottom border: the top edges of row 4 in columns 5..9.
        QCOMPARE(c.canvas.pixel(30, 40), line);
        QCOMPARE(c.canvas.pixel(110, 40), line);
        // Inside, the grid only (the left and top borders are edges of the empty cells).
        QCOMPARE(c.canvas.pixel(20, 30), c.grid());
        QCOMPARE(c.canvas.pixel(30, 20), c.grid());
        QCOMPARE(c.canvas.pixel(30, 30), c.back());
        QCOMPARE(c.canvas.pixel(85, 25), c.back());
        // Nothing of the cells around it: the margins stay empty beyond a wall's one pixel.
        QVERIFY(!c.inked(0, 0, 139, 18));
        QVERIFY(!c.inked(0, 0, 18, 59));
        QVERIFY(!c.inked(0, 42, 139, 59));
        QVERIFY(!c.inked(122, 0, 139, 59));
    }

    void rulerPositions_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("offX");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("23 by 5") << 23 << 0 << 5 << QList<int>{1, 5, 10, 15, 20, 23};
        QTest::newRow("20 by 5") << 20 << 0 << 5 << QList<int>{1, 5, 10, 15, 20};
        QTest::newRow("20 by 10") << 20 << 0 << 10 << QList<int>{1, 10, 20};
        QTest::newRow("7 by 1") << 7 << 0 << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("range 23 by 5") << 23 << 6 << 5 << QList<int>{1, 5, 10, 15, 20, 23};
        QTest::newRow("one column") << 1 << 8 << 5 << QList<int>{1, 1};
    }

    void rulerPositions()
    {
        QFETCH(int, cols);
        QFETCH(int, offX);
        QFETCH(int, step);
        QFETCH(QList<int>, positions);
        const PrintLayout l{20, 20, cols, 4, offX, 0};
        const std::vector<RulerText> texts = rulerTexts(l, step, fixedMeasure);
        QList<int> seen;
        for (const RulerText &t : texts) {
            if (t.y != 2)
                continue;
            // Above the block: centred on the column, 20 c + 1 for a 17-pixel text.
            const int position = int(t.text.toInt()) - offX;
            QCOMPARE(t.text, u" "_s + QString::number(offX + position));
            QCOMPARE(t.x, 20.0 * position + 1);
            seen << position;
        }
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, positions);
        // Each column number twice (above, then below 30 + 20 rows - 8); each row number twice.
        for (const RulerText &t : texts) {
            if (t.y == 2)
                continue;
            if (t.y == 30 + 20 * 4 - 8)
                continue;
            QVERIFY2(t.x <= 1 || t.x == 29 + 20.0 * cols - 9, qPrintable(t.text));
        }
    }

    void rowNumbersLeftAndRight()
    {
        // 23 rows at step 5, 3 columns: rows 1, 5, 10, 15, 20, 23.
        const PrintLayout l{20, 20, 3, 23, 0, 10};
        std::vector<RulerText> rows;
        for (const RulerText &t : rulerTexts(l, 5, fixedMeasure))
            if (t.y != 2 && t.y != 30 + 20 * 23 - 8)
                rows.push_back(t);
        const std::vector<RulerText> expected = {
            {u" 11"_s, 1, 22},   {u" 11"_s, 80, 22}, // first row: 9 - down(17)
            {u" 15"_s, 0, 102},  {u" 15"_s, 80, 102}, // N-th rows: 9 - up(17)
            {u" 20"_s, 0, 202},  {u" 20"_s, 80, 202}, {u" 25"_s, 0, 302},
            {u" 25"_s, 80, 302}, {u" 30"_s, 0, 402},  {u" 30"_s, 80, 402},
            {u" 33"_s, 1, 462},  {u" 33"_s, 80, 462}, // last row
        };
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(rows[i], expected[i]);
    }

    void oneColumnAtOddCellsIsOnePixelApart()
    {
        const PrintLayout l{37, 37, 1, 1, 4, 4};
        QList<double> above;
        for (const RulerText &t : rulerTexts(l, 5, fixedMeasure))
            if (t.y == 2)
                above << t.x;
        // First rule 20 + up(37) - up(17), last rule 20 + 37 - up(37) - up(17).
        QCOMPARE(above, QList<double>({30.0, 29.0}));
    }

    void rulerNumbersAppearInTheMargins()
    {
        Canvas c(23, 20);
        c.render(4); // step 5
        // Above and below the block: ink over the middle of positions 1, 5, 10, 15, 20, 23; the
        // positions two or more cells from those stay empty (two-digit numbers overhang a cell).
        const int bottom = c.canvas.height() - 1;
        for (int position : {1, 5, 10, 15, 20, 23}) {
            const int x0 = 20 + 20 * (position - 1);
            QVERIFY(c.inked(x0 + 7, 0, x0 + 13, 19));
            QVERIFY(c.inked(x0 + 7, 422, x0 + 13, bottom));
        }
        for (int position : {2, 3, 7, 8, 12, 13, 17, 18}) {
            const int x0 = 20 + 20 * (position - 1);
            QVERIFY(!c.inked(x0 + 1, 0, x0 + 19, 19));
            QVERIFY(!c.inked(x0 + 1, 422, x0 + 19, bottom));
        }
        for (int y = 0; y < c.canvas.height(); ++y)
            for (int x = 0; x < c.canvas.width(); ++x)
                if (c.canvas.pixel(x, y) != c.back() && c.canvas.pixel(x, y) != c.grid())
                    QCOMPARE(c.canvas.pixel(x, y), c.doc.ColTab[std::size_t(c.doc.FontCol)]);

        Canvas none(23, 20);
        none.render(0);
        QVERIFY(!none.inked(0, 0, none.canvas.width() - 1, 19));
        QVERIFY(!none.inked(0, 0, 19, none.canvas.height() - 1));
    }
};

TAVRO_TEST(TestPrintRender)
#include "test_printrender.moc"
