#pragma once

// The main window's start-up.

#include "session/session.h"

namespace tavro {

// Form1 Load without the window's own step (centring, done by the window with CenterForm).
void Form1_Load(Session &s);

} // namespace tavro
