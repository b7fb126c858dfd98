#pragma once

// The print command.

#include "mainwindow/session.h"

namespace tavro {

void print_mnu_Click(Session &s);

} // namespace tavro
