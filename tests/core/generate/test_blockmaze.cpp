#include "generate/blockmaze.h"
#include "generate/generatecommands.h"

#include "genfixture.h"
#include "reference.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// Puts the map in the state the walk expects: every cell in use solid, with no edges. The line and
// background colours have to differ, since a carved cell is known by its fill alone.
void prepare(MapDocument &d)
{
    d.ClearMap(EdgeNone, 0);
    for (int y = 1; y <= d.MapY; ++y)
        for (int x = 1; x <= d.MapX; ++x)
            d.MapData(x, y).FillCol = qint16(d.LineCol);
}

int carvedCells(const MapDocument &d)
{
    int n = 0;
    for (int y = 1; y <= d.MapY; ++y)
        for (int x = 1; x <= d.MapX; ++x)
            n += d.MapData(x, y).FillCol == d.BackCol ? 1 : 0;
    return n;
}

// Carved cells reachable from (sx, sy) through carved neighbours.
int carvedReachable(const MapDocument &d, int sx, int sy)
{
    std::vector<char> seen(126 * 126, 0);
    std::vector<QPoint> todo{{sx, sy}};
    // Cells are marked when pushed, not when popped, so a cell with several carved neighbours is
    // counted once. The stride of 126 is the width of the whole grid.
    seen[std::size_t(sy * 126 + sx)] = 1;
    int n = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++n;
        for (const QPoint o : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + o;
            if (q.x() < 1 || q.y() < 1 || q.x() > d.MapX || q.y() > d.MapY)
                continue;
            if (d.MapData(q.x(), q.y()).FillCol != d.BackCol
                || seen[std::size_t(q.y() * 126 + q.x())])
                continue;
            seen[std::size_t(q.y() * 126 + q.x())] = 1;
            todo.push_back(q);
        }
    }
    return n;
}

// Lattice columns (rows): the even numbers 2 <= v < size.
int latticeCount(int size)
{
    // Size 20 gives 9 (2..18) and size 21 gives 10 (2..20).
    return (size - 1) / 2;
}

} // namespace

