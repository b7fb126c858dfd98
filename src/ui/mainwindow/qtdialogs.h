#pragma once

// The program's Dialogs: Qt message boxes, the input box, and the windows of the six dialogs.

#include "session/dialogs.h"

#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>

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
    void showNewMapDialog(NewMapDialogModel &model) override;
    void showColorDialog(ColorDialogModel &model) override;
    void showNoteStrip(NoteStripModel &model) override;
    void showFileDialog(FileDialogModel &model) override;
    void showDungeonColorDialog(DungeonColorDialogModel &model) override;
    void showPrintDialog(PrintDialogModel &model) override;

private:
    // Brings the main window up to date, then shows the window over the model until it closes.
    template <typename Window, typename Model>
    void exec(Model &model);
    void refresh() const
    {
        if (m_beforeModal)
            m_beforeModal();
    }

    QPointer<QWidget> m_parent;
    std::function<void()> m_beforeModal;
};

// Installs Qt's own Japanese translation, so the standard buttons of the message and input
// boxes speak the interface's language; it stays installed while the result lives. Null when
// the translation is not installed on the system.
std::unique_ptr<QTranslator> installQtTranslation();

} // namespace tavro
