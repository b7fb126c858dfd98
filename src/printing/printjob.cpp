#include "printing/printjob.h"

namespace tavro {

void print_mnu_Click(Session &) {}

} // namespace tavro
