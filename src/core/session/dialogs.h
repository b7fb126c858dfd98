#pragma once

// The questions the program asks: message boxes, the input box and the six modal dialogs. The
// application answers them with real windows, tests with scripted answers, so every flow with a
// question runs without a person.

#include <QString>

namespace tavro {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Information };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// The logic of a modal dialog (the size dialog, the colour dialog, the file dialog ...). Its
// window is only a view over it; a scripted answer drives it directly.
class DialogModel
{
public:
    virtual ~DialogModel() = default;
    // True once the dialog has done its work or was cancelled: its window closes.
    bool closed() const { return m_closed; }

protected:
    void close() { m_closed = true; }
    // A Load handler that runs again on a shown model opens it again.
    void reopen() { m_closed = false; }

private:
    bool m_closed = false;
};

class NewMapDialogModel;
class ColorDialogModel;
class NoteStripModel;
class FileDialogModel;
class DungeonColorDialogModel;
class PrintDialogModel;

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A message box; the answer is the button pressed (Cancel also for the close box or Esc).
    virtual MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                             const QString &title) = 0;
    // The input box; returns the typed text, or "" when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &defaultText) = 0;

    // Each shows its dialog modally over the main window and returns when it has closed.
    virtual void showNewMapDialog(NewMapDialogModel &model) = 0; // Form3
    virtual void showColorDialog(ColorDialogModel &model) = 0; // Form2
    virtual void showNoteStrip(NoteStripModel &model) = 0; // Form7
    virtual void showFileDialog(FileDialogModel &model) = 0; // Form4
    virtual void showDungeonColorDialog(DungeonColorDialogModel &model) = 0; // Form6
    virtual void showPrintDialog(PrintDialogModel &model) = 0; // Form5
};

} // namespace tavro
