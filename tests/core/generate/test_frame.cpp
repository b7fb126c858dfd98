/*
 * Runs the five generator commands through the frame they share: the checks that stop a run early,
 * the confirmation, the seeding, the clearing, the repaint and the closing message. One table of
 * rows feeds the shared tests, and its "which" number tells scriptRun what extra input a command
 * asks for. Each such test puts marker values into a fresh session, records the document, calls
 * the command, then compares the document, the dialogs asked and the repaint count. The last tests
 * call RndInt and RoomOutline directly with small inputs whose results can be worked out by hand.
 */
#include "generate/dungeoncolordialogmodel.h"
#include "generate/generatecommands.h"
#include "generate/generatorframe.h"

#include "genfixture.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

using Command = void (*)(Session &);

// Compared character by character in noLeavesEverything, so the carriage return between the two
// sentences is part of what is expected.
const QString ConfirmText =
    u"ランダム作成を行なうと、現在の作業内容はクリアされます。\rよろしいですか？"_s;

// Queues the answers every command needs to run to its end after a Yes.
void scriptRun(GenDialogs &d, int which)
{
    // The confirmation comes first in all five commands, so its Yes must be queued ahead of any
    // other answer.
    d.answers.push_back(MsgAnswer::Yes);
    // The cave command opens the colour dialog after the Yes; pressing Command1 without moving a
    // bar accepts it, and without that the run would not go on to the map.
    if (which == 2)
        d.onForm<DungeonColorDialogModel>([](DungeonColorDialogModel &f) { f.Command1_Click(); });
    // The room command puts a second question, the one on the room count, and takes this No as its
    // answer; here No picks a variant and does not stop the run.
    if (which == 3)
        d.answers.push_back(MsgAnswer::No);
}

} // namespace

