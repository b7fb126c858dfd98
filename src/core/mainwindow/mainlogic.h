#pragma once

// The main window's own handlers: start-up, the rulers and scroll bars, the new-map command and
// the colour settings.

#include "session/session.h"

namespace tavro {

// Form1 Load without the window's own step (centring, done by the window with CenterForm).
void Form1_Load(Session &s);

// Where CenterForm puts a window, in twips of the screen.
struct TwipPoint
{
    qint64 left;
    qint64 top;
};
TwipPoint CenterForm(double screenWidth, double screenHeight, double windowWidth,
                     double windowHeight);

void ShowRulerX(Session &s);
void ShowRulerY(Session &s);
void ResetView(Session &s);
// The scroll bars' change handlers; the bar's Value already holds the new position.
void HScroll1_Change(Session &s);
void VScroll1_Change(Session &s);

void new_mnu_Click(Session &s);
void color_mnu_Click(Session &s);
void ApplyColors(Session &s);

// The map-size dialog (Form3): two boxes that start at "20", OK and Cancel. It reports through
// the document: OK with a valid size sets MapX, MapY and MapExists; Cancel, and OK with a size
// that is not a whole number within 20..100, set NewCancel.
class NewMapForm : public ModalForm
{
public:
    // Form3 Load (the window centres itself): NewCancel = false.
    explicit NewMapForm(MapDocument &doc);

    QString Text1 = QStringLiteral("20"); // width
    QString Text2 = QStringLiteral("20"); // height
    // Set by either button; the window then closes.
    bool Closed = false;

    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    // A size as the boxes read it: whole and within 20..100.
    static bool validSize(double v);

private:
    MapDocument &m_doc;
};

// The colour dialog (Form2): four bars on the working copies GridColTmp, LineColTmp, BackColTmp,
// FontColTmp and a preview; OK commits and applies them, Cancel drops them.
class ColorForm : public ModalForm
{
public:
    // Form2 Load (the window centres itself): bars, working copies and preview from the
    // committed settings.
    explicit ColorForm(Session &s);

    // Grid, solid-line, background and font bars; positions are colour numbers.
    ScrollBarState HScroll1{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll2{true, true, 1, 28, 5, 1, 1};
    ScrollBarState HScroll3{true, true, 1, 28, 1, 1, 1};
    ScrollBarState HScroll4{true, true, 3, 28, 3, 1, 1};

    // Preview colours (0xBBGGRR): the grid lines Line1(0), (1), (3); the wall Line1(2) and the
    // door outline Shape1; the preview's background; the letter Label3.
    qint32 GridLineColor = 0x000000;
    qint32 SolidLineColor = 0x000000;
    qint32 PreviewBackColor = 0x800080;
    qint32 LetterColor = 0x000000;

    bool Closed = false;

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
