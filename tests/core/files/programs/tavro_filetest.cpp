// Runs the editor's own save and export flows with scripted answers, for the script test of
// full and read-only disks. Every question is answered Yes; every message is printed on stdout
// as "title: text", with its line breaks as " / ".
//   tavro_filetest save <folder> <name> <size>    save as through the file dialog
//   tavro_filetest quicksave <path> <size>        the save command onto a loaded map's file
//   tavro_filetest export <folder> <name> <size>  the image export through the file dialog
// The map is size x size cells with walls, texts, a note that names the size and, from size 50
// on, a long note in every row. Exits 0 when the flow did its work without a failure message, 2
// when it reported one.

#include "document/mapdocument.h"
#include "files/filecommands.h"
#include "files/filedialogmodel.h"
#include "nodialogs.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

class PrintingDialogs : public test::NoDialogs
{
public:
    QStringList titles;
    MsgAnswer msgBox(const QString &prompt, MsgButtons buttons, MsgIcon,
                     const QString &title) override
    {
        titles << title;
        std::printf("%s: %s\n", qPrintable(title),
                    qPrintable(QString(prompt).replace(u'\r', u" / "_s)));
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
};

void fillMap(MapDocument &d, int size)
{
    startDocument(d);
    d.MapX = size;
    d.MapY = size;
    d.ClearMap(0, 0);
    d.MapExists = true;
    d.Notes(1, 1) = u"大きさ %1"_s.arg(size);
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            d.MapData(x, y).TopEdge = qint16(1 + (x + y) % 3);
            d.MapData(x, y).CellText = (x * y) % 2 ? u"宝"_s : u"AB"_s;
        }
        if (size >= 50)
            d.Notes(1 + y % 105, y) = QString(200, u'注');
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    const bool dialog = (command == u"save"_s || command == u"export"_s) && args.size() == 5;
    if (!dialog && !(command == u"quicksave"_s && args.size() == 4)) {
        std::fprintf(stderr,
                     "usage: tavro_filetest save|export <folder> <name> <size>\n"
                     "       tavro_filetest quicksave <path> <size>\n");
        return 1;
    }
    PrintingDialogs dialogs;
    Session s(dialogs);
    fillMap(s.doc, args.last().toInt());
    if (!dialog) {
        s.doc.MapFileName = args.at(2);
        s.doc.Loaded = true;
        save_mnu_Click(s);
        return dialogs.titles.isEmpty() ? 0 : 2;
    }
    s.programFolder = args.at(2);
    FileDialogModel form(s, command == u"save"_s ? FileMode::SaveAs : FileMode::Image);
    form.Text1 = args.at(3);
    form.Command1_Click();
    // The export's closing report is the one message of a success.
    dialogs.titles.removeAll(u"変換終了"_s);
    dialogs.titles.removeAll(u"ファイルの上書き"_s);
    dialogs.titles.removeAll(u"画像ファイルの上書き"_s);
    dialogs.titles.removeAll(u"注釈テキストファイルの上書き"_s);
    return form.closed() && dialogs.titles.isEmpty() ? 0 : 2;
}
