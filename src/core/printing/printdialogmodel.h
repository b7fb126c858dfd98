#pragma once

// The print dialog's logic (its window is Form5): paper and turn, quality, colour mode, cell
// size and ruler step in five combo boxes, fitting and the range in two check boxes, the range in
// four text boxes kept within the map. Its OK button runs the print job (printing/printjob) on
// these choices, which leaves the printed block and the canvases here.

#include "printing/printjob.h"
#include "printing/printrender.h"
#include "render/surface.h"
#include "session/dialogs.h"

#include <QStringList>

#include <functional>

namespace tavro {

class Printer;
class Session;

// A drop-down combo box whose text can also be typed into.
struct ComboBoxState
{
    QStringList List;
    int ListIndex = -1;
    QString Text;
    int DefaultIndex = 0; // the entry that typing falls back to
};

struct RangeBoxState
{
    QString Text;
    bool Enabled = false;
};

class PrintDialogModel : public DialogModel
{
public:
    explicit PrintDialogModel(Session &s);

    // Controls.
    ComboBoxState Combo1, Combo2, Combo3, Combo4, Combo5;
    bool Check1 = false; // fit the map to the paper
    bool Check2 = false; // print a range
    RangeBoxState Text1{QStringLiteral("1")}, Text2{QStringLiteral("1")};
    RangeBoxState Text3{QStringLiteral("20")}, Text4{QStringLiteral("20")};

    // The range, as read from the boxes (fractions kept).
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;

    // The screen's twips per pixel: the centimetre cell sizes and the picture's natural size.
    double TwipsPerPixelX = 15.0;
    double TwipsPerPixelY = 15.0;

    // The print canvas and the turned canvas, as the last job left them.
    Surface Picture1;
    Surface Picture2;

    // The block and cell size of the last job (valid once the job got past the range test).
    const PrintLayout &layout() const { return m_layout; }
    // The picture handed to the printer by the last job that got that far.
    const QImage &handOver() const { return m_handOver; }

    // The start state, each time the dialog is shown.
    void Form5_Load();

    // Combo box 1..5 and range box 1..4 by number.
    ComboBoxState &combo(int i);
    RangeBoxState &rangeBox(int i);
    // The user picks an entry from the list (no handler runs).
    void chooseEntry(int combo, int index);
    // The user types into the combo box: its Change handler runs.
    void typeComboText(int combo, const QString &text);
    // The box's text changes (typed or set by the program): its Change handler runs when the
    // text differs from what the box held.
    void setRangeText(int box, const QString &text);

    void Combo1_Change();
    void Combo2_Change();
    void Combo3_Change();
    void Combo4_Change();
    void Combo5_Change();
    void Check2_Click();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();

    // OK: the print job on the printer. Every refusal shows its message and leaves the dialog
    // open with its choices; a page that went to the printer closes the dialog.
    void Command1_Click(Printer &printer);
    // Cansel.
    void Command2_Click();

    // The job on the dialog's choices from the cell size to the hand-over of the picture (no
    // printer involved); false, after its message, when the range or the canvas is refused.
    bool preparePicture();
    // The fit zoom for a picture of the hand-over's size on a printable area (mm).
    int fitZoom(double printableWidthMM, double printableHeightMM) const;

    // The memory the job may take, in bytes; below 0 when the system does not say. The
    // system's budget (systemAvailableMemory) unless set otherwise.
    std::function<qint64()> AvailableMemory;

private:
    void fallBack(ComboBoxState &c);
    // The job on the choices as they stand, leaving its results in this dialog.
    PrintJob job();

    Session &m_s;
    PrintLayout m_layout;
    QImage m_handOver;
};

} // namespace tavro
