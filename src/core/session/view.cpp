#include "session/view.h"

#include "document/numbers.h"
#include "render/tilesheet.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

// Whether the ink of every number a ruler can show lies within a label of the given width
// when the text is aligned left or right (the narrow labels beside the canvas).
bool rulerNumbersFit(const QFont &font, int width, int height)
{
    // The largest map leaves column 0 and its border column of the grid.
    constexpr int lastLine = decltype(MapDocument::MapData)::Size - 2;
    const QFontMetrics m(font);
    for (int n = 0; n <= lastLine; n += 5) {
        const QString text = QString::number(n);
        const QRect ink = m.boundingRect(text);
        const int rightAligned = width - m.horizontalAdvance(text);
        if (ink.left() < 0 || ink.right() >= width || rightAligned + ink.left() < 0
            || rightAligned + ink.right() >= width || m.ascent() + ink.top() < 0
            || m.ascent() + ink.bottom() >= height)
            return false;
    }
    return true;
}

} // namespace

QFont rulerFont(int width, int height)
{
    const QFont interface = interfaceFont(9);
    QStringList families;
    for (const QString &f : {u"IPAGothic"_s, u"Noto Sans Mono CJK JP"_s})
        if (QFontDatabase::hasFamily(f))
            families << f;
    families << interface.family();
    for (int pixels = interface.pixelSize(); pixels > 6; --pixels) {
        for (const QString &family : families) {
            QFont f = interface;
            f.setFamily(family);
            f.setPixelSize(pixels);
            if (rulerNumbersFit(f, width, height))
                return f;
        }
    }
    return interface;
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
