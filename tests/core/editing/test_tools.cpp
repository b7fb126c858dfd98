/*
 * Drives the map editor's mouse and toolbar handlers the way a user would, and checks what each
 * tool writes to the map and how the swatch strip, page bar and note preview follow the chosen
 * tool. A test builds its own EditFixture, picks a tool, then optionally a page and a swatch, and
 * sends presses, held moves and releases at offsets inside view cells. Results are read back from
 * the document (cells, notes, selection) and from the form state (swatch pictures, frames, bar).
 * The anonymous helpers map a side to the field that stores it and look for stray writes.
 */
#include "editfixture.h"

#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

namespace {

// Pointer offsets inside a cell that name each side.
const int SideOffset[5][2] = {{}, {5, 0}, {19, 10}, {5, 19}, {0, 5}};

// The edge that a side of map cell (x, y) names.
qint16 &edgeOf(MapDocument &d, int x, int y, int side)
{
    // A cell stores just its top and left edge, so the right side of (x, y) is the left edge of (x
    // + 1, y) and the bottom side is the top edge of (x, y + 1). The result is a reference, which
    // lets a test clear the edge as well as read it.
    switch (side) {
    case SideTop: return d.MapData(x, y).TopEdge;
    case SideRight: return d.MapData(x + 1, y).LeftEdge;
    case SideBottom: return d.MapData(x, y + 1).TopEdge;
    default: return d.MapData(x, y).LeftEdge;
    }
}

// Compares whole cells but not notes, which are kept apart from MapData; a test that cares about
// notes has to check them itself.
bool mapIsBlank(const MapDocument &d)
{
    // The bounds cover indices 0 to 125 whatever the map size, so a write beyond a 20 by 20 map,
    // such as to its border edges in column 21, is noticed too.
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 126; ++x)
            if (!(d.MapData(x, y) == MapCell{}))
                return false;
    return true;
}

int visibleFrames(const Form1State &f)
{
    return int(std::count(f.Shape1Visible.begin(), f.Shape1Visible.end(), true));
}

