#pragma once

// Dialogs with scripted answers. Every question is recorded; answers are taken from queues in
// order. A question without a queued answer is recorded as unexpected and answered with the
// fallback (Cancel / "" / the dialog left untouched). Unexpected questions and answers left over
// when a ScriptedDialogs goes away are reported by checkDialogs(), which every test class calls
// in its cleanup().

#include "session/dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <typeinfo>
#include <vector>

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
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    // A script for the next dialog, and the type of dialog it is written for.
    struct FormScript
    {
        const std::type_info *type;
        std::function<void(DialogModel &)> run;
    };

    std::deque<MsgAnswer> answers;
    std::deque<QString> inputs;
    std::deque<FormScript> forms;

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
    void showNewMapDialog(NewMapDialogModel &model) override;
    void showColorDialog(ColorDialogModel &model) override;
    void showNoteStrip(NoteStripModel &model) override;
    void showFileDialog(FileDialogModel &model) override;
    void showDungeonColorDialog(DungeonColorDialogModel &model) override;
    void showPrintDialog(PrintDialogModel &model) override;

    // Queues a script for the next dialog; a dialog of another type counts as unexpected.
    template <typename F>
    void onForm(std::function<void(F &)> f)
    {
        forms.push_back({&typeid(F), [f](DialogModel &m) { f(static_cast<F &>(m)); }});
    }

    // What is wrong so far: unexpected questions and answers not taken; empty when all is well.
    QString problems() const;
    // Forgets the answers not taken and the unexpected questions (a test that meant them).
    void settle();

private:
    void runScript(const std::type_info &type, DialogModel &model);
};

// Fails the running test when a ScriptedDialogs of it saw an unexpected question or kept answers
// it was not asked for; clears the record for the next test. Called in every cleanup().
void checkDialogs();

} // namespace tavro::test
