/*
 * Keeps three colour bars, their working copies and their samples in step, and writes the chosen
 * colours to the document. Form6_Load sets the starting state, setBar passes bar moves to their
 * change handlers, and the two buttons end the dialog. Only Command1_Click marks it accepted.
 */
#include "generate/dungeoncolordialogmodel.h"

namespace tavro {

void DungeonColorDialogModel::setBar(ScrollBarState &bar, int value,
                                     void (DungeonColorDialogModel::*change)())
{
    // A bar's change handler runs only when its value changes, so the step sets the working copy
    // and sample itself as well.
    if (setScrollValue(bar, value))
        (this->*change)();
}

void DungeonColorDialogModel::Form6_Load()
{
    reopen();
    m_accepted = false;
    DngColCancel = false;

    setBar(HScroll1, m_doc.BackCol, &DungeonColorDialogModel::HScroll1_Change);
    BackColTmp = m_doc.BackCol;
    Shape1 = m_doc.paletteColor(m_doc.BackCol).value_or(0);

    // Room and passage colours go into the document at load, so 10 and 9 stay there even after
    // Cancel, whereas BackCol changes only on OK.
    m_doc.RoomCol = 10;
    setBar(HScroll2, 10, &DungeonColorDialogModel::HScroll2_Change);
    RoomColTmp = 10;
    Shape2 = m_doc.paletteColor(10).value_or(0);

    m_doc.PassCol = 9;
    setBar(HScroll3, 9, &DungeonColorDialogModel::HScroll3_Change);
    PassColTmp = 9;
    Shape3 = m_doc.paletteColor(9).value_or(0);
}

void DungeonColorDialogModel::HScroll1_Change()
{
    BackColTmp = HScroll1.Value;
    // A number without a palette entry shows as black.
    Shape1 = m_doc.paletteColor(BackColTmp).value_or(0);
}

void DungeonColorDialogModel::HScroll2_Change()
{
    RoomColTmp = HScroll2.Value;
    Shape2 = m_doc.paletteColor(RoomColTmp).value_or(0);
}

void DungeonColorDialogModel::HScroll3_Change()
{
    PassColTmp = HScroll3.Value;
    Shape3 = m_doc.paletteColor(PassColTmp).value_or(0);
}

void DungeonColorDialogModel::Command1_Click()
{
    m_doc.BackCol = BackColTmp;
    m_doc.RoomCol = RoomColTmp;
    m_doc.PassCol = PassColTmp;
    // Kept apart from DngColCancel, so cave_mnu_Click can also stop when neither button was used.
    m_accepted = true;
    close();
}

void DungeonColorDialogModel::Command2_Click()
{
    DngColCancel = true;
    close();
}

void DungeonColorDialogModel::moveBar(int bar, int value)
{
    switch (bar) {
    case 1: setBar(HScroll1, value, &DungeonColorDialogModel::HScroll1_Change); break;
    case 2: setBar(HScroll2, value, &DungeonColorDialogModel::HScroll2_Change); break;
    case 3: setBar(HScroll3, value, &DungeonColorDialogModel::HScroll3_Change); break;
    default: break;
    }
}

} // namespace tavro
