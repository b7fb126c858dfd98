/*
 * Keeps the print dialog's controls consistent and turns them into a print job. Range text goes
 * through setRangeText, whose Change handler parses it into StartX to EndY and writes any
 * correction back the same way. Typed combo text ends in fallBack, which restores the default
 * entry. Command1_Click and preparePicture each build a new PrintJob that copies the choices but
 * writes its layout and pictures into this object, where fitZoom then reads the picture.
 */
#include "printing/printdialogmodel.h"

#include "document/numbers.h"
#include "printing/memorybudget.h"
#include "printing/printer.h"
#include "session/session.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

// The shortest text that reads back as the same double: 20 gives "20", 2.5 gives "2.5".
QString numberText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void fillCombo(ComboBoxState &c, QStringList entries, int defaultIndex)
{
    c.List = std::move(entries);
    c.DefaultIndex = defaultIndex;
    c.Text = c.List.at(defaultIndex);
    c.ListIndex = defaultIndex;
}

// An index outside the list, such as the initial -1, counts as the default entry.
int chosen(const ComboBoxState &c)
{
    return c.ListIndex >= 0 && c.ListIndex < c.List.size() ? c.ListIndex : c.DefaultIndex;
}

} // namespace

// The function itself is stored, not its result, so memory is measured when a job asks for it.
PrintDialogModel::PrintDialogModel(Session &s) : AvailableMemory(systemAvailableMemory), m_s(s) { }

void PrintDialogModel::Form5_Load()
{
    // Entry order matters: job() passes bare indexes, and PrintJob takes papers 2 and 3 as turned.
    fillCombo(Combo1, {u"Ａ４"_s, u"Ｂ５"_s, u"Ａ４…横向きに印刷"_s, u"Ｂ５…横向きに印刷"_s}, 0);
    fillCombo(Combo2, {u"簡易印刷"_s, u"低"_s, u"中"_s, u"高"_s}, 3);
    fillCombo(Combo3, {u"カラー"_s, u"モノクロ"_s}, 1);
    fillCombo(Combo4, {u"20pixel（標準）"_s, u"１ｃｍ"_s, u"２ｃｍ"_s, u"３ｃｍ"_s, u"５ｃｍ"_s},
              0);
    fillCombo(Combo5, {u"印刷しない"_s, u"１"_s, u"２"_s, u"３"_s, u"５（標準）"_s, u"１０"_s}, 4);
    setRangeText(3, numberText(m_s.doc.MapX));
    setRangeText(4, numberText(m_s.doc.MapY));
    // Set directly because setRangeText skips the handler for unchanged text: on a map 20 wide, a
    // new Text3 already holds "20" and EndX would stay 0.
    StartX = 1;
    StartY = 1;
    EndX = m_s.doc.MapX;
    EndY = m_s.doc.MapY;
    Check1 = false;
}

ComboBoxState &PrintDialogModel::combo(int i)
{
    switch (i) {
    case 1: return Combo1;
    case 2: return Combo2;
    case 3: return Combo3;
    case 4: return Combo4;
    default: return Combo5;
    }
}

RangeBoxState &PrintDialogModel::rangeBox(int i)
{
    switch (i) {
    case 1: return Text1;
    case 2: return Text2;
    case 3: return Text3;
    default: return Text4;
    }
}

void PrintDialogModel::chooseEntry(int i, int index)
{
    ComboBoxState &c = combo(i);
    if (index < 0 || index >= c.List.size())
        return;
    c.ListIndex = index;
    c.Text = c.List.at(index);
}

void PrintDialogModel::typeComboText(int i, const QString &text)
{
    ComboBoxState &c = combo(i);
    c.Text = text;
    // fallBack tests for this -1, so it must be set before the handler runs.
    c.ListIndex = -1; // an edit in the box leaves no entry chosen
    switch (i) {
    case 1: Combo1_Change(); break;
    case 2: Combo2_Change(); break;
    case 3: Combo3_Change(); break;
    case 4: Combo4_Change(); break;
    default: Combo5_Change(); break;
    }
}

void PrintDialogModel::setRangeText(int box, const QString &text)
{
    RangeBoxState &b = rangeBox(box);
    // Ends the recursion when a handler writes back text the box already holds.
    if (b.Text == text)
        return;
    // Stored before the handler runs, since the handler parses the box and not the argument.
    b.Text = text;
    switch (box) {
    case 1: Text1_Change(); break;
    case 2: Text2_Change(); break;
    case 3: Text3_Change(); break;
    default: Text4_Change(); break;
    }
}

