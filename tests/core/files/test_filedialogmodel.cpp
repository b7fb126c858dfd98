/*
 * Drives the file dialog's model without a window in its three modes: save as (1), load (2) and
 * image export (3). A test puts files in a temporary folder, makes a FileDialogModel, sets Text1
 * and calls the click or key handlers. It then checks whether the form closed, which messages
 * came, what the document holds and what is on disk. Failures fall into two groups: a name that
 * cannot be found, opened, read or written keeps the dialog open for another try, while a file
 * refused for its content or size closes it.
 */
#include "document/mapdocument.h"
#include "files/filedialogmodel.h"
#include "files/mapformat.h"

#include "filetestutil.h"
#include "sessionfixtures.h"
#include "testmain.h"

#include <QDir>
#include <QScopeGuard>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// The mode arrives as an int because the data rows carry ints. The open 20 by 20 map gives a save
// something to write.
struct Fixture : TempFolderSession
{
    FileMode mode;

    explicit Fixture(int m) : mode(FileMode(m)) { openMap(s, 20, 20); }
    // Makes the parent folders first, so a name such as "sub/f.map" works at once, and replaces a
    // file that is already there. A failed write leaves only this helper, and the calling test
    // runs on.
    void put(const QString &name, const QByteArray &bytes = "old")
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        QVERIFY(writeBytes(path(name), bytes));
    }
};

} // namespace

