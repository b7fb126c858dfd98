/*
 * Splits a view cell along its diagonals into four side triangles, and at its middle into four
 * corner quarters.
 */
#include "editing/pointer.h"

#include "document/mapdocument.h"

namespace tavro {

int sideTest(int dx, int dy, int previous)
{
    if (dx <= 9) {
        if (dy <= dx)
            return SideTop;
        if (dx < dy && dy < 19 - dx)
            return SideLeft;
        if (dy > 19 - dx)
            return SideBottom;
    } else {
        if (dy <= 20 - dx)
            return SideTop;
        if (20 - dx < dy && dy < dx)
            return SideRight;
        if (dy > dx)
            return SideBottom;
    }
    // Reached on the lower diagonals, e.g. (5, 14) or (15, 15), where the last side is kept.
    return previous;
}

int cornerTest(int dx, int dy)
{
    if (dx <= 9)
        return dy <= 9 ? CornerTopLeft : CornerBottomLeft;
    return dy <= 9 ? CornerTopRight : CornerBottomRight;
}

} // namespace tavro
