/*
 * Lays out a fixed-size dialog at positions converted from twips and keeps it in step with a model
 * that holds the state. A user's edit goes from the widget's signal to the model, and, except for
 * the first check box, refresh() then copies the model's state back into the widgets. OK hands the
 * model a printer and closes the dialog only if the model then counts as closed; the other button
 * closes it right after telling the model. The model is held by reference and must outlive the
 * dialog.
 */
#include "printing/printdialog.h"

#include "printing/cupsprinter.h"
#include "printing/printdialogmodel.h"
#include "render/surface.h"
#include "session/windowcentring.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cmath>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

// A place given in twips, in pixels at 15 twips a pixel.
QRect tw(int left, int top, int width, int height)
{
    // The scale is the same on every screen: 5565 twips give 371 pixels whatever the dpi.
    const auto px = [](int t) { return int(std::lround(t / 15.0)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// The label on the line of the four range boxes. Its caption spaces the words apart with blanks,
// whose widths differ from font to font; so each word is drawn just left of its box, and the
// words stand by their boxes in any font.
class RangeLabel : public QLabel
{
public:
    // boxLefts are pixels in the parent's coordinates, as x() is.
    RangeLabel(const QString &caption, std::array<int, 4> boxLefts, QWidget *parent)
        : QLabel(caption, parent),
          m_boxLefts(boxLefts)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Only a run of two or more blanks, ordinary or full-width, parts two words; a single
        // blank stays inside its word.
        static const QRegularExpression gap(u"[ \u3000]{2,}"_s);
        const QStringList words = text().split(gap, Qt::SkipEmptyParts);
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        const QFontMetrics fm(font());
        for (qsizetype i = 0; i < words.size() && i < 4; ++i) {
            // Each word ends two pixels short of its box. With the label at 16 and the first box
            // at 68, right is 50.
            const int right = m_boxLefts[std::size_t(i)] - x() - 2;
            const int left = right - fm.horizontalAdvance(words[i]);
            p.drawText(QRect(left, 0, right - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                       words[i]);
        }
    }

private:
    std::array<int, 4> m_boxLefts;
};

// Returns the widget in its own type, so that it can be created, placed and kept in one
// expression.
template <typename W>
W *place(W *widget, const QRect &r)
{
    widget->setGeometry(r);
    return widget;
}

} // namespace

Form5::Form5(PrintDialogModel &form, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_form(form)
{
    setWindowTitle(u"印刷"_s);
    setFont(interfaceFont(9));
    const QRect outer = tw(0, 0, 5565, 5670);
    setFixedSize(outer.size());
    // The model gets the screen's real scale, unlike the layout with its fixed 15.
    m_form.TwipsPerPixelX = twipsPerPixel();
    m_form.TwipsPerPixelY = twipsPerPixel();

    const auto frame = [this](const QString &caption, const QRect &r) {
        return place(new QGroupBox(caption, this), r);
    };
    // i counts from 1 as in the model, m_combos from 0; r is relative to parent, not to the
    // dialog.
    const auto makeCombo = [this](int i, QWidget *parent, const QRect &r) {
        auto *c = place(new QComboBox(parent), r);
        // This comes first: only an editable box has a lineEdit() and takes a completer setting.
        c->setEditable(true);
        // Enter must not add typed text to the list, or its entries would no longer match the
        // model's indices.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        for (const QString &e : m_form.combo(i).List)
            c->addItem(e);
        // activated and textEdited follow user actions only, so refresh() cannot set them off.
        connect(c, &QComboBox::activated, this, [this, i](int index) {
            m_form.chooseEntry(i, index);
            refresh();
        });
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, i](const QString &text) {
            m_form.typeComboText(i, text);
            refresh();
        });
        m_combos[std::size_t(i - 1)] = c;
    };

    makeCombo(1, frame(u"用紙サイズ＆向き"_s, tw(60, 60, 3735, 795)), tw(180, 300, 3375, 300));
    makeCombo(2, frame(u"印刷クォリティ"_s, tw(60, 960, 3735, 795)), tw(180, 300, 3375, 300));
    makeCombo(3, frame(u"印刷モード"_s, tw(60, 1860, 3735, 795)), tw(180, 300, 3375, 300));
    m_check1 = place(new QCheckBox(u"マップの大きさを用紙サイズにあわせる"_s, this),
                     tw(60, 2760, 3735, 255));
    connect(m_check1, &QCheckBox::toggled, this, [this](bool on) { m_form.Check1 = on; });

    QGroupBox *frame4 = frame(u"印刷オプション"_s, tw(60, 3120, 5415, 2475));
    m_check2 = place(new QCheckBox(u"範囲指定"_s, frame4), tw(120, 240, 4095, 240));
    // clicked rather than toggled: refresh() sets this box without a blocker, and that must not
    // run Check2_Click() again.
    connect(m_check2, &QCheckBox::clicked, this, [this](bool on) {
        m_form.Check2 = on;
        m_form.Check2_Click();
        refresh();
    });
    const std::array<int, 4> boxLeft{1020, 1800, 3420, 4200};
    std::array<int, 4> boxLeftPx{};
    for (std::size_t i = 0; i < 4; ++i)
        boxLeftPx[i] = tw(boxLeft[i], 0, 0, 0).left();
    place(new RangeLabel(u"Ｓｔａｒｔ　Ｘ　 　　　　Ｙ　　　　　　→　Ｅｎｄ　Ｘ　　　 　　Ｙ"_s,
                         boxLeftPx, frame4),
          tw(240, 600, 4575, 195));
    for (int i = 1; i <= 4; ++i) {
        auto *box = place(new QLineEdit(frame4), tw(boxLeft[std::size_t(i - 1)], 540, 435, 270));
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            m_form.setRangeText(i, text);
            refresh();
        });
        m_boxes[std::size_t(i - 1)] = box;
    }
    place(new QLabel(u"拡大印刷"_s, frame4), tw(120, 960, 735, 195));
    makeCombo(4, frame4, tw(300, 1260, 3255, 300));
    place(new QLabel(u"目盛幅"_s, frame4), tw(120, 1680, 735, 195));
    makeCombo(5, frame4, tw(300, 1980, 3255, 300));

    auto *ok = place(new QPushButton(u"OK"_s, this), tw(3900, 120, 1575, 555));
    auto *cancel = place(new QPushButton(u"Cansel"_s, this), tw(3900, 720, 1575, 555));
    // Otherwise Enter in an edit field could press one of the buttons.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &Form5::Command2_Click);

    // Comes last, since refresh() goes through all the combo and range boxes and needs them to
    // exist.
    refresh();
}

