#include "mainwindow/startup.h"

#include "render/tilesheet.h"

namespace tavro {

void Form1_Load(Session &s)
{
    MapDocument &d = s.doc;
    Form1State &f = s.form;

    startDocument(d);
    // The stored pictures are read once; the recolouring runs again on every colour change.
    loadPictures(f);
    RecolorTiles(d, f.Tiles);

    // The controls as the window is first shown: the wall button selected, the rulers hidden
    // in black, both scroll bars disabled on 1..1.
    f.ToolButtonSelected.fill(false);
    f.ToolButtonSelected[0] = true;
    for (auto *labels : {&f.Label1, &f.Label2, &f.Label3, &f.Label4}) {
        for (LabelState &l : *labels) {
            l.Visible = false;
            l.ForeColor = 0x000000;
        }
    }
    for (ScrollBarState *bar : {&f.HScroll1, &f.VScroll1})
        *bar = ScrollBarState{false, true, 1, 1, 1, 1, 5};
    f.Label5 = QStringLiteral("********");
}

} // namespace tavro
