#include "document/numbers.h"
#include "generate/cave.h"
#include "generate/generatecommands.h"
#include "generate/linemaze.h"
#include "generate/roomdungeon.h"

#include "genfixture.h"
#include "reference.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestRoomDungeons : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void roomCounts_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("base");
        QTest::newRow("20 many") << 20 << 20 << MsgAnswer::Yes << 6 << 5;
        QTest::newRow("20 normal") << 20 << 20 << MsgAnswer::No << 5 << 5;
        QTest::newRow("20 few") << 20 << 20 << MsgAnswer::Cancel << 4 << 5;
        QTest::newRow("100 many") << 100 << 100 << MsgAnswer::Yes << 33 << 25;
        QTest::newRow("100 normal") << 100 << 100 << MsgAnswer::No << 25 << 25;
        QTest::newRow("100 few") << 100 << 100 << MsgAnswer::Cancel << 20 << 25;
        QTest::newRow("100x20 normal") << 100 << 20 << MsgAnswer::No << 15 << 15;
        QTest::newRow("21 few") << 21 << 21 << MsgAnswer::Cancel << 4 << 5;
    }

    // The question comes after the clearing; k x a rooms follow (four draws each, plus a redraw
    // now and then for a room as wide or high as the map), every edge none or wall, no fill, and
    // nothing beyond the border column and row.
    void roomCounts()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        QFETCH(MsgAnswer, answer);
        QFETCH(int, k);
        QFETCH(int, base);
        for (int seed = 1; seed <= 25; ++seed) {
            GenSession g(mapX, mapY, quint32(seed));
            MapDocument &d = g.doc();
            d.MapData(2, 2).TopEdge = EdgeDoor;
            d.MapData(3, 3).FillCol = 4;
            g.dialogs.answers = {MsgAnswer::Yes, answer};
            room_mnu_Click(*g.s);
            QCOMPARE(g.dialogs.messages.size(), std::size_t(3));
            const AskedMessage &q = g.dialogs.messages[1];
            QCOMPARE(q.prompt,
                     u"部屋数を設定してください。\r『　 　はい 　　』　…　多い\r"
                     u"『　　いいえ　　』　…　普通\r『　キャンセル　』　…　少ない"_s);
            QCOMPARE(q.buttons, MsgButtons::YesNoCancel);
            QCOMPARE(q.icon, MsgIcon::None);
            QCOMPARE(q.title, u"ランダム作成：確認"_s);

            // Replay the draws to learn a: one draw for it, then four per room and the redraws.
            RandomSource replay;
            replay.fixSeed(quint32(seed));
            replay.seedFromTime();
            const int a = RoomBase(d, replay);
            QVERIFY(a >= base + 1 && a <= 2 * base);
            const qint64 draws = g.s->random.draws();
            QVERIFY(draws >= 1 + 4 * qint64(k) * a);
            QVERIFY(draws <= 1 + 4 * qint64(k) * a + 8); // redraws only for the first two rooms

            QVERIFY(cellsPlain(d));
            for (int y = 1; y <= mapY + 1; ++y)
                for (int x = 1; x <= mapX + 1; ++x) {
                    QVERIFY(d.MapData(x, y).TopEdge == EdgeNone
                            || d.MapData(x, y).TopEdge == EdgeWall);
                    QVERIFY(d.MapData(x, y).LeftEdge == EdgeNone
                            || d.MapData(x, y).LeftEdge == EdgeWall);
                }
            for (int y = 0; y < 126; ++y) {
                QCOMPARE(d.MapData(mapX + 2, y).LeftEdge, qint16(0));
                QCOMPARE(d.MapData(mapX + 2, y).TopEdge, qint16(0));
            }
            for (int x = 0; x < 126; ++x) {
                QCOMPARE(d.MapData(x, mapY + 2).TopEdge, qint16(0));
                QCOMPARE(d.MapData(x, mapY + 2).LeftEdge, qint16(0));
            }
            // The border column's top edges and the border row's left edges are never set.
            for (int y = 1; y <= mapY + 1; ++y)
                QCOMPARE(d.MapData(mapX + 1, y).TopEdge, qint16(0));
        }
    }

    // The command's map and draws are those of the rooms taken step by step, for every answer;
    // every run goes past the 18th room, where the size divisor reaches 5.
    void matchesModel_data() { referenceCases(); }
    void matchesModel()
    {
        for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
            ModelRun run; // the row's size and seed
            run.g.dialogs.answers.push_back(answer);
            room_mnu_Click(*run.g.s);
            reference::roomDungeon(run.model, run.random, answer);
            run.verify();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A width draw equal to the map's width would put the room's right side beyond the border
    // column: it is drawn again, so the room ends at column MapX at the latest.
    void fullWidthDrawIsRedrawn()
    {
        int found = 0;
        for (quint32 seed = 1; seed <= 2000 && found < 5; ++seed) {
            RandomSource probe;
            probe.fixSeed(seed);
            probe.seedFromTime();
            MapDocument pd;
            pd.MapX = pd.MapY = 20;
            RoomBase(pd, probe);
            if (probe.RndInt(20) != 20)
                continue;
            ++found;
            GenSession g(20, 20, seed);
            MapDocument &d = g.doc();
            const int a = RoomBase(d, g.s->random);
            RoomDungeonRooms(d, g.s->random, 1);
            QVERIFY(g.s->random.draws() >= 1 + 5); // the extra draw of w
            Q_UNUSED(a);
            for (int y = 0; y < 126; ++y)
                QCOMPARE(d.MapData(22, y).LeftEdge, qint16(0));
            // The single room's right side is a wall somewhere in 2..21 over its rows.
            int rightWalls = 0;
            for (int y = 1; y <= 20; ++y)
                for (int x = 2; x <= 21; ++x)
                    rightWalls += d.MapData(x, y).LeftEdge == EdgeWall;
            QVERIFY(rightWalls > 0);
        }
        QVERIFY(found > 0);
    }

    // From the 18th room on a room spans at most MapX \ 5 + 1 columns and MapY \ 5 + 1 rows:
    // whatever the n-th room changes lies within its outline.
    void laterRoomsStaySmall()
    {
        const int mapX = 100, mapY = 60;
        for (quint32 seed = 1; seed <= 4; ++seed)
            for (int n = 18; n <= 40; ++n) {
                MapDocument before, after;
                before.MapX = after.MapX = mapX;
                before.MapY = after.MapY = mapY;
                RandomSource r1 = seededSource(seed), r2 = seededSource(seed);
                RoomDungeonRooms(before, r1, n - 1);
                RoomDungeonRooms(after, r2, n);
                int left = 126, right = -1, top = 126, bottom = -1;
                for (int y = 0; y < 126; ++y)
                    for (int x = 0; x < 126; ++x)
                        if (!(before.MapData(x, y) == after.MapData(x, y))) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                if (right < left)
                    continue; // the room lay exactly on what was there
                QVERIFY2(right - left + 1 <= mapX / 5 + 2, qPrintable(QString::number(n)));
                QVERIFY2(bottom - top + 1 <= mapY / 5 + 2, qPrintable(QString::number(n)));
            }
    }

    void sizeDivisorTable()
    {
        // The size limit per room follows SizeDiv's rounded value: 1, 1, 2 x5, 3 x5, 4 x5, then 5.
        double SizeDiv = 1;
        const int expected[] = {1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5};
        for (int i = 0; i < 22; ++i) {
            if (SizeDiv < 5)
                SizeDiv += 0.2;
            QCOMPARE(IntDiv(100, SizeDiv), qint64(100 / expected[i]));
        }
        QVERIFY(SizeDiv > 5);
    }

    // The maze plus dungeon: the line maze, then closed halls without fill.
    void mazePlusDungeon_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        for (const QPoint &p : testSizes())
            QTest::addRow("%dx%d", p.x(), p.y()) << p.x() << p.y();
    }
    void mazePlusDungeon()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        const int n = ((mapX + mapY) / 2) / 5;
        for (int seed = 1; seed <= 30; ++seed) {
            GenSession g(mapX, mapY, quint32(seed));
            MapDocument &d = g.doc();
            d.ClearMap(EdgeWall, 0);
            DungeonWork work(d);
            MazeDungeonLayout(d, g.s->random, work);

            // The same seed's maze alone, to compare the cells outside the rooms.
            GenSession m(mapX, mapY, quint32(seed));
            m.doc().ClearMap(EdgeWall, 0);
            LineMazeWalk(m.doc(), m.s->random);

            QVERIFY(int(work.rooms.size()) >= n + 1 && int(work.rooms.size()) <= 2 * n);
            QVERIFY(cellsPlain(d));
            QVERIFY(rightAndBottomClosed(d));
            for (const DungeonRoom &r : work.rooms) {
                QVERIFY(r.w + 1 >= 3 && r.w + 1 <= 2 + mapX / 5);
                QVERIFY(r.h + 1 >= 3 && r.h + 1 <= 2 + mapY / 5);
                for (int y = r.y0; y <= r.y0 + r.h; ++y)
                    for (int x = r.x0; x <= r.x0 + r.w + 1; ++x)
                        QCOMPARE(d.MapData(x, y).LeftEdge,
                                 qint16(x == r.x0 || x == r.x0 + r.w + 1 ? EdgeWall : EdgeNone));
                for (int x = r.x0; x <= r.x0 + r.w; ++x)
                    for (int y = r.y0; y <= r.y0 + r.h + 1; ++y)
                        QCOMPARE(d.MapData(x, y).TopEdge,
                                 qint16(y == r.y0 || y == r.y0 + r.h + 1 ? EdgeWall : EdgeNone));
            }
            // Outside the rooms every edge is the maze's, apart from the rooms' sides.
            for (int y = 1; y <= mapY + 1; ++y)
                for (int x = 1; x <= mapX + 1; ++x) {
                    const bool here = work.AreaMap(x, y) != AreaRock;
                    const bool left = work.AreaMap(x - 1, y) != AreaRock;
                    const bool up = work.AreaMap(x, y - 1) != AreaRock;
                    if (!here && !left)
                        QCOMPARE(d.MapData(x, y).LeftEdge, m.doc().MapData(x, y).LeftEdge);
                    if (!here && !up)
                        QCOMPARE(d.MapData(x, y).TopEdge, m.doc().MapData(x, y).TopEdge);
                }
        }
    }

    // The command's map and draws are those of the maze and the rooms taken step by step.
    void mazePlusDungeonMatchesModel_data() { referenceCases(); }
    void mazePlusDungeonMatchesModel()
    {
        ModelRun run; // the row's size and seed
        maze_dng_mnu_Click(*run.g.s);
        reference::mazeDungeon(run.model, run.random);
        run.verify();
    }

    void mazePlusDungeonCommand()
    {
        GenSession g(20, 20, 9);
        g.doc().MapData(5, 5).FillCol = 3;
        g.dialogs.answers.push_back(MsgAnswer::Yes);
        maze_dng_mnu_Click(*g.s);
        QCOMPARE(g.dialogs.unexpected, 0);
        QVERIFY(g.dialogs.shownForms.empty());
        QVERIFY(cellsPlain(g.doc()));
        QVERIFY(rightAndBottomClosed(g.doc()));
        QCOMPARE(g.s->drawCount, 1);
    }
};

TAVRO_TEST(TestRoomDungeons)
#include "test_rooms.moc"
