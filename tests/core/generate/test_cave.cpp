#include "generate/cave.h"
#include "generate/dungeoncolordialogmodel.h"
#include "generate/generatecommands.h"

#include "genfixture.h"
#include "reference.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

namespace {

// Each room is a closed box: walls all round, every edge inside open.
void checkClosedBoxes(const MapDocument &d, const std::vector<DungeonRoom> &rooms)
{
    // A room covers the cells x0 to x0 + w, so it is w + 1 cells wide, and its right wall is kept
    // as the LeftEdge of the column after it. With x0 = 3 and w = 2 the cells are 3 to 5, the
    // walls sit at x = 3 and x = 6, and the edges at 4 and 5 must be open.
    for (const DungeonRoom &r : rooms) {
        for (int y = r.y0; y <= r.y0 + r.h; ++y)
            for (int x = r.x0; x <= r.x0 + r.w + 1; ++x) {
                const bool side = x == r.x0 || x == r.x0 + r.w + 1;
                QCOMPARE(d.MapData(x, y).LeftEdge, qint16(side ? EdgeWall : EdgeNone));
            }
        for (int x = r.x0; x <= r.x0 + r.w; ++x)
            for (int y = r.y0; y <= r.y0 + r.h + 1; ++y) {
                const bool side = y == r.y0 || y == r.y0 + r.h + 1;
                QCOMPARE(d.MapData(x, y).TopEdge, qint16(side ? EdgeWall : EdgeNone));
            }
    }
}

// No two rooms overlap, each within its size range and inside the map; AreaMap agrees.
void checkRooms(const MapDocument &d, const DungeonWork &work)
{
    // Integer division sets the limit in cells: a map 20 wide allows rooms of 3 to 6 cells, one
    // 124 wide up to 26. The stored w and h are one less than the cell count, hence the + 1 below.
    const int maxW = 2 + d.MapX / 5;
    const int maxH = 2 + d.MapY / 5;
    for (std::size_t i = 0; i < work.rooms.size(); ++i) {
        const DungeonRoom &r = work.rooms[i];
        QVERIFY(r.w + 1 >= 3 && r.w + 1 <= maxW);
        QVERIFY(r.h + 1 >= 3 && r.h + 1 <= maxH);
        QVERIFY(r.x0 >= 1 && r.y0 >= 1 && r.x0 + r.w <= d.MapX && r.y0 + r.h <= d.MapY);
        for (int y = r.y0; y <= r.y0 + r.h; ++y)
            for (int x = r.x0; x <= r.x0 + r.w; ++x)
                QCOMPARE(work.AreaMap(x, y), int(i + 1));
        // Comparing with earlier rooms alone covers each pair once. Rooms may touch: with one room
        // on columns 3 to 5, another starting at column 6 passes, and the two then share the wall
        // between them.
        for (std::size_t j = 0; j < i; ++j) {
            const DungeonRoom &o = work.rooms[j];
            const bool apart =
                o.x0 > r.x0 + r.w || r.x0 > o.x0 + o.w || o.y0 > r.y0 + r.h || r.y0 > o.y0 + o.h;
            QVERIFY(apart);
        }
    }
}

} // namespace