// Indexed by side code, which starts at 1 for the top; slot 0 is a filler, as in SideOffset.
const char *const SideName[5] = {"", "top", "right", "bottom", "left"};

} // namespace

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, so a dialog problem is
    // reported against the row that caused it.
    void cleanup() { tavro::test::checkDialogs(); }

    // Crosses 14 tool settings with the four sides, giving 56 rows named like "door left".
    void edgeTools_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("page"); // 0: leave the page bar
        QTest::addColumn<int>("swatch"); // -1: leave the first swatch chosen
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("code");
        struct Row
        {
            const char *name;
            int tool, page, swatch;
            int codes[4]; // top, right, bottom, left
        };
        // Special walls map swatch i to code i + 2 up to swatch 6 (code 8), then jump to i + 12
        // from swatch 7 (code 19). Key doors use 100 + 7 * (page - 1) + swatch + 1, so page 2,
        // swatch 2 gives 110. One-sided kinds take a second code for right and bottom, because
        // there the pointed cell lies on the other side of the stored edge: 228 on the left
        // becomes 328 on the right.
        const Row rows[] = {
            {"wall", ToolWall, 0, -1, {1, 1, 1, 1}},
            {"special 1", ToolSpecialWall, 0, -1, {2, 2, 2, 2}},
            {"special 7", ToolSpecialWall, 0, 6, {8, 8, 8, 8}},
            {"special 8", ToolSpecialWall, 0, 7, {19, 19, 19, 19}},
            {"special 10", ToolSpecialWall, 0, 9, {21, 21, 21, 21}},
            {"one-way wall", ToolOneWayWall, 0, -1, {9, 10, 10, 9}},
            {"one-way open", ToolOneWayOpen, 0, -1, {11, 12, 12, 11}},
            {"door", ToolDoor, 0, -1, {13, 13, 13, 13}},
            {"one-sided door", ToolOneSidedDoor, 0, -1, {14, 15, 15, 14}},
            {"hidden door", ToolHiddenDoor, 0, -1, {16, 16, 16, 16}},
            {"key door 1", ToolKeyDoor, 0, -1, {101, 101, 101, 101}},
            {"key door p2 s3", ToolKeyDoor, 2, 2, {110, 110, 110, 110}},
            {"one-sided key door 1", ToolOneSidedKeyDoor, 0, -1, {201, 301, 301, 201}},
            {"one-sided key door p4 s7", ToolOneSidedKeyDoor, 4, 6, {228, 328, 328, 228}},
        };
        for (const Row &r : rows)
            for (int side = SideTop; side <= SideLeft; ++side)
                QTest::addRow("%s %s", r.name, SideName[side])
                    << r.tool << r.page << r.swatch << side << r.codes[side - 1];
    }
    // Left press and left-held move write the code on the pointed edge only; the right button
    // clears it.
    void edgeTools()
    {
        QFETCH(int, tool);
        QFETCH(int, page);
        QFETCH(int, swatch);
        QFETCH(int, side);
        QFETCH(int, code);
        EditFixture f;
        f.tool(tool);
        // The page has to come before the swatch, since changing the page puts the selection back
        // on the first swatch.
        if (page)
            f.page(page);
        if (swatch >= 0)
            Picture13_Click(f.s, swatch);
        // Read after the swatch click, so the later comparison shows that painting leaves the
        // selection alone.
        const int selWall = f.d.SelWall;
        const int dx = SideOffset[side][0], dy = SideOffset[side][1];

        f.down(5, 5, dx, dy);
        QCOMPARE(int(edgeOf(f.d, 5, 5, side)), code);
        QCOMPARE(f.d.SelWall, selWall);
        // Wiping the one expected edge and then finding the map blank proves that the press wrote
        // nothing anywhere else.
        edgeOf(f.d, 5, 5, side) = 0;
        QVERIFY(mapIsBlank(f.d));
        f.up();

        // The button was released before, so this move has to paint from its own button argument,
        // without a press in the same cell.
        f.move(5, 5, dx, dy, 1);
        QCOMPARE(int(edgeOf(f.d, 5, 5, side)), code);
        f.move(5, 5, dx, dy, 2);
        QCOMPARE(int(edgeOf(f.d, 5, 5, side)), 0);
        f.down(5, 5, dx, dy);
        f.down(5, 5, dx, dy, 2);
        QVERIFY(mapIsBlank(f.d));
    }

    // The right and bottom border of the map are stored one index past its last column and row, so
    // those extra cells must be writable at the usual size and at 100 by 100.
    void mapBorders()
    {
        EditFixture f;
        f.down(20, 20, 19, 10);
        QCOMPARE(f.d.MapData(21, 20).LeftEdge, qint16(EdgeWall));
        f.down(20, 20, 5, 19);
        QCOMPARE(f.d.MapData(20, 21).TopEdge, qint16(EdgeWall));
        EditFixture g(100, 100);
        // View cell 20 then shows map cell 81 + 19 = 100, the last one.
        g.d.ViewX = g.d.ViewY = 81;
        g.down(20, 20, 19, 10);
        g.down(20, 20, 5, 19);
        QCOMPARE(g.d.MapData(101, 100).LeftEdge, qint16(EdgeWall));
        QCOMPARE(g.d.MapData(100, 101).TopEdge, qint16(EdgeWall));
    }

    // The tile number is 13 * (page - 1) + swatch + 1: page 2, swatch 4 gives 18, and the last
    // swatch of page 13 gives 169. Row names count swatches from 1.
    void tiles_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("swatch");
        QTest::addColumn<int>("tile");
        QTest::newRow("p1 s1") << 1 << 0 << 1;
        QTest::newRow("p2 s5") << 2 << 4 << 18;
        QTest::newRow("p13 s13") << 13 << 12 << 169;
    }
    void tiles()
    {
        QFETCH(int, page);
        QFETCH(int, swatch);
        QFETCH(int, tile);
        EditFixture f;
        f.tool(ToolImage);
        f.page(page);
        Picture13_Click(f.s, swatch);
        f.down(3, 4, 10, 10);
        QCOMPARE(int(f.d.MapData(3, 4).Tile), tile);
        f.move(4, 4, 10, 10, 1);
        QCOMPARE(int(f.d.MapData(4, 4).Tile), tile);
        f.move(4, 4, 11, 10, 2);
        QCOMPARE(int(f.d.MapData(4, 4).Tile), 0);
        f.down(3, 4, 10, 10, 2);
        QVERIFY(mapIsBlank(f.d));
    }

    // Press and held move are each tried with both buttons: left sets the flag, right clears it.
    void darkness()
    {
        EditFixture f;
        f.tool(ToolDarkness);
        f.down(3, 4, 10, 10);
        f.move(4, 4, 10, 10, 1);
        QVERIFY(f.d.MapData(3, 4).Dark);
        QVERIFY(f.d.MapData(4, 4).Dark);
        f.down(3, 4, 10, 10, 2);
        f.move(4, 4, 10, 10, 2);
        QVERIFY(mapIsBlank(f.d));
    }

    // Erase clears the four edges round the cell and its own fields and note; the neighbours
    // keep their other fields.
    void erase()
    {
        EditFixture f;
        // Every field is given a non-default value, so one that the erase forgets shows up in the
        // comparison with MapCell{}.
        const MapCell full{13, 21, true, 7, QStringLiteral("宝"), 5};
        for (int y = 2; y <= 4; ++y)
            for (int x = 2; x <= 4; ++x) {
                f.d.MapData(x, y) = full;
                f.d.Notes(x, y) = QStringLiteral("note");
            }
        f.tool(ToolErase);
        f.down(3, 3, 10, 10);
        QCOMPARE(f.d.MapData(3, 3), MapCell{});
        QVERIFY(f.d.Notes(3, 3).isEmpty());
        // The right side of (3, 3) lives in (4, 3) and its bottom side in (3, 4), so these two
        // neighbours each lose exactly one edge.
        MapCell right = full;
        right.LeftEdge = 0;
        MapCell below = full;
        below.TopEdge = 0;
        QCOMPARE(f.d.MapData(4, 3), right);
        QCOMPARE(f.d.MapData(3, 4), below);
        // The left and upper neighbours stay whole because the edges they share with (3, 3) are
        // stored in (3, 3) itself. This must be compared before the drag below, as erasing (2, 2)
        // clears an edge in each of them.
        QCOMPARE(f.d.MapData(2, 3), full);
        QCOMPARE(f.d.MapData(3, 2), full);
        QCOMPARE(f.d.Notes(4, 3), QStringLiteral("note"));
        QCOMPARE(f.d.Notes(3, 4), QStringLiteral("note"));

        // A left drag erases every cell passed, notes included; so does a right one.
        f.move(2, 2, 10, 10, 1);
        f.move(4, 4, 10, 10, 2);
        QVERIFY(f.d.Notes(2, 2).isEmpty());
        QVERIFY(f.d.Notes(4, 4).isEmpty());
        QCOMPARE(f.d.MapData(2, 2), MapCell{});
        QCOMPARE(f.d.MapData(4, 4).LeftEdge, qint16(0));
    }

    // A left drag with the text tool neither changes text nor opens an input prompt; a right drag
    // or a right press deletes the text of the cells it meets.
    void textDrag()
    {
        EditFixture f;
        for (int x = 1; x <= 4; ++x)
            f.d.MapData(x, 1).CellText = QStringLiteral("A");
        f.tool(ToolText);
        f.move(1, 1, 10, 10, 1);
        f.move(2, 1, 10, 10, 1);
        QCOMPARE(f.d.MapData(2, 1).CellText, QStringLiteral("A"));
        QCOMPARE(f.dialogs.inputPrompts.size(), 0);
        f.move(2, 1, 10, 10, 2);
        f.move(3, 1, 10, 10, 2);
        QVERIFY(f.d.MapData(2, 1).CellText.isEmpty());
        QVERIFY(f.d.MapData(3, 1).CellText.isEmpty());
        // The drag stopped at column 3, so this cell still has its text for the right press that
        // follows.
        QCOMPARE(f.d.MapData(4, 1).CellText, QStringLiteral("A"));
        f.down(4, 1, 10, 10, 2);
        QVERIFY(f.d.MapData(4, 1).CellText.isEmpty());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A right press outside the grid starts no drag; the held moves then clear the fill.
    void fillRightDragWithoutDrag()
    {
        EditFixture f;
        for (int x = 1; x <= 3; ++x)
            f.d.MapData(x, 2).FillCol = 9;
        f.tool(ToolFill);
        // The grid starts at pixel 20, so x = 10 is outside it and the tool must not change to
        // ToolFillDrag.
        Picture1_MouseDown(f.s, 2, 0, 10, 40);
        QCOMPARE(f.d.ToolMode, ToolFill);
        f.move(1, 2, 5, 5, 2);
        f.move(2, 2, 5, 5, 2);
        QCOMPARE(f.d.MapData(1, 2).FillCol, qint16(0));
        QCOMPARE(f.d.MapData(2, 2).FillCol, qint16(0));
        QCOMPARE(f.d.MapData(3, 2).FillCol, qint16(9));
        // With the left button nothing is written.
        f.move(3, 2, 5, 5, 1);
        QCOMPARE(f.d.MapData(3, 2).FillCol, qint16(9));
        f.up(2);
    }

    // The middle button writes nothing with any tool, yet the view is repainted.
    void middleButton_data()
    {
        QTest::addColumn<int>("tool");
        // The names follow the order of the tool codes. A name too many would not compile, but one
        // too few leaves a null pointer at the end, so extend the list whenever the range from
        // ToolWall to ToolCopy grows.
        const char *const names[ToolCopy - ToolWall + 1] = {
            "wall",           "special wall", "one-way wall", "one-way open",       "door",
            "one-sided door", "hidden door",  "image",        "darkness",           "text",
            "fill",           "erase",        "line",         "one-sided key door", "key door",
            "note",           "copy"};
        for (int tool = ToolWall; tool <= ToolCopy; ++tool)
            QTest::newRow(names[tool - ToolWall]) << tool;
    }
    void middleButton()
    {
        QFETCH(int, tool);
        EditFixture f;
        f.tool(tool);
        f.d.Notes(5, 5) = QStringLiteral("n");
        // Taken after the tool click, so the comparison counts the repaint of the press alone.
        const qint64 n = f.s.drawCount;
        f.down(5, 5, 10, 12, 4);
        QCOMPARE(f.s.drawCount, n + 1);
        f.move(5, 5, 10, 13, 4);
        f.up(4);
        QVERIFY(mapIsBlank(f.d));
        // Checked separately because mapIsBlank does not look at notes; this is what would catch
        // the erase or note tool acting on the middle button.
        QCOMPARE(f.d.Notes(5, 5), QStringLiteral("n"));
        QCOMPARE(f.d.ToolMode, tool);
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(0));
        QCOMPARE(f.dialogs.inputPrompts.size(), 0);
    }

    // The maximum of 0 and the swatch count of -1 are placeholders for rows without an enabled bar
    // or without a strip, where they are not compared. Tiles fill 13 pages of 13 swatches and
    // colours 4 pages of 7. The line strip has one swatch more than the special walls because it
    // also offers the plain wall.
    void stripPerTool_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("barEnabled");
        QTest::addColumn<int>("barMax");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("enabledSwatches"); // swatches 0..n-1 enabled, the rest not
        QTest::newRow("wall") << int(ToolWall) << false << false << false << 0 << false << -1;
        QTest::newRow("special") << int(ToolSpecialWall) << true << true << false << 0 << false
                                 << 10;
        QTest::newRow("image") << int(ToolImage) << true << true << true << 13 << false << 13;
        QTest::newRow("fill") << int(ToolFill) << true << true << true << 4 << false << 7;
        QTest::newRow("key") << int(ToolKeyDoor) << true << true << true << 4 << false << 7;
        QTest::newRow("one-sided key")
            << int(ToolOneSidedKeyDoor) << true << true << true << 4 << false << 7;
        QTest::newRow("line") << int(ToolLine) << true << true << false << 0 << false << 11;
        QTest::newRow("note") << int(ToolNote) << false << false << false << 0 << true << -1;
        QTest::newRow("copy") << int(ToolCopy) << false << false << false << 0 << false << -1;
        QTest::newRow("erase") << int(ToolErase) << false << false << false << 0 << false << -1;
    }
    void stripPerTool()
    {
        QFETCH(int, tool);
        QFETCH(bool, strip);
        QFETCH(bool, bar);
        QFETCH(bool, barEnabled);
        QFETCH(int, barMax);
        QFETCH(bool, preview);
        QFETCH(int, enabledSwatches);
        EditFixture f;
        // Passes through the note tool with text in the preview and the image tool on page 7
        // first, so leftovers from either would be visible once the tested tool is chosen.
        f.tool(ToolNote);
        f.s.form.Text1.Text = QStringLiteral("x");
        f.tool(ToolImage);
        f.page(7);
        f.tool(tool);
        // A reference, so the checks after the swatch click below see the updated state.
        const Form1State &st = f.s.form;
        QCOMPARE(f.d.ToolMode, tool);
        for (int i = 0; i <= 16; ++i)
            QCOMPARE(st.ToolButtonSelected[std::size_t(i)], i == tool - 1);
        QCOMPARE(st.Picture12Visible, strip);
        QCOMPARE(st.VScroll2.Visible, bar);
        QCOMPARE(st.Text1.Visible, preview);
        QCOMPARE(st.Text1.Text, QString());
        if (bar)
            QCOMPARE(st.VScroll2.Enabled, barEnabled);
        if (barEnabled) {
            QCOMPARE(st.VScroll2.Max, barMax);
            QCOMPARE(st.VScroll2.Min, 1);
            QCOMPARE(st.VScroll2.Value, 1);
        }
        if (strip) {
            QCOMPARE(visibleFrames(st), 1);
            QVERIFY(st.Shape1Visible[0]);
            for (int i = 0; i <= 12; ++i)
                QCOMPARE(st.Picture13[std::size_t(i)].Enabled, i < enabledSwatches);
            // A disabled swatch raises no click.
            if (enabledSwatches < 13) {
                const MapDocument before = f.d;
                Picture13_Click(f.s, 12);
                QCOMPARE(f.d.SelWall, before.SelWall);
                QCOMPARE(f.d.SelColor, before.SelColor);
                QVERIFY(st.Shape1Visible[0]);
                QCOMPARE(visibleFrames(st), 1);
            }
        }
    }

    // Clicking the tool that is already active goes back to page 1 and its first swatch.
    void reclickResets()
    {
        EditFixture f;
        f.tool(ToolImage);
        f.page(5);
        Picture13_Click(f.s, 3);
        // SelImage counts within the page: swatch 3 gives 4, although the tile it stands for on
        // page 5 is 13 * 4 + 4 = 56.
        QCOMPARE(f.d.SelImage, 4);
        f.tool(ToolImage);
        QCOMPARE(f.s.form.VScroll2.Value, 1);
        QCOMPARE(f.d.SelImage, 1);
        QCOMPARE(visibleFrames(f.s.form), 1);
        QVERIFY(f.s.form.Shape1Visible[0]);
        // Tile n is filled with colour value n, so a 1 here shows that page 1 was redrawn as well
        // as selected.
        QCOMPARE(f.s.form.Picture13[0].Picture.pixel(1, 1), 1);
    }

    void specialWallThenLine()
    {
        EditFixture f;
        f.tool(ToolSpecialWall);
        // Swatch i shows icon row i drawn transparently on white.
        for (int i = 0; i <= 9; ++i) {
            // Icon row r has its black pixel at x = r, so a black pixel at (i, 5) with white
            // beside it identifies the row that was drawn.
            const Surface &sw = f.s.form.Picture13[std::size_t(i)].Picture;
            QCOMPARE(sw.pixel(i, 5), 0x000000);
            QCOMPARE(sw.pixel(i + 1, 5), 0xFFFFFF);
        }
        Picture13_Click(f.s, 4);
        QCOMPARE(f.d.SelWall, 5);
        QVERIFY(f.s.form.Shape1Visible[4]);
        QCOMPARE(visibleFrames(f.s.form), 1);
        f.tool(ToolLine);
        QCOMPARE(f.d.SelWall, 1);
        QCOMPARE(visibleFrames(f.s.form), 1);
        QVERIFY(f.s.form.Shape1Visible[0]);
        // The line strip is shifted by one: swatch 0 shows icon row 10, and swatches 1 to 10 show
        // rows 0 to 9. A selection kept from the special walls would therefore name a different
        // wall, which is why SelWall must return to 1.
        QCOMPARE(f.s.form.Picture13[0].Picture.pixel(10, 5), 0x000000); // the plain wall
        QCOMPARE(f.s.form.Picture13[1].Picture.pixel(0, 5), 0x000000);
        QCOMPARE(f.s.form.Picture13[10].Picture.pixel(9, 5), 0x000000);
        // The line then draws plain wall: press and release in the bottom-right quarter.
        f.click(5, 5, 15, 15);
        // up() passes (0, 0), which is outside the grid, so the edge has to come from the position
        // of the press: the bottom side of (5, 5), stored in (5, 6).
        QCOMPARE(f.d.MapData(5, 6).TopEdge, qint16(EdgeWall));

        Picture13_Click(f.s, 10);
        QCOMPARE(f.d.SelWall, 11);
        Picture13_Click(f.s, 3);
        QCOMPARE(f.d.SelWall, 4);
        QCOMPARE(visibleFrames(f.s.form), 1);
        QVERIFY(f.s.form.Shape1Visible[3]);
    }

    // Swatch i of page p shows ColTab entry 7 * (p - 1) + i + 1, so page 4 starts at entry 22.
    void colourPages()
    {
        EditFixture f;
        f.tool(ToolKeyDoor);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(f.s.form.Picture13[std::size_t(i)].Picture.pixel(10, 10),
                     f.d.ColTab[std::size_t(i + 1)]);
        f.page(3);
        Picture13_Click(f.s, 5);
        // Like SelImage, this is the position within the page (swatch 5 gives 6), not the overall
        // colour number, which would be 20.
        QCOMPARE(f.d.SelColor, 6);
        f.page(4);
        QCOMPARE(f.d.SelColor, 1);
        QVERIFY(f.s.form.Shape1Visible[0]);
        QCOMPARE(visibleFrames(f.s.form), 1);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(f.s.form.Picture13[std::size_t(i)].Picture.pixel(0, 0),
                     f.d.ColTab[std::size_t(22 + i)]);
        f.down(5, 5, 5, 0);
        // The first colour of page 4 is number 22, and a key door adds 100.
        QCOMPARE(f.d.MapData(5, 5).TopEdge, qint16(122));
    }

    void tilePages()
    {
        EditFixture f;
        f.tool(ToolImage);
        f.page(13);
        for (int i = 0; i <= 12; ++i) {
            const Surface &sw = f.s.form.Picture13[std::size_t(i)].Picture;
            // The first tile of page 13 is 13 * 12 + 1 = 157. The tile picture covers pixels 1 to
            // 19 of the swatch, leaving pixels 0 and 20 white.
            QCOMPARE(sw.pixel(1, 1), 157 + i);
            QCOMPARE(sw.pixel(19, 19), 157 + i);
            QCOMPARE(sw.pixel(0, 0), 0xFFFFFF);
            QCOMPARE(sw.pixel(20, 20), 0xFFFFFF);
        }
        // No swatch was clicked, so the page change alone must have made the first tile the active
        // one.
        f.down(5, 5, 5, 5);
        QCOMPARE(f.d.MapData(5, 5).Tile, qint16(157));
    }

    // Leaving a page-bar strip for another one shows the new strip's first page, whatever
    // the bar's last value.
    void pageBarAcrossTools()
    {
        EditFixture f;
        f.tool(ToolImage);
        f.page(10);
        f.tool(ToolFill);
        QCOMPARE(f.s.form.VScroll2.Value, 1);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(f.s.form.Picture13[std::size_t(i)].Picture.pixel(3, 3),
                     f.d.ColTab[std::size_t(i + 1)]);
        // Page 4 is valid for colours and for tiles, so limiting the bar to its new range would
        // not bring it back to 1; the tool change has to reset it.
        f.page(4);
        f.tool(ToolImage);
        QCOMPARE(f.s.form.VScroll2.Max, 13);
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f.s.form.Picture13[std::size_t(i)].Picture.pixel(5, 5), 1 + i);
    }

    // The hover fills the preview first, so the switch to the wall tool has both a visible box to
    // hide and text to clear.
    void noteThenWall()
    {
        EditFixture f;
        f.d.Notes(2, 2) = QStringLiteral("n");
        f.tool(ToolNote);
        f.move(2, 2, 5, 5);
        QCOMPARE(f.s.form.Text1.Text, QStringLiteral("n"));
        f.tool(ToolWall);
        QVERIFY(!f.s.form.Text1.Visible);
        QCOMPARE(f.s.form.Text1.Text, QString());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it for
// the test to link.
TAVRO_TEST(TestTools)
#include "test_tools.moc"
