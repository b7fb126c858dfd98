#include "mainwindow/colordialogmodel.h"

#include "session/view.h"

namespace tavro {

ColorDialogModel::ColorDialogModel(Session &s) : m_s(s)
{
    const MapDocument &d = s.doc;
    const auto col = [&d](int n) { return d.paletteColor(n).value_or(0); };

    if (setScrollValue(HScroll1, d.GridCol))
        HScroll1_Change();
    GridColTmp = d.GridCol;
    GridLineColor = col(d.GridCol);

    if (setScrollValue(HScroll2, d.LineCol))
        HScroll2_Change();
    LineColTmp = d.LineCol;
    SolidLineColor = col(d.LineCol);

    if (setScrollValue(HScroll3, d.BackCol))
        HScroll3_Change();
    BackColTmp = d.BackCol;
    PreviewBackColor = col(d.BackCol);

    // A font colour of 1 or 2 (only a map file brings one) lies below the bar's range: the bar
    // stands at its minimum while the working copy keeps the file's colour, so OK without
    // touching the bar commits what was there.
    if (setScrollValue(HScroll4, d.FontCol))
        HScroll4_Change();
    FontColTmp = d.FontCol;
    LetterColor = col(d.FontCol);
}

void ColorDialogModel::HScroll1_Change()
{
    GridColTmp = HScroll1.Value;
    GridLineColor = m_s.doc.paletteColor(HScroll1.Value).value_or(0);
}

void ColorDialogModel::HScroll2_Change()
{
    LineColTmp = HScroll2.Value;
    SolidLineColor = m_s.doc.paletteColor(HScroll2.Value).value_or(0);
}

void ColorDialogModel::HScroll3_Change()
{
    BackColTmp = HScroll3.Value;
    PreviewBackColor = m_s.doc.paletteColor(HScroll3.Value).value_or(0);
}

void ColorDialogModel::HScroll4_Change()
{
    FontColTmp = HScroll4.Value;
    LetterColor = m_s.doc.paletteColor(HScroll4.Value).value_or(0);
}

void ColorDialogModel::Command1_Click()
{
    MapDocument &d = m_s.doc;
    d.GridCol = GridColTmp;
    d.LineCol = LineColTmp;
    d.BackCol = BackColTmp;
    d.FontCol = FontColTmp;
    ApplyColors(m_s);
    if (d.MapExists)
        m_s.DrawScr();
    close();
}

void ColorDialogModel::Command2_Click()
{
    close();
}

} // namespace tavro
