#pragma once

// The program's Dialogs: Qt message boxes, the input box, and the windows of the modal forms.

#include "dialogs/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace tavro {

class QtDialogs : public Dialogs
{
public:
    // The main window, parent of every box and form.
    void setParent(QWidget *parent) { m_parent = parent; }
    QWidget *parent() const { return m_parent; }

    MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    void showModal(ModalForm &form) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace tavro
