/*
 * Plays the user in tests: each box or dialog is recorded, then answered from the front of its
 * queue. Questions without a fitting answer are counted, and problems() turns that count and the
 * unused answers into text. Each object enters itself in a shared list while it lives and leaves
 * its problems in a second list when destroyed, so checkDialogs() can report on both.
 */
#include "scripteddialogs.h"

#include "editing/notestripmodel.h"
#include "files/filedialogmodel.h"
#include "generate/dungeoncolordialogmodel.h"
#include "mainwindow/colordialogmodel.h"
#include "mainwindow/newmapdialogmodel.h"
#include "printing/printdialogmodel.h"

#include <QtTest>

#include <algorithm>

namespace tavro::test {

namespace {

// The scripted dialogs alive now, and what those gone since the last check left behind.
std::vector<ScriptedDialogs *> &alive()
{
    // A static inside the function is built on first use, so it is ready however early the first
    // object is made.
    static std::vector<ScriptedDialogs *> list;
    return list;
}

QStringList &leftBehind()
{
    static QStringList list;
    return list;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    alive().push_back(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Leaves the list first, so checkDialogs() never meets a dead pointer; the problems are kept
    // as text because the object itself is going.
    auto &list = alive();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    const QString p = problems();
    if (!p.isEmpty())
        leftBehind() << p;
}

MsgAnswer ScriptedDialogs::msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                                  const QString &title)
{
    messages.push_back({prompt, buttons, icon, title});
    if (answers.empty()) {
        // A box with only OK offers no choice and needs no script. When answers are queued,
        // though, it takes the front one like any other box.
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

void ScriptedDialogs::showNewMapDialog(NewMapDialogModel &model)
{
    // typeid needs the complete model type, hence the model headers above. The type_info lives as
    // long as the program, so its address may be kept.
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::showColorDialog(ColorDialogModel &model)
{
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::showNoteStrip(NoteStripModel &model)
{
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::showFileDialog(FileDialogModel &model)
{
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::showDungeonColorDialog(DungeonColorDialogModel &model)
{
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::showPrintDialog(PrintDialogModel &model)
{
    shownForms.push_back(&typeid(model));
    runScript(typeid(model), model);
}

void ScriptedDialogs::runScript(const std::type_info &type, DialogModel &model)
{
    if (forms.empty()) {
        ++unexpected;
        return;
    }
    // The script leaves the queue before it runs, so a dialog opened from within it takes the next
    // one.
    FormScript script = std::move(forms.front());
    forms.pop_front();
    // A script for another type is used up without being run; the cast in onForm() relies on this
    // check.
    if (*script.type != type) {
        ++unexpected;
        return;
    }
    script.run(model);
}

QString ScriptedDialogs::problems() const
{
    QStringList p;
    if (unexpected)
        p << QStringLiteral("%1 unexpected question(s)").arg(unexpected);
    if (!answers.empty())
        p << QStringLiteral("%1 message answer(s) not taken").arg(answers.size());
    if (!inputs.empty())
        p << QStringLiteral("%1 input(s) not taken").arg(inputs.size());
    if (!forms.empty())
        p << QStringLiteral("%1 dialog script(s) not run").arg(forms.size());
    return p.join(QStringLiteral(", "));
}

void ScriptedDialogs::settle()
{
    // The recorded messages, prompts and shown forms stay, so a test can still look at them.
    unexpected = 0;
    answers.clear();
    inputs.clear();
    forms.clear();
}

void checkDialogs()
{
    // Everything is cleared before QFAIL, which returns from the function; otherwise the next test
    // would report the same problems again.
    QStringList p = leftBehind();
    leftBehind().clear();
    for (ScriptedDialogs *d : alive()) {
        const QString now = d->problems();
        if (!now.isEmpty())
            p << now;
        d->settle();
    }
    if (!p.isEmpty())
        QFAIL(qPrintable(QStringLiteral("scripted dialogs: ") + p.join(QStringLiteral("; "))));
}

} // namespace tavro::test
