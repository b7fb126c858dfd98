#pragma once

// The main window's start-up.

#include "session/session.h"

namespace tavro {

// The document's part of Form1 Load: palette, colour numbers, tool, swatches, file state and
// notes as the program starts. Also what a test starts a document with.
void startDocument(MapDocument &d);
// Form1 Load without the window's own step (centring, done by the window with CenterForm).
void Form1_Load(Session &s);

} // namespace tavro
