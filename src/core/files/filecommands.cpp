#include "files/filecommands.h"

#include "files/filedialogmodel.h"
#include "files/mapformat.h"
#include "session/view.h"

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

void showFileForm(Session &s, FileMode mode)
{
    FileDialogModel form(s, mode);
    s.dialogs.showFileDialog(form);
}

} // namespace

void newsave_mnu_Click(Session &s)
{
    showFileForm(s, FileMode::SaveAs);
}

void save_mnu_Click(Session &s)
{
    if (s.doc.MapFileName.isEmpty()) {
        showFileForm(s, FileMode::SaveAs);
        return;
    }
    if (!s.doc.Saved && !s.doc.Loaded)
        return;
    QString error;
    if (!saveMapFile(s.doc, s.doc.MapFileName, &error)) {
        s.dialogs.msgBox(
            u"マップファイル[%1]に保存できませんでした。\r%2"_s.arg(s.doc.MapFileName, error),
            MsgButtons::Ok, MsgIcon::None, u"ファイルの保存"_s);
        return;
    }
    s.doc.Saved = true;
}

void read_mnu_Click(Session &s)
{
    s.doc.Loaded = false;
    showFileForm(s, FileMode::Load);
    if (!s.doc.Loaded)
        return;
    // The file holds only the cells of its own size: whatever a larger map left beyond them
    // would otherwise be edited and drawn, and then lost on the next save.
    s.doc.clearBeyondMap();
    ApplyColors(s);
    ResetView(s);
    s.doc.MapExists = true;
    s.form.Picture1.removePicture();
    s.DrawScr();
}

void bmpmap_mnu_Click(Session &s)
{
    if (!s.doc.MapExists)
        return;
    showFileForm(s, FileMode::Image);
}

} // namespace tavro
