/*
 * Shows the program's questions and dialogs as modal Qt windows and returns the user's answer.
 * Message and input boxes translate between the program's own types and Qt's. The larger dialogs
 * share exec(), which puts a window over a model supplied by the caller; the outcome stays in that
 * model.
 */
#include "mainwindow/qtdialogs.h"

#include "editing/notestrip.h"
#include "files/filedialog.h"
#include "generate/dungeoncolordialog.h"
#include "mainwindow/colordialog.h"
#include "mainwindow/newmapdialog.h"
#include "printing/printdialog.h"
#include "printing/printdialogmodel.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace tavro {

// The caller has to keep the returned object: a QTranslator removes itself from the application
// when destroyed. Null means that loading or installing failed, and the texts stay untranslated.
std::unique_ptr<QTranslator> installQtTranslation()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

MsgAnswer QtDialogs::msgBox(const QString &prompt, MsgButtons buttons, MsgIcon icon,
                            const QString &title)
{
    refresh();
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    // Each carriage return becomes a line feed, so a CR LF pair would give two line breaks.
    box.setText(QString(prompt).replace(u'\r', u'\n'));
    box.setIcon(icon == MsgIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Makes Esc and the close box count as Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    // Closing a box that has only OK still counts as Ok; otherwise a result not listed above
    // becomes Cancel.
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    refresh();
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, title, QString(prompt).replace(u'\r', u'\n'),
                              QLineEdit::Normal, defaultText, &ok);
    // Cancelling gives a null string, even when a default text was offered.
    return ok ? text : QString();
}

// The window lives on the stack and is gone on return, while the model belongs to the caller. The
// result of window.exec() is dropped, since the model holds the outcome.
template <typename Window, typename Model>
void QtDialogs::exec(Model &model)
{
    refresh();
    Window window(model, m_parent);
    // A dialog can be done before it is shown (the file dialog's start in a folder that is gone).
    if (!model.closed())
        window.exec();
}

void QtDialogs::showNewMapDialog(NewMapDialogModel &model)
{
    exec<Form3>(model);
}

void QtDialogs::showColorDialog(ColorDialogModel &model)
{
    exec<Form2>(model);
}

void QtDialogs::showNoteStrip(NoteStripModel &model)
{
    exec<Form7>(model);
}

void QtDialogs::showFileDialog(FileDialogModel &model)
{
    exec<Form4>(model);
}

void QtDialogs::showDungeonColorDialog(DungeonColorDialogModel &model)
{
    exec<Form6>(model);
}

void QtDialogs::showPrintDialog(PrintDialogModel &model)
{
    exec<Form5>(model);
}

} // namespace tavro
