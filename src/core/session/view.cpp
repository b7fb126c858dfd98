#include "session/view.h"

#include "render/tilesheet.h"

#include <algorithm>

namespace tavro {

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

void ApplyColors(Session &s)
{
    const MapDocument &d = s.doc;
    const auto col = [&d](int n) { return d.paletteColor(n).value_or(0); };
    RecolorTiles(d, s.form.Tiles);
    s.form.Picture1.setBackColor(col(d.BackCol));
    const qint32 rulerColor = col(d.LineCol);
    for (auto *labels : {&s.form.Label1, &s.form.Label2, &s.form.Label3, &s.form.Label4})
        for (LabelState &l : *labels)
            l.ForeColor = rulerColor;
}

} // namespace tavro
