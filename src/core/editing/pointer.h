#pragma once

// The side and corner tests on the pointer's offset inside its view cell.

namespace tavro {

// The side of the cell nearest to the offset (dx, dy), 0..19 each; previous when the offset
// lies on one of the undecided diagonal pixels.
int sideTest(int dx, int dy, int previous);
// The quarter of the cell that holds the offset: CornerTopLeft, CornerTopRight,
// CornerBottomLeft or CornerBottomRight.
int cornerTest(int dx, int dy);

} // namespace tavro