void Form5::refresh()
{
    for (int i = 1; i <= 5; ++i) {
        QComboBox *c = m_combos[std::size_t(i - 1)];
        const ComboBoxState &state = m_form.combo(i);
        const QSignalBlocker block(c);
        // Choosing an entry also replaces the edit text, so the model's text is compared and set
        // afterwards. With a negative ListIndex only the text is brought in step.
        if (state.ListIndex >= 0)
            c->setCurrentIndex(state.ListIndex);
        if (c->currentText() != state.Text)
            c->setEditText(state.Text);
    }
    for (int i = 1; i <= 4; ++i) {
        QLineEdit *box = m_boxes[std::size_t(i - 1)];
        const RangeBoxState &state = m_form.rangeBox(i);
        // Setting even an equal text would move the cursor to the end while the user types in the
        // middle.
        if (box->text() != state.Text)
            box->setText(state.Text);
        box->setEnabled(state.Enabled);
    }
    {
        // setChecked() emits toggled, which would write the value back to the model.
        const QSignalBlocker block(m_check1);
        m_check1->setChecked(m_form.Check1);
    }
    m_check2->setChecked(m_form.Check2);
}

void Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show centres the window; a later one leaves it where it is.
    if (!m_centred) {
        m_centred = true;
        centerForm(this);
    }
}

void Form5::Command1_Click()
{
    // The printer lives for this click only, so the model must not hold on to it.
    CupsPrinter printer;
    m_form.Command1_Click(printer);
    refresh();
    if (m_form.closed())
        accept();
}

void Form5::Command2_Click()
{
    m_form.Command2_Click();
    accept();
}

// Only the two buttons close the dialog: Esc and the window manager's close do nothing.
void Form5::reject()
{
    if (m_form.closed())
        QDialog::reject();
}

// Replaces QDialog's handling altogether: an ignored event leaves the window open.
void Form5::closeEvent(QCloseEvent *event)
{
    if (m_form.closed())
        event->accept();
    else
        event->ignore();
}

} // namespace tavro
