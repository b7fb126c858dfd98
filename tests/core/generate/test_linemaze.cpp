#include "generate/generatecommands.h"
#include "generate/linemaze.h"

#include "genfixture.h"
#include "reference.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

class TestLineMaze : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // Before the openings the walk is a spanning tree: MapX * MapY - 1 open walls, every cell
    // reachable, the start a leaf, the border closed. The openings are the stated number of
    // draws, leave the right and bottom borders closed and add no fill.
    void walkIsASpanningTree_data()
    {
        sizes_data([](int mapX, int mapY) { return mapX * mapY > 5000 ? 30 : 150; });
    }
    void walkIsASpanningTree()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        QFETCH(int, seeds);
        for (int seed = 1; seed <= seeds; ++seed) {
            GenSession g(mapX, mapY, quint32(seed));
            MapDocument &d = g.doc();
            d.ClearMap(EdgeWall, 0);
            const QPoint start = LineMazeTree(d, g.s->random);
            QVERIFY(start.x() >= 1 && start.x() <= mapX && start.y() >= 1 && start.y() <= mapY);
            QCOMPARE(openInnerWalls(d), mapX * mapY - 1);
            QCOMPARE(reachableCells(d, 1, 1), mapX * mapY);
            int startOpen = 0;
            for (int dir : {2, 4, 6, 8})
                startOpen += openTo(d, start.x(), start.y(), dir) ? 1 : 0;
            QCOMPARE(startOpen, 1);
            for (int y = 1; y <= mapY; ++y) {
                QCOMPARE(d.MapData(1, y).LeftEdge, qint16(EdgeWall));
                QCOMPARE(d.MapData(mapX + 1, y).LeftEdge, qint16(EdgeWall));
            }
            for (int x = 1; x <= mapX; ++x) {
                QCOMPARE(d.MapData(x, 1).TopEdge, qint16(EdgeWall));
                QCOMPARE(d.MapData(x, mapY + 1).TopEdge, qint16(EdgeWall));
            }

            const qint64 drawsBefore = g.s->random.draws();
            LineMazeOpenings(d, g.s->random);
            QCOMPARE(g.s->random.draws() - drawsBefore, 2 * (2 * (mapX / 5) + 2 * (mapY / 5)));
            QVERIFY(rightAndBottomClosed(d));
            QVERIFY(openInnerWalls(d) >= mapX * mapY - 1);
            QVERIFY(cellsPlain(d));
            QCOMPARE(d.MapData(mapX + 1, mapY + 1).TopEdge, qint16(EdgeWall));
        }
    }

    // The command's map and draws are those of the walk and openings taken step by step.
    void matchesModel_data() { referenceCases(); }
    void matchesModel()
    {
        ModelRun run; // the row's size and seed
        line_mnu_Click(*run.g.s);
        reference::lineMaze(run.model, run.random);
        run.verify();
    }

    // The command: the whole map walled, then the maze; one repaint.
    void commandGivesAMaze()
    {
        GenSession g(20, 20, 11);
        g.doc().MapData(4, 4).FillCol = 3;
        g.dialogs.answers.push_back(MsgAnswer::Yes);
        line_mnu_Click(*g.s);
        MapDocument &d = g.doc();
        QVERIFY(rightAndBottomClosed(d));
        QVERIFY(cellsPlain(d));
        QCOMPARE(reachableCells(d, 20, 20), 400);
        // The border column's top edge and the border row's left edge hold walls.
        for (int y = 1; y <= 21; ++y)
            QCOMPARE(d.MapData(21, y).TopEdge, qint16(EdgeWall));
        for (int x = 1; x <= 21; ++x)
            QCOMPARE(d.MapData(x, 21).LeftEdge, qint16(EdgeWall));
        // The extra openings add at most 8 + 8 open walls.
        QVERIFY(openInnerWalls(d) <= 399 + 16);
        QCOMPARE(g.s->drawCount, 1);
    }
};

TAVRO_TEST(TestLineMaze)
#include "test_linemaze.moc"
