#include "mainwindow/mainlogic.h"

#include "render/tilesheet.h"

#include <algorithm>
#include <cmath>

namespace tavro {

void Form1_Load(Session &s)
{
    MapDocument &d = s.doc;
    Form1State &f = s.form;

    d.MapExists = false;
    for (int i = 1; i <= 28; ++i)
        d.ColTab[std::size_t(i)] = Palette[std::size_t(i)];
    d.LineCol = 1;
    d.BackCol = 2;
    d.GridCol = 3;
    d.FontCol = 4;
    // The stored pictures are read once; the recolouring runs again on every colour change.
    loadPictures(f);
    RecolorTiles(d, f);
    d.SelWall = 1;
    d.SelImage = 1;
    d.ToolMode = ToolWall;
    d.MapFileName.clear();
    d.Saved = false;
    d.Loaded = false;
    d.ClearNotes();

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

TwipPoint CenterForm(double screenWidth, double screenHeight, double windowWidth,
                     double windowHeight)
{
    const qint64 top = IntDiv(screenHeight, 2) - IntDiv(windowHeight, 2);
    const qint64 left = IntDiv(screenWidth, 2) - IntDiv(windowWidth, 2);
    return {left, top};
}

namespace {

// Numbers every fifth grid line of one axis; origin is the map column (row) of view line 1.
void showRuler(std::array<LabelState, 21> &first, std::array<LabelState, 21> &second, int origin)
{
    for (int i = 0; i <= 20; ++i) {
        const int n = i + origin - 1;
        const bool numbered = n % 5 == 0;
        for (LabelState *l : {&first[std::size_t(i)], &second[std::size_t(i)]}) {
            if (numbered)
                l->Caption = QString::number(n);
            l->Visible = numbered;
        }
    }
}

} // namespace

void ShowRulerX(Session &s)
{
    showRuler(s.form.Label1, s.form.Label3, s.doc.ViewX);
}

void ShowRulerY(Session &s)
{
    showRuler(s.form.Label2, s.form.Label4, s.doc.ViewY);
}

void ResetView(Session &s)
{
    MapDocument &d = s.doc;
    Form1State &f = s.form;
    d.ViewX = 1;
    d.ViewY = 1;
    ShowRulerX(s);
    ShowRulerY(s);
    f.VScroll1.Enabled = d.MapY > 20;
    f.HScroll1.Enabled = d.MapX > 20;
    f.HScroll1.Min = 1;
    f.VScroll1.Min = 1;
    // A map narrower than the view (a file may bring one) keeps the range 1..1 of a 20-cell
    // map rather than a maximum below the minimum.
    f.HScroll1.Max = std::max(d.MapX - 19, 1);
    f.VScroll1.Max = std::max(d.MapY - 19, 1);
    if (setScrollValue(f.HScroll1, 1))
        HScroll1_Change(s);
    if (setScrollValue(f.VScroll1, 1))
        VScroll1_Change(s);
}

void HScroll1_Change(Session &s)
{
    s.doc.ViewX = s.form.HScroll1.Value;
    ShowRulerX(s);
    s.DrawScr();
}

void VScroll1_Change(Session &s)
{
    s.doc.ViewY = s.form.VScroll1.Value;
    ShowRulerY(s);
    s.DrawScr();
}

NewMapForm::NewMapForm(MapDocument &doc) : m_doc(doc)
{
    m_doc.NewCancel = false;
}

bool NewMapForm::validSize(double v)
{
    return v >= 20 && v <= 100 && v == std::floor(v);
}

void NewMapForm::Command1_Click()
{
    const double w = Val(Text1);
    const double h = Val(Text2);
    if (validSize(w) && validSize(h)) {
        m_doc.MapX = int(w);
        m_doc.MapY = int(h);
        m_doc.MapExists = true;
    } else {
        // A size that cannot be a map leaves an open map alone, as Cancel does, instead of
        // clearing it at its old size.
        m_doc.NewCancel = true;
    }
    Closed = true;
}

void NewMapForm::Command2_Click()
{
    m_doc.NewCancel = true;
    Closed = true;
}

void new_mnu_Click(Session &s)
{
    {
        NewMapForm form(s.doc);
        s.dialogs.showModal(form);
    }
    MapDocument &d = s.doc;
    if (!d.MapExists || d.NewCancel)
        return;
    d.ClearMap(EdgeNone, 0);
    ResetView(s);
    s.form.Picture1.removePicture();
    d.MapFileName.clear();
    d.ClearNotes();
    s.DrawScr();
}

ColorForm::ColorForm(Session &s) : m_s(s)
{
    const MapDocument &d = s.doc;
    const auto col = [&d](int n) { return n >= 0 && n <= 28 ? d.ColTab[std::size_t(n)] : 0; };

    if (setScrollValue(HScroll1, d.GridCol))
        HScroll1_Change();
    m_s.doc.GridColTmp = d.GridCol;
    GridLineColor = col(d.GridCol);

    if (setScrollValue(HScroll2, d.LineCol))
        HScroll2_Change();
    m_s.doc.LineColTmp = d.LineCol;
    SolidLineColor = col(d.LineCol);

    if (setScrollValue(HScroll3, d.BackCol))
        HScroll3_Change();
    m_s.doc.BackColTmp = d.BackCol;
    PreviewBackColor = col(d.BackCol);

    // A font colour of 1 or 2 (only a map file brings one) lies below the bar's range: the bar
    // stands at its minimum while the working copy keeps the file's colour, so OK without
    // touching the bar commits what was there.
    if (setScrollValue(HScroll4, d.FontCol))
        HScroll4_Change();
    m_s.doc.FontColTmp = d.FontCol;
    LetterColor = col(d.FontCol);
}

void ColorForm::HScroll1_Change()
{
    m_s.doc.GridColTmp = HScroll1.Value;
    GridLineColor = m_s.doc.ColTab[std::size_t(HScroll1.Value)];
}

void ColorForm::HScroll2_Change()
{
    m_s.doc.LineColTmp = HScroll2.Value;
    SolidLineColor = m_s.doc.ColTab[std::size_t(HScroll2.Value)];
}

void ColorForm::HScroll3_Change()
{
    m_s.doc.BackColTmp = HScroll3.Value;
    PreviewBackColor = m_s.doc.ColTab[std::size_t(HScroll3.Value)];
}

void ColorForm::HScroll4_Change()
{
    m_s.doc.FontColTmp = HScroll4.Value;
    LetterColor = m_s.doc.ColTab[std::size_t(HScroll4.Value)];
}

void ColorForm::Command1_Click()
{
    MapDocument &d = m_s.doc;
    d.GridCol = d.GridColTmp;
    d.LineCol = d.LineColTmp;
    d.BackCol = d.BackColTmp;
    d.FontCol = d.FontColTmp;
    ApplyColors(m_s);
    if (d.MapExists)
        m_s.DrawScr();
    Closed = true;
}

void ColorForm::Command2_Click()
{
    Closed = true;
}

void color_mnu_Click(Session &s)
{
    ColorForm form(s);
    s.dialogs.showModal(form);
}

void ApplyColors(Session &s)
{
    const MapDocument &d = s.doc;
    const auto col = [&d](int n) { return n >= 0 && n <= 28 ? d.ColTab[std::size_t(n)] : 0; };
    RecolorTiles(d, s.form);
    s.form.Picture1.setBackColor(col(d.BackCol));
    const qint32 rulerColor = col(d.LineCol);
    for (auto *labels : {&s.form.Label1, &s.form.Label2, &s.form.Label3, &s.form.Label4})
        for (LabelState &l : *labels)
            l.ForeColor = rulerColor;
}

} // namespace tavro
