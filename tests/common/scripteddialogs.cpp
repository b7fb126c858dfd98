#include "scripteddialogs.h"

namespace tavro::test {

MsgAnswer ScriptedDialogs::msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                                  const QString &title)
{
    messages.push_back({prompt, buttons, icon, title});
    if (answers.empty()) {
        if (buttons != MsgButtons::Ok)
            ++unexpected;
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::inputBox(const QString &prompt, const QString &title,
                                  const QString &defaultText)
{
    inputPrompts << prompt;
    inputTitles << title;
    inputDefaults << defaultText;
    if (inputs.empty()) {
        ++unexpected;
        return QString();
    }
    QString s = inputs.front();
    inputs.pop_front();
    return s;
}

void ScriptedDialogs::showModal(DialogModel &form)
{
    shownForms.push_back(&typeid(form));
    if (forms.empty()) {
        ++unexpected;
        return;
    }
    auto f = std::move(forms.front());
    forms.pop_front();
    f(form);
}

} // namespace tavro::test