class TestCave : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void layout_data() { sizes_data(); }
    void layout()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        // n grows with the mean side: 20x20 gives 4, so the layout must hold 5 to 8 rooms; 30x25
        // gives 27 / 5 = 5, so 6 to 10.
        const int n = ((mapX + mapY) / 2) / 5;
        // Every corridor step repaints the view, so the large map gets fewer seeds.
        const int seeds = mapX * mapY > 5000 ? 8 : 30;
        for (int seed = 1; seed <= seeds; ++seed) {
            GenSession g(mapX, mapY, quint32(seed));
            MapDocument &d = g.doc();
            // The layout is called without the command, so the colours and the cleared map are set
            // up here. Three different numbers let the fill alone tell rock, room and corridor
            // apart. Clearing with EdgeNone matters too: a wall found later was then put there by
            // the layout.
            d.BackCol = 5;
            d.RoomCol = 10;
            d.PassCol = 9;
            d.ClearMap(EdgeNone, d.BackCol);
            DungeonWork work(d);
            CaveLayout(*g.s, work);

            QVERIFY(int(work.rooms.size()) <= 2 * n);
            QCOMPARE(work.RoomPtX.size(), work.rooms.size());
            // Placement gives up only on a crowded map; on these sizes every room fits.
            QVERIFY(int(work.rooms.size()) >= n + 1);
            checkRooms(d, work);
            checkClosedBoxes(d, work.rooms);
            for (std::size_t i = 0; i < work.rooms.size(); ++i) {
                const DungeonRoom &r = work.rooms[i];
                // The corridor point must not lie in the room's first column or row: for x0 = 3
                // and w = 2 its x is 4 or 5.
                const int px = work.RoomPtX[i], py = work.RoomPtY[i];
                QVERIFY(px > r.x0 && px <= r.x0 + r.w && py > r.y0 && py <= r.y0 + r.h);
            }

            int corridorCells = 0;
            // The loops take in column mapX + 1 and row mapY + 1, because these hold the right and
            // bottom walls of the map's last cells.
            for (int y = 1; y <= mapY + 1; ++y)
                for (int x = 1; x <= mapX + 1; ++x) {
                    const int a = work.AreaMap(x, y);
                    const MapCell &c = d.MapData(x, y);
                    if (a == AreaRock) {
                        QCOMPARE(c.FillCol, qint16(d.BackCol));
                        continue;
                    }
                    if (a != AreaCorridor) {
                        QCOMPARE(c.FillCol, qint16(d.RoomCol)); // corridors leave rooms alone
                        continue;
                    }
                    ++corridorCells;
                    QCOMPARE(c.FillCol, qint16(d.PassCol));
                    // Sides facing rock are walls, sides to other corridor cells are open.
                    const struct
                    {
                        // The right and lower neighbours own the edge they share with this cell,
                        // so it is read from them; the left and upper edges are the cell's own.
                        int nx, ny;
                        qint16 edge;
                    } sides[] = {
                        {x, y + 1, d.MapData(x, y + 1).TopEdge},
                        {x - 1, y, c.LeftEdge},
                        {x + 1, y, d.MapData(x + 1, y).LeftEdge},
                        {x, y - 1, c.TopEdge},
                    };
                    for (const auto &sd : sides) {
                        const int na = work.AreaMap(sd.nx, sd.ny);
                        if (na == AreaRock)
                            QCOMPARE(sd.edge, qint16(EdgeWall));
                        else if (na == AreaCorridor)
                            QCOMPARE(sd.edge, qint16(EdgeNone));
                        else
                            QCOMPARE(sd.edge, qint16(EdgeWall)); // a room's own wall
                    }
                }
            if (work.rooms.size() > 1)
                QVERIFY(corridorCells > 0);
            // One repaint per corridor step; every step moves one cell toward the next point.
            qint64 steps = 0;
            // Corridors follow the points in list order, and a leg is as long as its two distances
            // added up: from (4, 5) to (9, 3) takes 5 + 2 = 7 steps and so 7 repaints.
            for (std::size_t i = 1; i < work.RoomPtX.size(); ++i)
                steps += std::abs(work.RoomPtX[i] - work.RoomPtX[i - 1])
                    + std::abs(work.RoomPtY[i] - work.RoomPtY[i - 1]);
            QCOMPARE(g.s->drawCount, steps);
            QVERIFY(steps >= corridorCells);

            // Rock has no walls of its own: an edge between two rock cells stays open, and the
            // border carries a wall only next to a room or corridor.
            for (int y = 1; y <= mapY + 1; ++y)
                for (int x = 1; x <= mapX + 1; ++x) {
                    // Column 0 and row 0 serve as the outer neighbours at x = 1 and y = 1, which
                    // brings the left and top border under this rule.
                    if (work.AreaMap(x, y) == AreaRock && work.AreaMap(x - 1, y) == AreaRock)
                        QCOMPARE(d.MapData(x, y).LeftEdge, qint16(EdgeNone));
                    if (work.AreaMap(x, y) == AreaRock && work.AreaMap(x, y - 1) == AreaRock)
                        QCOMPARE(d.MapData(x, y).TopEdge, qint16(EdgeNone));
                }
        }
    }

    // The command's map, the colours the dialog committed, its draws and its repaints are those
    // of the rooms, corridors and corridor walls taken step by step.
    void matchesModel_data() { referenceCases(); }
    void matchesModel()
    {
        ModelRun run; // the row's size and seed
        // The form handler has to be registered before the command opens the form. The model sees
        // no dialog, so the same three numbers are set on it by hand before the reference builds
        // its map.
        run.g.dialogs.onForm<DungeonColorDialogModel>([](DungeonColorDialogModel &f) {
            f.moveBar(1, 21);
            f.moveBar(2, 13);
            f.moveBar(3, 16);
            f.Command1_Click();
        });
        cave_mnu_Click(*run.g.s);
        run.model.BackCol = 21;
        run.model.RoomCol = 13;
        run.model.PassCol = 16;
        const qint64 repaints = reference::cave(run.model, run.random);
        run.verify(repaints);
    }

    // A room that finds no place is given up: the placement ends and the corridors chain the
    // rooms that were placed.
    void placementIsBounded()
    {
        GenSession g(20, 20, 3);
        MapDocument &d = g.doc();
        d.RoomCol = 10;
        d.PassCol = 9;
        d.ClearMap(EdgeNone, 2);
        const auto before = snapshot(d);
        DungeonWork full(d);
        // With 50 everywhere AreaMap has no rock left, so each try is refused. The draw count
        // shows that a failed try takes four draws and that the search ends after RoomPlaceTries
        // of them.
        full.AreaMap.fill(50);
        QVERIFY(!RoomPlace(d, g.s->random, full, 1, d.RoomCol));
        QCOMPARE(g.s->random.draws(), 4 * RoomPlaceTries);
        DungeonRooms(d, g.s->random, full, 8, d.RoomCol, true);
        QVERIFY(full.rooms.empty() && full.RoomPtX.empty());
        CaveCorridors(*g.s, full);
        CaveCorridorWalls(d, full);
        QVERIFY(snapshot(d) == before);

        // Room for a few rooms only, in the top-left corner.
        for (int seed = 1; seed <= 20; ++seed) {
            GenSession h(20, 20, quint32(seed));
            MapDocument &e = h.doc();
            e.RoomCol = 10;
            e.PassCol = 9;
            e.ClearMap(EdgeNone, 2);
            DungeonWork work(e);
            work.AreaMap.fill(50);
            // Rooms need 3 to 6 cells a side on this map and only columns and rows up to 9 are
            // free, so a few fit before the tries run out and the list stays below the eight asked
            // for.
            for (int y = 0; y <= 9; ++y)
                for (int x = 0; x <= 9; ++x)
                    work.AreaMap(x, y) = AreaRock;
            DungeonRooms(e, h.s->random, work, 8, e.RoomCol, true);
            QVERIFY(!work.rooms.empty() && work.rooms.size() < 8);
            QCOMPARE(work.RoomPtX.size(), work.rooms.size());
            CaveCorridors(*h.s, work);
            for (std::size_t i = 0; i < work.rooms.size(); ++i)
                QVERIFY(work.rooms[i].x0 + work.rooms[i].w <= 9
                        && work.rooms[i].y0 + work.rooms[i].h <= 9);
        }
    }

    void colourDialog()
    {
        GenSession g(20, 20);
        MapDocument &d = g.doc();
        d.BackCol = 4;
        d.RoomCol = 3;
        d.PassCol = 3;
        DungeonColorDialogModel first(d);
        first.Form6_Load();
        QVERIFY(!first.DngColCancel);
        QCOMPARE(first.HScroll1.Value, 4);
        QCOMPARE(first.HScroll2.Value, 10);
        QCOMPARE(first.HScroll3.Value, 9);
        QCOMPARE(d.RoomCol, 10); // the opening writes the committed numbers too
        QCOMPARE(d.PassCol, 9);
        QCOMPARE(first.Shape1, d.ColTab[4]);
        QCOMPARE(first.Shape2, d.ColTab[10]);
        QCOMPARE(first.Shape3, d.ColTab[9]);
        QCOMPARE(first.HScroll1.Min, 1);
        QCOMPARE(first.HScroll1.Max, 28);

        // Every bar reaches both ends, the samples follow at once.
        first.moveBar(1, 1);
        QCOMPARE(first.Shape1, 0x000000);
        first.moveBar(1, 40);
        QCOMPARE(first.HScroll1.Value, 28);
        QCOMPARE(first.Shape1, d.ColTab[28]);
        first.moveBar(2, 28);
        first.moveBar(3, 1);
        QCOMPARE(first.BackColTmp, 28);
        QCOMPARE(first.RoomColTmp, 28);
        QCOMPARE(first.PassColTmp, 1);
        QCOMPARE(first.Shape3, d.ColTab[1]);
        QCOMPARE(d.BackCol, 4); // nothing committed yet
        first.moveBar(1, 20);
        first.moveBar(2, 12);
        first.moveBar(3, 15);
        first.Command1_Click();
        QVERIFY(first.closed() && first.accepted());
        QCOMPARE(d.BackCol, 20);
        QCOMPARE(d.RoomCol, 12);
        QCOMPARE(d.PassCol, 15);

        // The second opening: the background chosen before, room and passage back to 10 and 9.
        DungeonColorDialogModel second(d);
        second.Form6_Load();
        QCOMPARE(second.HScroll1.Value, 20);
        QCOMPARE(second.HScroll2.Value, 10);
        QCOMPARE(second.HScroll3.Value, 9);
        second.moveBar(1, 7);
        second.moveBar(2, 7);
        second.Command2_Click();
        QVERIFY(second.DngColCancel);
        QCOMPARE(d.BackCol, 20);
        QCOMPARE(d.RoomCol, 10);
        QCOMPARE(d.PassCol, 9);
        // Opened again after a cancel, the dialog starts without it.
        second.Form6_Load();
        QVERIFY(!second.DngColCancel);

        // OK without moving commits the current background, 10 and 9.
        d.RoomCol = d.PassCol = 2;
        DungeonColorDialogModel third(d);
        third.Form6_Load();
        QVERIFY(!third.DngColCancel);
        third.Command1_Click();
        QCOMPARE(d.BackCol, 20);
        QCOMPARE(d.RoomCol, 10);
        QCOMPARE(d.PassCol, 9);
    }

    void cancelLeavesTheMap()
    {
        GenSession g(20, 20, 2);
        MapDocument &d = g.doc();
        d.MapData(4, 4).FillCol = 6;
        const auto before = snapshot(d);
        // Seeding here sets the draw count to zero, so the zero expected at the end means the
        // cancelled command drew nothing.
        g.s->random.seedFromTime();
        g.dialogs.answers.push_back(MsgAnswer::Yes);
        g.dialogs.onForm<DungeonColorDialogModel>([](DungeonColorDialogModel &f) {
            f.moveBar(1, 17);
            f.Command2_Click();
        });
        cave_mnu_Click(*g.s);
        QCOMPARE(g.dialogs.unexpected, 0);
        QCOMPARE(g.dialogs.messages.size(), std::size_t(1));
        QVERIFY(snapshot(d) == before);
        QCOMPARE(d.BackCol, 2);
        QCOMPARE(d.RoomCol, 10);
        QCOMPARE(d.PassCol, 9);
        QCOMPARE(g.s->random.draws(), 0);
        QCOMPARE(g.s->drawCount, 0);
    }

    void okGeneratesWithTheChosenColours()
    {
        GenSession g(30, 25, 6);
        MapDocument &d = g.doc();
        g.dialogs.answers.push_back(MsgAnswer::Yes);
        g.dialogs.onForm<DungeonColorDialogModel>([](DungeonColorDialogModel &f) {
            f.moveBar(1, 21);
            f.moveBar(2, 13);
            f.moveBar(3, 16);
            f.Command1_Click();
        });
        const qint32 canvasBack = g.s->form.Picture1.backColor();
        cave_mnu_Click(*g.s);
        QCOMPARE(g.dialogs.unexpected, 0);
        QCOMPARE(d.BackCol, 21);
        int rock = 0, room = 0, pass = 0;
        // The border column 31 and row 26 are included and must carry one of the three colours as
        // well.
        for (int y = 1; y <= 26; ++y)
            for (int x = 1; x <= 31; ++x) {
                const qint16 f = d.MapData(x, y).FillCol;
                QVERIFY(f == 21 || f == 13 || f == 16);
                rock += f == 21;
                room += f == 13;
                pass += f == 16;
                QVERIFY(d.MapData(x, y).Tile == 0 && !d.MapData(x, y).Dark);
            }
        QVERIFY(rock > 0 && room > 0 && pass > 0);
        // The main window's canvas keeps its background colour.
        QCOMPARE(g.s->form.Picture1.backColor(), canvasBack);
        QVERIFY(g.s->drawCount > 1);
    }
};

TAVRO_TEST(TestCave)
#include "test_cave.moc"
