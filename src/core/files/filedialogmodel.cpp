#include "files/filedialogmodel.h"

#include "files/filewrite.h"
#include "files/mapformat.h"
#include "files/mapimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

QString programFolderOf(const Session &s)
{
    const QString f =
        s.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : s.programFolder;
    return QDir::cleanPath(QFileInfo(f).absoluteFilePath());
}

QStringList mountedDrives()
{
    QStringList roots;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    }
    // "/" is taken out before the sort and put back in front, so it holds index 0 even if the
    // system did not report it. The constructor relies on that for its fallback.
    roots.removeAll(u"/"_s);
    roots.sort(Qt::CaseInsensitive);
    roots.prepend(u"/"_s);
    return roots;
}

} // namespace

FileDialogModel::FileDialogModel(Session &s, FileMode mode) : m_s(s), m_mode(mode)
{
    Drive1List = mountedDrives();
    const QString folder = programFolderOf(s);
    const qsizetype drive = Drive1List.indexOf(QStorageInfo(folder).rootPath());
    Drive1Index = drive < 0 ? 0 : int(drive);
    Dir1Path = folder;
    File1Path = folder;
    File1Pattern = m_mode == FileMode::Image ? u"*.bmp"_s : u"*.map"_s;
    Text1 = File1Pattern;
    switch (m_mode) {
    case FileMode::SaveAs: Caption = u"保存"_s; break;
    case FileMode::Load: Caption = u"読み込み"_s; break;
    case FileMode::Image: Caption = u"画像変換"_s; break;
    }
    Command1Caption = Caption;
    Picture2Visible = m_mode == FileMode::Image;
    refreshDirs();
    refreshFiles();
}

// For /home/a the list becomes /, /home, /home/a and then the subfolders of /home/a. The entries
// are absolute paths, so each can be handed to Dir1_Change() as it is.
void FileDialogModel::refreshDirs()
{
    Dir1List.clear();
    QDir d(Dir1Path);
    QStringList chain;
    for (;;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    Dir1List = chain;
    const QStringList subs = QDir(Dir1Path).entryList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &sub : subs)
        Dir1List << QDir(Dir1Path).absoluteFilePath(sub);
}

void FileDialogModel::refreshFiles()
{
    // Map files come named in either case ("A.MAP"), so the pattern ignores case; a name that
    // begins with "." is an ordinary name and is listed too.
    // Only regular files, and links to them, are maps: a link to a FIFO or a device is left out.
    File1List = QDir(File1Path).entryList({File1Pattern}, QDir::Files | QDir::Hidden,
                                          QDir::Name | QDir::IgnoreCase);
    const QDir folder(File1Path);
    File1List.removeIf(
        [&folder](const QString &name) { return !QFileInfo(folder.filePath(name)).isFile(); });
}

void FileDialogModel::Drive1_Change(int index)
{
    if (index < 0 || index >= Drive1List.size())
        return;
    const QString root = Drive1List[index];
    if (!QFileInfo(root).isReadable()) {
        m_s.dialogs.msgBox(u"ドライブ[%1]は使えません。"_s.arg(root), MsgButtons::Ok, MsgIcon::None,
                           u"ドライブの選択"_s);
        return;
    }
    // A refused drive has returned by now, so the selection moves only to a readable root.
    // Dir1_Change() may set the index again from the volume it finds.
    Drive1Index = index;
    Dir1_Change(root);
}

void FileDialogModel::Dir1_Change(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable()) {
        m_s.dialogs.msgBox(u"フォルダ[%1]を開けません。"_s.arg(path), MsgButtons::Ok, MsgIcon::None,
                           u"フォルダの選択"_s);
        return;
    }
    // Nothing is changed before the folder has passed the check, so after the message the dialog
    // still shows the old folder and its files.
    Dir1Path = QDir::cleanPath(info.absoluteFilePath());
    // The new folder may lie on another volume than the selected one, for example at a mount point
    // below "/", so the drive follows it. An unlisted volume leaves the index alone.
    const qsizetype drive = Drive1List.indexOf(QStorageInfo(Dir1Path).rootPath());
    if (drive >= 0)
        Drive1Index = int(drive);
    refreshDirs();
    File1Path = Dir1Path;
    refreshFiles();
}

