/*
 * Menu handlers with empty bodies; a call leaves the Session unchanged.
 */
#include "generate/generators.h"

namespace tavro {

void line_mnu_Click(Session &) {}
void blockmaze_mnu_Click(Session &) {}
void cave_mnu_Click(Session &) {}
void room_mnu_Click(Session &) {}
void maze_dng_mnu_Click(Session &) {}

} // namespace tavro
