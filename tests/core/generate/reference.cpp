/*
 * Builds five random layouts on a MapDocument in plain numbered steps, taking the random numbers
 * from the source it is handed. Each public function first resets the cells in use and then carves
 * or outlines on top, so later steps rely on the edge and fill values the reset left. The
 * line-maze walk and the room placement serve two layouts each, with a Marks grid beside the
 * document for visited or occupied cells. The sequence of draws is part of the result: one draw
 * added, dropped or swapped shifts those after it.
 */
#include "reference.h"

#include "generate/cave.h"

#include <cmath>
#include <vector>

namespace tavro::test::reference {

namespace {

// AreaMap's mark of a corridor cell (0 is rock, 1..N the rooms).
constexpr int Corridor = 99;

// Int(n * r + 1), the product and sum in double precision.
int rnd(RandomSource &random, int n)
{
    // For a draw r with 0 <= r < 1 the result lies in 1..n: n = 4 and r = 0.75 give floor(4.0) =
    // 4. With n = 0 the result is 1, and a draw is still used up.
    return int(std::floor(double(n) * random.next() + 1.0));
}

void clearCells(MapDocument &doc, int edge, int fill)
{
    // A cell stores just its top and left edge, so the right and bottom borders live in column
    // MapX + 1 and row MapY + 1; hence the loops run one past the map. Cells further out keep
    // their content.
    for (int y = 1; y <= doc.MapY + 1; ++y)
        for (int x = 1; x <= doc.MapX + 1; ++x) {
            MapCell &c = doc.MapData(x, y);
            c.TopEdge = qint16(edge);
            c.LeftEdge = qint16(edge);
            c.Dark = false;
            c.Tile = 0;
            c.CellText = QString();
            c.FillCol = qint16(fill);
        }
}

// The four edge writes of a room outline for the cell (xx, yy) of the room x0..x0+w by y0..y0+h.
void outlineCell(MapDocument &doc, int x0, int y0, int w, int h, int xx, int yy)
{
    // Inner edges are written as open, so a room laid over older walls wipes those inside it.
    doc.MapData(xx, yy).TopEdge = qint16(yy == y0 ? EdgeWall : EdgeNone);
    if (yy == y0 + h)
        doc.MapData(xx, yy + 1).TopEdge = EdgeWall;
    doc.MapData(xx, yy).LeftEdge = qint16(xx == x0 ? EdgeWall : EdgeNone);
    // The right wall belongs to the next column: x0 = 3 and w = 2 cover columns 3..5, closed by
    // the left edges of 3 and 6.
    if (xx == x0 + w)
        doc.MapData(xx + 1, yy).LeftEdge = EdgeWall;
}

// A grid of marks for one run, indexed (x, y) from 0, all 0 at the start.
struct Marks
{
    int width;
    std::vector<int> v;
    Marks(int w, int h) : width(w), v(std::size_t(w) * std::size_t(h), 0) { }
    // The bounds check covers the whole vector, not the row: x equal to width reads column 0 of
    // the next row.
    int &at(int x, int y) { return v.at(std::size_t(y) * std::size_t(width) + std::size_t(x)); }
};

// The keypad direction codes and their unit offsets.
int unitX(int dir)
{
    return dir == 4 ? -1 : dir == 6 ? 1 : 0;
}
int unitY(int dir)
{
    return dir == 8 ? -1 : dir == 2 ? 1 : 0;
}

// Directions found blocked since the walk last entered or came back to the current cell, indexed
// by keypad code.
struct Tried
{
    bool mark[10] = {};
    void clear() { mark[2] = mark[4] = mark[6] = mark[8] = false; }
    bool all() const { return mark[2] && mark[4] && mark[6] && mark[8]; }
};

struct Cell
{
    int x, y;
};

// Depth-first walk over cells that are all walled in. The stack holds the path from the start to
// the current cell, its last element. The first return to the start ends the walk, so a single
// passage leaves the start until the extra openings are made. The start needs a neighbour inside
// the map, or the pop would empty the stack.
void lineMazeWalk(MapDocument &doc, RandomSource &random)
{
    const int MapX = doc.MapX, MapY = doc.MapY;
    Marks VisitMap(MapX + 1, MapY + 1);

    // 1.
    const int startX = rnd(random, MapX);
    const int startY = rnd(random, MapY);
    VisitMap.at(startX, startY) = 1;
    std::vector<Cell> stack{{startX, startY}};
    int x = startX, y = startY;
    // 2.
    Tried tried;
    int RunLen = 0;
    int dir = 0;
    for (;;) {
        // 3.
        if (RunLen == 0) {
            // This ends because a full set of marks is cleared in step 8 before the next pass.
            // Each rejected direction still costs a draw.
            do {
                dir = 2 * rnd(random, 4);
            } while (tried.mark[dir]);
            // On 20 by 30 a run is 1..4 cells sideways and 1..6 up or down.
            RunLen = dir == 2 || dir == 8 ? rnd(random, MapY / 5) : rnd(random, MapX / 5);
        }
        // 4.
        const int dx = unitX(dir), dy = unitY(dir);
        // The border test must precede the look into VisitMap, whose columns end at MapX.
        bool ok = true;
        // 5.
        for (bool blocked : {x + dx == 0, x + dx == MapX + 1, y + dy == 0, y + dy == MapY + 1})
            if (blocked) {
                tried.mark[dir] = true;
                ok = false;
            }
        // 6.
        if (ok && VisitMap.at(x + dx, y + dy) == 1) {
            tried.mark[dir] = true;
            ok = false;
        }
        // 7.
        if (!ok)
            RunLen = 0;
        // 8.
        if (tried.all()) {
            // Dead end: step back one cell and forget its marks, so directions known to be blocked
            // there may be drawn again. The fourth mark was set in this pass, so ok is false and
            // no step follows.
            stack.pop_back();
            x = stack.back().x;
            y = stack.back().y;
            tried.clear();
            RunLen = 0;
            if (x == startX && y == startY)
                break;
        }
        // 9.
        if (!ok)
            continue;
        // 10.
        VisitMap.at(x + dx, y + dy) = 1;
        // An edge is stored once, in the lower or right cell of the pair, so moves down and right
        // write to the cell entered, moves up and left to the cell being left.
        if (dir == 2)
            doc.MapData(x, y + 1).TopEdge = EdgeNone;
        else if (dir == 4)
            doc.MapData(x, y).LeftEdge = EdgeNone;
        else if (dir == 6)
            doc.MapData(x + 1, y).LeftEdge = EdgeNone;
        else
            doc.MapData(x, y).TopEdge = EdgeNone;
        RunLen = RunLen - 1;
        x += dx;
        y += dy;
        stack.push_back({x, y});
        tried.clear();
    }

    // The extra openings.
    for (int i = 1; i <= 2 * (MapX / 5); ++i) {
        // ox = 1 opens the left border, while the right one, kept in column MapX + 1, is out of
        // reach. An edge may already be open, so fewer new openings than passes can result.
        const int ox = rnd(random, MapX);
        const int oy = rnd(random, MapY);
        doc.MapData(ox, oy).LeftEdge = EdgeNone;
    }
    for (int i = 1; i <= 2 * (MapY / 5); ++i) {
        const int ox = rnd(random, MapX);
        const int oy = rnd(random, MapY);
        doc.MapData(ox, oy).TopEdge = EdgeNone;
    }
}

struct Room
{
    int x0, y0, w, h;
};

// Places room r; false when it found no place within the placement's bound of tries (the map is
// full: the run goes on with the rooms it has).
bool roomPlace(MapDocument &doc, RandomSource &random, Marks &AreaMap, int r, int fill, Room &room)
{
    const int MapX = doc.MapX, MapY = doc.MapY;
    for (int tries = 0; tries < RoomPlaceTries; ++tries) {
        // 1.
        int w = 2 + rnd(random, MapX / 5);
        int h = 2 + rnd(random, MapY / 5);
        // The range keeps x0 + w within the map: at MapX = 20, w is 3..6, and w = 6 limits x0 to
        // 1..14.
        const int x0 = rnd(random, MapX - w);
        const int y0 = rnd(random, MapY - h);
        // 2.
        const Cell probes[] = {{x0, y0}, {x0 + 3, y0}, {x0, y0 + 3}, {x0 - 1, y0}, {x0, y0 - 1}};
        bool freeCorner = true;
        for (const Cell &p : probes)
            freeCorner = freeCorner && AreaMap.at(p.x, p.y) == 0;
        if (!freeCorner)
            continue;
        // 3.
        int ww = w;
        // Going right to left, the last hit is the leftmost occupied column. With x0 = 5, w = 6
        // and column 9 taken, ww is 4 and w becomes 3, so the room covers 5..8.
        for (int xx = x0 + w; xx >= x0; --xx)
            for (int yy = y0; yy <= y0 + h; ++yy)
                if (AreaMap.at(xx, yy) != 0)
                    ww = xx - x0;
        // 4.
        int hh = h;
        // This still scans the untrimmed width, so one obstacle can cut both width and height.
        for (int yy = y0 + h; yy >= y0; --yy)
            for (int xx = x0; xx <= x0 + w; ++xx)
                if (AreaMap.at(xx, yy) != 0)
                    hh = yy - y0;
        // 5., 6.
        w = ww - 1;
        h = hh - 1;
        // An unobstructed room loses one cell each way too. An obstacle in the first column gives
        // w = -1 and is rejected here; what passes is at least three cells wide and high.
        if (!(w > 1 && h > 1))
            continue;
        // 7.
        for (int yy = y0; yy <= y0 + h; ++yy)
            for (int xx = x0; xx <= x0 + w; ++xx) {
                outlineCell(doc, x0, y0, w, h, xx, yy);
                AreaMap.at(xx, yy) = r;
                if (fill > 0)
                    doc.MapData(xx, yy).FillCol = qint16(fill);
            }
        room = {x0, y0, w, h};
        return true;
    }
    return false;
}

int dungeonRoomCount(const MapDocument &doc, RandomSource &random)
{
    // For 20 by 30 n is 5, giving 6..10 rooms.
    const int n = ((doc.MapX + doc.MapY) / 2) / 5;
    return n + rnd(random, n);
}

} // namespace

void lineMaze(MapDocument &doc, RandomSource &random)
{
    clearCells(doc, EdgeWall, 0);
    lineMazeWalk(doc, random);
}

void blockMaze(MapDocument &doc, RandomSource &random)
{
    // The background colour doubles as the visited mark, so it must differ from the line colour.
    // Lattice cells have even coordinates, and the walk moves two cells at a time.
    const int MapX = doc.MapX, MapY = doc.MapY;
    const qint16 back = qint16(doc.BackCol);
    clearCells(doc, EdgeNone, 0);
    for (int y = 1; y <= MapY; ++y)
        for (int x = 1; x <= MapX; ++x)
            doc.MapData(x, y).FillCol = qint16(doc.LineCol);

    // 1.
    const int startX = 2 * rnd(random, MapX / 2 - 1);
    const int startY = 2 * rnd(random, MapY / 2 - 1);
    doc.MapData(startX, startY).FillCol = back;
    std::vector<Cell> stack{{startX, startY}};
    int x = startX, y = startY;
    Tried tried;
    for (;;) {
        // 2. happens on entering a cell, below.
        // 3.
        int dir = 0;
        do {
            dir = 2 * rnd(random, 4);
        } while (tried.mark[dir]);
        // 4.
        const int dx = 2 * unitX(dir), dy = 2 * unitY(dir);
        // The limits keep the outer columns and rows uncarved: the last lattice column is 18 on a
        // width of 20, and 20 on 21.
        bool ok = true;
        // 5.
        for (bool blocked : {x + dx <= 0, x + dx >= MapX, y + dy <= 0, y + dy >= MapY})
            if (blocked) {
                tried.mark[dir] = true;
                ok = false;
            }
        // 6.
        if (ok && doc.MapData(x + dx, y + dy).FillCol == back) {
            tried.mark[dir] = true;
            ok = false;
        }
        // 7.
        if (tried.all()) {
            stack.pop_back();
            x = stack.back().x;
            y = stack.back().y;
            tried.clear();
            if (x == startX && y == startY)
                break;
        }
        // 8.
        if (!ok)
            continue;
        // 9.
        doc.MapData(x + dx / 2, y + dy / 2).FillCol = back;
        // Carving the target as well as the cell between marks it as visited.
        doc.MapData(x + dx, y + dy).FillCol = back;
        x += dx;
        y += dy;
        stack.push_back({x, y});
        tried.clear();
    }

    // The extra openings: odd x in a lattice row, then odd y in a lattice column.
    for (int i = 1; i <= 2 * (MapX / 5); ++i) {
        const int ox = 2 * rnd(random, MapX / 2 - 1) + 1;
        const int oy = 2 * rnd(random, MapY / 2 - 1);
        doc.MapData(ox, oy).FillCol = back;
    }
    for (int i = 1; i <= 2 * (MapY / 5); ++i) {
        const int ox = 2 * rnd(random, MapX / 2 - 1);
        const int oy = 2 * rnd(random, MapY / 2 - 1) + 1;
        doc.MapData(ox, oy).FillCol = back;
    }
}

qint64 cave(MapDocument &doc, RandomSource &random)
{
    const int MapX = doc.MapX, MapY = doc.MapY;
    clearCells(doc, EdgeNone, doc.BackCol);

    const int N = dungeonRoomCount(doc, random);
    // The margin lets the wall pass look one cell beyond column MapX + 1 and row MapY + 1.
    Marks AreaMap(MapX + 6, MapY + 6);
    std::vector<Cell> points;
    for (int r = 1; r <= N; ++r) {
        Room room{};
        if (!roomPlace(doc, random, AreaMap, r, doc.RoomCol, room))
            break;
        // The point lies in columns x0 + 1..x0 + w, thus inside the placed room.
        const int px = room.x0 + rnd(random, room.w);
        const int py = room.y0 + rnd(random, room.h);
        points.push_back({px, py});
    }

    qint64 repaints = 0;
    for (std::size_t r = 0; r + 1 < points.size(); ++r) {
        // 1.
        int cx = points[r].x, cy = points[r].y;
        const int tx = points[r + 1].x, ty = points[r + 1].y;
        for (;;) {
            // 2.
            const int d = rnd(random, 2);
            // 3., 4.: both runs take their length from the width.
            const int len = rnd(random, MapX / 5);
            // The reference selects the axis to move along. A length is drawn even when that axis
            // is already on target.
            int &c = d == 1 ? cx : cy;
            const int target = d == 1 ? tx : ty;
            for (int i = 1; i <= len; ++i) {
                if (c == target)
                    break;
                if (c > target)
                    c = c - 1;
                // After a decrement c is still at least target, so this cannot undo the step just
                // made.
                if (c < target)
                    c = c + 1;
                // Only rock becomes corridor, so rooms crossed keep their number and fill.
                if (AreaMap.at(cx, cy) == 0) {
                    AreaMap.at(cx, cy) = Corridor;
                    doc.MapData(cx, cy).FillCol = qint16(doc.PassCol);
                }
                ++repaints;
            }
            // 5.
            if (cx == tx && cy == ty)
                break;
        }
    }

    for (int y = 1; y <= MapY + 1; ++y)
        for (int x = 1; x <= MapX + 1; ++x) {
            // Walls go only between corridor and rock; edges towards rooms and other corridor
            // cells stay as they are.
            if (AreaMap.at(x, y) != Corridor)
                continue;
            if (AreaMap.at(x, y + 1) == 0)
                doc.MapData(x, y + 1).TopEdge = EdgeWall;
            if (AreaMap.at(x - 1, y) == 0)
                doc.MapData(x, y).LeftEdge = EdgeWall;
            if (AreaMap.at(x + 1, y) == 0)
                doc.MapData(x + 1, y).LeftEdge = EdgeWall;
            if (AreaMap.at(x, y - 1) == 0)
                doc.MapData(x, y).TopEdge = EdgeWall;
        }
    return repaints;
}

void roomDungeon(MapDocument &doc, RandomSource &random, MsgAnswer answer)
{
    const int MapX = doc.MapX, MapY = doc.MapY;
    clearCells(doc, EdgeNone, 0);
    // 1.
    int a = ((MapX + MapY) / 2) / 4;
    a = a + rnd(random, a);
    // 2.
    double SizeDiv = 1;
    // 3.
    const int half = (MapX + MapY) / 2;
    const int k = half / (answer == MsgAnswer::Yes ? 3 : answer == MsgAnswer::No ? 4 : 5);
    // 4.
    for (int i = 1; i <= k * a; ++i) {
        // The divisor grows as rooms are laid: 1.2 and 1.4 round to 1, the next five values to 2,
        // and so on up to 5. Big rooms come first and later, smaller ones are drawn over them.
        if (SizeDiv < 5)
            SizeDiv = SizeDiv + 0.2;
        const int divisor = int(std::nearbyint(SizeDiv));
        // A room as wide (high) as the map is drawn again, so the border stays closed.
        int w = 0, h = 0;
        do {
            w = rnd(random, MapX / divisor);
        } while (w == MapX);
        do {
            h = rnd(random, MapY / divisor);
        } while (h == MapY);
        const int x0 = rnd(random, MapX - w);
        const int y0 = rnd(random, MapY - h);
        for (int yy = y0; yy <= y0 + h; ++yy)
            for (int xx = x0; xx <= x0 + w; ++xx)
                outlineCell(doc, x0, y0, w, h, xx, yy);
    }
}

void mazeDungeon(MapDocument &doc, RandomSource &random)
{
    clearCells(doc, EdgeWall, 0);
    lineMazeWalk(doc, random);
    const int N = dungeonRoomCount(doc, random);
    // Here the marks only keep rooms apart; each room replaces the maze inside its outline, and
    // fill 0 leaves the cells unfilled.
    Marks AreaMap(doc.MapX + 6, doc.MapY + 6);
    for (int r = 1; r <= N; ++r) {
        Room room{};
        if (!roomPlace(doc, random, AreaMap, r, 0, room))
            break;
    }
}

} // namespace tavro::test::reference