void FileDialogModel::File1_Click(int index)
{
    if (index < 0 || index >= File1List.size())
        return;
    Text1 = File1List[index];
    if (m_mode == FileMode::Image) {
        // A bitmap that cannot be read shows an empty frame.
        Image1 = QImage(DlgPath(u".bmp"_s));
    }
}

void FileDialogModel::File1_DblClick()
{
    FileAction();
}

void FileDialogModel::Text1_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        FileAction();
}

void FileDialogModel::Command1_Click()
{
    FileAction();
}

void FileDialogModel::Command2_Click()
{
    close();
}

// With ".map", "a" becomes "a.map", "a.MAP" stays as typed and "a.txt" becomes "a.txt.map". ext
// must be in lower case and four characters long, since only the text is lowered and only its last
// four characters are compared.
QString FileDialogModel::nameWithExt(const QString &ext) const
{
    if (Text1.right(4).toLower() == ext)
        return Text1;
    return Text1 + ext;
}

bool FileDialogModel::DlgExists(const QString &ext) const
{
    const QString name = nameWithExt(ext).toLower();
    for (const QString &entry : File1List)
        if (entry.toLower() == name)
            return true;
    // A name with a folder in it names a file the list does not show: the disk tells whether
    // it is there, so it is asked about (and found by a load) as a listed one is.
    return name.contains(u'/') && QFileInfo(DlgPath(ext)).isFile();
}

