#pragma once

// The cave-type dungeon: walled rooms in the room colour on a background of rock, chained by
// winding corridors in the passage colour that are walled wherever they border rock. The room
// placement also serves the maze plus dungeon, without a fill.

#include "generate/generatorframe.h"

#include <vector>

namespace tavro {

// AreaMap's marks: 0 rock, 1..N the room covering the cell, AreaCorridor a corridor.
constexpr int AreaRock = 0;
constexpr int AreaCorridor = 99;
// Tries a room gets before it is given up (the map has no room left for it).
constexpr int RoomPlaceTries = 10000;

struct DungeonRoom
{
    int x0 = 0, y0 = 0, w = 0, h = 0; // cells x0..x0+w by y0..y0+h
};

// A run's working data for the rooms and corridors.
struct DungeonWork
{
    explicit DungeonWork(const MapDocument &doc) : AreaMap(doc.MapX + 6, doc.MapY + 6) { }
    WorkGrid AreaMap;
    std::vector<DungeonRoom> rooms; // room r is rooms[r - 1]
    std::vector<int> RoomPtX, RoomPtY;
};

// n = ((MapX + MapY) \ 2) \ 5; N = n + RndInt(n).
int DungeonRoomCount(const MapDocument &doc, RandomSource &random);
// Places room number r (outline, AreaMap marks and, when fill > 0, FillCol) and appends it to
// work.rooms; false when no place was found in RoomPlaceTries tries (nothing is changed then).
bool RoomPlace(MapDocument &doc, RandomSource &random, DungeonWork &work, int r, int fill);
// Places rooms 1..N until one finds no place, each with a point for the corridors when withPoints.
void DungeonRooms(MapDocument &doc, RandomSource &random, DungeonWork &work, int N, int fill,
                  bool withPoints);
// The corridors from each room's point to the next one's; repaints the view after every step.
void CaveCorridors(Session &s, DungeonWork &work);
// Walls on every corridor side that faces rock.
void CaveCorridorWalls(MapDocument &doc, const DungeonWork &work);
// Everything after the clearing and seeding: room count, rooms, corridors, corridor walls.
void CaveLayout(Session &s, DungeonWork &work);
// The maze plus dungeon after its clearing and seeding: the line maze, then rooms without fill.
void MazeDungeonLayout(MapDocument &doc, RandomSource &random, DungeonWork &work);

} // namespace tavro
