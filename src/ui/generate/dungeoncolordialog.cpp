/*
 * Builds a fixed-size colour dialog over a model: three scroll bars, a sample beside each, and two
 * buttons. A bar movement goes to the model through moveBar(), then showState() copies the model's
 * positions and colours back into the widgets. The dialog keeps no colour choice of its own; a
 * button click goes to the model first and then ends the dialog with its result.
 */
#include "generate/dungeoncolordialog.h"

#include "render/surface.h"
#include "session/windowcentring.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace tavro {

// A rectangle with a solid fill and a thin black border.
class ColorSample : public QWidget
{
public:
    using QWidget::QWidget;
    void setColor(qint32 bgr)
    {
        m_color = QColor(RedFromRGB(bgr), GreenFromRGB(bgr), BlueFromRGB(bgr));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::black);
        p.setBrush(m_color);
        // A one-pixel pen draws the right and bottom edges at x + width and y + height, hence the
        // -1: a 37 by 17 sample has its border on columns 0 and 36 and rows 0 and 16.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }

private:
    QColor m_color = Qt::black;
};

namespace {

QLabel *makeLabel(const QString &text, int x, int y, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, 73, 13);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QScrollBar *makeBar(int y, QWidget *parent)
{
    auto *b = new QScrollBar(Qt::Horizontal, parent);
    b->setGeometry(88, y, 201, 17);
    b->setRange(1, 28);
    b->setSingleStep(1);
    // Qt's default page step is 10; with 1, a click in the trough also moves by a single entry.
    b->setPageStep(1);
    return b;
}

} // namespace

Form6::Form6(DungeonColorDialogModel &form, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_form(form)
{
    setWindowTitle(u"色指定"_s);
    setFont(interfaceFont(9));
    setFixedSize(337, 119);

    makeLabel(u"背景色"_s, 8, 12, this);
    makeLabel(u"部屋の色"_s, 8, 36, this);
    makeLabel(u"通路の色"_s, 8, 60, this);
    HScroll1 = makeBar(8, this);
    HScroll2 = makeBar(32, this);
    HScroll3 = makeBar(56, this);
    Shape1 = new ColorSample(this);
    Shape1->setGeometry(292, 8, 37, 17);
    Shape2 = new ColorSample(this);
    Shape2->setGeometry(292, 32, 37, 17);
    Shape3 = new ColorSample(this);
    Shape3->setGeometry(292, 56, 37, 17);

    auto *ok = new QPushButton(u"OK"_s, this);
    ok->setGeometry(136, 80, 93, 29);
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setGeometry(236, 80, 93, 29);
    cancel->setAutoDefault(false);

    showState();

    const auto wire = [this](QScrollBar *bar, int index) {
        connect(bar, &QScrollBar::valueChanged, this, [this, index](int v) {
            m_form.moveBar(index, v);
            showState();
        });
    };
    // Connected after makeBar(), whose setRange() lifts a new bar from 0 to 1; that change must
    // not reach the model as a move.
    wire(HScroll1, 1);
    wire(HScroll2, 2);
    wire(HScroll3, 3);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_form.Command1_Click();
        done(QDialog::Accepted);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_form.Command2_Click();
        done(QDialog::Rejected);
    });
}

void Form6::showState()
{
    // Without the blockers, setValue() would call moveBar() again from inside the refresh, and a
    // value clamped to 1..28 would be written back to the model.
    const QSignalBlocker b1(HScroll1), b2(HScroll2), b3(HScroll3);
    HScroll1->setValue(m_form.HScroll1.Value);
    HScroll2->setValue(m_form.HScroll2.Value);
    HScroll3->setValue(m_form.HScroll3.Value);
    Shape1->setColor(m_form.Shape1);
    Shape2->setColor(m_form.Shape2);
    Shape3->setColor(m_form.Shape3);
}

// Esc must not close the dialog: only its two buttons do.
void Form6::reject() { }

void Form6::closeEvent(QCloseEvent *event)
{
    // A window manager's close is refused while the model is still open, so it cannot bypass the
    // buttons.
    if (!m_form.closed())
        event->ignore();
}

void Form6::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events can come again, for instance after minimising; centring once keeps the place the
    // user moved the window to.
    if (!m_centred) {
        m_centred = true;
        centerForm(this);
    }
}

} // namespace tavro
