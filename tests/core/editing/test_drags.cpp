/*
 * Plays mouse gestures on the canvas with the fill, line and copy tools and checks the red band
 * shown during the drag, the cells written and the number of repaints. In a drag, down() puts the
 * tool into its drag mode, move() sets the far end and draws the band, and up() writes or copies
 * and returns to the plain mode; a paste happens on the press itself. The gestures work on the
 * fixture's document, so the tests start from fixtures of their own. Map cell and view cell are
 * the same while the view stands at (1, 1).
 */
#include "editfixture.h"

#include "testmain.h"

#include <algorithm>
#include <set>

using namespace tavro;
using namespace tavro::test;

namespace {

using Edges = QList<QPoint>;

// Every non-zero top edge (top = true) or left edge of the map, as cells.
Edges setEdges(const MapDocument &d, bool top, int code)
{
    Edges out;
    // The scan goes row by row, the order in which run() lists its cells, so the two lists can be
    // compared directly.
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 126; ++x) {
            const int v = top ? d.MapData(x, y).TopEdge : d.MapData(x, y).LeftEdge;
            if (v != 0) {
                out << QPoint(x, y);
                // An edge with another code adds a point that no cell has, such as (-1, 3) for a 3
                // where 21 was wanted. The comparison then fails and its output shows the code
                // that was found.
                if (v != code)
                    out << QPoint(-1, v);
            }
        }
    return out;
}

// The cells of a rectangle with both corners included: run(4, 4, 8, 4) gives the five cells (4, 4)
// to (8, 4). The first corner must be the upper left one, or the list is empty.
Edges run(int x0, int y0, int x1, int y1)
{
    Edges out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out << QPoint(x, y);
    return out;
}

// A cell whose contents follow from n, so that a cell copied from the wrong place shows up.
// sample(34) holds 34, 35, true, 36, "34" and 7; the remainder keeps the last value within 1..28.
MapCell sample(int n)
{
    return MapCell{qint16(n),     qint16(n + 1),      n % 2 == 0,
                   qint16(n + 2), QString::number(n), qint16(n % 28 + 1)};
}

} // namespace

