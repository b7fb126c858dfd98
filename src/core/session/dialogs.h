#pragma once

// The questions the program asks: message boxes, the input box and showing a form modally. The
// application answers them with real windows, tests with scripted answers, so every flow with a
// question runs without a person.

#include <QString>

namespace tavro {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Information };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// The logic of a modal form (the size dialog, the colour dialog, the file dialog ...). Its window
// is only a view over it; a scripted answer drives it directly.
class DialogModel
{
public:
    virtual ~DialogModel() = default;
};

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
    // Shows the form modally and returns when it has closed.
    virtual void showModal(DialogModel &form) = 0;
};

} // namespace tavro
