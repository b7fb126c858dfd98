/*
 * Builds a maze from a fully walled map by opening edges, with visited cells in a WorkGrid and the
 * way back on a stack. LineMazeWalk runs LineMazeTree, whose walk keeps a direction for a random
 * run of steps, and then LineMazeOpenings, which opens further edges at random to make loops.
 * RndInt(n) gives 1..n, matching the cells' numbering.
 */
#include "generate/linemaze.h"

#include "generate/generatorframe.h"

namespace tavro {

QPoint LineMazeTree(MapDocument &doc, RandomSource &random)
{
    const int MapX = doc.MapX;
    const int MapY = doc.MapY;
    WorkGrid VisitMap(MapX + 1, MapY + 1);
    std::vector<QPoint> stack; // entry 1 of the path is stack[0]
    stack.reserve(std::size_t(MapX) * std::size_t(MapY));

    const int startX = random.RndInt(MapX);
    const int startY = random.RndInt(MapY);
    VisitMap(startX, startY) = 1;
    stack.push_back({startX, startY});
    int x = startX;
    int y = startY;
    WalkTried Tried;
    int RunLen = 0;
    int dir = 0;

    for (;;) {
        if (RunLen == 0) {
            do {
                dir = 2 * random.RndInt(4);
            } while (Tried.marks[dir]);
            // On a 20 x 20 map a run lasts at most 1 to 4 steps before a new direction is drawn.
            RunLen = (dir == 2 || dir == 8) ? random.RndInt(MapY / 5) : random.RndInt(MapX / 5);
        }
        const int dx = dir == 4 ? -1 : dir == 6 ? 1 : 0;
        const int dy = dir == 8 ? -1 : dir == 2 ? 1 : 0;
        bool ok = true;
        // All four border tests run, whichever holds.
        if (x + dx == 0) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (x + dx == MapX + 1) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (y + dy == 0) {
            Tried.marks[dir] = true;
            ok = false;
        }
        if (y + dy == MapY + 1) {
            Tried.marks[dir] = true;
            ok = false;
        }
        // ok is tested first, as VisitMap has no column MapX + 1 or row MapY + 1.
        if (ok && VisitMap(x + dx, y + dy) == 1) {
            Tried.marks[dir] = true;
            ok = false;
        }
        // Forces a new draw; a blocked direction kept with steps left would fail again forever.
        if (!ok)
            RunLen = 0;
        if (Tried.all()) {
            stack.pop_back();
            x = stack.back().x();
            y = stack.back().y();
            Tried.clear();
            RunLen = 0;
            // Back at the start every cell has been visited, because the grid without the start is
            // still connected and one branch fills it.
            if (x == startX && y == startY)
                break;
        }
        if (!ok)
            continue;

        VisitMap(x + dx, y + dy) = 1;
        // A wall belongs to the cell below it or to its right, so a step right from (3, 4) opens
        // LeftEdge of (4, 4), while a step left opens the current cell's own.
        switch (dir) {
        case 2: doc.MapData(x, y + 1).TopEdge = EdgeNone; break;
        case 4: doc.MapData(x, y).LeftEdge = EdgeNone; break;
        case 6: doc.MapData(x + 1, y).LeftEdge = EdgeNone; break;
        case 8: doc.MapData(x, y).TopEdge = EdgeNone; break;
        }
        --RunLen;
        x += dx;
        y += dy;
        stack.push_back({x, y});
        Tried.clear();
    }
    return {startX, startY};
}

void LineMazeOpenings(MapDocument &doc, RandomSource &random)
{
    for (int i = 1; i <= 2 * (doc.MapX / 5); ++i) {
        const int x = random.RndInt(doc.MapX);
        const int y = random.RndInt(doc.MapY);
        doc.MapData(x, y).LeftEdge = EdgeNone;
    }
    for (int i = 1; i <= 2 * (doc.MapY / 5); ++i) {
        const int x = random.RndInt(doc.MapX);
        const int y = random.RndInt(doc.MapY);
        doc.MapData(x, y).TopEdge = EdgeNone;
    }
}

void LineMazeWalk(MapDocument &doc, RandomSource &random)
{
    LineMazeTree(doc, random);
    LineMazeOpenings(doc, random);
}

} // namespace tavro
