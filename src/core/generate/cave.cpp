/*
 * Lays out random rooms and, for the cave, joins them by corridors. The steps share AreaMap:
 * placement marks a room's cells with its number, the corridors mark only the rock they dig, and
 * the corridor walls are set from the finished marks, so the three must run in that order. The
 * maze variant puts rooms on a line maze and needs no corridors. The order of the random draws
 * shapes the result, so a draw added or moved changes the map a seed gives.
 */
#include "generate/cave.h"

#include "generate/linemaze.h"

namespace tavro {

int DungeonRoomCount(const MapDocument &doc, RandomSource &random)
{
    // MapX = MapY = 40 gives n = 8 and 9 to 16 rooms. Even at 105 x 105 N is at most 42, so a room
    // number cannot meet the AreaCorridor mark 99.
    const int n = ((doc.MapX + doc.MapY) / 2) / 5;
    return n + random.RndInt(n);
}

bool RoomPlace(MapDocument &doc, RandomSource &random, DungeonWork &work, int r, int fill)
{
    WorkGrid &AreaMap = work.AreaMap;
    const int MapX = doc.MapX;
    const int MapY = doc.MapY;
    for (int tries = 0; tries < RoomPlaceTries; ++tries) {
        int w = 2 + random.RndInt(MapX / 5);
        int h = 2 + random.RndInt(MapY / 5);
        const int x0 = random.RndInt(MapX - w);
        const int y0 = random.RndInt(MapY - h);
        if (AreaMap(x0, y0) != AreaRock || AreaMap(x0 + 3, y0) != AreaRock
            || AreaMap(x0, y0 + 3) != AreaRock || AreaMap(x0 - 1, y0) != AreaRock
            || AreaMap(x0, y0 - 1) != AreaRock)
            continue;
        // The last hit wins: the box ends before its leftmost (topmost) room cell.
        int ww = w;
        for (int xx = x0 + w; xx >= x0; --xx)
            for (int yy = y0; yy <= y0 + h; ++yy)
                if (AreaMap(xx, yy) != AreaRock)
                    ww = xx - x0;
        int hh = h;
        for (int yy = y0 + h; yy >= y0; --yy)
            for (int xx = x0; xx <= x0 + w; ++xx)
                if (AreaMap(xx, yy) != AreaRock)
                    hh = yy - y0;
        // One more column and row come off, hit or not. With x0 = 10 and w = 6, a room cell in
        // column 14 gives ww = 4 and w = 3, so the room takes columns 10 to 13; without a hit w is
        // 5. A room under three cells wide or high is dropped.
        w = ww - 1;
        h = hh - 1;
        if (w <= 1 || h <= 1)
            continue;

        RoomOutline(doc, x0, y0, w, h);
        for (int yy = y0; yy <= y0 + h; ++yy) {
            for (int xx = x0; xx <= x0 + w; ++xx) {
                AreaMap(xx, yy) = r;
                if (fill > 0)
                    doc.MapData(xx, yy).FillCol = qint16(fill);
            }
        }
        work.rooms.push_back({x0, y0, w, h});
        return true;
    }
    return false;
}

void DungeonRooms(MapDocument &doc, RandomSource &random, DungeonWork &work, int N, int fill,
                  bool withPoints)
{
    for (int r = 1; r <= N; ++r) {
        // A room that finds no place means the map is full: the run goes on with the rooms it
        // has, so the command always ends.
        if (!RoomPlace(doc, random, work, r, fill))
            break;
        if (withPoints) {
            const DungeonRoom &room = work.rooms.back();
            // The draw starts at 1, so the point misses the room's left column and top row: x0 =
            // 10 and w = 3 give 11 to 13.
            work.RoomPtX.push_back(room.x0 + random.RndInt(room.w));
            work.RoomPtY.push_back(room.y0 + random.RndInt(room.h));
        }
    }
}

void CaveCorridors(Session &s, DungeonWork &work)
{
    MapDocument &doc = s.doc;
    WorkGrid &AreaMap = work.AreaMap;
    const int rooms = int(work.RoomPtX.size());
    for (int r = 1; r <= rooms - 1; ++r) {
        int cx = work.RoomPtX[std::size_t(r - 1)];
        int cy = work.RoomPtY[std::size_t(r - 1)];
        const int tx = work.RoomPtX[std::size_t(r)];
        const int ty = work.RoomPtY[std::size_t(r)];
        do {
            const int d = s.random.RndInt(2);
            // Runs up and down take their length from the map's width too.
            const int len = s.random.RndInt(doc.MapX / 5);
            int &c = d == 1 ? cx : cy;
            const int t = d == 1 ? tx : ty;
            // Each step nears the target and the run stops level with it, so (5, 5) to (9, 7)
            // takes six steps whatever is drawn; the draws only decide the bends.
            for (int i = 1; i <= len; ++i) {
                if (c == t)
                    break;
                c += c > t ? -1 : 1;
                if (AreaMap(cx, cy) == AreaRock) {
                    AreaMap(cx, cy) = AreaCorridor;
                    doc.MapData(cx, cy).FillCol = qint16(doc.PassCol);
                }
                s.DrawScr();
            }
        } while (cx != tx || cy != ty);
    }
}

void CaveCorridorWalls(MapDocument &doc, const DungeonWork &work)
{
    const WorkGrid &AreaMap = work.AreaMap;
    for (int y = 1; y <= doc.MapY + 1; ++y) {
        for (int x = 1; x <= doc.MapX + 1; ++x) {
            if (AreaMap(x, y) != AreaCorridor)
                continue;
            // A cell holds only its top and left edges, so its bottom side is the top edge of the
            // cell below and its right side the left edge of the next cell.
            if (AreaMap(x, y + 1) == AreaRock)
                doc.MapData(x, y + 1).TopEdge = EdgeWall;
            if (AreaMap(x - 1, y) == AreaRock)
                doc.MapData(x, y).LeftEdge = EdgeWall;
            if (AreaMap(x + 1, y) == AreaRock)
                doc.MapData(x + 1, y).LeftEdge = EdgeWall;
            if (AreaMap(x, y - 1) == AreaRock)
                doc.MapData(x, y).TopEdge = EdgeWall;
        }
    }
}

void CaveLayout(Session &s, DungeonWork &work)
{
    const int N = DungeonRoomCount(s.doc, s.random);
    DungeonRooms(s.doc, s.random, work, N, s.doc.RoomCol, true);
    CaveCorridors(s, work);
    CaveCorridorWalls(s.doc, work);
}

void MazeDungeonLayout(MapDocument &doc, RandomSource &random, DungeonWork &work)
{
    LineMazeWalk(doc, random);
    const int N = DungeonRoomCount(doc, random);
    // The walk has no access to AreaMap, so the rooms keep clear of each other but not of the
    // maze's lines.
    DungeonRooms(doc, random, work, N, 0, false);
}

} // namespace tavro
