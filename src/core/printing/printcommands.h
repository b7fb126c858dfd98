#pragma once

// The print command.

#include "session/session.h"

namespace tavro {

void print_mnu_Click(Session &s);

} // namespace tavro
