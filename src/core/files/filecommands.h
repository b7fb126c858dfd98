#pragma once

// The file menu's commands: save as, save, load and image export.

#include "session/session.h"

namespace tavro {

void newsave_mnu_Click(Session &s);
void save_mnu_Click(Session &s);
void read_mnu_Click(Session &s);
void bmpmap_mnu_Click(Session &s);

} // namespace tavro
