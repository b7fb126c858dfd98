#pragma once

// The file dialog's logic (Form4) in its three modes: save as, load and image export. It holds
// the drive, folder and file lists, the name box and the preview, and runs the save, the load
// and the export on the session's document. Its window only shows this state and forwards the
// user's actions.

#include "render/surface.h"
#include "session/dialogs.h"
#include "session/session.h"

#include <QImage>
#include <QStringList>

namespace tavro {

// What the file dialog does.
enum class FileMode { SaveAs = 1, Load = 2, Image = 3 };

class FileDialogModel : public DialogModel
{
public:
    // Form4 Load: opens on the program's folder in the given mode.
    FileDialogModel(Session &s, FileMode mode);

    FileMode mode() const { return m_mode; }

    // Controls.
    QString Caption; // the dialog's caption
    QString Command1Caption; // the action button
    QStringList Drive1List; // mounted volumes, "/" first
    int Drive1Index = 0;
    QString Dir1Path; // the folder chosen in the folder list
    // The folder list: Dir1Path's ancestors from the root, Dir1Path, its subfolders.
    QStringList Dir1List;
    QString File1Path; // the file list's folder
    QString File1Pattern;
    QStringList File1List; // bare names of the files of File1Path matching the pattern
    QString Text1; // the name box
    bool Picture2Visible = false;
    QImage Image1; // the preview in mode 3
    Surface Picture1; // the export's hidden canvas

    // Events.
    void Drive1_Change(int index);
    void Dir1_Change(const QString &path);
    void File1_Click(int index);
    void File1_DblClick();
    void Text1_KeyPress(int keyAscii);
    void Command1_Click();
    void Command2_Click();

    // The naming rules: the name box's text with ext appended unless it already ends in it (case
    // ignored); DlgExists looks it up in the file list (and, for a name with a folder in it, on
    // the disk), DlgPath puts the file list's folder before it.
    bool DlgExists(const QString &ext) const;
    QString DlgPath(const QString &ext) const;
    void FileAction();
    void MapSave();
    void MapLoad();
    void MapBMP();

private:
    QString nameWithExt(const QString &ext) const;
    // The name DlgPath puts after the folder: the listed file's own name where the list holds it.
    QString listedName(const QString &ext) const;
    void refreshDirs();
    void refreshFiles();

    Session &m_s;
    FileMode m_mode;
};

} // namespace tavro
