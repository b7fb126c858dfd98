#pragma once

// Plain models of the five random layouts, each written step by step from the layout's own
// description, to hold a generated map against. They share nothing with the generators but the
// random source: a model run from the same seed must give the same map with the same number of
// draws.

#include "document/mapdocument.h"
#include "session/dialogs.h"
#include "session/random.h"

namespace tavro::test::reference {

// Each model does what its command does once the questions are answered: the clearing, then
// the layout drawn from `random`, which the caller has seeded. The colours are the document's.
void lineMaze(MapDocument &doc, RandomSource &random);
void blockMaze(MapDocument &doc, RandomSource &random);
// Returns the number of repaints the corridors ask for (one per corridor step).
qint64 cave(MapDocument &doc, RandomSource &random);
// `answer` is the answer to the room-count question.
void roomDungeon(MapDocument &doc, RandomSource &random, MsgAnswer answer);
void mazeDungeon(MapDocument &doc, RandomSource &random);

} // namespace tavro::test::reference
