#pragma once

// Shared set-up of the generator tests: a session with an open map, map snapshots, and the
// checks on edges and connectivity that several generators share.

#include "mainwindow/startup.h"
#include "scripteddialogs.h"
#include "session/session.h"

#include <QPoint>
#include <QTest>

#include <memory>
#include <vector>

namespace tavro::test {

// Dialogs that also note how many repaints had happened when each message box came.
class GenDialogs : public ScriptedDialogs
{
public:
    const qint64 *drawCount = nullptr;
    std::vector<qint64> drawsAtBox;
    MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override
    {
        drawsAtBox.push_back(drawCount ? *drawCount : -1);
        return ScriptedDialogs::msgBox(prompt, buttons, icon, title);
    }
};

struct GenSession
{
    GenDialogs dialogs;
    std::unique_ptr<Session> s;

    // A session after the program's start-up with an open empty map of mapX by mapY and a
    // fixed seed.
    GenSession(int mapX, int mapY, quint32 seed = 1) : s(std::make_unique<Session>(dialogs))
    {
        dialogs.drawCount = &s->drawCount;
        Form1_Load(*s);
        s->doc.MapX = mapX;
        s->doc.MapY = mapY;
        s->doc.MapExists = true;
        s->doc.ClearMap(EdgeNone, 0);
        s->random.fixSeed(seed);
        s->random.seedFromTime();
    }
    MapDocument &doc() { return s->doc; }
};

// Every cell of the whole grid, for before/after comparisons.
inline std::vector<MapCell> snapshot(const MapDocument &doc)
{
    std::vector<MapCell> v;
    v.reserve(126 * 126);
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 126; ++x)
            v.push_back(doc.MapData(x, y));
    return v;
}

// Content of every kind in and around the cells in use, for a run to clear or leave alone.
inline void scatterContent(MapDocument &doc)
{
    for (int i = 0; i <= 124; i += 3) {
        MapCell &c = doc.MapData(i, (i * 7) % 125);
        c.TopEdge = qint16(EdgeDoor);
        c.LeftEdge = qint16(EdgeKeyDoor + 5);
        c.Dark = true;
        c.Tile = qint16(1 + i % 40);
        c.CellText = QStringLiteral("字");
        c.FillCol = qint16(1 + i % 28);
    }
    doc.MapData(doc.MapX + 2, 3).LeftEdge = EdgeWall;
    doc.MapData(3, doc.MapY + 2).TopEdge = EdgeWall;
}

// Where two documents differ in a cell of the whole grid or in a colour setting, "" when not.
inline QString mapDifference(const MapDocument &got, const MapDocument &want)
{
    const auto colours = [](const MapDocument &d) {
        return QStringLiteral("line %1 back %2 room %3 pass %4")
            .arg(d.LineCol)
            .arg(d.BackCol)
            .arg(d.RoomCol)
            .arg(d.PassCol);
    };
    if (colours(got) != colours(want))
        return colours(got) + QStringLiteral(" instead of ") + colours(want);
    const auto cell = [](const MapCell &c) {
        return QStringLiteral("top %1 left %2 fill %3 tile %4 dark %5 text \"%6\"")
            .arg(c.TopEdge)
            .arg(c.LeftEdge)
            .arg(c.FillCol)
            .arg(c.Tile)
            .arg(c.Dark)
            .arg(c.CellText);
    };
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 126; ++x)
            if (!(got.MapData(x, y) == want.MapData(x, y)))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(cell(got.MapData(x, y)), cell(want.MapData(x, y)));
    return QString();
}

// A source seeded as a run with the fixed seed seeds it.
inline RandomSource seededSource(quint32 seed)
{
    RandomSource r;
    r.fixSeed(seed);
    r.seedFromTime();
    return r;
}

// A column of the current test row, as QFETCH reads it.
template <typename T>
T fetched(const char *column)
{
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}

// A command's run beside its model's: the session's map holds content of every kind, the model
// works on a copy of it with a source seeded alike, and the confirmation is answered Yes.
struct ModelRun
{
    GenSession g;
    MapDocument model;
    RandomSource random;

    // For the current row of referenceCases().
    ModelRun() : ModelRun(fetched<int>("mapX"), fetched<int>("mapY"), fetched<quint32>("seed")) { }
    ModelRun(int mapX, int mapY, quint32 seed) : g(mapX, mapY, seed), random(seededSource(seed))
    {
        scatterContent(g.doc());
        model = g.doc();
        g.dialogs.answers.push_back(MsgAnswer::Yes);
    }
    // The whole map, the colours and the number of draws agree; the command repaints once for
    // its completion beyond the repaints the model counted.
    void verify(qint64 modelRepaints = 0) const
    {
        QCOMPARE(mapDifference(g.s->doc, model), QString());
        QCOMPARE(g.s->random.draws(), random.draws());
        QCOMPARE(g.s->drawCount, modelRepaints + 1);
        QCOMPARE(g.dialogs.unexpected, 0);
        QVERIFY(g.dialogs.answers.empty());
    }
};

