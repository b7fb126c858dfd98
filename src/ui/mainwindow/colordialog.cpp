/*
 * Builds the colour dialog's widgets over a ColorDialogModel held by reference, which must outlive
 * the window. A moved scroll bar writes its value into the model, the matching model handler runs,
 * and sync() copies the model back to all four bars and repaints the preview. The preview reads
 * its colours from the model at paint time, so an update() is enough to make it follow a change.
 * The buttons run the model's click handlers, and the window closes only once the model reports
 * closed().
 */
#include "mainwindow/colordialog.h"

#include "mainwindow/controls.h"
#include "render/tilesheet.h"
#include "session/windowcentring.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tavro {

// The 61 x 61 preview: two grid lines each way, a wall with a door outline across it, and the
// letter A, each in its colour from the form.
class ColorPreview : public QWidget
{
public:
    ColorPreview(const ColorDialogModel &form, QWidget *parent) : QWidget(parent), m_form(form)
    {
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the widget before a paint, so paintEvent has to fill the whole
        // rectangle first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(m_form.PreviewBackColor));
        // Each line ends one pixel before its end point (60), as lines do everywhere here.
        const QColor grid = toQColor(m_form.GridLineColor);
        p.fillRect(12, 0, 1, 60, grid);
        p.fillRect(48, 0, 1, 60, grid);
        p.fillRect(0, 48, 60, 1, grid);
        const QColor solid = toQColor(m_form.SolidLineColor);
        // Drawn after the grid, so the solid colour wins where the wall crosses the vertical grid
        // lines at (12, 12) and (48, 12).
        p.fillRect(0, 12, 60, 1, solid);
        p.setPen(solid);
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than its size each way: x 16 to 44
        // and y 8 to 16, which centres the outline on the wall at y = 12.
        p.drawRect(16, 8, 28, 8);
        p.setPen(toQColor(m_form.LetterColor));
        p.setFont(interfaceFont(20.25));
        p.setClipRect(16, 20, 29, 25);
        p.drawText(QRect(16, 20, 29, 25), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("A"));
    }

private:
    const ColorDialogModel &m_form;
};

namespace {

QLabel *label(QWidget *parent, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, 73, 13);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QScrollBar *bar(QWidget *parent, int y)
{
    auto *b = new FocusScrollBar(parent);
    b->setGeometry(88, y, 201, 17);
    // Without tracking, a dragged thumb raises valueChanged once on release, so the handler and
    // sync() do not run at every step of the drag.
    b->setTracking(false);
    return b;
}

} // namespace

Form2::Form2(ColorDialogModel &form, QWidget *parent) : QDialog(parent), m_form(form)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("色変更"));
    setWindowIcon(QIcon(QPixmap::fromImage(tavro::windowIcon())));
    setFixedSize(295, 169);

    label(this, QStringLiteral("グリッド線の色"), 8, 12);
    HScroll1 = bar(this, 8);
    label(this, QStringLiteral("実線の色"), 8, 36);
    HScroll2 = bar(this, 32);
    label(this, QStringLiteral("背景色"), 8, 60);
    HScroll3 = bar(this, 56);
    label(this, QStringLiteral("フォント"), 8, 84);
    HScroll4 = bar(this, 80);
    Picture1 = new ColorPreview(form, this);
    Picture1->setGeometry(128, 104, 61, 61);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(196, 104, 93, 29);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setGeometry(196, 136, 93, 29);
    for (QPushButton *b : {Command1, Command2}) {
        // QDialog makes its push buttons auto-default, and Enter would press one even while a
        // scroll bar has the focus; with both flags off it presses none.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll3->setObjectName(QStringLiteral("HScroll3"));
    HScroll4->setObjectName(QStringLiteral("HScroll4"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    // Ties a bar to its state and handler in the model through member pointers. sync() runs even
    // when setScrollValue returns false, so the bar always ends up showing what the model holds.
    const auto wire = [this](QScrollBar *w, ScrollBarState ColorDialogModel::*st,
                             void (ColorDialogModel::*handler)()) {
        connect(w, &QScrollBar::valueChanged, this, [this, st, handler](int v) {
            if (setScrollValue(m_form.*st, v))
                (m_form.*handler)();
            sync();
        });
    };
    wire(HScroll1, &ColorDialogModel::HScroll1, &ColorDialogModel::HScroll1_Change);
    wire(HScroll2, &ColorDialogModel::HScroll2, &ColorDialogModel::HScroll2_Change);
    wire(HScroll3, &ColorDialogModel::HScroll3, &ColorDialogModel::HScroll3_Change);
    wire(HScroll4, &ColorDialogModel::HScroll4, &ColorDialogModel::HScroll4_Change);
    connect(Command1, &QPushButton::clicked, this, [this] {
        m_form.Command1_Click();
        if (m_form.closed())
            accept();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_form.Command2_Click();
        // reject() is overridden to do nothing, so Cancel closes through accept() as well; the
        // dialog's result code does not tell the two buttons apart.
        if (m_form.closed())
            accept();
    });

    setTabOrder(HScroll1, HScroll2);
    setTabOrder(HScroll2, HScroll3);
    setTabOrder(HScroll3, Picture1);
    setTabOrder(Picture1, Command1);
    setTabOrder(Command1, Command2);
    // The fourth bar sits with the others but takes its tab turn last, after Cancel.
    setTabOrder(Command2, HScroll4);
    sync();
    HScroll1->setFocus();
    centerForm(this);
}

void Form2::sync()
{
    const std::pair<QScrollBar *, const ScrollBarState *> bars[] = {{HScroll1, &m_form.HScroll1},
                                                                    {HScroll2, &m_form.HScroll2},
                                                                    {HScroll3, &m_form.HScroll3},
                                                                    {HScroll4, &m_form.HScroll4}};
    for (const auto &[w, st] : bars) {
        // setRange and setValue can emit valueChanged, which would run the handler and enter
        // sync() again from inside sync().
        const QSignalBlocker block(w);
        // The range goes before the value because setValue clamps to it: 200 set while the maximum
        // is still Qt's default 99 would end as 99.
        w->setRange(st->Min, st->Max);
        w->setValue(st->Value);
        w->setSingleStep(st->SmallChange);
        w->setPageStep(st->LargeChange);
    }
    Picture1->update();
}

} // namespace tavro
