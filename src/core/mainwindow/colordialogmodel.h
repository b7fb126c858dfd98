#pragma once

#include "session/session.h"

namespace tavro {

// The colour dialog (Form2): four bars on the working copies GridColTmp, LineColTmp, BackColTmp,
// FontColTmp and a preview; OK commits and applies them, Cancel drops them.
class ColorDialogModel : public DialogModel
{
public:
    // Form2 Load (the window centres itself): bars, working copies and preview from the
    // committed settings.
    explicit ColorDialogModel(Session &s);

    // Grid, solid-line, background and font bars; positions are colour numbers.
    ScrollBarState HScroll1{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll2{true, true, 1, 28, 5, 1, 1};
    ScrollBarState HScroll3{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll4{true, true, 3, 28, 3, 1, 1};

    // The working copies of GridCol, LineCol, BackCol and FontCol.
    int GridColTmp = 0, LineColTmp = 0, BackColTmp = 0, FontColTmp = 0;

    // Preview colours (0xBBGGRR): the grid lines Line1(0), (1), (3); the wall Line1(2) and the
    // door outline Shape1; the preview's background; the letter Label3.
    qint32 GridLineColor = 0x000000;
    qint32 SolidLineColor = 0x000000;
    qint32 PreviewBackColor = 0x800080;
    qint32 LetterColor = 0x000000;

    // The bars' change handlers; the bar's Value already holds the new position.
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

private:
    Session &m_s;
};

} // namespace tavro