// The sizes and seeds a layout is held against its model on: the axes give different fifths
// (MapX \ 5 != MapY \ 5), odd and even, and the largest map for the later rooms.
inline void referenceCases()
{
    QTest::addColumn<int>("mapX");
    QTest::addColumn<int>("mapY");
    QTest::addColumn<quint32>("seed");
    const QPoint sizes[] = {{20, 30}, {37, 21}, {100, 20}, {21, 64}, {58, 99}, {100, 100}};
    for (const QPoint &p : sizes)
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
            QTest::addRow("%dx%d seed %u", p.x(), p.y(), seed) << p.x() << p.y() << seed;
}

// Whether the edge between cell (x, y) and its neighbour in direction dir (2, 4, 6, 8) is open.
inline bool openTo(const MapDocument &doc, int x, int y, int dir)
{
    switch (dir) {
    case 2: return doc.MapData(x, y + 1).TopEdge == EdgeNone;
    case 4: return doc.MapData(x, y).LeftEdge == EdgeNone;
    case 6: return doc.MapData(x + 1, y).LeftEdge == EdgeNone;
    default: return doc.MapData(x, y).TopEdge == EdgeNone;
    }
}

// Open walls between two cells of 1..MapX by 1..MapY.
inline int openInnerWalls(const MapDocument &doc)
{
    int n = 0;
    for (int y = 1; y <= doc.MapY; ++y)
        for (int x = 1; x <= doc.MapX; ++x) {
            if (x > 1 && doc.MapData(x, y).LeftEdge == EdgeNone)
                ++n;
            if (y > 1 && doc.MapData(x, y).TopEdge == EdgeNone)
                ++n;
        }
    return n;
}

// Cells reachable from (sx, sy) through open edges, staying inside 1..MapX by 1..MapY.
inline int reachableCells(const MapDocument &doc, int sx, int sy)
{
    std::vector<char> seen(std::size_t(126 * 126), 0);
    std::vector<QPoint> todo{{sx, sy}};
    seen[std::size_t(sy * 126 + sx)] = 1;
    int n = 0;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++n;
        for (int dir : {2, 4, 6, 8}) {
            const int nx = p.x() + (dir == 4 ? -1 : dir == 6 ? 1 : 0);
            const int ny = p.y() + (dir == 8 ? -1 : dir == 2 ? 1 : 0);
            if (nx < 1 || ny < 1 || nx > doc.MapX || ny > doc.MapY)
                continue;
            if (!openTo(doc, p.x(), p.y(), dir) || seen[std::size_t(ny * 126 + nx)])
                continue;
            seen[std::size_t(ny * 126 + nx)] = 1;
            todo.push_back({nx, ny});
        }
    }
    return n;
}

// The right and bottom borders are unbroken walls.
inline bool rightAndBottomClosed(const MapDocument &doc)
{
    for (int y = 1; y <= doc.MapY; ++y)
        if (doc.MapData(doc.MapX + 1, y).LeftEdge != EdgeWall)
            return false;
    for (int x = 1; x <= doc.MapX; ++x)
        if (doc.MapData(x, doc.MapY + 1).TopEdge != EdgeWall)
            return false;
    return true;
}

// No cell in use has a fill, a tile, a text or darkness.
inline bool cellsPlain(const MapDocument &doc)
{
    for (int y = 1; y <= doc.MapY + 1; ++y)
        for (int x = 1; x <= doc.MapX + 1; ++x) {
            const MapCell &c = doc.MapData(x, y);
            if (c.FillCol != 0 || c.Tile != 0 || !c.CellText.isEmpty() || c.Dark)
                return false;
        }
    return true;
}

// The sizes the property tests run over.
inline const std::vector<QPoint> &testSizes()
{
    static const std::vector<QPoint> sizes{{20, 20}, {21, 21}, {100, 20}, {100, 100}};
    return sizes;
}

// The rows of a property test over testSizes(), named "WxH", with the columns mapX and mapY;
// given seedsAt, also the column seeds: how many seeds the test runs at that size.
inline void sizes_data(int (*seedsAt)(int mapX, int mapY) = nullptr)
{
    QTest::addColumn<int>("mapX");
    QTest::addColumn<int>("mapY");
    if (seedsAt)
        QTest::addColumn<int>("seeds");
    for (const QPoint &p : testSizes()) {
        QTestData &row = QTest::addRow("%dx%d", p.x(), p.y()) << p.x() << p.y();
        if (seedsAt)
            row << seedsAt(p.x(), p.y());
    }
}

} // namespace tavro::test
