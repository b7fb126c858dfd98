#pragma once

// Dialogs with scripted answers. Every question is recorded; answers are taken from queues in
// order. A question without a queued answer is recorded as unexpected and answered with the
// fallback (Cancel / "" / the form left untouched).

#include "session/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <typeinfo>

namespace tavro::test {

struct AskedMessage
{
    QString prompt;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
};

class ScriptedDialogs : public Dialogs
{
public:
    std::deque<MsgAnswer> answers;
    std::deque<QString> inputs;
    std::deque<std::function<void(DialogModel &)>> forms;

    std::vector<AskedMessage> messages;
    QStringList inputPrompts;
    QStringList inputTitles;
    QStringList inputDefaults;
    std::vector<const std::type_info *> shownForms;
    int unexpected = 0;

    MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                     const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    void showModal(DialogModel &form) override;

    // Queues a script for the next form, typed: the function runs only on a form of type F.
    template<typename F>
    void onForm(std::function<void(F &)> f)
    {
        forms.push_back([this, f](DialogModel &m) {
            if (auto *typed = dynamic_cast<F *>(&m))
                f(*typed);
            else
                ++unexpected;
        });
    }
};

} // namespace tavro::test
