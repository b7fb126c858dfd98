#pragma once

// The random menu's commands: line maze, block maze, cave-type and room-type dungeons, and the
// maze plus dungeon.

#include "session/session.h"

namespace tavro {

void line_mnu_Click(Session &s);
void blockmaze_mnu_Click(Session &s);
void cave_mnu_Click(Session &s);
void room_mnu_Click(Session &s);
void maze_dng_mnu_Click(Session &s);

} // namespace tavro