void PrintDialogModel::fallBack(ComboBoxState &c)
{
    if (c.ListIndex == -1 && !c.List.isEmpty()) {
        c.ListIndex = c.DefaultIndex;
        c.Text = c.List.at(c.DefaultIndex);
    }
}

void PrintDialogModel::Combo1_Change()
{
    fallBack(Combo1);
}
void PrintDialogModel::Combo2_Change()
{
    fallBack(Combo2);
}
void PrintDialogModel::Combo3_Change()
{
    fallBack(Combo3);
}
void PrintDialogModel::Combo4_Change()
{
    fallBack(Combo4);
}
void PrintDialogModel::Combo5_Change()
{
    fallBack(Combo5);
}

void PrintDialogModel::Check2_Click()
{
    // Only the boxes' enabling changes; the range values stay, and the job ignores them while
    // Check2 is off.
    Text1.Enabled = Check2;
    Text2.Enabled = Check2;
    Text3.Enabled = Check2;
    Text4.Enabled = Check2;
}

// A Start box treats 0 as too small; an End box keeps 0, which the job refuses.
void PrintDialogModel::Text1_Change()
{
    StartX = Val(Text1.Text);
    // On a map 20 wide, "50" becomes 20; writing "20" back runs this handler again, which changes
    // nothing more.
    if (StartX > m_s.doc.MapX) {
        StartX = m_s.doc.MapX;
        setRangeText(1, numberText(StartX));
    }
    if (StartX <= 0) {
        StartX = 1;
        setRangeText(1, numberText(StartX));
    }
}

void PrintDialogModel::Text2_Change()
{
    StartY = Val(Text2.Text);
    if (StartY > m_s.doc.MapY) {
        StartY = m_s.doc.MapY;
        setRangeText(2, numberText(StartY));
    }
    if (StartY <= 0) {
        StartY = 1;
        setRangeText(2, numberText(StartY));
    }
}

void PrintDialogModel::Text3_Change()
{
    EndX = Val(Text3.Text);
    // "-3" becomes 1, but "0" passes through to the job.
    if (EndX < 0) {
        EndX = 1;
        setRangeText(3, numberText(EndX));
    }
    if (EndX > m_s.doc.MapX) {
        EndX = m_s.doc.MapX;
        setRangeText(3, numberText(EndX));
    }
}

void PrintDialogModel::Text4_Change()
{
    EndY = Val(Text4.Text);
    if (EndY < 0) {
        EndY = 1;
        setRangeText(4, numberText(EndY));
    }
    if (EndY > m_s.doc.MapY) {
        EndY = m_s.doc.MapY;
        setRangeText(4, numberText(EndY));
    }
}

void PrintDialogModel::Command2_Click()
{
    close();
}

PrintJob PrintDialogModel::job()
{
    PrintChoices c;
    c.paper = chosen(Combo1);
    c.quality = chosen(Combo2);
    c.colour = chosen(Combo3);
    c.cellSize = chosen(Combo4);
    c.rulers = chosen(Combo5);
    c.fit = Check1;
    c.range = Check2;
    c.StartX = StartX;
    c.StartY = StartY;
    c.EndX = EndX;
    c.EndY = EndY;
    c.TwipsPerPixelX = TwipsPerPixelX;
    c.TwipsPerPixelY = TwipsPerPixelY;
    // The job holds references to this dialog's members, so it must not outlive the dialog.
    return PrintJob(m_s.doc, m_s.form.Picture6, m_s.dialogs, c,
                    {m_layout, Picture1, Picture2, m_handOver}, AvailableMemory);
}

void PrintDialogModel::Command1_Click(Printer &printer)
{
    if (job().run(printer))
        close();
}

bool PrintDialogModel::preparePicture()
{
    return job().preparePicture();
}

int PrintDialogModel::fitZoom(double printableWidthMM, double printableHeightMM) const
{
    // The qualifier is needed because the member's name hides the free function. A 400 x 400
    // picture at 15 twips is 105.8 mm wide; on 210 x 297 mm, 190 / 105.8 gives 179 percent.
    return tavro::fitZoom(m_handOver, TwipsPerPixelX, TwipsPerPixelY, printableWidthMM,
                          printableHeightMM);
}

} // namespace tavro
