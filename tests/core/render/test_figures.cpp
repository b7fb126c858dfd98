/*
 * Draws one cell's edges, hatch, fill, tile and text straight onto small blank surfaces and checks
 * which pixels change and to what colour. The edge tests go through edgePixels, which turns a
 * drawing into a set of offsets from the cell's corner point. The screen style is pinned to fixed
 * tables of counts and points; the export style, and print at 20 pixels, are then checked as set
 * differences against the screen, so a wrong table entry and a style drift fail in different
 * tests. Print styles at 37 and 30 pixels have their own expected points. Each test builds its own
 * surfaces, and the shared state is constant.
 */
#include "render/figures.h"

#include "pixels.h"
#include "testmain.h"

// Lets Qt Test carry a FigureStyle in a data column, which textPosition needs for addColumn and
// QFETCH. The macro has to stand at global scope, hence the qualified name, and ahead of the first
// use of the type as a column.
Q_DECLARE_METATYPE(tavro::FigureStyle)

using namespace tavro;
using namespace tavro::test;

namespace {

// The colour a new Surface starts with here: the tests compare against it without setting a
// background first. No figure may be expected in this colour, since pixelsNot would not see it.
constexpr qint32 Back = 0xFFFFFF;
constexpr qint32 LineColour = 0x0000FF;
// On the 100-pixel surfaces this leaves 40 pixels left of and above the corner and 59 beyond it.
// Strokes at negative offsets stay on the surface, and so does a 37-pixel print cell, whose far
// grid line falls at 77. A larger test cell would need a larger surface, or its clipped pixels
// would go uncounted.
constexpr int CX = 40, CY = 40; // corner point of the cell under test

// Starts from the program's palette and gives three entries colours that differ from each other
// and from Back, so a pixel tells whether it came from the line, fill 5 or fill 28. Index 28 is
// the last of the 29 entries, which makes it the upper boundary case; 29 is the first index
// without a colour.
std::array<qint32, 29> palette()
{
    std::array<qint32, 29> t = Palette;
    t[1] = LineColour;
    t[5] = 0x00FF00;
    t[28] = 0x800080;
    return t;
}
// Must stay above Colors, which reads it: namespace-scope objects in one source file are
// initialised in the order they are defined.
const std::array<qint32, 29> Tab = palette();
// The second value is the stroke colour. It is optional, and noLineColourLeavesTheStrokesOut
// passes std::nullopt in its place.
const FigureColors Colors{Tab, Tab[1]};

using Points = QList<QPoint>;

// Mirrors points on the diagonal, which turns a top-edge expectation into the left-edge one: (10,
// -3), above the middle of a top edge, becomes (-3, 10), left of the middle of a left edge.
Points swapped(const Points &ps)
{
    Points out;
    for (const QPoint &p : ps)
        out << QPoint(p.y(), p.x());
    return out;
}

// Draws one edge on a fresh surface and returns its pixels relative to the corner point, so x or y
// is negative for strokes that reach into the neighbouring cell. The colours are dropped;
// keyDoorColours checks those separately.
PixelSet edgePixels(int code, bool top, const FigureStyle &st)
{
    Surface s(100, 100);
    drawEdge(s, CX, CY, code, top, Colors, st);
    return pixelsNot(s, Back, CX, CY);
}

// Expected pixels of one edge code. The count catches stray or missing pixels anywhere on the
// surface, while the points pin the shape; the unset ones mostly lie just past a stroke's end or
// inside an outline.
struct EdgeRow
{
    int code;
    int count; // pixels set
    Points set;
    Points unset;
};

// The top-edge figures at the screen's 20 pixels; the left-edge rows are these with x and y
// exchanged, except code 16 (below).
const std::vector<EdgeRow> &topRows()
{
    // The counts can be worked out from the shapes. Code 1 is a line over x = 0 to 19, 20 pixels,
    // with the end point (20, 0) left out. Code 13 is that line plus the outline of a 13 by 5 box,
    // 32 pixels, less the 2 where they cross: 50. Code 105 fills the box, 65 pixels, and adds the
    // 7 wall pixels outside it: 72. Code 20 is three dashes of 3 pixels, 9 in all.
    static const std::vector<EdgeRow> rows = {
        {1, 20, {{0, 0}, {19, 0}, {10, 0}}, {{20, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        {2,
         34,
         {{0, 0}, {19, 0}, {10, -3}, {10, 3}, {13, 1}, {7, -1}},
         {{20, 0}, {10, -1}, {10, -4}, {10, 4}}},
        {3,
         42,
         {{7, -3}, {13, -3}, {7, 3}, {13, 3}, {10, -3}, {10, 3}, {7, 0}},
         {{10, -2}, {10, 2}, {6, -3}, {14, 3}, {10, -4}, {20, 0}}},
        {4,
         48,
         {{5, -3}, {7, 3}, {6, -3}, {13, -3}, {15, 3}, {14, 3}},
         {{6, -2}, {14, 2}, {10, -3}, {8, -3}, {12, 3}, {20, 0}}},
        {5,
         62,
         {{5, -3}, {7, 3}, {9, -3}, {11, 3}, {10, -3}, {13, -3}, {15, 3}},
         {{6, -2}, {10, -2}, {14, -2}, {8, 3}, {12, -3}}},
        {6,
         38,
         {{5, 0}, {6, -1}, {10, -5}, {14, -1}, {6, 1}, {10, 5}, {14, 1}},
         {{11, -6}, {9, -6}, {10, -6}, {11, 6}, {9, 6}, {10, 6}, {10, -1}, {20, 0}}},
        {7,
         36,
         {{6, -4}, {14, 4}, {6, 4}, {14, -4}, {10, 0}, {9, -1}, {11, 1}},
         {{15, 5}, {15, -5}, {5, -5}, {20, 0}}},
        {8,
         68,
         {{5, -4}, {15, -4}, {15, -2}, {10, -4}, {10, -2}, {5, 2}, {15, 4}, {10, 4}},
         {{10, -3}, {10, 3}, {4, -4}, {16, 4}, {20, 0}}},
        {9,
         32,
         {{0, 0}, {10, -4}, {10, 3}, {10, 4}, {8, 2}, {9, 3}, {12, 2}, {11, 3}},
         {{7, 1}, {13, 1}, {10, 5}, {10, -5}, {20, 0}}},
        {10,
         31,
         {{0, 0}, {10, -4}, {10, 3}, {8, -2}, {12, -2}},
         {{10, 4}, {7, -1}, {13, -1}, {20, 0}}},
        {11,
         13,
         {{10, -4}, {10, 0}, {10, 4}, {8, 2}, {12, 2}},
         {{0, 0}, {19, 0}, {9, 0}, {7, 1}, {13, 1}}},
        {12, 12, {{10, -4}, {10, 0}, {8, -2}, {12, -2}}, {{0, 0}, {19, 0}, {10, 4}, {7, -1}}},
        {13,
         50,
         {{0, 0}, {4, -2}, {16, -2}, {4, 2}, {16, 2}, {10, -2}, {10, 2}, {4, -1}},
         {{10, -1}, {10, 1}, {3, -2}, {17, 2}, {10, -3}, {10, 3}, {20, 0}}},
        {14,
         35,
         {{4, 2}, {16, 2}, {10, 2}, {4, 1}, {16, 1}, {0, 0}},
         {{10, 1}, {10, -1}, {10, -2}, {4, -1}, {20, 0}}},
        {15,
         35,
         {{4, -2}, {16, -2}, {10, -2}, {4, -1}, {16, -1}, {0, 0}},
         {{10, -1}, {10, 1}, {10, 2}, {4, 1}, {20, 0}}},
        {16,
         44,
         {{12, -2},
          {10, -4},
          {8, -2},
          {12, -3},
          {8, -1},
          {8, 2},
          {10, 4},
          {12, 1},
          {12, 3},
          {4, -2},
          {4, 2},
          {16, -2},
          {16, 2}},
         {{12, -1}, {8, 1}, {4, 3}, {16, 3}, {20, 0}}},
        {19,
         63,
         {{0, -1}, {0, 1}, {20, -1}, {20, 1}, {20, 0}, {10, 0}},
         {{21, 0}, {-1, 0}, {0, -2}, {0, 2}, {10, 2}}},
        {20,
         9,
         {{3, 0}, {5, 0}, {9, 0}, {11, 0}, {15, 0}, {17, 0}},
         {{0, 0}, {2, 0}, {6, 0}, {8, 0}, {12, 0}, {14, 0}, {18, 0}, {19, 0}, {20, 0}}},
        {21,
         40,
         {{0, -1}, {19, -1}, {0, 1}, {19, 1}},
         {{20, -1}, {20, 1}, {0, 0}, {10, 0}, {19, 0}}},
        {105,
         72,
         {{0, 0}, {4, -2}, {16, 2}, {10, -1}, {10, 0}},
         {{3, -2}, {17, 2}, {10, -3}, {20, 0}}},
        {205, 46, {{4, 2}, {10, 1}, {16, 2}, {0, 0}}, {{10, -1}, {10, 3}, {20, 0}}},
        {305, 46, {{4, -2}, {10, -1}, {0, 0}}, {{10, 1}, {10, -3}, {20, 0}}},
    };
    return rows;
}

// The left-edge arcs of code 16 start at 120 and 300 degrees; the swapped top-edge arcs would
// set (-2, 8) and leave (-1, 12) open.
const EdgeRow LeftHiddenDoor = {
    16,
    40,
    {{-4, 10},
     {-2, 12},
     {-1, 12},
     {-4, 9},
     {4, 10},
     {2, 8},
     {3, 8},
     {4, 11},
     {-2, 4},
     {2, 4},
     {-2, 16},
     {2, 16}},
    {{-2, 8}, {-1, 8}, {-3, 8}, {1, 12}, {2, 12}, {3, 12}, {3, 4}, {3, 16}, {0, 20}}};

// Codes whose figure gains exactly the far corner point in the export style and in print at 20
// pixels. The key door entries take in both ends of the range, 100 and 399, and codes with no fill
// colour, since the wall line does not depend on the fill.
constexpr int WallCodes[] = {1,  2,  3,  4,  5,   6,   7,   8,   9,  10,
                             13, 14, 15, 16, 100, 128, 200, 300, 399};
// Code 21 is unchanged in the export but not in print, where both of its lines grow by a pixel;
// the print test therefore lists 11, 12, 19 and 20 and handles 21 on its own.
constexpr int UnchangedInExport[] = {11, 12, 19, 20, 21};

// Gives a surface a fixed text size, so the expected position does not depend on the fonts of the
// machine. The lambda holds the size by value because the surface calls it after this function has
// returned.
void cellTextFixture(Surface &s, MapCell &cell, QSizeF measured)
{
    s.setTextMeasure([measured](const QString &) { return measured; });
    s.setForeColor(0x303030);
    cell.CellText = QStringLiteral("迷");
    cell.FillCol = 5;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, and its column names and types must match the QFETCH calls there.
class TestFigures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one.
    void cleanup() { tavro::test::checkDialogs(); }

    void edgeFigures_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("count");
        QTest::addColumn<Points>("set");
        QTest::addColumn<Points>("unset");
        for (const EdgeRow &r : topRows()) {
            QTest::addRow("%d top", r.code) << r.code << true << r.count << r.set << r.unset;
            // This figure is not symmetric about the diagonal, so swapping its points would give
            // wrong expectations for the left edge; the row added after the loop covers that case.
            if (r.code == EdgeHiddenDoor)
                continue;
            QTest::addRow("%d left", r.code)
                << r.code << false << r.count << swapped(r.set) << swapped(r.unset);
        }
        QTest::addRow("16 left arcs")
            << 16 << false << LeftHiddenDoor.count << LeftHiddenDoor.set << LeftHiddenDoor.unset;
        // Codes between and around the drawn ones: 17 and 18 lie in a gap of the table, 22 and 99
        // between the double line and the first key door at 100, and 400 is the first past the
        // last key door. The extremes are the ends of the 16-bit range. A count of 0 is the whole
        // check, so the point lists stay empty.
        for (int code : {0, 17, 18, 22, 99, 400, 401, 999, -1, -100, 32767, -32768}) {
            QTest::addRow("%d top draws nothing", code)
                << code << true << 0 << Points{} << Points{};
            QTest::addRow("%d left draws nothing", code)
                << code << false << 0 << Points{} << Points{};
        }
    }
    void edgeFigures()
    {
        QFETCH(int, code);
        QFETCH(bool, top);
        QFETCH(int, count);
        QFETCH(Points, set);
        QFETCH(Points, unset);
        const PixelSet got = edgePixels(code, top, FigureStyle::screen());
        // The count comes first because its failure message lists the complete pixel set, which
        // shows the shape that was really drawn.
        QVERIFY2(int(got.size()) == count,
                 qPrintable(QStringLiteral("%1 pixels: %2").arg(got.size()).arg(describe(got))));
        for (const QPoint &p : set)
            QVERIFY2(got.count({p.x(), p.y()}),
                     qPrintable(QStringLiteral("(%1,%2) not set").arg(p.x()).arg(p.y())));
        for (const QPoint &p : unset)
            QVERIFY2(!got.count({p.x(), p.y()}),
                     qPrintable(QStringLiteral("(%1,%2) set").arg(p.x()).arg(p.y())));
    }

    // Wall line and outline in the line colour, the inside in the key colour; 0 is black.
    void keyDoorColours_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<qint32>("colour");
        // The last two digits of the code choose the colour: 128 takes entry 28, while 129 would
        // need entry 29 and so has no fill. The probe point depends on the door. Codes from 200
        // have their box at positive offsets and are read at (10, 1), those from 300 at negative
        // ones and are read at (10, -1); a whole door has an inside on both sides.
        QTest::newRow("100 black") << 100 << QPoint(10, -1) << qint32(0x000000);
        QTest::newRow("105") << 105 << QPoint(10, -1) << Tab[5];
        QTest::newRow("128") << 128 << QPoint(10, 1) << Tab[28];
        QTest::newRow("200 black") << 200 << QPoint(10, 1) << qint32(0x000000);
        QTest::newRow("228") << 228 << QPoint(10, 1) << Tab[28];
        QTest::newRow("300 black") << 300 << QPoint(10, -1) << qint32(0x000000);
        QTest::newRow("328") << 328 << QPoint(10, -1) << Tab[28];
        QTest::newRow("129 has no colour") << 129 << QPoint(10, -1) << Back;
        QTest::newRow("199 has no colour") << 199 << QPoint(10, 1) << Back;
        QTest::newRow("229 has no colour") << 229 << QPoint(10, 1) << Back;
        QTest::newRow("399 has no colour") << 399 << QPoint(10, -1) << Back;
    }
    void keyDoorColours()
    {
        QFETCH(int, code);
        QFETCH(QPoint, inside);
        QFETCH(qint32, colour);
        for (bool top : {true, false}) {
            Surface s(100, 100);
            drawEdge(s, CX, CY, code, top, Colors, FigureStyle::screen());
            // Takes a along the edge and b across it, so one set of expectations serves the top
            // and the left edge.
            const auto at = [&](int a, int b) {
                return top ? s.pixel(CX + a, CY + b) : s.pixel(CX + b, CY + a);
            };
            QCOMPARE(at(inside.x(), inside.y()), colour);
            // The box runs from 4 to 16 along the edge, so 4 is its near side. The fill covers
            // that pixel too, and the line colour shows there because the outline is painted
            // later.
            QCOMPARE(at(4, inside.y()), LineColour); // outline drawn after the fill
            QCOMPARE(at(2, 0), LineColour); // wall line outside the box
            // the fill covers the wall line inside a whole door's box, unless it was left out
            if (code < EdgeOneSidedKeyDoorIn)
                QCOMPARE(at(10, 0), colour == Back ? LineColour : colour);
        }
    }

    // Without a line colour every stroke is left out; a key door's inside keeps its colour.
    void noLineColourLeavesTheStrokesOut()
    {
        const FigureColors noLine{Tab, std::nullopt};
        for (const FigureStyle &st : {FigureStyle::screen(), FigureStyle::print(37, 30)}) {
            // Key doors are outside this range on purpose: their fill would still appear without a
            // line colour. They are checked at the end of the test.
            for (int code = EdgeWall; code <= EdgeDouble; ++code) {
                for (bool top : {true, false}) {
                    Surface s(100, 100);
                    drawEdge(s, CX, CY, code, top, noLine, st);
                    QVERIFY2(pixelsNot(s, Back).empty(), qPrintable(QString::number(code)));
                }
            }
            MapCell dark;
            dark.Dark = true;
            Surface s(100, 100);
            drawHatch(s, CX, CY, dark, noLine, st);
            QVERIFY(pixelsNot(s, Back).empty());
        }
        Surface s(100, 100);
        drawEdge(s, CX, CY, EdgeKeyDoor + 5, true, noLine, FigureStyle::screen());
        const PixelSet got = pixelsNot(s, Back, CX, CY);
        // The fill alone spans the full box, from (4, -2) to (16, 2), including the pixels the
        // outline would otherwise cover. The 7 wall pixels that bring code 105 to 72 in the table
        // are missing here.
        QCOMPARE(int(got.size()), 13 * 5);
        QVERIFY(got.count({4, -2}) && got.count({16, 2}));
        QCOMPARE(s.pixel(CX + 10, CY), Tab[5]);
    }

    // The image's wall lines take in the next corner point; every other stroke is the screen's.
    void exportedWallLinesAre21Pixels()
    {
        for (bool top : {true, false}) {
            const std::pair<int, int> far = top ? std::pair{20, 0} : std::pair{0, 20};
            for (int code : WallCodes) {
                const PixelSet scr = edgePixels(code, top, FigureStyle::screen());
                const PixelSet img = edgePixels(code, top, FigureStyle::exported());
                // Both directions are needed: this one shows that no screen pixel is lost, the
                // next that the far corner point is the one pixel gained.
                QVERIFY(minus(scr, img).empty());
                QCOMPARE(minus(img, scr), PixelSet{far});
            }
            for (int code : UnchangedInExport)
                QCOMPARE(edgePixels(code, top, FigureStyle::exported()),
                         edgePixels(code, top, FigureStyle::screen()));
        }
    }

    // At 20 pixels the printout differs from the screen only where its strokes reach the far
    // grid line: wall lines, double lines and the hatch.
    void printAt20IsTheScreenPlusFarPixels()
    {
        const FigureStyle p20 = FigureStyle::print(20, 20);
        for (bool top : {true, false}) {
            const auto swap = [top](int a, int b) {
                return top ? std::pair{a, b} : std::pair{b, a};
            };
            for (int code : WallCodes) {
                const PixelSet scr = edgePixels(code, top, FigureStyle::screen());
                const PixelSet prn = edgePixels(code, top, p20);
                QVERIFY(minus(scr, prn).empty());
                QCOMPARE(minus(prn, scr), PixelSet{swap(20, 0)});
            }
            const PixelSet dbl = edgePixels(EdgeDouble, top, p20);
            QCOMPARE(minus(dbl, edgePixels(EdgeDouble, top, FigureStyle::screen())),
                     (PixelSet{swap(20, -1), swap(20, 1)}));
            for (int code : {11, 12, 19, 20})
                QCOMPARE(edgePixels(code, top, p20), edgePixels(code, top, FigureStyle::screen()));
        }

        MapCell cell;
        cell.Dark = true;
        cell.FillCol = 5;
        cell.Tile = 3;
        cell.CellText = QStringLiteral("宝");
        Surface sheet = blankSheet();
        paintTile(sheet, 3, 7, 7, 0xFF0000, 0xFF0000);
        Surface scr(100, 100), prn(100, 100);
        scr.setForeColor(0x303030);
        prn.setForeColor(0x303030);
        // Both surfaces get the same calls in the same order. The order matters for the colour
        // comparison below, as later layers cover earlier ones.
        for (auto [surface, st] : {std::pair{&scr, FigureStyle::screen()}, std::pair{&prn, p20}}) {
            drawFill(*surface, CX, CY, cell, Colors, st);
            drawTile(*surface, CX, CY, cell, sheet, st);
            drawHatch(*surface, CX, CY, cell, Colors, st);
            drawText(*surface, CX, CY, cell, st);
        }
        const PixelSet scrSet = pixelsNot(scr, Back, CX, CY);
        const PixelSet prnSet = pixelsNot(prn, Back, CX, CY);
        QVERIFY(minus(scrSet, prnSet).empty());
        // One extra pixel for each of the hatch's seven diagonals: (20, 20) ends the main one, and
        // the others end on the right or the bottom grid line. The screen leaves these end points
        // out. Fill, tile and text add nothing.
        QCOMPARE(minus(prnSet, scrSet),
                 (PixelSet{{20, 5}, {20, 10}, {20, 15}, {20, 20}, {5, 20}, {10, 20}, {15, 20}}));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (scr.pixel(x, y) != Back)
                    QCOMPARE(prn.pixel(x, y), scr.pixel(x, y));
    }

    void printFiguresFollowTheCellSize()
    {
        const FigureStyle p37 = FigureStyle::print(37, 37);
        const PixelSet door = edgePixels(EdgeDoor, true, p37);
        // The box keeps 4 pixels from either end of the edge, so at length 37 it runs from 4 to
        // 33, where at 20 it runs from 4 to 16. Its depth of 2 pixels does not grow with the cell,
        // and the wall line reaches 37.
        for (auto p : {std::pair{4, -2}, {33, -2}, {4, 2}, {33, 2}, {18, -2}, {0, 0}, {37, 0}})
            QVERIFY2(door.count(p), qPrintable(describe(door)));
        for (auto p : {std::pair{3, -2}, {34, 2}, {18, -1}, {38, 0}})
            QVERIFY(!door.count(p));

        const PixelSet ring = edgePixels(EdgeRing, true, p37);
        for (auto p : {std::pair{18, -3}, {18, 3}, {21, 0}, {15, 0}})
            QVERIFY(ring.count(p));
        QVERIFY(!ring.count({18, -4}));
        QVERIFY(!ring.count({18, -1}));

        const PixelSet dashes = edgePixels(EdgeDashed, true, p37);
        PixelSet want;
        // Dashes of 3 pixels start every 6 pixels from 3, as on the screen. The sixth covers 33 to
        // 35; a seventh would start at 39, past the cell's end at 37.
        for (int k = 1; k <= 6; ++k)
            for (int x = 6 * k - 3; x < 6 * k; ++x)
                want.emplace(x, 0);
        QCOMPARE(dashes, want); // (3,0)-(6,0) ... (33,0)-(36,0)

        const PixelSet bar = edgePixels(EdgeThick, true, p37);
        QCOMPARE(int(bar.size()), 38 * 3); // 0 to L inclusive
        QCOMPARE(int(edgePixels(EdgeDouble, true, p37).size()), 2 * 38);
        QCOMPARE(int(edgePixels(EdgeWall, false, p37).size()), 38);

        // A left edge measures along the cell's height.
        const FigureStyle p37x30 = FigureStyle::print(37, 30);
        // The length here is 30, so the box ends at 30 - 4 = 26. Measured along the width it would
        // end at 33, and (-2, 27) would be set.
        const PixelSet leftDoor = edgePixels(EdgeDoor, false, p37x30);
        QVERIFY(leftDoor.count({-2, 26}));
        QVERIFY(!leftDoor.count({-2, 27}));
        QVERIFY(edgePixels(EdgeRing, false, p37x30).count({0, 18})); // circle (0,15) radius 3
        QVERIFY(edgePixels(EdgeRing, true, p37x30).count({21, 0})); // circle (18,0) radius 3
        // The same figure as the left-edge table row with its middle moved from 10 to 15: the arc
        // pixel (-1, 12) becomes (-1, 17), the open point (-2, 8) becomes (-2, 13), and the far
        // side of the box moves from 16 to 26.
        const PixelSet hidden = edgePixels(EdgeHiddenDoor, false, p37x30);
        for (auto p : {std::pair{-2, 4}, {2, 26}, {-4, 15}, {4, 15}, {-1, 17}})
            QVERIFY2(hidden.count(p), qPrintable(describe(hidden)));
        for (auto p : {std::pair{3, 26}, {-2, 13}, {1, 17}})
            QVERIFY(!hidden.count(p));
    }

    void printHatchOffsets()
    {
        MapCell cell;
        cell.Dark = true;
        Surface s(100, 100);
        drawHatch(s, CX, CY, cell, Colors, FigureStyle::print(37, 37));
        const PixelSet got = pixelsNot(s, Back, CX, CY);
        // The side diagonals start at 9, 18 and 27, multiples of a quarter of 37 rounded down. The
        // one from (9, 0) ends at (37, 28) and the one from (27, 0) at (37, 10), with mirror
        // images below the main diagonal.
        for (auto p : {std::pair{0, 0},
                       {37, 37},
                       {9, 0},
                       {18, 0},
                       {27, 0},
                       {0, 9},
                       {0, 18},
                       {0, 27},
                       {37, 28},
                       {28, 37},
                       {37, 10},
                       {10, 37}})
            QVERIFY2(got.count(p), qPrintable(describe(got)));
        for (auto p : {std::pair{38, 38}, {8, 0}, {10, 0}, {38, 29}, {0, 26}, {11, 38}})
            QVERIFY(!got.count(p));
        // The main diagonal has 38 pixels with both ends included; those starting at 9, 18 and 27
        // have 29, 20 and 11, and each occurs twice: 158 in all.
        QCOMPARE(int(got.size()), 38 + 2 * (29 + 20 + 11));
    }

    void hatch()
    {
        MapCell cell;
        Surface s(100, 100);
        // The cell is not dark yet, so this call must leave the surface blank.
        drawHatch(s, CX, CY, cell, Colors, FigureStyle::screen());
        QVERIFY(pixelsNot(s, Back).empty());
        cell.Dark = true;
        drawHatch(s, CX, CY, cell, Colors, FigureStyle::screen());
        drawHatch(s, CX + 20, CY, cell, Colors, FigureStyle::screen()); // neighbour on the right
        const PixelSet got = pixelsNot(s, Back, CX, CY);
        // One cell has 20 + 2 * (15 + 10 + 5) = 80 pixels. Twice that for two neighbours means
        // their hatches share no pixel, which holds because end points on the shared grid line
        // belong to the right-hand cell.
        QCOMPARE(int(got.size()), 2 * 80);
        // The stripes continue across the border: the diagonal from (15, 0) ends at (19, 4), and
        // the next pixel, (20, 5), is (0, 5) of the neighbour.
        for (auto p : {std::pair{0, 0}, {19, 19}, {15, 0}, {19, 4}, {20, 5}, {0, 15}, {4, 19}})
            QVERIFY(got.count(p));
        for (auto p : {std::pair{20, 20}, {5, 20}, {-1, -1}})
            QVERIFY(!got.count(p));
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 100; ++y)
                if (s.pixel(x, y) != Back)
                    QCOMPARE(s.pixel(x, y), LineColour);
    }

    void fill_data()
    {
        QTest::addColumn<int>("fillCol");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint32>("colour");
        QTest::newRow("5") << 5 << 19 * 19 << Tab[5];
        QTest::newRow("28") << 28 << 19 * 19 << Tab[28];
        // For indexes without a fill the expected colour is Back, so the corner checks in fill()
        // hold for these rows as well.
        QTest::newRow("0") << 0 << 0 << Back;
        QTest::newRow("negative") << -3 << 0 << Back;
        QTest::newRow("29 has no colour") << 29 << 0 << Back;
        QTest::newRow("1000 has no colour") << 1000 << 0 << Back;
    }
    void fill()
    {
        QFETCH(int, fillCol);
        QFETCH(int, count);
        QFETCH(qint32, colour);
        MapCell cell;
        cell.FillCol = qint16(fillCol);
        Surface s(100, 100);
        drawFill(s, CX, CY, cell, Colors, FigureStyle::screen());
        // The interior of a 20-pixel cell is 19 by 19, offsets 1 to 19 each way; the grid lines at
        // 0 and 20 must stay untouched. A 37 by 30 print cell gives 36 by 29 by the same rule.
        QCOMPARE(int(pixelsNot(s, Back).size()), count);
        QCOMPARE(s.pixel(CX + 1, CY + 1), colour);
        QCOMPARE(s.pixel(CX + 19, CY + 19), colour);
        QCOMPARE(s.pixel(CX, CY + 1), Back);
        QCOMPARE(s.pixel(CX + 20, CY + 19), Back);
        if (count > 0) {
            Surface p(100, 100);
            drawFill(p, CX, CY, cell, Colors, FigureStyle::print(37, 30));
            QCOMPARE(int(pixelsNot(p, Back).size()), 36 * 29);
            QCOMPARE(p.pixel(CX + 36, CY + 29), colour);
        }
    }

    // Every tile of the sheet is a black square but the one under test, which is transparent
    // with two marked pixels; reading the wrong slot paints black.
    void tile_data()
    {
        QTest::addColumn<int>("tile");
        // Tiles are numbered down the columns from 1: 13 ends the first column pair, 14 starts the
        // second, 27 starts the third, and 169 is the last of 13 times 13.
        for (int n : {1, 2, 13, 14, 27, 100, 168, 169})
            QTest::addRow("%d", n) << n;
    }
    void tile()
    {
        QFETCH(int, tile);
        Surface sheet(494, 247);
        sheet.setBackColor(0x000000);
        // The slot is q column pairs across and r rows down. Tile 100 gives q = 99 / 13 = 7 and r
        // = 99 - 91 = 8, so its left half starts at (266, 152).
        const int q = (tile - 1) / 13, r = tile - 1 - 13 * q;
        // White in the left half with black left standing in the right half makes the tile
        // transparent.
        sheet.fillBox(38 * q, 19 * r, 38 * q + 18, 19 * r + 18, 0xFFFFFF);
        paintTile(sheet, tile, 2, 3, 0x0000FF, 0x0000FF);
        // The halves differ here to pin how they combine. Over the green fill, OR with the
        // on-black white and then AND with the on-white red gives the expected red; AND first and
        // OR second would give white.
        paintTile(sheet, tile, 5, 6, 0xFF0000, 0xFFFFFF);
        MapCell cell;
        cell.FillCol = 5;
        cell.Tile = qint16(tile);
        // The second value is the tile's offset from the corner on both axes, as both cells are
        // square. A 19-pixel tile is centred: (20 - 19) / 2 + 1 = 1 on the screen and (37 - 19) /
        // 2 + 1 = 10 in print, remainders dropped.
        for (auto [st, dx] :
             {std::pair{FigureStyle::screen(), 1}, std::pair{FigureStyle::print(37, 37), 10}}) {
            Surface s(100, 100);
            drawFill(s, CX, CY, cell, Colors, st);
            drawTile(s, CX, CY, cell, sheet, st);
            for (int y = 0; y < 100; ++y) {
                for (int x = 0; x < 100; ++x) {
                    const int tx = x - CX - dx, ty = y - CY - dx;
                    const qint32 got = s.pixel(x, y);
                    if (tx == 2 && ty == 3)
                        QCOMPARE(got, 0x0000FF);
                    else if (tx == 5 && ty == 6)
                        QCOMPARE(got, 0xFF0000);
                    else if (x > CX && y > CY && x < CX + st.w && y < CY + st.h)
                        QCOMPARE(got, Tab[5]); // the fill shows through
                    else
                        QCOMPARE(got, Back);
                }
            }
        }
    }

    void blackTilePaintsTheInterior()
    {
        Surface sheet(494, 247);
        sheet.setBackColor(0x000000);
        MapCell cell;
        cell.Tile = 40;
        Surface s(100, 100);
        drawTile(s, CX, CY, cell, sheet, FigureStyle::screen());
        const PixelSet got = pixelsNot(s, Back, CX, CY);
        QCOMPARE(int(got.size()), 19 * 19);
        QVERIFY(got.count({1, 1}) && got.count({19, 19}));
    }

    void tileOutsideTheSheetDrawsNothing()
    {
        Surface sheet(494, 247);
        sheet.setBackColor(0x000000);
        // The sheet has tiles 1 to 169, so 0 and 170 are the nearest numbers outside. With the
        // whole sheet black, a number wrongly mapped onto some slot would paint a visible square.
        for (int n : {0, -1, 170, 171, 200, 32767}) {
            MapCell cell;
            cell.Tile = qint16(n);
            Surface s(100, 100);
            drawTile(s, CX, CY, cell, sheet, FigureStyle::screen());
            QVERIFY2(pixelsNot(s, Back).empty(), qPrintable(QString::number(n)));
        }
    }

    // The position is C + 1 + half the cell less half the measured size rounded half to even.
    void textPosition_data()
    {
        QTest::addColumn<FigureStyle>("style");
        QTest::addColumn<QSizeF>("measured");
        QTest::addColumn<QPoint>("at");
        const FigureStyle scr = FigureStyle::screen();
        QTest::newRow("16 x 16") << scr << QSizeF(16, 16) << QPoint(3, 3);
        QTest::newRow("15 x 16") << scr << QSizeF(15, 16) << QPoint(4, 3);
        // The size is rounded before it is halved, and the half drops its remainder: 14.5 rounds
        // to 14, half is 7, and 1 + 10 - 7 = 4. In the next row 15.5 rounds up to 16 and gives 3,
        // while 16.5 rounds down to 16 and also gives 3.
        QTest::newRow("14.5 x 16") << scr << QSizeF(14.5, 16) << QPoint(4, 3);
        QTest::newRow("15.5 x 16.5") << scr << QSizeF(15.5, 16.5) << QPoint(3, 3);
        QTest::newRow("13.5 x 17.2") << scr << QSizeF(13.5, 17.2188) << QPoint(4, 3);
        QTest::newRow("wider than the cell") << scr << QSizeF(40, 16) << QPoint(-9, 3);
        QTest::newRow("export") << FigureStyle::exported() << QSizeF(15, 16) << QPoint(4, 3);
        QTest::newRow("print 20") << FigureStyle::print(20, 20) << QSizeF(15, 16) << QPoint(4, 3);
        // Half of 37 counts as 18, so 16 gives 1 + 18 - 8 = 11, and 15 gives 1 + 18 - 7 = 12.
        QTest::newRow("print 37: 16 x 16")
            << FigureStyle::print(37, 37) << QSizeF(16, 16) << QPoint(11, 11);
        QTest::newRow("print 37: 15 x 16")
            << FigureStyle::print(37, 37) << QSizeF(15, 16) << QPoint(12, 11);
    }
    void textPosition()
    {
        QFETCH(FigureStyle, style);
        QFETCH(QSizeF, measured);
        QFETCH(QPoint, at);
        MapCell cell;
        Surface s(100, 100), ref(100, 100);
        cellTextFixture(s, cell, measured);
        cellTextFixture(ref, cell, measured);
        drawFill(s, CX, CY, cell, Colors, style);
        drawText(s, CX, CY, cell, style);
        // Printing moves the current position on by the measured width, unrounded, so this checks
        // the horizontal start even where the glyphs look alike.
        QCOMPARE(s.currentX(), CX + at.x() + measured.width());

        // The reference repeats the fill and prints at the expected point by hand. Comparing whole
        // images then checks the vertical position and the colour too.
        drawFill(ref, CX, CY, cell, Colors, style);
        ref.setCurrentX(CX + at.x());
        ref.setCurrentY(CY + at.y());
        ref.print(cell.CellText);
        // pixelsNot counts what is not in the text colour, so the subtraction leaves the text
        // pixels. Without this check two images with no glyphs at all would compare equal and the
        // test would pass.
        QVERIFY(100 * 100 - int(pixelsNot(ref, 0x303030).size()) > 10); // glyphs were printed
        QCOMPARE(s.image(), ref.image());
    }

    void emptyTextDrawsNothing()
    {
        MapCell cell;
        Surface s(100, 100);
        drawText(s, CX, CY, cell, FigureStyle::screen());
        QVERIFY(pixelsNot(s, Back).empty());
        // With no text the print position must not move either.
        QCOMPARE(s.currentX(), 0.0);
    }
};

TAVRO_TEST(TestFigures)
#include "test_figures.moc"
