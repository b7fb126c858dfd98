#pragma once

// The state of the main window's controls, kept apart from the window itself: the handlers
// change it, and the window (Form1) only shows it and forwards its events. So every handler runs
// and is tested without a window.

#include "document/geometry.h"
#include "render/surface.h"
#include "render/tilesheet.h"

#include <QImage>
#include <QString>

#include <array>

namespace tavro {

struct ScrollBarState
{
    bool Enabled = true;
    bool Visible = true;
    int Min = 1;
    int Max = 1;
    int Value = 1;
    int SmallChange = 1;
    int LargeChange = 1;
};

struct LabelState
{
    QString Caption;
    bool Visible = false;
    qint32 ForeColor = 0x000000;
};

struct TextBoxState
{
    QString Text;
    bool Visible = false;
    bool Enabled = false;
};

struct SwatchState
{
    Surface Picture{21, 21}; // the swatch's persistent image (white at start)
    bool Enabled = true;
};

struct Form1State
{
    // The map canvas (441 x 441), with the title picture until the first map.
    Surface Picture1{ViewPx, ViewPx};
    // Rulers: top, left, bottom, right; index = grid line of the view.
    std::array<LabelState, 21> Label1, Label2, Label3, Label4;
    ScrollBarState HScroll1{false, true, 1, 1, 1, 1, 5};
    ScrollBarState VScroll1{false, true, 1, 1, 1, 1, 5};

    // Tool buttons: button i shows its selected picture (Picture4(i)) when ToolButtonSelected[i].
    std::array<bool, 17> ToolButtonSelected{};
    std::array<QImage, 17> Picture3; // normal pictures
    std::array<QImage, 17> Picture4; // selected pictures

    // Status text in the black box.
    QString Label5 = QStringLiteral("********");

    // Swatch strip, its frames and page bar, and the note preview box.
    bool Picture12Visible = false;
    std::array<SwatchState, 13> Picture13;
    std::array<bool, 13> Shape1Visible{};
    ScrollBarState VScroll2{true, false, 1, 50, 1, 1, 1};
    TextBoxState Text1;

    // Hidden image stores: wall-kind icons, the tile sheet and its two blue blocks (the
    // window's Picture6, Picture8 and Picture9).
    Surface Picture5{40, 220};
    TileSheet Tiles;
    Surface &Picture6 = Tiles.Picture6;
    Surface &Picture8 = Tiles.Picture8;
    Surface &Picture9 = Tiles.Picture9;

    Form1State() = default;
    Form1State(const Form1State &) = delete;
    Form1State &operator=(const Form1State &) = delete;
};

// Loads every picture compiled into the program into the form: the tile sheet with its blocks,
// the wall-kind icons (Picture5), the tool-button pictures (Picture3, Picture4) and the title
// picture on the canvas.
void loadPictures(Form1State &form);

// Sets a scroll bar's value within its range; true when the value changed (the caller then runs
// the bar's change handler, as the toolkit would).
bool setScrollValue(ScrollBarState &bar, int value);

} // namespace tavro
