/*
 * Runs the menu commands for saving, loading and image export against a temporary folder, then
 * checks the document, the bytes on disk and the messages shown. Dialogs are scripted: a test that
 * expects one queues a callback or an answer first, and the callback runs when the command opens
 * its form. What the save command does hangs on MapFileName, Saved and Loaded together, so the
 * quick save tests set these after fillOpenMap, which itself sets a name and Loaded. File contents
 * are compared with mapFileBytes of a document or with the bytes put there earlier.
 */
#include "document/mapdocument.h"
#include "files/filecommands.h"
#include "files/filedialogmodel.h"
#include "files/filewrite.h"
#include "files/mapformat.h"
#include "session/view.h"

#include "filetestutil.h"
#include "sessionfixtures.h"
#include "testmain.h"

#include <QDir>

#include <sys/resource.h>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// Scripts for the next file dialog. They must be queued before the command under test is called,
// because the command runs them from inside its own call.
struct Fixture : TempFolderSession
{
    // The next file dialog gets this name typed and its action button pressed.
    void typeIntoDialog(int mode, const QString &name)
    {
        // Mode and name are captured by value because the lambda runs after this method has
        // returned. A check that fails inside it leaves only the lambda, not the test that queued
        // it.
        dialogs.onForm<FileDialogModel>([mode, name](FileDialogModel &f) {
            QCOMPARE(int(f.mode()), mode);
            f.Text1 = name;
            f.Command1_Click();
            QVERIFY(f.closed());
        });
    }
    void cancelDialog(int mode)
    {
        dialogs.onForm<FileDialogModel>([mode](FileDialogModel &f) {
            QCOMPARE(int(f.mode()), mode);
            f.Command2_Click();
        });
    }
};

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // An empty name leads to the dialog even with both flags set. A name with at least one flag
    // leads to a write, and a name with neither flag leads to nothing.
    void quickSave_data()
    {
        QTest::addColumn<bool>("hasName");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("does");
        QTest::newRow("no name") << false << true << true << u"dialog"_s;
        QTest::newRow("saved") << true << true << false << u"write"_s;
        QTest::newRow("loaded") << true << false << true << u"write"_s;
        QTest::newRow("saved and loaded") << true << true << true << u"write"_s;
        QTest::newRow("neither") << true << false << false << u"nothing"_s;
    }
    void quickSave()
    {
        QFETCH(bool, hasName);
        QFETCH(bool, saved);
        QFETCH(bool, loaded);
        QFETCH(QString, does);
        Fixture f;
        fillOpenMap(f.s.doc);
        QVERIFY(writeBytes(f.path(u"open.map"_s), "old"));
        f.s.doc.MapFileName = hasName ? f.path(u"open.map"_s) : QString();
        f.s.doc.Saved = saved;
        f.s.doc.Loaded = loaded;
        if (does == u"dialog"_s)
            f.cancelDialog(1);
        save_mnu_Click(f.s);
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(does == u"dialog"_s));
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.dialogs.unexpected, 0);
        const QByteArray now = fileBytes(f.path(u"open.map"_s));
        QCOMPARE(now, does == u"write"_s ? mapFileBytes(f.s.doc) : QByteArray("old"));
        QCOMPARE(f.s.doc.Saved, saved || does == u"write"_s);
    }

    // A quick save that cannot be written says why; the flags and the file name stay.
    void quickSaveFailureReported_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << u"gone/open.map"_s << u"フォルダまたはファイルが見つかりません。"_s;
        QTest::newRow("a folder") << u"room.map"_s << u"フォルダです。ファイルではありません。"_s;
        QTest::newRow("path through a file")
            << u"plain/open.map"_s
            << u"パスの途中にファイルがあります（フォルダではありません）。"_s;
    }
    void quickSaveFailureReported()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        Fixture f;
        QVERIFY(QDir().mkpath(f.path(u"room.map/inner"_s)));
        QVERIFY(writeBytes(f.path(u"plain"_s), "a file"));
        fillOpenMap(f.s.doc);
        f.s.doc.MapFileName = f.path(target);
        f.s.doc.Saved = false;
        f.s.doc.Loaded = true;
        save_mnu_Click(f.s);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt,
                 u"マップファイル[%1]に保存できませんでした。\r%2"_s.arg(f.path(target), reason));
        QCOMPARE(f.dialogs.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(!f.s.doc.Saved);
        QCOMPARE(f.s.doc.MapFileName, f.path(target));
        QCOMPARE(fileBytes(f.path(u"plain"_s)), QByteArray("a file"));
    }

    // A map the file cannot hold is not written: the old file stays as it was.
    void quickSaveOfUnencodableMapRefused()
    {
        Fixture f;
        fillOpenMap(f.s.doc);
        f.s.doc.MapFileName = f.path(u"open.map"_s);
        f.s.doc.Saved = false;
        QVERIFY(writeBytes(f.s.doc.MapFileName, "old"));
        // This character has no CP932 form, so the map cannot be turned into file bytes. The
        // command does try, because fillOpenMap has set Loaded, and the message names the note by
        // its coordinates.
        f.s.doc.Notes(7, 8) = u"😀"_s;
        save_mnu_Click(f.s);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY2(f.dialogs.messages[0].prompt.contains(u"注釈(7,8)に"_s),
                 qPrintable(f.dialogs.messages[0].prompt));
        QCOMPARE(fileBytes(f.s.doc.MapFileName), QByteArray("old"));
        QVERIFY(!f.s.doc.Saved);
    }

    // Under a file-size limit (ulimit -f) smaller than the map, the save fails and says so, as
    // the program does from its start: the process lives on and the old file stays whole.
    void saveBeyondTheFileSizeLimit()
    {
        // A write past the file-size limit raises SIGXFSZ, whose default action ends the process.
        // With the signal ignored, the write fails with an error that can be reported.
        ignoreFileSizeSignal();
        Fixture f;
        fillOpenMap(f.s.doc);
        // In CP932 each of these characters takes two bytes, so 25 notes of 500 characters come to
        // 25000 bytes, above the limit of 16384 set below.
        for (int y = 1; y <= 25; ++y)
            f.s.doc.Notes(1, y) = QString(500, u'注');
        QVERIFY(mapFileBytes(f.s.doc).size() > 16384);
        const QByteArray old(10000, 'o');
        f.s.doc.MapFileName = f.path(u"open.map"_s);
        QVERIFY(writeBytes(f.s.doc.MapFileName, old));
        f.s.doc.Saved = false;
        f.dialogs.onForm<FileDialogModel>([](FileDialogModel &form) {
            form.Text1 = u"open"_s;
            form.Command1_Click();
            QVERIFY(!form.closed());
        });

        rlimit was{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &was) == 0);
        // Puts the limit back when the function ends, also when a failed check returns early.
        // Otherwise later tests in this process would run under the small limit.
        struct Restore
        {
            rlimit limit;
            ~Restore() { setrlimit(RLIMIT_FSIZE, &limit); }
        } restore{was};
        // Only the soft limit is lowered. An ordinary process may raise it again no further than
        // the hard limit, so that one has to stay.
        rlimit small = was;
        small.rlim_cur = 16384;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);

        const QString why = u"ファイルの大きさがシステムの上限を超えています。"_s;
        save_mnu_Click(f.s); // quick save
        f.dialogs.answers.push_back(MsgAnswer::Yes); // replace open.map
        newsave_mnu_Click(f.s); // save as, over the same file
        // The messages are the quick save's failure, the question about replacing open.map and the
        // failure of save as. Index 1 is the question, so 0 and 2 are the ones that must agree.
        QCOMPARE(f.dialogs.messages.size(), std::size_t(3));
        QCOMPARE(
            f.dialogs.messages[0].prompt,
            u"マップファイル[%1]に保存できませんでした。\r%2"_s.arg(f.path(u"open.map"_s), why));
        QCOMPARE(f.dialogs.messages[2].prompt, f.dialogs.messages[0].prompt);
        QCOMPARE(fileBytes(f.s.doc.MapFileName), old);
        // Hidden entries are listed too, so a temporary file left beside the map by a failed save
        // would be found.
        QCOMPARE(QDir(f.tmp.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"open.map"_s});
        QVERIFY(!f.s.doc.Saved);
    }

    // F3 right after start opens save as; the file has empty size lines and reads back.
    void saveBeforeAnyMap()
    {
        Fixture f;
        f.typeIntoDialog(1, u"first"_s);
        save_mnu_Click(f.s);
        QCOMPARE(f.dialogs.unexpected, 0);
        QVERIFY(f.s.doc.Saved);
        QCOMPARE(f.s.doc.MapFileName, f.path(u"first.map"_s));
        const QByteArray bytes = fileBytes(f.path(u"first.map"_s));
        // Two empty lines stand where the sizes go, followed by the colour numbers, one cell
        // record and the end mark. The record is cell (1,1): setting its TopEdge to 1 below turns
        // the leading 0,0,0 into 1,0,0.
        QCOMPARE(
            bytes,
            QByteArray(
                "\"Tavro\"\r\n\r\n\r\n3\r\n4\r\n1\r\n2\r\n0,0,0,#FALSE#,\"\",0\r\n\"EOF\"\r\n"));

        // F3 again writes in place without the dialog.
        f.s.doc.MapData(1, 1).TopEdge = 1;
        save_mnu_Click(f.s);
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(1));
        QVERIFY(fileBytes(f.path(u"first.map"_s)).contains("\r\n1,0,0,#FALSE#"));
    }

    void newSaveAlwaysOpensTheDialog()
    {
        Fixture f;
        // With a name and Saved set, the plain save command would write x.map without a dialog.
        f.s.doc.MapFileName = f.path(u"x.map"_s);
        f.s.doc.Saved = true;
        f.typeIntoDialog(1, u"other"_s);
        newsave_mnu_Click(f.s);
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.s.doc.MapFileName, f.path(u"other.map"_s));
    }

    void loadFlow()
    {
        Fixture f;
        QVERIFY(writeBytes(f.path(u"japanese.map"_s), fileBytes(dataPath(u"japanese.map"_s))));
        // The picture and the note at (50,50) are traces of the state before the load. Both must
        // be gone afterwards, with the map drawn exactly once.
        QImage title(441, 441, QImage::Format_RGB32);
        title.fill(Qt::blue);
        f.s.form.Picture1.setPicture(title);
        f.s.doc.Notes(50, 50) = u"old note"_s;
        f.typeIntoDialog(2, u"japanese"_s);
        read_mnu_Click(f.s);
        QCOMPARE(f.dialogs.unexpected, 0);
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.s.doc.Loaded);
        QVERIFY(f.s.doc.MapExists);
        QCOMPARE(f.s.doc.MapFileName, f.path(u"japanese.map"_s));
        QVERIFY(!f.s.form.Picture1.hasPicture());
        QCOMPARE(f.s.drawCount, qint64(1));
        QCOMPARE(f.s.doc.BackCol, 13);
        QVERIFY(f.s.doc.Notes(50, 50).isEmpty());
        QCOMPARE(f.s.doc.Notes(2, 1), u"宝箱がある。"_s);

        QCOMPARE(f.s.doc.ViewX, 1);
        QCOMPARE(f.s.doc.ViewY, 1);
        QCOMPARE(f.s.form.Picture1.backColor(), f.s.doc.ColTab[13]);
    }

    // A map file may bring a map smaller than the view, down to size 0. Loaded over a larger,
    // scrolled map it leaves nothing of the old one beyond its border; its own border cells
    // and its notes outside the map are kept as the file has them.
    void loadSmallerMap_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::newRow("10 by 10") << 10 << 10;
        QTest::newRow("3 by 25") << 3 << 25;
        QTest::newRow("size 0") << 0 << 0;
    }
    void loadSmallerMap()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        Fixture f;
        MapDocument &d = f.s.doc;
        // At size 40 the scroll range ends at 40 - 19 = 21, so both bars are moved to their far
        // end. A position kept after the load would lie outside a 10 by 10 map.
        d.MapX = d.MapY = 40;
        d.MapExists = true;
        d.ClearMap(EdgeWall, 5);
        ResetView(f.s);
        if (setScrollValue(f.s.form.HScroll1, 21))
            HScroll1_Change(f.s);
        if (setScrollValue(f.s.form.VScroll1, 21))
            VScroll1_Change(f.s);

        MapDocument small;
        startDocument(small);
        small.MapX = mapX;
        small.MapY = mapY;
        small.ClearMap(EdgeNone, 0);
        small.MapData(1, 1).TopEdge = EdgeDoor;
        // Border cells lie one past the size: column 11 and row 11 for 10 by 10. At size 0 the
        // border cell is (1,1) itself, so the edges, tile and fill colour all land in that one
        // cell.
        small.MapData(mapX + 1, 1).LeftEdge = EdgeWall;
        small.MapData(mapX + 1, 1).Tile = 5;
        small.MapData(1, mapY + 1).FillCol = 9;
        small.Notes(30, 30) = u"outside"_s;
        const QByteArray bytes = mapFileBytes(small);
        QVERIFY(writeBytes(f.path(u"small.map"_s), bytes));
        f.typeIntoDialog(2, u"small"_s);
        read_mnu_Click(f.s);
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(d.Loaded);

        for (int y = 1; y <= 125; ++y)
            for (int x = 1; x <= 125; ++x) {
                // For 3 by 25, columns 1 to 4 and rows 1 to 26 must match the file. Cell (5,1)
                // must be a default MapCell, although it lay inside the old map.
                const bool inUse = x <= mapX + 1 && y <= mapY + 1;
                QCOMPARE(d.MapData(x, y), inUse ? small.MapData(x, y) : MapCell{});
            }
        QCOMPARE(d.Notes(30, 30), u"outside"_s);
        const ScrollBarState &h = f.s.form.HScroll1, &v = f.s.form.VScroll1;
        QCOMPARE((std::array{h.Min, h.Max, h.Value}), (std::array{1, 1, 1}));
        // With 25 rows the largest value is 25 - 19 = 6. With 10 rows the difference is -9 and is
        // raised to 1, which leaves nothing to scroll.
        QCOMPARE((std::array{v.Min, v.Max, v.Value}), (std::array{1, std::max(mapY - 19, 1), 1}));
        QVERIFY(!h.Enabled);
        QCOMPARE(v.Enabled, mapY > 20);
        QCOMPARE(d.ViewX, 1);
        QCOMPARE(d.ViewY, 1);
        // Beyond the map's border lines (and the 6 pixels their figures may reach) the view
        // shows the grid on the background only.
        const qint32 back = d.ColTab[std::size_t(d.BackCol)],
                     grid = d.ColTab[std::size_t(d.GridCol)];
        // Cells are 20 pixels wide, so for 10 by 10 the check covers pixels beyond 20 * 11 + 6 =
        // 226. With 25 rows the vertical bound is 526, past the last pixel row 440, and only the
        // horizontal one applies.
        for (int y = 0; y < 441; ++y)
            for (int x = 0; x < 441; ++x)
                if (x > 20 * (mapX + 1) + 6 || y > 20 * (mapY + 1) + 6) {
                    const qint32 p = f.s.form.Picture1.pixel(x, y);
                    QVERIFY(p == back || p == grid);
                }
        QCOMPARE(mapFileBytes(d), bytes);
    }

    void cancelledLoadChangesNothing()
    {
        Fixture f;
        QImage title(441, 441, QImage::Format_RGB32);
        f.s.form.Picture1.setPicture(title);
        // Loaded starts true and must end false even though the dialog is cancelled. The picture,
        // MapExists and the draw counter keep their state.
        f.s.doc.Loaded = true;
        f.cancelDialog(2);
        read_mnu_Click(f.s);
        QVERIFY(!f.s.doc.Loaded);
        QVERIFY(!f.s.doc.MapExists);
        QVERIFY(f.s.form.Picture1.hasPicture());
        QCOMPARE(f.s.drawCount, qint64(0));
    }

    // After a refused load the quick save writes neither the refused file nor (with nothing
    // saved yet) the map loaded before.
    void refusedLoadThenQuickSave()
    {
        Fixture f;
        fillOpenMap(f.s.doc);
        const QString open = f.path(u"open.map"_s);
        QVERIFY(writeBytes(open, "before"));
        QVERIFY(writeBytes(f.path(u"bad.map"_s), fileBytes(dataPath(u"size_125.map"_s))));
        f.s.doc.MapFileName = open;
        f.typeIntoDialog(2, u"bad"_s);
        read_mnu_Click(f.s);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(!f.s.doc.Loaded);
        QCOMPARE(f.s.doc.MapFileName, open);
        QCOMPARE(f.s.doc.MapX, 30);
        // The document still has its name, but the refused load left Loaded false. That is the
        // "neither" row of quickSave, where the command writes nothing and opens no dialog.
        save_mnu_Click(f.s);
        QCOMPARE(fileBytes(open), QByteArray("before"));
        QCOMPARE(fileBytes(f.path(u"bad.map"_s)), fileBytes(dataPath(u"size_125.map"_s)));
    }

    void imageExportNeedsAMap()
    {
        Fixture f;
        // MapExists is still false here, so no form may open and no callback is queued. Once it is
        // set, the same command opens the dialog in mode 3.
        bmpmap_mnu_Click(f.s);
        QVERIFY(f.dialogs.shownForms.empty());
        f.s.doc.MapExists = true;
        f.s.doc.MapX = f.s.doc.MapY = 20;
        f.cancelDialog(3);
        bmpmap_mnu_Click(f.s);
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(1));
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

TAVRO_TEST(TestFileCommands)
#include "test_filecommands.moc"