class TestFileDialogModel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void opensByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("preview");
        QTest::newRow("save as") << 1 << u"保存"_s << u"*.map"_s << false;
        QTest::newRow("load") << 2 << u"読み込み"_s << u"*.map"_s << false;
        QTest::newRow("image") << 3 << u"画像変換"_s << u"*.bmp"_s << true;
    }
    void opensByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, caption);
        QFETCH(QString, pattern);
        QFETCH(bool, preview);
        Fixture f(mode);
        f.put(u"a.map"_s);
        f.put(u"B.MAP"_s);
        f.put(u"c.bmp"_s);
        f.put(u"D.Bmp"_s);
        f.put(u"e.txt"_s);
        f.put(u"sub/f.map"_s);
        FileDialogModel form(f.s, f.mode);
        QCOMPARE(form.Caption, caption);
        QCOMPARE(form.Command1Caption, caption);
        QCOMPARE(form.Text1, pattern);
        QCOMPARE(form.Picture2Visible, preview);
        QCOMPARE(form.Drive1List.value(0), u"/"_s);
        QCOMPARE(form.Dir1Path, f.tmp.path());
        QCOMPARE(form.File1Path, f.tmp.path());
        QVERIFY(form.Dir1List.contains(f.path(u"sub"_s)));
        QCOMPARE(form.Dir1List.value(0), u"/"_s);
        // The extension is matched without regard to letter case, and the order ignores case too:
        // by character code "D.Bmp" would come before "c.bmp". The text file and the map inside
        // sub must not appear.
        const QStringList expected =
            mode == 3 ? QStringList{u"c.bmp"_s, u"D.Bmp"_s} : QStringList{u"a.map"_s, u"B.MAP"_s};
        QCOMPARE(form.File1List, expected);
        QVERIFY(!form.closed());
    }

    // Every showing starts in the program's folder, whatever folder the last one ended in.
    void everyShowingStartsInTheProgramFolder()
    {
        Fixture f(2);
        f.put(u"sub/f.map"_s);
        {
            FileDialogModel form(f.s, f.mode);
            form.Dir1_Change(f.path(u"sub"_s));
            QCOMPARE(form.File1Path, f.path(u"sub"_s));
            QCOMPARE(form.File1List, QStringList{u"f.map"_s});
            form.Command2_Click();
            QVERIFY(form.closed());
        }
        FileDialogModel again(f.s, f.mode);
        QCOMPARE(again.File1Path, f.tmp.path());
        QCOMPARE(again.Text1, u"*.map"_s);
    }

    void starNameCloses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("save as") << 1;
        QTest::newRow("load") << 2;
        QTest::newRow("image") << 3;
    }
    void starNameCloses()
    {
        QFETCH(int, mode);
        Fixture f(mode);
        f.put(u"a.map"_s);
        FileDialogModel form(f.s, f.mode);
        // Text1 still holds the pattern, "*.map" or "*.bmp". Pressing the button then must only
        // close the dialog; taken as a name in save mode, the pattern would create a file called
        // "*.map".
        form.Command1_Click();
        QVERIFY(form.closed());
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(QDir(f.tmp.path()).entryList(QDir::Files), QStringList{u"a.map"_s});
        QVERIFY(!f.s.doc.Saved && !f.s.doc.Loaded && f.s.doc.MapFileName.isEmpty());
    }

    void saveNaming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QString>("written");
        QTest::newRow("extension added") << u"x"_s << -1 << u"x.map"_s;
        QTest::newRow("MAP in capitals kept") << u"y.MAP"_s << -1 << u"y.MAP"_s;
        QTest::newRow("empty name") << u""_s << -1 << u".map"_s;
        QTest::newRow("folder part") << u"sub/z"_s << -1 << u"sub/z.map"_s;
        // Typing "old" finds the listed "Old.map" despite the different case. After Yes the listed
        // spelling is the one written, so no second file "old.map" appears beside it.
        QTest::newRow("other case, Yes") << u"old"_s << int(MsgAnswer::Yes) << u"Old.map"_s;
        QTest::newRow("listed, No") << u"Old.map"_s << int(MsgAnswer::No) << QString();
        // A name with a folder in it is looked for on the disk.
        QTest::newRow("other folder, on the disk, Yes")
            << u"sub/old"_s << int(MsgAnswer::Yes) << u"sub/old.map"_s;
        QTest::newRow("other folder, on the disk, No")
            << u"sub/old.map"_s << int(MsgAnswer::No) << QString();
        // "./Old" has a folder part but leads back to the listed Old.map. It must raise the
        // question as well, or a path could replace a file without asking.
        QTest::newRow("same folder by a path, No") << u"./Old"_s << int(MsgAnswer::No) << QString();
    }
    void saveNaming()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, written);
        Fixture f(1);
        f.put(u"Old.map"_s);
        f.put(u"sub/old.map"_s);
        f.put(u"sub/keep.txt"_s);
        if (answer >= 0)
            f.dialogs.answers.push_back(MsgAnswer(answer));
        // The files are in place before the dialog is made, so its list holds Old.map when the
        // name is compared.
        FileDialogModel form(f.s, f.mode);
        form.Text1 = typed;
        form.Text1_KeyPress(u'a'); // an ordinary key only edits
        QVERIFY(f.dialogs.messages.empty());
        // Key 13 is Enter and acts like the action button.
        form.Text1_KeyPress(13);
        if (answer >= 0) {
            QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
            const AskedMessage &m = f.dialogs.messages[0];
            // The question quotes the name as typed, without the added extension or the folder.
            QCOMPARE(m.prompt, u"マップファイル[%1]は存在します。\r上書きしますか？"_s.arg(typed));
            QCOMPARE(m.buttons, MsgButtons::YesNo);
            QCOMPARE(m.icon, MsgIcon::None);
            QCOMPARE(m.title, u"ファイルの上書き"_s);
        } else {
            QVERIFY(f.dialogs.messages.empty());
        }
        // An empty "written" stands for the answer No: the dialog stays open with the typed name,
        // and neither existing file has changed.
        if (written.isEmpty()) {
            QVERIFY(!form.closed());
            QCOMPARE(form.Text1, typed);
            QVERIFY(!f.s.doc.Saved);
            QVERIFY(f.s.doc.MapFileName.isEmpty());
            QCOMPARE(fileBytes(f.path(u"Old.map"_s)), QByteArray("old"));
            QCOMPARE(fileBytes(f.path(u"sub/old.map"_s)), QByteArray("old"));
            return;
        }
        QVERIFY(form.closed());
        QVERIFY(f.s.doc.Saved);
        QCOMPARE(f.s.doc.MapFileName, f.path(written));
        QCOMPARE(fileBytes(f.path(written)), mapFileBytes(f.s.doc));
    }

    void pathAtRootGetsNoSecondSlash()
    {
        Fixture f(1);
        FileDialogModel form(f.s, f.mode);
        form.File1Path = u"/"_s;
        form.Text1 = u"x"_s;
        QCOMPARE(form.DlgPath(u".map"_s), u"/x.map"_s);
        form.File1Path = f.tmp.path();
        QCOMPARE(form.DlgPath(u".map"_s), f.path(u"x.map"_s));
    }

    // A save that cannot be written says so; map, flags and dialog stay as they were.
    void saveFailureReported_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << u"nosuch/x"_s << QString() << u"フォルダまたはファイルが見つかりません。"_s;
        QTest::newRow("name of a folder")
            << u"taken.map"_s << QString() << u"フォルダです。ファイルではありません。"_s;
        QTest::newRow("path through a file")
            << u"plain/x"_s << QString()
            << u"パスの途中にファイルがあります（フォルダではありません）。"_s;
        // With ".map" added the name has 304 characters, above the 255 bytes that common Linux
        // file systems allow for one name.
        QTest::newRow("name too long")
            << QString(300, u'n') << QString() << u"ファイル名が長すぎます。"_s;
        QTest::newRow("character without a CP932 form")
            << u"x"_s << u"é"_s << u"マス(2,3)の文字に、シフトJIS（CP932）で書けない文字「é」"_s;
    }
    void saveFailureReported()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Fixture f(1);
        // The text is empty except in the CP932 row, where the name is fine and the cell's
        // character is what stops the save.
        f.s.doc.MapData(2, 3).CellText = text;
        QDir().mkpath(f.path(u"taken.map/inner"_s));
        f.put(u"plain"_s);
        FileDialogModel form(f.s, f.mode);
        form.Text1 = typed;
        form.Command1_Click();
        QVERIFY(!form.closed());
        QVERIFY(!f.s.doc.Saved);
        QVERIFY(f.s.doc.MapFileName.isEmpty());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = f.dialogs.messages[0];
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // Unlike the overwrite question, a failure message gives the full path. "nosuch/x" appears
        // with ".map" added, while "taken.map" already ends in it and stays as typed.
        QVERIFY2(m.prompt.contains(f.path(typed.endsWith(u".map"_s) ? typed : typed + u".map"_s)),
                 qPrintable(m.prompt));
        QCOMPARE(m.prompt.section(u'\r', 0, 0),
                 u"マップファイル[%1]に保存できませんでした。"_s.arg(
                     f.path(typed.endsWith(u".map"_s) ? typed : typed + u".map"_s)));
        // Only the start of the reason is compared, because the CP932 row gives just the beginning
        // of its text.
        QVERIFY2(m.prompt.section(u'\r', 1).startsWith(reason), qPrintable(m.prompt));
        QVERIFY(QFileInfo(f.path(u"taken.map/inner"_s)).isDir());
        // The one file left is the one put there by the test, so a failed save leaves no partial
        // or hidden temporary file behind.
        QCOMPARE(QDir(f.tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"plain"_s});
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Names that begin with "." are listed like any other: asked about, loaded.
    void hiddenNamesListed()
    {
        Fixture f(1);
        f.put(u".map"_s, "old");
        f.put(u".dungeon.map"_s, "old");
        f.put(u".txt"_s, "old");
        QDir().mkpath(f.path(u".maps"_s));
        FileDialogModel save(f.s, f.mode);
        QCOMPARE(save.File1List, (QStringList{u".dungeon.map"_s, u".map"_s}));
        QVERIFY(save.Dir1List.contains(f.path(u".maps"_s)));
        // An empty name with the extension added gives ".map", which is in the list. The question
        // therefore comes up, with nothing between its brackets.
        save.Text1.clear();
        f.dialogs.answers.push_back(MsgAnswer::No);
        save.Command1_Click();
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt,
                 u"マップファイル[]は存在します。\r上書きしますか？"_s);
        QCOMPARE(fileBytes(f.path(u".map"_s)), QByteArray("old"));

        // The same empty name must also work for loading, so ".map" now gets the content of a
        // valid map before a second dialog lists the folder.
        f.put(u".map"_s, fileBytes(dataPath(u"small_ok.map"_s)));
        FileDialogModel load(f.s, FileMode::Load);
        load.Text1.clear();
        load.Command1_Click();
        QVERIFY(load.closed());
        QVERIFY(f.s.doc.Loaded);
        QCOMPARE(f.s.doc.MapFileName, f.path(u".map"_s));
    }

    // A file beyond the bound is refused at once, before it is read, saying why.
    void hugeFileRefused()
    {
        Fixture f(2);
        fillOpenMap(f.s.doc);
        QFile huge(f.path(u"huge.map"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write("\"Tavro\"\r\n") > 0);
        QVERIFY(huge.resize(400LL * 1024 * 1024)); // sparse: costs no disk
        huge.close();
        MapDocument before = f.s.doc;
        FileDialogModel form(f.s, f.mode);
        form.Text1 = u"huge"_s;
        form.Command1_Click();
        QVERIFY(form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt,
                 u"マップファイル[huge]は大きすぎるため読み込めません。\r"
                 u"ファイルの大きさ（400MB）が上限の64MBを超えているため、読み込みません。"_s);
        QVERIFY(sameMapState(f.s.doc, before));

        // A file that reports no size but has no end is read no further than the bound.
        QVERIFY(QFile::link(u"/proc/self/pagemap"_s, f.path(u"endless.map"_s)));
        // Since this file reports no size, a check of the size alone would let it through. The
        // refusal has to come from counting the bytes as they are read.
        FileDialogModel endless(f.s, f.mode);
        endless.Text1 = u"endless"_s;
        endless.Command1_Click();
        QVERIFY(endless.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(2));
        QVERIFY2(f.dialogs.messages[1].prompt.contains(u"上限の64MBを超えている"_s),
                 qPrintable(f.dialogs.messages[1].prompt));
        QVERIFY(sameMapState(f.s.doc, before));
    }

    // Only regular files, and links to them, are listed; a name that is not listed is not read.
    void onlyRegularFilesListed()
    {
        Fixture f(2);
        f.put(u"plain.map"_s, fileBytes(dataPath(u"small_ok.map"_s)));
        QVERIFY(QFile::link(f.path(u"plain.map"_s), f.path(u"linked.map"_s)));
        // The pipe itself has no .map name, so only the link fifo.map can bring it into the list,
        // while raw.map is a FIFO directly. The other entries lead to a device, to nothing and to
        // a folder.
        QCOMPARE(::mkfifo(qPrintable(f.path(u"pipe"_s)), 0600), 0);
        QCOMPARE(::mkfifo(qPrintable(f.path(u"raw.map"_s)), 0600), 0);
        QVERIFY(QFile::link(f.path(u"pipe"_s), f.path(u"fifo.map"_s)));
        QVERIFY(QFile::link(u"/dev/null"_s, f.path(u"null.map"_s)));
        QVERIFY(QFile::link(f.path(u"nowhere"_s), f.path(u"gone.map"_s)));
        QDir().mkpath(f.path(u"folder.map"_s));
        FileDialogModel form(f.s, f.mode);
        QCOMPARE(form.File1List, (QStringList{u"linked.map"_s, u"plain.map"_s}));
        form.Text1 = u"fifo"_s;
        form.Command1_Click();
        // An unlisted name gets the same message as a missing file. Opening the FIFO for reading
        // could block, as no writer is there.
        QVERIFY(!form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt, u"マップファイル[fifo]が存在しません。"_s);
    }

    // A listed file that is no longer a readable regular file when it is loaded is refused at
    // once, with the reason in Japanese; the dialog stays open and the map as it was.
    void loadOfChangedNameRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << u"fifo"_s << u"開けませんでした"_s
                              << u"通常のファイルではありません。"_s;
        QTest::newRow("device") << u"device"_s << u"開けませんでした"_s
                                << u"通常のファイルではありません。"_s;
        QTest::newRow("folder") << u"folder"_s << u"開けませんでした"_s
                                << u"フォルダです。ファイルではありません。"_s;
        QTest::newRow("path through a file")
            << u"file in path"_s << u"開けませんでした"_s
            << u"パスの途中にファイルがあります（フォルダではありません）。"_s;
        QTest::newRow("input/output error")
            << u"io error"_s << u"読めませんでした"_s << u"入出力エラーが起きました。"_s;
    }
    void loadOfChangedNameRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        Fixture f(2);
        fillOpenMap(f.s.doc);
        // The map sits in its own folder so that one row can replace the whole folder with a plain
        // file of the same name.
        f.put(u"sub/x.map"_s, fileBytes(dataPath(u"small_ok.map"_s)));
        const QString path = f.path(u"sub/x.map"_s);
        MapDocument before = f.s.doc;
        FileDialogModel form(f.s, f.mode);
        form.Dir1_Change(f.path(u"sub"_s));
        QCOMPARE(form.File1List, QStringList{u"x.map"_s});

        // The dialog has already listed x.map, so the typed name is still found in its list and
        // the load goes on to the changed path. For "file in path" this removal also empties sub,
        // without which rmdir would fail.
        QVERIFY(QFile::remove(path));
        if (kind == u"fifo"_s)
            QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
        else if (kind == u"device"_s)
            QVERIFY(QFile::link(u"/dev/null"_s, path));
        else if (kind == u"folder"_s)
            QVERIFY(QDir().mkpath(path));
        else if (kind == u"file in path"_s)
            QVERIFY(QDir().rmdir(f.path(u"sub"_s)) && writeBytes(f.path(u"sub"_s), "a file"));
        else
            QVERIFY(QFile::link(u"/proc/self/mem"_s, path)); // reading its first page fails

        // Should an open wait on the FIFO, a writer comes and goes, so the test fails, not hangs.
        std::atomic<bool> done = false;
        // A blocking open for reading on a FIFO waits until a writer comes. With O_NONBLOCK the
        // writer's own open fails while nobody has the FIFO open for reading, so the thread tries
        // every 10 ms and closes again at once. In the other rows the loop ends immediately. The
        // flag is atomic because two threads use it.
        std::thread writer([&] {
            while (!done && kind == u"fifo"_s) {
                const int fd = ::open(qPrintable(path), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                ::usleep(10000);
            }
        });
        form.Text1 = u"x"_s;
        form.Command1_Click();
        // The flag must be set before join, or the FIFO row would wait forever. No check may stand
        // between starting the thread and joining it: an early return would destroy a running
        // std::thread, which ends the program.
        done = true;
        writer.join();

        QVERIFY(!form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = f.dialogs.messages[0];
        QCOMPARE(m.prompt, u"マップファイル[%1]を%2。\r%3"_s.arg(path, failure, reason));
        QCOMPARE(m.title, u"ファイルの読み込み"_s);
        QVERIFY(sameMapState(f.s.doc, before));
    }

    // A file rewritten while it is read is read again; when it changes again it is refused.
    void fileChangedWhileRead_data()
    {
        QTest::addColumn<int>("rewrites");
        QTest::newRow("changed once: the new file loads") << 1;
        QTest::newRow("changed at every reading: refused") << 1000;
    }
    void fileChangedWhileRead()
    {
        QFETCH(int, rewrites);
        Fixture f(2);
        fillOpenMap(f.s.doc);
        const QByteArray first = fileBytes(dataPath(u"small_ok.map"_s));
        const QByteArray second = fileBytes(dataPath(u"japanese.map"_s));
        QVERIFY(first.size() != second.size()); // a change seen even at a coarse clock
        f.put(u"x.map"_s, first);
        MapDocument before = f.s.doc;
        int readings = 0;
        // The hook counts the readings and rewrites the file during each one until the row's
        // number is used up. With 1, reading 0 is disturbed by "second" and the next is left
        // alone, so "second" loads. With 1000, the first reading sees "second" written and the
        // next sees "first", and the load gives up after two.
        mapFileReadHook = [&] {
            if (readings < rewrites)
                QVERIFY(writeBytes(f.path(u"x.map"_s), readings % 2 ? first : second));
            ++readings;
        };
        // The hook is global and refers to local variables of this function, so it must be cleared
        // on each way out, including a failed check.
        const auto reset = qScopeGuard([] { mapFileReadHook = nullptr; });
        FileDialogModel form(f.s, f.mode);
        form.Text1 = u"x"_s;
        form.Command1_Click();
        QCOMPARE(readings, 2);
        if (rewrites == 1) {
            QVERIFY(form.closed());
            QVERIFY(f.dialogs.messages.empty());
            QCOMPARE(mapFileBytes(f.s.doc), second);
            return;
        }
        QVERIFY(!form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt,
                 u"マップファイル[%1]を読めませんでした。\r"
                 u"読んでいる間にファイルが書き換えられました。"_s.arg(f.path(u"x.map"_s)));
        QVERIFY(sameMapState(f.s.doc, before));
    }

    void loadNotListed_data()
    {
        // "missing" is looked for in the list and "sub/b" on the disk, where only sub/a.map
        // exists. "sub/c" becomes sub/c.map, which is there but is a folder and so counts as
        // missing.
        QTest::addColumn<QString>("typed");
        QTest::newRow("missing") << u"missing"_s;
        QTest::newRow("folder part, no such file") << u"sub/b"_s;
        QTest::newRow("folder part, a folder") << u"sub/c"_s;
    }
    void loadNotListed()
    {
        QFETCH(QString, typed);
        Fixture f(2);
        f.put(u"sub/a.map"_s, fileBytes(dataPath(u"small_ok.map"_s)));
        QDir().mkpath(f.path(u"sub/c.map"_s));
        MapDocument before = f.s.doc;
        FileDialogModel form(f.s, f.mode);
        form.Text1 = typed;
        form.Command1_Click();
        QVERIFY(!form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].prompt, u"マップファイル[%1]が存在しません。"_s.arg(typed));
        QCOMPARE(f.dialogs.messages[0].title, u"ファイルの読み込み"_s);
        QCOMPARE(f.dialogs.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(sameMapState(f.s.doc, before));
    }

    void loadRefused_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a map file")
            << u"magic_lower.map"_s
            << u"ファイル[bad]はＴａｖｒｏ用のマップファイルではありません。"_s;
        QTest::newRow("truncated") << u"truncated_noeof.map"_s << u"[bad]"_s;
        QTest::newRow("colour out of range") << u"colour_29.map"_s << u"[bad]"_s;
    }
    // A refused file closes the dialog and leaves the whole document and the flags as they were.
    void loadRefused()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        Fixture f(2);
        fillOpenMap(f.s.doc);
        // fillOpenMap sets Loaded. Starting from false lets the final comparison show a refused
        // load that still set the flag.
        f.s.doc.Loaded = false;
        f.put(u"bad.map"_s, fileBytes(dataPath(fixture)));
        MapDocument before = f.s.doc;
        FileDialogModel form(f.s, f.mode);
        form.File1_Click(int(form.File1List.indexOf(u"bad.map"_s)));
        QCOMPARE(form.Text1, u"bad.map"_s);
        // A click puts the full listed name in Text1. It is shortened here because the messages
        // quote the text as typed, and the rows expect [bad].
        form.Text1 = u"bad"_s;
        form.Command1_Click();
        QVERIFY(form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = f.dialogs.messages[0];
        QVERIFY2(m.prompt.contains(message), qPrintable(m.prompt));
        QCOMPARE(m.title, u"ファイルの読み込み"_s);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::None);
        QVERIFY(sameMapState(f.s.doc, before));
    }

    void loadAccepted()
    {
        Fixture f(2);
        fillOpenMap(f.s.doc);
        f.put(u"Dungeon.MAP"_s, fileBytes(dataPath(u"japanese.map"_s)));
        FileDialogModel form(f.s, f.mode);
        QCOMPARE(form.File1List, QStringList{u"Dungeon.MAP"_s});
        form.File1_Click(0);
        form.Text1 = u"dungeon"_s; // other letter case: the listed file is the one read
        form.File1_DblClick();
        QVERIFY(form.closed());
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.s.doc.Loaded);
        // The document takes the listed spelling "Dungeon.MAP", not the typed one, so a later
        // quick save goes to the same file.
        QCOMPARE(f.s.doc.MapFileName, f.path(u"Dungeon.MAP"_s));
        QCOMPARE(f.s.doc.MapX, 20);
        QCOMPARE(f.s.doc.BackCol, 13);
        QVERIFY(f.s.doc.Notes(2, 2).isEmpty());

        // A name with a folder in it loads the file it names on the disk.
        f.put(u"sub/Other.map"_s, fileBytes(dataPath(u"small_ok.map"_s)));
        // Filling the map again brings back the note at (2,2), which the first load removed.
        // Without it the last check would hold even if the second load did nothing.
        fillOpenMap(f.s.doc);
        FileDialogModel other(f.s, f.mode);
        other.Text1 = u"sub/Other"_s;
        other.Command1_Click();
        QVERIFY(other.closed());
        QVERIFY(f.dialogs.messages.empty());
        QCOMPARE(f.s.doc.MapFileName, f.path(u"sub/Other.map"_s));
        QVERIFY(f.s.doc.Notes(2, 2).isEmpty());
    }

    void previewInImageMode()
    {
        Fixture f(3);
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(f.path(u"pic.bmp"_s), "BMP"));
        f.put(u"broken.bmp"_s, "not a bitmap");
        FileDialogModel form(f.s, f.mode);
        form.File1_Click(int(form.File1List.indexOf(u"pic.bmp"_s)));
        QCOMPARE(form.Text1, u"pic.bmp"_s);
        QCOMPARE(form.Image1.size(), QSize(30, 20));
        // The broken file comes after a good one on purpose: the earlier preview must be dropped,
        // not kept. A failed preview shows no message and leaves the dialog open.
        form.File1_Click(int(form.File1List.indexOf(u"broken.bmp"_s)));
        QVERIFY(form.Image1.isNull());
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(!form.closed());
    }
};

// The class uses Q_OBJECT in a source file, so the moc output is included after it; without that
// the test's meta-object would be undefined when linking.
TAVRO_TEST(TestFileDialogModel)
#include "test_filedialogmodel.moc"
