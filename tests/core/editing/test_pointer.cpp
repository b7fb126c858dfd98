#include "editfixture.h"

#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

class TestPointer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void guard_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("mapExists");
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::newRow("x 19") << 19.0 << 100.0 << true << 20 << 20;
        QTest::newRow("x 420") << 420.0 << 100.0 << true << 20 << 20;
        QTest::newRow("y 19") << 100.0 << 19.0 << true << 20 << 20;
        QTest::newRow("y 420") << 100.0 << 420.0 << true << 20 << 20;
        QTest::newRow("no map") << 100.0 << 100.0 << false << 20 << 20;
        // A map smaller than the view: the view cells beyond it are no map cells.
        QTest::newRow("right of a 12-column map") << 260.0 << 100.0 << true << 12 << 30;
        QTest::newRow("half a pixel right of it") << 259.5 << 100.0 << true << 12 << 30;
        QTest::newRow("below a 7-row map") << 100.0 << 180.0 << true << 30 << 7;
        QTest::newRow("map of size 0") << 20.0 << 20.0 << true << 0 << 0;
    }
    // Outside the grid, outside the map, or before a map, nothing happens: no status, mark,
    // edit or repaint.
    void guard()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, mapExists);
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        for (int tool : {ToolWall, ToolErase, ToolNote, ToolFill, ToolLine}) {
            for (int button : {0, 1, 2}) {
                EditFixture f(mapX, mapY);
                f.d.MapExists = mapExists;
                f.tool(tool);
                const MapDocument before = f.d;
                Picture1_MouseDown(f.s, button, 0, x, y);
                Picture1_MouseMove(f.s, button, 0, x, y);
                Picture1_MouseUp(f.s, button, 0, x, y);
                QCOMPARE(f.s.form.Label5, QStringLiteral("********"));
                QCOMPARE(f.s.drawCount, 0);
                QCOMPARE(f.redPixels(), 0);
                QCOMPARE(f.d.CurX, 0);
                QCOMPARE(f.d.SideNo, 0);
                QCOMPARE(f.d.ToolMode, tool);
                QVERIFY(f.dialogs.messages.empty() && f.dialogs.shownForms.empty());
                for (int cy = 0; cy <= 32; ++cy)
                    for (int cx = 0; cx <= 32; ++cx)
                        QVERIFY(f.d.MapData(cx, cy) == before.MapData(cx, cy));
            }
        }
    }

    // On a map smaller than the view its last cells and their border edges are as reachable
    // as on any other map.
    void smallMapLastCells()
    {
        EditFixture f(12, 7);
        f.click(12, 7, 19, 10); // right side of the last cell
        QCOMPARE(f.s.form.Label5, QStringLiteral("X12,Y7"));
        QCOMPARE(f.d.MapData(13, 7).LeftEdge, qint16(EdgeWall));
        f.click(12, 7, 10, 19); // bottom side
        QCOMPARE(f.d.MapData(12, 8).TopEdge, qint16(EdgeWall));
        QCOMPARE(f.s.drawCount, 2);
    }

    void gridLimits_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("curX");
        QTest::addColumn<int>("cellDX");
        QTest::newRow("20") << 20.0 << 1 << 0;
        QTest::newRow("39") << 39.0 << 1 << 19;
        QTest::newRow("40") << 40.0 << 2 << 0;
        QTest::newRow("419") << 419.0 << 20 << 19;
    }
    void gridLimits()
    {
        QFETCH(double, x);
        QFETCH(int, curX);
        QFETCH(int, cellDX);
        EditFixture f;
        Picture1_MouseMove(f.s, 0, 0, x, x);
        QCOMPARE(f.d.CurX, curX);
        QCOMPARE(f.d.CurY, curX);
        QCOMPARE(f.d.CellDX, cellDX);
        QCOMPARE(f.d.CellDY, cellDX);
    }

    void statusLabel()
    {
        EditFixture f(40, 30);
        f.d.ViewX = 5;
        f.d.ViewY = 3;
        f.move(1, 1, 4, 4);
        QCOMPARE(f.s.form.Label5, QStringLiteral("X5,Y3"));
        f.move(8, 5, 0, 0);
        QCOMPARE(f.s.form.Label5, QStringLiteral("X12,Y7"));
        // Leaving the grid keeps the caption.
        Picture1_MouseMove(f.s, 0, 0, 425, 100);
        QCOMPARE(f.s.form.Label5, QStringLiteral("X12,Y7"));
    }

    void sides_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("previous"); // side the event before left
        QTest::addColumn<int>("expected");
        QTest::newRow("(3,0) top") << 3 << 0 << SideLeft << SideTop;
        QTest::newRow("(0,0) top") << 0 << 0 << SideLeft << SideTop;
        QTest::newRow("(0,3) left") << 0 << 3 << SideTop << SideLeft;
        QTest::newRow("(3,17) bottom") << 3 << 17 << SideTop << SideBottom;
        QTest::newRow("(15,3) top") << 15 << 3 << SideLeft << SideTop;
        QTest::newRow("(19,10) right") << 19 << 10 << SideTop << SideRight;
        QTest::newRow("(12,15) bottom") << 12 << 15 << SideTop << SideBottom;
        QTest::newRow("(10,10) top") << 10 << 10 << SideLeft << SideTop;
        QTest::newRow("(19,1) top") << 19 << 1 << SideLeft << SideTop;
        QTest::newRow("(19,0) top") << 19 << 0 << SideLeft << SideTop;
        QTest::newRow("(10,19) bottom") << 10 << 19 << SideTop << SideBottom;
        QTest::newRow("(19,18) right") << 19 << 18 << SideTop << SideRight;
        QTest::newRow("(0,19) keeps right") << 0 << 19 << SideRight << SideRight;
        QTest::newRow("(0,19) keeps top") << 0 << 19 << SideTop << SideTop;
        QTest::newRow("(9,10) keeps bottom") << 9 << 10 << SideBottom << SideBottom;
        QTest::newRow("(5,14) keeps left") << 5 << 14 << SideLeft << SideLeft;
        QTest::newRow("(15,15) keeps left") << 15 << 15 << SideLeft << SideLeft;
        QTest::newRow("(11,11) keeps right") << 11 << 11 << SideRight << SideRight;
        QTest::newRow("(19,19) keeps top") << 19 << 19 << SideTop << SideTop;
    }
    // Through a move and through a press: both run the side tests (ToolWall).
    void sides()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, previous);
        QFETCH(int, expected);
        const int setup[5][2] = {{}, {3, 0}, {19, 10}, {3, 17}, {0, 3}};
        EditFixture f;
        f.move(5, 5, setup[previous][0], setup[previous][1]);
        QCOMPARE(f.d.SideNo, previous);
        f.move(5, 5, dx, dy);
        QCOMPARE(f.d.SideNo, expected);

        EditFixture g;
        g.move(5, 5, setup[previous][0], setup[previous][1]);
        g.down(5, 5, dx, dy, 4);
        QCOMPARE(g.d.SideNo, expected);
    }

    void corners_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("gx"); // the marked grid point's pixel, relative to the cell
        QTest::addColumn<int>("gy");
        QTest::newRow("(9,9)") << 9 << 9 << CornerTopLeft << 0 << 0;
        QTest::newRow("(0,0)") << 0 << 0 << CornerTopLeft << 0 << 0;
        QTest::newRow("(10,9)") << 10 << 9 << CornerTopRight << 20 << 0;
        QTest::newRow("(9,10)") << 9 << 10 << CornerBottomLeft << 0 << 20;
        QTest::newRow("(10,10)") << 10 << 10 << CornerBottomRight << 20 << 20;
        QTest::newRow("(19,19)") << 19 << 19 << CornerBottomRight << 20 << 20;
        QTest::newRow("(0,19) undecided side") << 0 << 19 << CornerBottomLeft << 0 << 20;
    }
    void corners()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, corner);
        QFETCH(int, gx);
        QFETCH(int, gy);
        EditFixture f;
        f.tool(ToolLine);
        f.move(5, 5, dx, dy);
        QCOMPARE(f.d.SideNo, corner);
        QCOMPARE(f.s.drawCount, 1);
        // The circle of radius 3 around the grid point, in red; nothing else is marked.
        const int x = 100 + gx, y = 100 + gy;
        QCOMPARE(f.pixel(x + 3, y), Red);
        QCOMPARE(f.pixel(x - 3, y), Red);
        QCOMPARE(f.pixel(x, y + 3), Red);
        QCOMPARE(f.pixel(x, y - 3), Red);
        QVERIFY(f.pixel(x, y) != Red);
        // The press runs the corner tests too.
        EditFixture g;
        g.tool(ToolLine);
        g.down(5, 5, dx, dy);
        QCOMPARE(g.d.SideNo, corner);
        g.up(4);
    }

    // The side line covers the 21 pixels of the edge from corner to corner.
    void sideMarks_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::newRow("top") << 5 << 0 << 100 << 100 << 120 << 100;
        QTest::newRow("right") << 19 << 10 << 120 << 100 << 120 << 120;
        QTest::newRow("bottom") << 5 << 19 << 100 << 120 << 120 << 120;
        QTest::newRow("left") << 0 << 5 << 100 << 100 << 100 << 120;
    }
    void sideMarks()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        EditFixture f;
        f.move(5, 5, dx, dy);
        QCOMPARE(f.redPixels(), 21);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                QCOMPARE(f.pixel(x, y), Red);
    }

    void hoverRepaints()
    {
        // ToolWall, no button: a change of side inside one cell repaints once and moves the mark.
        EditFixture f;
        f.move(5, 5, 5, 0);
        QCOMPARE(f.s.drawCount, 1);
        f.move(5, 5, 6, 1);
        QCOMPARE(f.s.drawCount, 1);
        f.move(5, 5, 0, 5);
        QCOMPARE(f.s.drawCount, 2);
        QCOMPARE(f.pixel(100, 110), Red);
        QVERIFY(f.pixel(110, 100) != Red);
        QCOMPARE(f.redPixels(), 21);
        // An undecided pixel keeps the side: no repaint, the same mark again.
        f.move(5, 5, 9, 10);
        QCOMPARE(f.s.drawCount, 2);
        // The same side of the next cell is a change of cell.
        f.move(6, 5, 0, 5);
        QCOMPARE(f.s.drawCount, 3);
        // A button held: every move repaints after the action, once more when the hover changed.
        f.move(6, 5, 0, 6, 1);
        QCOMPARE(f.s.drawCount, 4);
        f.move(6, 5, 6, 0, 1);
        QCOMPARE(f.s.drawCount, 6);
        f.move(6, 5, 6, 0, 4);
        QCOMPARE(f.s.drawCount, 7);
        f.move(6, 5, 6, 0, 3);
        QCOMPARE(f.s.drawCount, 8);
        QCOMPARE(f.redPixels(), 0); // the last repaint removed the mark
    }

    void hoverCellTools()
    {
        EditFixture f;
        f.tool(ToolImage);
        f.move(5, 5, 2, 2);
        QCOMPARE(f.s.drawCount, 1);
        f.move(5, 5, 18, 17);
        QCOMPARE(f.s.drawCount, 1);
        f.move(6, 5, 0, 0);
        QCOMPARE(f.s.drawCount, 2);
        QCOMPARE(f.redPixels(), 80);
        QCOMPARE(f.pixel(120, 100), Red);
        QCOMPARE(f.pixel(140, 120), Red);
        QVERIFY(f.pixel(141, 120) != Red);
        // A corner code left over from the line tool names no side for a side tool.
        EditFixture g;
        g.tool(ToolLine);
        g.move(5, 5, 2, 2);
        QCOMPARE(g.d.SideNo, CornerTopLeft);
        g.tool(ToolWall);
        const qint64 n = g.s.drawCount;
        g.move(5, 5, 0, 19); // undecided: SideNo stays 7
        QCOMPARE(g.d.SideNo, CornerTopLeft);
        QCOMPARE(g.s.drawCount, n);
        g.down(5, 5, 0, 19);
        QCOMPARE(g.d.MapData(5, 5), MapCell{});
        QCOMPARE(g.d.MapData(5, 6), MapCell{});
        QCOMPARE(g.d.MapData(6, 5), MapCell{});
    }

    void notePreview()
    {
        EditFixture f;
        f.d.Notes(5, 5) = QStringLiteral("宝箱\nあり");
        f.tool(ToolNote);
        QVERIFY(f.s.form.Text1.Visible);
        f.move(5, 5, 3, 3);
        QCOMPARE(f.s.form.Text1.Text, QStringLiteral("宝箱\nあり"));
        QVERIFY(!f.s.form.Text1.Enabled);
        f.move(6, 5, 3, 3);
        QCOMPARE(f.s.form.Text1.Text, QString());
        f.move(5, 5, 3, 3);
        // A right drag clears the notes passed and the preview.
        f.move(5, 5, 4, 3, 2);
        QVERIFY(f.d.Notes(5, 5).isEmpty());
        QCOMPARE(f.s.form.Text1.Text, QString());
    }

    // A drag in progress draws no hover mark; a press of the other button only repaints.
    void noHoverWhileDragging()
    {
        EditFixture f;
        f.tool(ToolFill);
        f.down(5, 5, 5, 5);
        const qint64 n = f.s.drawCount;
        f.move(6, 5, 5, 5);
        QCOMPARE(f.s.drawCount, n);
        QCOMPARE(f.redPixels(), 0);
        f.down(7, 7, 5, 5, 2);
        QCOMPARE(f.d.ToolMode, ToolFillDrag);
        QCOMPARE(f.d.FillX, 5);
        QCOMPARE(f.s.drawCount, n + 1);
    }
};

TAVRO_TEST(TestPointer)
#include "test_pointer.moc"
