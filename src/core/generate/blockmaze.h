#pragma once

// The block maze: walls are cells filled with the solid-line colour, passages cells in the
// background colour. A depth-first walk over the cells at even coordinates carves a passage tree,
// then a few extra wall cells are carved to make loops. Carved means FillCol == BackCol, so
// LineCol and BackCol must differ.

#include "document/mapdocument.h"
#include "session/random.h"

#include <QPoint>

namespace tavro {

// The walk over the lattice of a map whose cells 1..MapX by 1..MapY are all LineCol; returns the
// start.
QPoint BlockMazeWalk(MapDocument &doc, RandomSource &random);
// The extra openings: 2 * (MapX \ 5) cells between two lattice cells of a row, then
// 2 * (MapY \ 5) between two of a column.
void BlockMazeOpenings(MapDocument &doc, RandomSource &random);

} // namespace tavro
