#pragma once

// The line maze: a randomised depth-first walk that opens one wall at a time over a fully walled
// map until every cell is reachable, then a few extra openings that make loops.

#include "document/mapdocument.h"
#include "session/random.h"

#include <QPoint>

namespace tavro {

// The walk alone, over cells 1..MapX by 1..MapY whose edges are all walls; returns the start.
QPoint LineMazeTree(MapDocument &doc, RandomSource &random);
// The extra openings: 2 * (MapX \ 5) left edges, then 2 * (MapY \ 5) top edges.
void LineMazeOpenings(MapDocument &doc, RandomSource &random);
// The walk, then the extra openings.
void LineMazeWalk(MapDocument &doc, RandomSource &random);

} // namespace tavro