// Makes the function pointer usable as a QtTest column and in QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestGeneratorFrame : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each data row as well as after each plain test, so the dialog check
    // applies to one session's run at a time.
    void cleanup() { tavro::test::checkDialogs(); }

    void commands_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("which");
        QTest::newRow("line") << Command(&line_mnu_Click) << 0;
        QTest::newRow("block") << Command(&blockmaze_mnu_Click) << 1;
        QTest::newRow("cave") << Command(&cave_mnu_Click) << 2;
        QTest::newRow("room") << Command(&room_mnu_Click) << 3;
        QTest::newRow("maze+dungeon") << Command(&maze_dng_mnu_Click) << 4;
    }

    void nothingWithoutAMap_data() { commands_data(); }
    void nothingWithoutAMap()
    {
        QFETCH(Command, command);
        GenSession g(20, 20);
        g.doc().MapExists = false;
        // A marker that a clearing would wipe, so the snapshot comparison can notice one.
        g.doc().MapData(3, 3).TopEdge = EdgeDoor;
        const auto before = snapshot(g.doc());
        command(*g.s);
        QVERIFY(g.dialogs.messages.empty());
        QVERIFY(g.dialogs.shownForms.empty());
        QVERIFY(snapshot(g.doc()) == before);
        QCOMPARE(g.s->drawCount, 0);
    }

    // A size below 20 can come only from a map file; every command then says so and leaves the
    // map alone instead of running its walk on a grid too small for it.
    void tooSmallFromAFile_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        // Each pair has at least one side below 20. 124 by 2 shows that one long side does not
        // help, and 19 by 50 lies just one under the limit.
        const std::pair<int, int> sizes[] = {{0, 0}, {1, 1}, {2, 3}, {124, 2}, {19, 50}};
        const std::pair<Command, const char *> commands[] = {{&line_mnu_Click, "line"},
                                                             {&blockmaze_mnu_Click, "block"},
                                                             {&cave_mnu_Click, "cave"},
                                                             {&room_mnu_Click, "room"},
                                                             {&maze_dng_mnu_Click, "maze+dungeon"}};
        for (const auto &[command, name] : commands)
            for (const auto &[x, y] : sizes)
                QTest::addRow("%s %dx%d", name, x, y) << command << x << y;
    }
    void tooSmallFromAFile()
    {
        QFETCH(Command, command);
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        GenSession g(mapX, mapY);
        // Clearing covers cells 1 to size + 1, so (1, 1) is a cell it would reach even on the 0 by
        // 0 map.
        g.doc().MapData(1, 1).TopEdge = EdgeDoor;
        const auto before = snapshot(g.doc());
        command(*g.s);
        QCOMPARE(g.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(g.dialogs.messages[0].buttons, MsgButtons::Ok);
        QCOMPARE(g.dialogs.messages[0].title, u"ランダム作成"_s);
        QCOMPARE(g.dialogs.unexpected, 0);
        // For the cave command this also shows that the size is checked before the colour dialog
        // opens.
        QVERIFY(g.dialogs.shownForms.empty());
        QVERIFY(snapshot(g.doc()) == before);
        QCOMPARE(g.s->drawCount, 0);
    }

    void noLeavesEverything_data() { commands_data(); }
    void noLeavesEverything()
    {
        QFETCH(Command, command);
        GenSession g(20, 20);
        g.doc().MapData(3, 3).TopEdge = EdgeDoor;
        g.doc().MapData(4, 4).FillCol = 7;
        const auto before = snapshot(g.doc());
        // Kept apart from the snapshot because the cave command's dialog can commit a new
        // background colour; after a No it must not even open.
        const int back = g.doc().BackCol;
        g.s->random.fixSeed(99);
        g.s->random.seedFromTime(); // resets the draw count
        g.dialogs.answers.push_back(MsgAnswer::No);
        command(*g.s);
        QCOMPARE(g.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = g.dialogs.messages[0];
        QCOMPARE(m.prompt, ConfirmText);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.title, u"ランダム作成：確認"_s);
        QVERIFY(g.dialogs.shownForms.empty());
        QVERIFY(snapshot(g.doc()) == before);
        QCOMPARE(g.s->random.draws(), 0);
        QCOMPARE(g.s->drawCount, 0);
        QCOMPARE(g.doc().BackCol, back);
    }

    // A run touches only the map: view, notes, file state, tool, swatches, clipboard and colour
    // settings stay; it repaints and then reports completion.
    void runLeavesTheRestAlone_data() { commands_data(); }
    void runLeavesTheRestAlone()
    {
        QFETCH(Command, command);
        QFETCH(int, which);
        GenSession g(40, 30);
        MapDocument &d = g.doc();
        d.ViewX = 7;
        d.ViewY = 5;
        d.Notes(2, 3) = u"メモ"_s;
        d.Notes(40, 30) = u"end"_s;
        d.MapFileName = u"/tmp/a.map"_s;
        d.Saved = true;
        d.Loaded = true;
        d.ToolMode = ToolFill;
        d.SelColor = 5;
        d.ClipSpanX = 3;
        d.ClipCells(1, 1).Tile = 12;
        d.MapData(5, 5).Tile = 30;
        d.MapData(6, 6).CellText = u"字"_s;
        d.MapData(7, 7).Dark = true;
        d.MapData(24, 0).Tile = 9; // outside the cells in use
        g.s->form.HScroll1.Value = 7;
        g.s->form.VScroll1.Value = 5;
        // A copy of the whole document, taken after the markers are set and before the command, so
        // that later checks compare against the markers and not the defaults.
        const MapDocument before = d;
        scriptRun(g.dialogs, which);
        g.s->random.fixSeed(5);
        command(*g.s);

        QCOMPARE(g.dialogs.unexpected, 0);
        // An answer left over would mean that a question scriptRun prepared for was not asked.
        QVERIFY(g.dialogs.answers.empty());
        const AskedMessage &done = g.dialogs.messages.back();
        QCOMPARE(done.prompt, u"完成しました"_s);
        QCOMPARE(done.buttons, MsgButtons::Ok);
        QCOMPARE(done.icon, MsgIcon::Information);
        QCOMPARE(done.title, u"ランダム作成：完成"_s);
        QVERIFY(g.dialogs.drawsAtBox.back() >= 1); // repainted before the box
        // Equal counts mean that nothing was repainted after the completion box came up.
        QCOMPARE(g.dialogs.drawsAtBox.back(), g.s->drawCount);

        QCOMPARE(d.MapX, 40);
        QCOMPARE(d.MapY, 30);
        QCOMPARE(d.ViewX, 7);
        QCOMPARE(d.ViewY, 5);
        QCOMPARE(g.s->form.HScroll1.Value, 7);
        QCOMPARE(g.s->form.VScroll1.Value, 5);
        for (int y = 0; y < 106; ++y)
            for (int x = 0; x < 106; ++x)
                QCOMPARE(d.Notes(x, y), before.Notes(x, y));
        QCOMPARE(d.MapFileName, before.MapFileName);
        QVERIFY(d.Saved && d.Loaded);
        QCOMPARE(d.ToolMode, ToolFill);
        QCOMPARE(d.SelColor, 5);
        QCOMPARE(d.ClipSpanX, 3);
        QVERIFY(d.ClipCells(1, 1) == before.ClipCells(1, 1));
        QCOMPARE(d.LineCol, before.LineCol);
        QCOMPARE(d.GridCol, before.GridCol);
        QCOMPARE(d.FontCol, before.FontCol);
        // Accepting the cave command's colour dialog writes BackCol, so that command is left out
        // here.
        if (which != 2)
            QCOMPARE(d.BackCol, before.BackCol);
        QVERIFY(d.MapData(24, 0) == before.MapData(24, 0));
        // The clearing includes one column and row past the map, because the right and bottom
        // walls are stored as left and top edges there. At 40 by 30 it covers x 1 to 41 and y 1 to
        // 31; cells outside that must be unchanged.
        for (int y = 0; y < 126; ++y)
            for (int x = 0; x < 126; ++x)
                if (x < 1 || y < 1 || x > d.MapX + 1 || y > d.MapY + 1)
                    QVERIFY(d.MapData(x, y) == before.MapData(x, y));
        // The cleared cells lose their tiles, texts and darkness.
        QCOMPARE(d.MapData(5, 5).Tile, qint16(0));
        QVERIFY(d.MapData(6, 6).CellText.isEmpty());
        QVERIFY(!d.MapData(7, 7).Dark);
        // A note stays on its cell although the cell is cleared.
        QCOMPARE(d.Notes(2, 3), u"メモ"_s);
    }

    void seededOncePerRun()
    {
        // Two runs with the same fixed seed give the same map: each run seeds afresh.
        GenSession a(30, 30), b(30, 30);
        a.s->random.fixSeed(77);
        b.s->random.fixSeed(77);
        // Puts b one draw ahead of a, so the maps would differ if the command carried on the
        // sequence instead of seeding again.
        b.s->random.next(); // draws before the run do not matter
        a.dialogs.answers.push_back(MsgAnswer::Yes);
        b.dialogs.answers.push_back(MsgAnswer::Yes);
        line_mnu_Click(*a.s);
        line_mnu_Click(*b.s);
        QVERIFY(snapshot(a.doc()) == snapshot(b.doc()));
    }

    void rndInt()
    {
        RandomSource r;
        r.fixSeed(3);
        r.seedFromTime();
        bool seen[5] = {};
        for (int i = 0; i < 2000; ++i) {
            QCOMPARE(r.RndInt(0), 1);
            QCOMPARE(r.RndInt(1), 1);
            const int v = r.RndInt(4);
            // Must come before the next line, which uses v as an index into five entries; entry 0
            // stays unused because results start at 1.
            QVERIFY(v >= 1 && v <= 4);
            seen[v] = true;
        }
        QVERIFY(seen[1] && seen[2] && seen[3] && seen[4]);
        // RndInt(0) and RndInt(1) use up a draw although their result is fixed: 3 calls in each of
        // 2000 rounds make 6000.
        QCOMPARE(r.draws(), 6000);
    }

    void roomOutlineExample()
    {
        MapDocument d;
        d.MapX = d.MapY = 20;
        d.MapData(4, 5).FillCol = 6;
        d.MapData(4, 5).LeftEdge = EdgeWall; // inside: opened
        // Width and height are one less than the cells covered: from (3, 4) with 2 and 1 the room
        // takes columns 3 to 5 and rows 4 to 5. Its right wall is the left edge of column 6 and
        // its bottom wall the top edge of row 6.
        RoomOutline(d, 3, 4, 2, 1);
        for (int x = 3; x <= 5; ++x) {
            QCOMPARE(d.MapData(x, 4).TopEdge, qint16(EdgeWall));
            QCOMPARE(d.MapData(x, 6).TopEdge, qint16(EdgeWall));
            QCOMPARE(d.MapData(x, 5).TopEdge, qint16(EdgeNone));
        }
        for (int y = 4; y <= 5; ++y) {
            QCOMPARE(d.MapData(3, y).LeftEdge, qint16(EdgeWall));
            QCOMPARE(d.MapData(6, y).LeftEdge, qint16(EdgeWall));
            QCOMPARE(d.MapData(4, y).LeftEdge, qint16(EdgeNone));
            QCOMPARE(d.MapData(5, y).LeftEdge, qint16(EdgeNone));
        }
        QCOMPARE(d.MapData(4, 5).FillCol, qint16(6));
        // Nothing beyond the room's walls.
        QCOMPARE(d.MapData(6, 4).TopEdge, qint16(EdgeNone));
        // Row 6 holds only the top edges that form the bottom wall, so the side walls must end at
        // row 5.
        QCOMPARE(d.MapData(3, 6).LeftEdge, qint16(EdgeNone));
        QCOMPARE(d.MapData(2, 4).TopEdge, qint16(EdgeNone));
    }

    void roomOutlineOverEarlierRoom()
    {
        // A later room opens the earlier room's walls inside it and lays its own over them.
        MapDocument d;
        d.MapX = d.MapY = 20;
        // Covers cells 2 to 7 both ways, with its far walls on the edges of column and row 8. The
        // second room covers 5 to 10, so the two share cells 5 to 7 and the order of the calls
        // decides whose walls remain.
        RoomOutline(d, 2, 2, 5, 5);
        RoomOutline(d, 5, 5, 5, 5);
        QCOMPARE(d.MapData(8, 6).LeftEdge, qint16(EdgeNone)); // the first room's right side
        QCOMPARE(d.MapData(6, 8).TopEdge, qint16(EdgeNone)); // and its bottom, inside the second
        QCOMPARE(d.MapData(5, 3).LeftEdge, qint16(EdgeNone)); // inside the first only: untouched
        QCOMPARE(d.MapData(5, 5).LeftEdge, qint16(EdgeWall));
        QCOMPARE(d.MapData(6, 5).TopEdge, qint16(EdgeWall)); // crosses the first room
    }
};

TAVRO_TEST(TestGeneratorFrame)
#include "test_frame.moc"
