#pragma once

// The room-type dungeon: many overlapping wall outlines, large ones first and smaller ones later,
// that merge into halls and chambers. The user picks many, normal or few rooms.

#include "session/session.h"

namespace tavro {

// The room-count question; returns k for the answer (Yes many, No normal, Cancel few).
int RoomCountQuestion(Session &s);
// The base a = ((MapX + MapY) \ 2) \ 4, plus RndInt of itself.
int RoomBase(const MapDocument &doc, RandomSource &random);
// Draws `rooms` outlines, their size limit shrinking from room to room; writes only edges.
void RoomDungeonRooms(MapDocument &doc, RandomSource &random, int rooms);

} // namespace tavro