class TestBlockMaze : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row.
    void cleanup() { tavro::test::checkDialogs(); }

    // The walk carves every lattice cell and one wall cell fewer between them (a tree), and never
    // the outer columns and rows; the openings carve only wall cells between lattice cells or
    // notches on the right and bottom.
    void walkCarvesATree_data() { sizes_data(); }
    void walkCarvesATree()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        // On 20 by 20 L is 81. Joining 81 lattice cells without a loop takes 80 wall cells, hence
        // 2 * L - 1 = 161 carved cells.
        const int L = latticeCount(mapX) * latticeCount(mapY);
        for (int seed = 1; seed <= 60; ++seed) {
            GenSession g(mapX, mapY, quint32(seed));
            MapDocument &d = g.doc();
            prepare(d);
            const QPoint start = BlockMazeWalk(d, g.s->random);
            QVERIFY(start.x() % 2 == 0 && start.y() % 2 == 0);
            // The start is drawn from a slightly smaller range than the lattice on odd sizes: at
            // most 18 on 21.
            QVERIFY(start.x() <= 2 * (mapX / 2 - 1) && start.y() <= 2 * (mapY / 2 - 1));
            QCOMPARE(carvedCells(d), 2 * L - 1);
            // The same number for carved and reachable cells means that no carved cell is cut off
            // from the start.
            QCOMPARE(carvedReachable(d, start.x(), start.y()), 2 * L - 1);
            for (int y = 2; y < mapY; y += 2)
                for (int x = 2; x < mapX; x += 2)
                    QCOMPARE(d.MapData(x, y).FillCol, qint16(d.BackCol));
            // Cells with both coordinates odd are the pillars between lattice cells; a step of two
            // along one axis passes between them.
            for (int y = 1; y <= mapY; ++y)
                for (int x = 1; x <= mapX; ++x)
                    if (x % 2 == 1 && y % 2 == 1)
                        QCOMPARE(d.MapData(x, y).FillCol, qint16(d.LineCol));
            int startNeighbours = 0;
            for (const QPoint o : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                startNeighbours +=
                    d.MapData(start.x() + o.x(), start.y() + o.y()).FillCol == d.BackCol;
            // The walk stops the first time it backtracks to its start, so exactly one passage
            // leads away from there.
            QCOMPARE(startNeighbours, 1);

            const qint64 drawsBefore = g.s->random.draws();
            BlockMazeOpenings(d, g.s->random);
            // Each opening takes two draws, one per coordinate: 16 openings and 32 draws on 20 by
            // 20.
            QCOMPARE(g.s->random.draws() - drawsBefore, 2 * (2 * (mapX / 5) + 2 * (mapY / 5)));
            // This is an upper bound, because an opening may fall on a cell that is already
            // carved.
            QVERIFY(carvedCells(d) <= 2 * L - 1 + 2 * (mapX / 5) + 2 * (mapY / 5));
            for (int i = 1; i <= mapX; ++i) {
                QCOMPARE(d.MapData(i, 1).FillCol, qint16(d.LineCol));
                QCOMPARE(d.MapData(i, mapY).FillCol, qint16(d.LineCol));
            }
            for (int i = 1; i <= mapY; ++i) {
                QCOMPARE(d.MapData(1, i).FillCol, qint16(d.LineCol));
                QCOMPARE(d.MapData(mapX, i).FillCol, qint16(d.LineCol));
            }
            // An opening has one odd and one even coordinate, so the pillars must survive it too.
            for (int y = 1; y <= mapY; ++y)
                for (int x = 1; x <= mapX; ++x)
                    if (x % 2 == 1 && y % 2 == 1)
                        QCOMPARE(d.MapData(x, y).FillCol, qint16(d.LineCol));
        }
    }

    // The command's map and draws are those of the walk and openings taken step by step, in
    // colours other than the start-up's.
    void matchesModel_data() { referenceCases(); }
    void matchesModel()
    {
        ModelRun run; // the row's size and seed
        // Both documents need the new colours before either side runs, as the model copied the map
        // during construction.
        run.g.doc().LineCol = run.model.LineCol = 7;
        run.g.doc().BackCol = run.model.BackCol = 12;
        blockmaze_mnu_Click(*run.g.s);
        reference::blockMaze(run.model, run.random);
        // The model reports no repaints, so the command must repaint exactly once.
        run.verify();
    }

    void twentyByTwentyCarves161()
    {
        GenSession g(20, 20, 4);
        prepare(g.doc());
        BlockMazeWalk(g.doc(), g.s->random);
        // 81 lattice cells plus the 80 wall cells that join them.
        QCOMPARE(carvedCells(g.doc()), 161);
    }

    void oddSizeLatticeReachesTheLastEvenColumn()
    {
        // 21 by 21: lattice 2..20 in both directions, although the start never lies on 20.
        for (int seed = 1; seed <= 40; ++seed) {
            GenSession g(21, 21, quint32(seed));
            prepare(g.doc());
            // The start is at most 2 * (21 / 2 - 1) = 18, yet a step from 18 to 20 is still inside
            // the width of 21, so the walk must reach the corner (20, 20).
            const QPoint start = BlockMazeWalk(g.doc(), g.s->random);
            QVERIFY(start.x() <= 18 && start.y() <= 18);
            QCOMPARE(g.doc().MapData(20, 20).FillCol, qint16(g.doc().BackCol));
            QCOMPARE(carvedCells(g.doc()), 2 * 100 - 1);
        }
    }

    void commandResult()
    {
        GenSession g(20, 21, 8);
        MapDocument &d = g.doc();
        // Leftovers for the command to remove: a wall inside the map and a fill in column 21, one
        // past the width.
        d.MapData(5, 5).TopEdge = EdgeWall;
        d.MapData(21, 3).FillCol = 5;
        g.dialogs.answers.push_back(MsgAnswer::Yes);
        blockmaze_mnu_Click(*g.s);
        // The loops go one past the map each way, because the edges of the right and bottom
        // borders are stored there.
        for (int y = 1; y <= 22; ++y)
            for (int x = 1; x <= 21; ++x) {
                QCOMPARE(d.MapData(x, y).TopEdge, qint16(EdgeNone));
                QCOMPARE(d.MapData(x, y).LeftEdge, qint16(EdgeNone));
                const qint16 f = d.MapData(x, y).FillCol;
                if (x == 21 || y == 22)
                    QCOMPARE(f, qint16(0)); // the border column and row have no fill
                else
                    QVERIFY(f == d.LineCol || f == d.BackCol);
            }
        QCOMPARE(g.dialogs.messages.size(), std::size_t(2));
    }

    // With equal solid-line and background colours the walk could not tell carved cells from
    // walls: the command says so before any question and changes nothing.
    void equalColoursRefused()
    {
        GenSession g(20, 20, 8);
        MapDocument &d = g.doc();
        d.LineCol = d.BackCol = 6;
        // A fill that a started run would overwrite, so the snapshot comparison shows whether the
        // map was touched.
        d.MapData(3, 3).FillCol = 9;
        const auto before = snapshot(d);
        g.s->random.fixSeed(8);
        g.s->random.seedFromTime();
        blockmaze_mnu_Click(*g.s);
        QCOMPARE(g.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = g.dialogs.messages[0];
        QCOMPARE(m.prompt,
                 u"ブロック迷路を作成するには、実線の色と背景色を別の色にしてください。"_s);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.title, u"ランダム作成"_s);
        QVERIFY(snapshot(d) == before);
        // Neither a draw nor a repaint may have happened, which places the refusal ahead of the
        // generator's work.
        QCOMPARE(g.s->random.draws(), 0);
        QCOMPARE(g.s->drawCount, 0);
        QCOMPARE(g.dialogs.unexpected, 0);

        // Without a map it stays silent, as every generator does.
        d.MapExists = false;
        // The colours are still equal here, so an unchanged message count shows that the missing
        // map is noticed before the colours are compared.
        blockmaze_mnu_Click(*g.s);
        QCOMPARE(g.dialogs.messages.size(), std::size_t(1));
    }
};

TAVRO_TEST(TestBlockMaze)
#include "test_blockmaze.moc"
