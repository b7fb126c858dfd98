#pragma once

// Dialogs for the helper programs and benchmarks, which open no dialog window: each dialog is
// left as it opened. A subclass answers the message and input boxes.

#include "session/dialogs.h"

namespace tavro::test {

class NoDialogs : public Dialogs
{
public:
    void showNewMapDialog(NewMapDialogModel &) override { }
    void showColorDialog(ColorDialogModel &) override { }
    void showNoteStrip(NoteStripModel &) override { }
    void showFileDialog(FileDialogModel &) override { }
    void showDungeonColorDialog(DungeonColorDialogModel &) override { }
    void showPrintDialog(PrintDialogModel &) override { }
};

} // namespace tavro::test
