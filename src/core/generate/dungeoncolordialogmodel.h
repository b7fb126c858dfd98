#pragma once

// The logic of the dungeon colour dialog (Form6, "色指定"): three bars over the palette for the
// rock's background, the rooms and the passages, each with a sample. It edits the working copies
// BackColTmp, RoomColTmp and PassColTmp and commits them on OK; Cancel sets DngColCancel.

#include "document/mapdocument.h"
#include "session/dialogs.h"
#include "session/mainwindowstate.h"

namespace tavro {

class DungeonColorDialogModel : public DialogModel
{
public:
    explicit DungeonColorDialogModel(MapDocument &doc) : m_doc(doc) { }

    // The opening steps after the centring (which the window does itself).
    void Form6_Load();
    // The bars' change handlers; the bar's Value already holds the new position.
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    // OK: commits the three colours and closes.
    void Command1_Click();
    // Cancel: sets DngColCancel and closes.
    void Command2_Click();

    // Moves a bar as the user does: through setScrollValue, then its change handler.
    void moveBar(int bar, int value);

    ScrollBarState HScroll1{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll2{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll3{true, true, 1, 28, 1, 1, 1};
    // The samples' fill colours (0xBBGGRR).
    qint32 Shape1 = 0, Shape2 = 0, Shape3 = 0;
    // The working copies of BackCol, RoomCol and PassCol.
    int BackColTmp = 0, RoomColTmp = 0, PassColTmp = 0;
    // Set by Cancel, cleared when the dialog opens.
    bool DngColCancel = false;

    bool accepted() const { return m_accepted; }

private:
    void setBar(ScrollBarState &bar, int value, void (DungeonColorDialogModel::*change)());
    MapDocument &m_doc;
    bool m_accepted = false;
};

} // namespace tavro
