#pragma once

// The main window's own menu commands: a new map and the colour settings.

#include "session/session.h"

namespace tavro {

void new_mnu_Click(Session &s);
void color_mnu_Click(Session &s);

} // namespace tavro
