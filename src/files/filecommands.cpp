/*
 * Menu handlers with empty bodies; the Session passed in stays unchanged.
 */
#include "files/filecommands.h"

namespace tavro {

void newsave_mnu_Click(Session &) {}
void save_mnu_Click(Session &) {}
void read_mnu_Click(Session &) {}
void bmpmap_mnu_Click(Session &) {}

} // namespace tavro
