#include "generate/dungeoncolordialogmodel.h"

namespace tavro {

void DungeonColorForm::setBar(ScrollBarState &bar, int value, void (DungeonColorForm::*change)())
{
    // A bar's change handler runs only when its value changes, so the step sets the working copy
    // and sample itself as well.
    if (setScrollValue(bar, value))
        (this->*change)();
}

void DungeonColorForm::Form6_Load()
{
    m_closed = false;
    m_accepted = false;
    m_doc.DngColCancel = false;

    setBar(HScroll1, m_doc.BackCol, &DungeonColorForm::HScroll1_Change);
    m_doc.BackColTmp = m_doc.BackCol;
    Shape1 = m_doc.ColTab[std::size_t(m_doc.BackCol)];

    m_doc.RoomCol = 10;
    setBar(HScroll2, 10, &DungeonColorForm::HScroll2_Change);
    m_doc.RoomColTmp = 10;
    Shape2 = m_doc.ColTab[10];

    m_doc.PassCol = 9;
    setBar(HScroll3, 9, &DungeonColorForm::HScroll3_Change);
    m_doc.PassColTmp = 9;
    Shape3 = m_doc.ColTab[9];
}

void DungeonColorForm::HScroll1_Change()
{
    m_doc.BackColTmp = HScroll1.Value;
    Shape1 = m_doc.ColTab[std::size_t(m_doc.BackColTmp)];
}

void DungeonColorForm::HScroll2_Change()
{
    m_doc.RoomColTmp = HScroll2.Value;
    Shape2 = m_doc.ColTab[std::size_t(m_doc.RoomColTmp)];
}

void DungeonColorForm::HScroll3_Change()
{
    m_doc.PassColTmp = HScroll3.Value;
    Shape3 = m_doc.ColTab[std::size_t(m_doc.PassColTmp)];
}

void DungeonColorForm::Command1_Click()
{
    m_doc.BackCol = m_doc.BackColTmp;
    m_doc.RoomCol = m_doc.RoomColTmp;
    m_doc.PassCol = m_doc.PassColTmp;
    m_accepted = true;
    m_closed = true;
}

void DungeonColorForm::Command2_Click()
{
    m_doc.DngColCancel = true;
    m_closed = true;
}

void DungeonColorForm::moveBar(int bar, int value)
{
    switch (bar) {
    case 1: setBar(HScroll1, value, &DungeonColorForm::HScroll1_Change); break;
    case 2: setBar(HScroll2, value, &DungeonColorForm::HScroll2_Change); break;
    case 3: setBar(HScroll3, value, &DungeonColorForm::HScroll3_Change); break;
    default: break;
    }
}

} // namespace tavro
