/*
 * Carves a maze out of solid wall, with the cell colour serving as both result and visited mark.
 * BlockMazeWalk moves two cells at a time over even coordinates, backtracking on a stack, and
 * BlockMazeOpenings then carves odd cells beside them to make loops. RndInt(n) gives 1..n.
 */
#include "generate/blockmaze.h"

#include "generate/generatorframe.h"

namespace tavro {

QPoint BlockMazeWalk(MapDocument &doc, RandomSource &random)
{
    const int MapX = doc.MapX;
    const int MapY = doc.MapY;
    const int BackCol = doc.BackCol;
    std::vector<QPoint> stack;
    stack.reserve(std::size_t(MapX) * std::size_t(MapY) / 4 + 1);

    const int startX = 2 * random.RndInt(MapX / 2 - 1);
    const int startY = 2 * random.RndInt(MapY / 2 - 1);
    doc.MapData(startX, startY).FillCol = qint16(BackCol);
    stack.push_back({startX, startY});
    int x = startX;
    int y = startY;
    WalkTried Tried;

    for (;;) {
        int dir = 0;
        do {
            dir = 2 * random.RndInt(4);
        } while (Tried.marks[dir]);
        const int dx = dir == 4 ? -2 : dir == 6 ? 2 : 0;
        const int dy = dir == 8 ? -2 : dir == 2 ? 2 : 0;
        bool ok = true;
        if (x + dx <= 0) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (x + dx >= MapX) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (y + dy <= 0) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (y + dy >= MapY) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (ok && doc.MapData(x + dx, y + dy).FillCol == BackCol) {
            Tried.marks[dir] = true;
            ok = false;
        }
        // Only a failed step sets the last mark, so ok is false and nothing is carved right after
        // backtracking. The first return to the start ends the walk, as the lattice stays
        // connected without the start and that one branch has filled it.
        if (Tried.all()) {
            stack.pop_back();
            x = stack.back().x();
            y = stack.back().y();
            Tried.clear();
            if (x == startX && y == startY)
                break;
        }
        if (!ok)
            continue;

        // From x = 6 with dx = 2, wall cell 7 is opened, then lattice cell 8.
        doc.MapData(x + dx / 2, y + dy / 2).FillCol = qint16(BackCol);
        doc.MapData(x + dx, y + dy).FillCol = qint16(BackCol);
        x += dx;
        y += dy;
        stack.push_back({x, y});
        Tried.clear();
    }
    return {startX, startY};
}

void BlockMazeOpenings(MapDocument &doc, RandomSource &random)
{
    // Repeated draws and cells already open count too, so MapX = 20 gives at most 8 new openings.
    for (int i = 1; i <= 2 * (doc.MapX / 5); ++i) {
        const int x = 2 * random.RndInt(doc.MapX / 2 - 1) + 1;
        const int y = 2 * random.RndInt(doc.MapY / 2 - 1);
        doc.MapData(x, y).FillCol = qint16(doc.BackCol);
    }
    for (int i = 1; i <= 2 * (doc.MapY / 5); ++i) {
        const int x = 2 * random.RndInt(doc.MapX / 2 - 1);
        const int y = 2 * random.RndInt(doc.MapY / 2 - 1) + 1;
        doc.MapData(x, y).FillCol = qint16(doc.BackCol);
    }
}

} // namespace tavro
