#pragma once

// The program's Dialogs: Qt message boxes, the input box, and the windows of the modal forms.

#include "session/dialogs.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tavro {

class QtDialogs : public Dialogs
{
public:
    // The main window, parent of every box and form.
    void setParent(QWidget *parent) { m_parent = parent; }
    QWidget *parent() const { return m_parent; }
    // Brings the main window up to date before a box or form opens in the middle of a handler
    // (the red mark of the note tool must show while the note strip is open).
    void setBeforeModal(std::function<void()> refresh) { m_beforeModal = std::move(refresh); }

    MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    void showModal(DialogModel &form) override;

private:
    void refresh() const
    {
        if (m_beforeModal)
            m_beforeModal();
    }

    QPointer<QWidget> m_parent;
    std::function<void()> m_beforeModal;
};

} // namespace tavro
