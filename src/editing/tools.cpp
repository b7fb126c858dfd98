/*
 * Event handlers with empty bodies: a call returns at once and leaves the Session as it was.
 */
#include "editing/tools.h"

namespace tavro {

void Picture2_Click(Session &, int) {}
void Picture13_Click(Session &, int) {}
void VScroll2_Change(Session &) {}
void Picture1_MouseDown(Session &, int, int, double, double) {}
void Picture1_MouseMove(Session &, int, int, double, double) {}
void Picture1_MouseUp(Session &, int, int, double, double) {}

} // namespace tavro