class TestDrags : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void fillBandAndRelease_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("fill"); // -1: nothing written
        QTest::newRow("left fills") << 1 << 10;
        QTest::newRow("right clears") << 2 << 0;
        QTest::newRow("middle writes nothing") << 4 << -1;
    }
    void fillBandAndRelease()
    {
        QFETCH(int, button);
        QFETCH(int, fill);
        // The button held during the drag is varied apart from the one released, because the
        // expected fill depends on the released one alone.
        for (int dragButton : {1, 2}) {
            EditFixture f;
            // A colour that neither button writes, so cells that were wrongly touched or wrongly
            // left out can be told apart.
            for (int y = 1; y <= 20; ++y)
                for (int x = 1; x <= 20; ++x)
                    f.d.MapData(x, y).FillCol = 3;
            f.tool(ToolFill);
            f.page(2);
            // On page 2 this swatch stands for colour 10, the value the left-button row expects.
            Picture13_Click(f.s, 2);
            f.down(10, 10, 4, 4, dragButton);
            QCOMPARE(f.d.ToolMode, ToolFillDrag);
            const qint64 n = f.s.drawCount;
            f.move(7, 12, 4, 4, dragButton);
            // The two directions count differently. From column 10 back to 7 the width is the
            // plain difference, -3; from row 10 down to 12 the height is the difference plus one,
            // 3.
            QCOMPARE(f.d.DragW, -3);
            QCOMPARE(f.d.DragH, 3);
            QCOMPARE(f.s.drawCount, n + 1);
            // The band lies on the outer grid lines of columns 7..10, rows 10..12.
            for (const QPoint p : {QPoint(220, 200), QPoint(140, 260), QPoint(140, 200),
                                   QPoint(220, 260), QPoint(180, 200), QPoint(140, 230)})
                QCOMPARE(f.pixel(p.x(), p.y()), Red);
            // The band spans 140..220 across and 200..260 down. Its two horizontal sides have 81
            // pixels, its vertical ones 61, of which the two corner pixels are already counted,
            // leaving 59.
            QCOMPARE(f.redPixels(), 2 * 81 + 2 * 59);
            // The first point lies just right of the band, the second on a grid crossing within
            // it: the band is an outline and does not spill over.
            QVERIFY(f.pixel(221, 200) != Red);
            QVERIFY(f.pixel(160, 220) != Red);

            f.up(button);
            QCOMPARE(f.d.ToolMode, ToolFill);
            // One repaint came from the move and one from the release. The middle button writes
            // nothing but still repaints.
            QCOMPARE(f.s.drawCount, n + 2);
            for (int y = 1; y <= 20; ++y)
                for (int x = 1; x <= 20; ++x) {
                    const bool inside = x >= 7 && x <= 10 && y >= 10 && y <= 12;
                    QCOMPARE(int(f.d.MapData(x, y).FillCol), inside && fill >= 0 ? fill : 3);
                }
        }
    }

    // A press and release in one cell counts as an area of that cell: left writes colour 1, the
    // choice in a new fixture, and right writes 0. The neighbour's 9 must stay.
    void fillWithoutMove()
    {
        for (int button : {1, 2}) {
            EditFixture f;
            f.d.MapData(5, 5).FillCol = 9;
            f.d.MapData(6, 5).FillCol = 9;
            f.tool(ToolFill);
            f.click(5, 5, 3, 3, button);
            QCOMPARE(int(f.d.MapData(5, 5).FillCol), button == 1 ? 1 : 0);
            QCOMPARE(f.d.MapData(6, 5).FillCol, qint16(9));
        }
    }

    void lineRuns_data()
    {
        QTest::addColumn<QPoint>("startCell");
        QTest::addColumn<QPoint>("startOffset");
        QTest::addColumn<QPoint>("endCell");
        QTest::addColumn<QPoint>("endOffset");
        QTest::addColumn<bool>("top");
        QTest::addColumn<Edges>("edges");
        QTest::addColumn<QPoint>("bandEnd"); // where the rubber band ends
        // Offsets near three corners of the start cell. For cell (4, 4) they begin the line at its
        // grid points (80, 80), (100, 80) and (80, 100) in canvas pixels.
        const QPoint tl(2, 2), tr(15, 2), bl(2, 15);
        QTest::newRow("top-left, right along the row")
            << QPoint(4, 4) << tl << QPoint(8, 4) << QPoint(10, 0) << true << run(4, 4, 8, 4)
            << QPoint(180, 80);
        // Running left from the top-left point leaves the start cell out, since its top side lies
        // to the right of that point: columns 2..3 here, against 4..8 for the run to the right.
        QTest::newRow("top-left, left along the row")
            << QPoint(4, 4) << tl << QPoint(2, 4) << QPoint(5, 1) << true << run(2, 4, 3, 4)
            << QPoint(40, 80);
        // A cell's right side is stored as the left edge of the next column, so a line down the
        // right of column 4 is found in column 5.
        QTest::newRow("top-right, down the column")
            << QPoint(4, 4) << tr << QPoint(4, 7) << QPoint(19, 10) << false << run(5, 4, 5, 7)
            << QPoint(100, 160);
        QTest::newRow("top-right, up the column")
            << QPoint(4, 4) << tr << QPoint(5, 2) << QPoint(0, 5) << false << run(5, 2, 5, 3)
            << QPoint(100, 40);
        // In the same way a bottom side is stored as the top edge of the row below, so a line
        // under row 4 is found in row 5.
        QTest::newRow("bottom-left, bottom sides")
            << QPoint(4, 4) << bl << QPoint(8, 4) << QPoint(5, 19) << true << run(4, 5, 8, 5)
            << QPoint(180, 100);
        QTest::newRow("bottom-left, top sides of the next row")
            << QPoint(4, 4) << bl << QPoint(1, 5) << QPoint(5, 0) << true << run(1, 5, 3, 5)
            << QPoint(20, 100);
    }
    void lineRuns()
    {
        QFETCH(QPoint, startCell);
        QFETCH(QPoint, startOffset);
        QFETCH(QPoint, endCell);
        QFETCH(QPoint, endOffset);
        QFETCH(bool, top);
        QFETCH(Edges, edges);
        QFETCH(QPoint, bandEnd);
        for (int button : {1, 2}) {
            EditFixture f;
            f.tool(ToolLine);
            Picture13_Click(f.s, 10); // double line, code 21
            // The right button erases, so the run is put into the map beforehand. The edge at (9,
            // 9) has the same code but lies off the run and must survive.
            if (button == 2) {
                for (const QPoint p : edges)
                    (top ? f.d.MapData(p.x(), p.y()).TopEdge : f.d.MapData(p.x(), p.y()).LeftEdge) =
                        21;
                f.d.MapData(9, 9).TopEdge = 21;
            }
            f.down(startCell.x(), startCell.y(), startOffset.x(), startOffset.y(), button);
            QCOMPARE(f.d.ToolMode, ToolLineDrag);
            const qint64 n = f.s.drawCount;
            f.move(endCell.x(), endCell.y(), endOffset.x(), endOffset.y(), button);
            QCOMPARE(f.s.drawCount, n + 1);
            // The band: the circle round the start point and the line up to (not onto) its end.
            const int sx = 20 * (f.d.LineX), sy = 20 * (f.d.LineY);
            QCOMPARE(f.pixel(sx + 3, sy), Red);
            // One pixel in the direction of the line, with the sign of the distance on each axis.
            // For a band from (80, 80) to (40, 80) the step is (-1, 0), so the last red pixel is
            // expected at (41, 80) and (40, 80) itself stays free.
            const QPoint step((bandEnd.x() > sx) - (bandEnd.x() < sx),
                              (bandEnd.y() > sy) - (bandEnd.y() < sy));
            QCOMPARE(f.pixel(bandEnd.x() - step.x(), bandEnd.y() - step.y()), Red);
            QVERIFY(f.pixel(bandEnd.x(), bandEnd.y()) != Red);
            f.up(button);
            QCOMPARE(f.d.ToolMode, ToolLine);
            QCOMPARE(f.s.drawCount, n + 2);
            if (button == 1) {
                QCOMPARE(setEdges(f.d, top, 21), edges);
                // The edges of the other direction must stay empty, or a horizontal run could also
                // leave vertical walls unnoticed.
                QVERIFY(setEdges(f.d, !top, 21).isEmpty());
            } else {
                QCOMPARE(setEdges(f.d, true, 21), Edges{QPoint(9, 9)});
                QVERIFY(setEdges(f.d, false, 21).isEmpty());
            }
        }
    }

    // Every line swatch writes its own code: the plain wall, the seven special walls up to the
    // rails, then the thick, dashed and double lines.
    void lineSwatchCodes_data()
    {
        QTest::addColumn<int>("swatch");
        QTest::addColumn<int>("code");
        const int codes[] = {EdgeWall,      EdgeRing,    EdgeSquare, EdgeTwoBars,
                             EdgeThreeBars, EdgeDiamond, EdgeCross,  EdgeRails,
                             EdgeThick,     EdgeDashed,  EdgeDouble};
        // The swatch number is the index into the codes, so the order of that array is what is
        // being tested.
        for (int k = 0; k <= 10; ++k)
            QTest::addRow("swatch %d", k) << k << codes[k];
    }
    void lineSwatchCodes()
    {
        QFETCH(int, swatch);
        QFETCH(int, code);
        EditFixture f;
        f.tool(ToolLine);
        Picture13_Click(f.s, swatch);
        // From the top-left point of cell (4, 4) to the top side of (6, 4): three top edges, which
        // must carry the swatch's code.
        f.down(4, 4, 2, 2);
        f.move(6, 4, 10, 0, 1);
        f.up(1);
        QCOMPARE(setEdges(f.d, true, code), run(4, 4, 6, 4));
    }

    // The rubber bands and what the release writes follow the view: the same gestures in a
    // scrolled view give the same band on the canvas and write the cells the view shows there.
    void bandsFollowTheView_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::newRow("fill") << ToolFill << 1;
        QTest::newRow("fill, right button") << ToolFill << 2;
        QTest::newRow("copy") << ToolCopy << 2;
        QTest::newRow("line") << ToolLine << 1;
    }
    void bandsFollowTheView()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        // The scrolled view starts at (5, 3), so its cell (10, 10) shows map cell (14, 12).
        const QPoint shift(4, 2);
        // Larger than the 20 cells the view shows, so the shifted view still lies wholly inside
        // the map.
        EditFixture plain(40, 30), scrolled(40, 30);
        scrolled.d.ViewX = 1 + shift.x();
        scrolled.d.ViewY = 1 + shift.y();
        std::set<std::pair<int, int>> band[2];
        int k = 0;
        for (EditFixture *f : {&plain, &scrolled}) {
            f->tool(tool);
            // The colour reaches into the border column and row. On this ground a fill with 1 or a
            // clearing to 0 is visible in the comparison at the end.
            for (int y = 1; y <= 31; ++y)
                for (int x = 1; x <= 41; ++x)
                    f->d.MapData(x, y).FillCol = 3;
            // A line has to end on the grid line it started from, so this gesture stays in row 10
            // and ends at a top side. The block tools take a rectangle of several rows.
            if (tool == ToolLine) {
                f->down(10, 10, 2, 2, button);
                f->move(7, 10, 10, 0, button);
            } else {
                f->down(10, 10, 4, 4, button);
                f->move(7, 12, 4, 4, button);
            }
            // The band is collected before the release, since a finished fill or line repaints the
            // canvas.
            for (int y = 0; y < 441; ++y)
                for (int x = 0; x < 441; ++x)
                    if (f->pixel(x, y) == Red)
                        band[k].insert({x, y});
            f->up(button);
            ++k;
        }
        // Two empty bands would be equal as well, so the comparison below means something only if
        // red was drawn.
        QVERIFY(!band[0].empty());
        QVERIFY(band[0] == band[1]);
        // The 20 by 20 cells in sight are compared: (5, 3) of the scrolled map against (1, 1) of
        // the plain one, and so on.
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 20; ++x)
                QCOMPARE(scrolled.d.MapData(x + shift.x(), y + shift.y()), plain.d.MapData(x, y));
        QCOMPARE(scrolled.d.ClipSpanX, plain.d.ClipSpanX);
        QCOMPARE(scrolled.d.ClipSpanY, plain.d.ClipSpanY);
    }

    // A release whose pointed side is not on the start point's grid line writes nothing and
    // does not repaint; another button than left or right writes nothing either.
    void lineOffTheLine()
    {
        EditFixture f;
        f.tool(ToolLine);
        f.down(4, 4, 2, 2);
        // The line starts on the grid line above row 4, but the pointer ends at the top side of
        // row 6, which is on neither grid line through the start point.
        f.move(8, 6, 10, 0, 1);
        const qint64 n = f.s.drawCount;
        const int red = f.redPixels();
        QVERIFY(red > 0);
        f.up(1);
        QCOMPARE(f.d.ToolMode, ToolLine);
        QCOMPARE(f.s.drawCount, n);
        // With no repaint the band of the failed gesture stays on the canvas, pixel for pixel.
        QCOMPARE(f.redPixels(), red);
        QVERIFY(setEdges(f.d, true, 1).isEmpty() && setEdges(f.d, false, 1).isEmpty());

        // This end does fit, cells 4..8 of row 4, so the button released is the one thing that can
        // stop the write.
        f.down(4, 4, 2, 2);
        f.move(8, 4, 10, 0, 1);
        f.up(4);
        QCOMPARE(f.d.ToolMode, ToolLine);
        QVERIFY(setEdges(f.d, true, 1).isEmpty());
    }

    void lineWithoutMove_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("writes");
        QTest::newRow("top-left") << 4 << 4 << false;
        QTest::newRow("top-right") << 14 << 4 << false;
        QTest::newRow("bottom-left") << 4 << 14 << false;
        // Of the four corners only this one yields an edge when the pointer has not moved: the
        // bottom side of cell (6, 6), stored as the top edge of (6, 7).
        QTest::newRow("bottom-right") << 14 << 14 << true;
    }
    void lineWithoutMove()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, writes);
        EditFixture f;
        f.tool(ToolLine);
        f.down(6, 6, dx, dy);
        const qint64 n = f.s.drawCount;
        f.up(1);
        QCOMPARE(f.d.ToolMode, ToolLine);
        // The count is taken after the press, so a difference of one belongs to the release. It
        // repaints when it has written and not otherwise.
        QCOMPARE(f.s.drawCount, n + (writes ? 1 : 0));
        QCOMPARE(setEdges(f.d, true, 1), writes ? Edges{QPoint(6, 7)} : Edges{});
        QVERIFY(setEdges(f.d, false, 1).isEmpty());
    }

    void copyAndPaste()
    {
        // Dragging from the lower right corner to the upper left must give the same clip as the
        // forward drag.
        for (bool reversed : {false, true}) {
            EditFixture f;
            for (int y = 4; y <= 5; ++y)
                for (int x = 3; x <= 5; ++x) {
                    // The number names the source cell: column 3, row 4 holds sample(34).
                    f.d.MapData(x, y) = sample(10 * x + y);
                    f.d.Notes(x, y) = QStringLiteral("note %1,%2").arg(x).arg(y);
                }
            f.tool(ToolCopy);
            if (reversed) {
                f.down(5, 5, 3, 3, 2);
                f.move(3, 4, 3, 3, 2);
            } else {
                f.down(3, 4, 3, 3, 2);
                f.move(5, 5, 3, 3, 2);
            }
            QCOMPARE(f.d.ToolMode, ToolCopyDrag);
            // Three columns by two rows make a band of 61 by 41 pixels; the vertical sides add 39
            // each without the corners.
            QCOMPARE(f.redPixels(), 2 * 61 + 2 * 39);
            // The reversed drag was held with the right button but is released with the left, and
            // the copy is made all the same.
            f.up(reversed ? 1 : 2);
            QCOMPARE(f.d.ToolMode, ToolCopy);
            // The spans are one less than the cell counts: 2 for three columns, 1 for two rows.
            // The clip itself begins at (1, 1), so its cell (3, 2) is the source cell (5, 5).
            QCOMPARE(f.d.ClipSpanX, 2);
            QCOMPARE(f.d.ClipSpanY, 1);
            QCOMPARE(f.d.ClipCells(1, 1), sample(34));
            QCOMPARE(f.d.ClipNotes(3, 2), QStringLiteral("note 5,5"));

            // Marks directly right of and below the target block, to catch a paste that is one
            // column or row too large.
            f.d.MapData(13, 10).FillCol = 7;
            f.d.MapData(10, 12).FillCol = 7;
            f.down(10, 10, 3, 3);
            for (int y = 10; y <= 11; ++y)
                for (int x = 10; x <= 12; ++x) {
                    // Taking off the shift of 7 columns and 6 rows leads back to the source: (10,
                    // 10) came from (3, 4) and is sample(34).
                    QCOMPARE(f.d.MapData(x, y), sample(10 * (x - 7) + (y - 6)));
                    QCOMPARE(f.d.Notes(x, y), QStringLiteral("note %1,%2").arg(x - 7).arg(y - 6));
                }
            QCOMPARE(f.d.MapData(13, 10).FillCol, qint16(7));
            QCOMPARE(f.d.MapData(10, 12).FillCol, qint16(7));
            // Every left-held move stamps the clip again; a right-held one does nothing.
            const qint64 n = f.s.drawCount;
            f.move(15, 15, 3, 3, 1);
            // The block now starts at (15, 15), so its last cell (17, 16) holds source cell (5,
            // 5), which is sample(55).
            QCOMPARE(f.d.MapData(17, 16), sample(10 * 5 + 5));
            QCOMPARE(f.s.drawCount, n + 2);
            f.move(1, 15, 3, 3, 2);
            QCOMPARE(f.d.MapData(1, 15), MapCell{});
        }
    }

    void pasteEmptyClipboard()
    {
        EditFixture f;
        for (int y = 4; y <= 6; ++y)
            for (int x = 4; x <= 6; ++x) {
                f.d.MapData(x, y) = sample(x + y);
                f.d.Notes(x, y) = QStringLiteral("n");
            }
        f.tool(ToolCopy);
        f.down(5, 5, 10, 10);
        // With nothing copied the paste still writes one cell, a blank one, and removes that
        // cell's note. The neighbours on the right and below show that it is no more than one.
        QCOMPARE(f.d.MapData(5, 5), MapCell{});
        QVERIFY(f.d.Notes(5, 5).isEmpty());
        QCOMPARE(f.d.MapData(6, 5), sample(11));
        QCOMPARE(f.d.MapData(5, 6), sample(11));
        QCOMPARE(f.d.Notes(6, 5), QStringLiteral("n"));
    }

    // The paste writes whole cells only inside the map; of the border column it takes the left
    // edges, of the border row the top edges, of the corner beyond both nothing, and no note
    // outside the map.
    void pasteAtTheFarCorner_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("20") << 20;
        QTest::newRow("100") << 100;
        QTest::newRow("smaller than the view") << 12;
    }
    void pasteAtTheFarCorner()
    {
        QFETCH(int, size);
        EditFixture f(size, size);
        // The first column and row in view that bring the map's end into the 20 visible cells: 81
        // for size 100. For size 12 the sum would be -7, so it is held at 1.
        const int first = std::max(size - 19, 1);
        f.d.ViewX = f.d.ViewY = first;
        for (int y = first; y <= size; ++y)
            for (int x = first; x <= size; ++x) {
                f.d.MapData(x, y) = sample(x + 2 * y);
                f.d.Notes(x, y) = QString::number(x + 2 * y);
            }
        // The border column and row hold more than their border edges, as a file may bring.
        const MapCell marker = sample(99);
        // Two lines of cells are marked past the map, so the test can see which parts of the
        // border are replaced and whether anything goes beyond it.
        for (int i = 0; i <= 125; ++i) {
            f.d.MapData(size + 1, i) = marker;
            f.d.MapData(i, size + 1) = marker;
            f.d.MapData(size + 2, i) = marker;
            f.d.MapData(i, size + 2) = marker;
        }
        for (int i = 1; i <= 105; ++i) {
            f.d.Notes(size + 1, i) = QStringLiteral("beyond");
            f.d.Notes(i, size + 1) = QStringLiteral("beyond");
        }
        const int last = size - first + 1; // the view cell of the map's last column and row
        f.tool(ToolCopy);
        // The whole visible part of the map is copied. The clip is thus far larger than the space
        // left at the last cell, where the paste has to cut it off.
        f.down(1, 1, 5, 5, 2);
        f.move(last, last, 5, 5, 2);
        f.up(2);
        QCOMPARE(f.d.ClipSpanX, last - 1);
        QCOMPARE(f.d.ClipSpanY, last - 1);
        // Taken after the copy and before the first paste, so it holds both the untouched cells
        // and the clip that the expected values are built from.
        const MapDocument before = f.d;
        f.down(last, last, 5, 5);
        // The stamp one column to the left writes other clip cells at the corner; coming back must
        // overwrite them, so the values below are those of the last stamp.
        f.move(last - 1, last, 5, 5, 1);
        f.move(last, last, 5, 5, 1);
        for (int y = 0; y <= 125; ++y)
            for (int x = 0; x <= 125; ++x) {
                if (x == size - 1 && y >= size)
                    continue; // stamped by the move in between
                MapCell want = before.MapData(x, y);
                // The note grid ends at 105 while the loops run to 125, so the index is tested
                // before a note is read.
                QString note = Grid<QString, 106>::contains(x, y) ? before.Notes(x, y) : QString();
                if (x == size && y == size) {
                    want = before.ClipCells(1, 1);
                    note = before.ClipNotes(1, 1);
                } else if (x == size + 1 && y == size) {
                    // From the border column the paste takes the left edge, which closes the map
                    // on the right. The rest of the cell keeps the marker, and so does the whole
                    // corner cell (size + 1, size + 1).
                    want.LeftEdge = before.ClipCells(2, 1).LeftEdge;
                } else if (x == size && y == size + 1) {
                    want.TopEdge = before.ClipCells(1, 2).TopEdge;
                }
                QCOMPARE(f.d.MapData(x, y), want);
                if (Grid<QString, 106>::contains(x, y))
                    QCOMPARE(f.d.Notes(x, y), note);
            }
    }
};

TAVRO_TEST(TestDrags)
#include "test_drags.moc"
