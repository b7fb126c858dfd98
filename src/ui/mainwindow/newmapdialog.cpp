/*
 * Builds the map-size dialog over a NewMapDialogModel held by reference. Each edit is copied into
 * the model as it is typed, so the model's click handlers find the current text; the window itself
 * does not check the numbers. A click closes the window only if it leaves the model closed().
 */
#include "mainwindow/newmapdialog.h"

#include "render/tilesheet.h"
#include "session/windowcentring.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavro {

namespace {

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h,
              Qt::Alignment a = Qt::AlignLeft)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setAlignment(a | Qt::AlignTop);
    return l;
}

} // namespace

Form3::Form3(NewMapDialogModel &form, QWidget *parent) : QDialog(parent), m_form(form)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("新規作成　…　マップサイズ入力"));
    setWindowIcon(QIcon(QPixmap::fromImage(tavro::windowIcon())));
    setFixedSize(364, 139);

    label(this, QStringLiteral("作成するマップの大きさを２０～１００の範囲で入力してください。"), 4,
          8, 355, 16, Qt::AlignHCenter);
    label(this, QStringLiteral("Ｘ（横幅）"), 80, 36, 45, 13);
    // The field gets the model's text before textChanged is connected, so filling it writes
    // nothing back.
    Text1 = new QLineEdit(form.Text1, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(132, 32, 141, 21);
    label(this, QStringLiteral("Ｙ（縦幅）"), 80, 68, 45, 13);
    Text2 = new QLineEdit(form.Text2, this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(132, 64, 141, 21);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(80, 100, 101, 29);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(184, 100, 101, 29);
    // Enter presses no button by itself.
    for (QPushButton *b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The copy goes one way: text that the model changes later does not appear in the fields.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &t) { m_form.Text1 = t; });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString &t) { m_form.Text2 = t; });
    connect(Command1, &QPushButton::clicked, this, [this] {
        m_form.Command1_Click();
        // If OK leaves the model open, the window stays with the typed text in place for another
        // try.
        if (m_form.closed())
            accept();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        m_form.Command2_Click();
        // Cancel uses accept() too, because reject() is overridden to do nothing.
        if (m_form.closed())
            accept();
    });

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();
    centerForm(this);
}

} // namespace tavro