QString FileDialogModel::listedName(const QString &ext) const
{
    const QString name = nameWithExt(ext);
    // The list matches names ignoring case; the path then names the listed file itself, so a
    // name typed in other letter case opens or replaces the file it was matched with.
    for (const QString &entry : File1List) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

QString FileDialogModel::DlgPath(const QString &ext) const
{
    QString path = File1Path;
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + listedName(ext);
}

void FileDialogModel::FileAction()
{
    if (Text1.startsWith(u'*')) {
        close();
        return;
    }
    switch (m_mode) {
    case FileMode::SaveAs: MapSave(); break;
    case FileMode::Load: MapLoad(); break;
    case FileMode::Image: MapBMP(); break;
    }
}

void FileDialogModel::MapSave()
{
    if (DlgExists(u".map"_s)) {
        const MsgAnswer a =
            m_s.dialogs.msgBox(u"マップファイル[%1]は存在します。\r上書きしますか？"_s.arg(Text1),
                               MsgButtons::YesNo, MsgIcon::None, u"ファイルの上書き"_s);
        // Any answer but Yes goes back to the open dialog, with the name still in the box.
        if (a != MsgAnswer::Yes)
            return;
    }
    const QString path = DlgPath(u".map"_s);
    QString error;
    if (!saveMapFile(m_s.doc, path, &error)) {
        m_s.dialogs.msgBox(u"マップファイル[%1]に保存できませんでした。\r%2"_s.arg(path, error),
                           MsgButtons::Ok, MsgIcon::None, u"ファイルの保存"_s);
        return;
    }
    // Set only once the file is in place, so a failed save keeps the previous MapFileName, which
    // is where save_mnu_Click() writes without opening the dialog.
    m_s.doc.Saved = true;
    m_s.doc.MapFileName = path;
    close();
}

void FileDialogModel::MapLoad()
{
    const QString title = u"ファイルの読み込み"_s;
    if (!DlgExists(u".map"_s)) {
        m_s.dialogs.msgBox(u"マップファイル[%1]が存在しません。"_s.arg(Text1), MsgButtons::Ok,
                           MsgIcon::None, title);
        return;
    }
    const QString path = DlgPath(u".map"_s);
    const MapFileBytes file = readMapFile(path);
    switch (file.result) {
    case MapFileBytes::Result::NotOpened:
        m_s.dialogs.msgBox(u"マップファイル[%1]を開けませんでした。\r%2"_s.arg(path, file.reason),
                           MsgButtons::Ok, MsgIcon::None, title);
        return;
    case MapFileBytes::Result::TooLarge:
        m_s.dialogs.msgBox(u"マップファイル[%1]は大きすぎるため読み込めません。\r%2"_s.arg(
                               Text1, tooLargeToRead(file.size)),
                           MsgButtons::Ok, MsgIcon::None, title);
        close();
        return;
    case MapFileBytes::Result::NotRead:
        m_s.dialogs.msgBox(u"マップファイル[%1]を読めませんでした。\r%2"_s.arg(path, file.reason),
                           MsgButtons::Ok, MsgIcon::None, title);
        return;
    case MapFileBytes::Result::Read: break;
    }
    const MapReadStatus status = MapRead(m_s.doc, file.bytes);
    switch (status.result) {
    case MapReadResult::NotMap:
        m_s.dialogs.msgBox(
            u"ファイル[%1]はＴａｖｒｏ用のマップファイルではありません。"_s.arg(Text1),
            MsgButtons::Ok, MsgIcon::None, title);
        close();
        return;
    case MapReadResult::Invalid:
        m_s.dialogs.msgBox(
            u"マップファイル[%1]は壊れているため読み込めません。\r%2"_s.arg(Text1, status.problem),
            MsgButtons::Ok, MsgIcon::None, title);
        close();
        return;
    case MapReadResult::Accepted: break;
    }
    m_s.doc.MapFileName = path;
    m_s.doc.Loaded = true;
    close();
}

void FileDialogModel::MapBMP()
{
    if (DlgExists(u".bmp"_s)) {
        const MsgAnswer a =
            m_s.dialogs.msgBox(u"画像ファイル[%1]は存在します。\r上書きしますか？"_s.arg(Text1),
                               MsgButtons::YesNo, MsgIcon::None, u"画像ファイルの上書き"_s);
        if (a != MsgAnswer::Yes)
            return;
    }
    const QString imagePath = DlgPath(u".bmp"_s);
    const QString notePath = noteListPath(imagePath);
    // The note list replaces a file of its name too, which may be one of the user's own.
    if (QFileInfo(notePath).isFile()) {
        const MsgAnswer a =
            m_s.dialogs.msgBox(u"注釈テキストファイル[%1]は存在します。\r上書きしますか？"_s.arg(
                                   noteListPath(listedName(u".bmp"_s))),
                               MsgButtons::YesNo, MsgIcon::None, u"注釈テキストファイルの上書き"_s);
        if (a != MsgAnswer::Yes)
            return;
    }
    auto failed = [this](const QString &path, const QString &reason) {
        m_s.dialogs.msgBox(u"ファイル[%1]に書き込めませんでした。\r%2"_s.arg(path, reason),
                           MsgButtons::Ok, MsgIcon::None, u"画像変換"_s);
    };
    // The note list names the image; a path it cannot hold stops the export before anything
    // is drawn or written.
    const EncodedFile list = encodeNoteList(m_s.doc, imagePath);
    if (!list.ok()) {
        failed(notePath, list.problem);
        return;
    }
    drawMapImage(m_s.doc, m_s.form.Picture6, Picture1);
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        if (!buffer.open(QIODevice::WriteOnly) || !Picture1.saveBmp(&buffer)) {
            failed(imagePath, u"画像のデータを作れませんでした。"_s);
            return;
        }
    }

    // Both files are written in full before either replaces an old one, so a failure leaves
    // no half of the pair behind; only putting the second in place can still fail after the
    // first, and the message then says which one was written.
    StagedFile image(imagePath);
    StagedFile notes(notePath);
    if (!image.stage(bitmap)) {
        failed(imagePath, image.reason());
        return;
    }
    if (!notes.stage(list.bytes)) {
        failed(notePath, notes.reason());
        return;
    }
    if (!image.commit()) {
        failed(imagePath, image.reason());
        return;
    }
    if (!notes.commit()) {
        failed(notePath,
               notes.reason() + u'\r'
                   + u"マップ画像はファイル[%1]として保存しました。"_s.arg(imagePath));
        return;
    }
    m_s.dialogs.msgBox(
        u"マップ画像をファイル[%1]として保存しました。\r注釈テキストをファイル[%2]として保存しました。"_s
            .arg(imagePath, notePath),
        MsgButtons::Ok, MsgIcon::None, u"変換終了"_s);
    close();
}

} // namespace tavro
