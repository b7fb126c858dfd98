/*
 * Exercises the image export from two sides: drawing a map onto a Surface and probing its pixels,
 * and driving FileDialogModel in image mode against a temporary folder. Expected positions follow
 * one scale, 20 pixels a cell, with cell (x, y) starting at pixel (20x, 20y). The export tests
 * build an ExportFixture, queue any answers before the form acts, then check the recorded
 * messages, the form's closed state and the files on disk. Functions ending in _data supply the
 * rows that the test of the same name fetches by column name, so column names and types must agree
 * in both.
 */
#include "document/mapdocument.h"
#include "document/numbers.h"
#include "files/filedialogmodel.h"
#include "files/mapimage.h"
#include "render/figures.h"

#include "filetestutil.h"
#include "sessionfixtures.h"
#include "testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QStringEncoder>
#include <QtEndian>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

MapDocument makeMap(int mx, int my)
{
    MapDocument d;
    startDocument(d);
    d.MapX = mx;
    d.MapY = my;
    d.ClearMap(0, 0);
    return d;
}

// Both corners belong to the area: 421 to 439 is 19 pixels, not 18. If x2 is less than x1, or y2
// less than y1, the loops do not run and the count is 0.
int countColour(const Surface &s, int x1, int y1, int x2, int y2, qint32 colour)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += s.pixel(x, y) == colour;
    return n;
}

// Where a ruler label stands: the box that its measured text covers.
struct LabelBox
{
    int x, y, w, h;
};

// k counts labels, not cells: k = 4 gives the text " 20", centred on pixel 20 + 400 = 420 along
// its ruler. The far rulers shift with the map size, so on a 20 by 20 map the bottom labels start
// at y = 425 and the right ones are centred on x = 429. The text is measured on s itself, so pass
// the canvas that was drawn, not another surface.
LabelBox labelAt(const Surface &s, int k, bool horizontal, int mx, int my, bool far)
{
    const QString label = u' ' + QString::number(5 * k);
    const int w = int(RoundHalfEven(s.textWidth(label)));
    const int h = int(RoundHalfEven(s.textHeight(label)));
    if (horizontal)
        return {20 + 100 * k - w / 2, far ? 20 * my + 25 : 5, w, h};
    return {far ? 20 * mx + 29 - w / 2 : 9 - w / 2, 20 + 100 * k - h / 2, w, h};
}

// The far corner is x + w - 1 and y + h - 1 because countColour includes its end points.
int inkIn(const Surface &s, const LabelBox &b, qint32 colour)
{
    return countColour(s, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, colour);
}

// Gives the expected bytes of a note list. This encoding is not one of Qt's built-in ones, so the
// tests depend on a Qt that can supply it, for instance through ICU.
QByteArray cp932(const QString &s)
{
    QStringEncoder enc("windows-31j");
    return enc.encode(s);
}

// A session in a temporary folder with a 20 by 20 map open, which is why the exported image is
// expected to be 440 pixels each way.
struct ExportFixture : TempFolderSession
{
    ExportFixture()
    {
        openMap(s, 20, 20);
        s.doc.MapFileName = u"/maps/open.map"_s;
        s.doc.Loaded = true;
    }
    // Every file under the folder, hidden ones included, by its path from there.
    QStringList files() const
    {
        QStringList names;
        // Folders are not listed, so a test may create some and still expect an empty or short
        // list. Hidden files are included so that a stray dot file shows up.
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(tmp.path()).relativeFilePath(it.next());
        // QDirIterator promises no order; sorting lets the result be compared with a sorted list.
        names.sort();
        return names;
    }
};

} // namespace

class TestMapImage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row as well as after each plain test, so a dialog problem
    // is reported against the row that caused it.
    void cleanup() { tavro::test::checkDialogs(); }

    void canvasGridAndRulers_data()
    {
        QTest::addColumn<int>("mx");
        QTest::addColumn<int>("my");
        QTest::newRow("20 x 20") << 20 << 20;
        // 23 is no multiple of five: 23 / 5 = 4, so the last top label is 20 at x = 420 while the
        // border stands at x = 480.
        QTest::newRow("23 wide") << 23 << 20;
        QTest::newRow("100 x 100") << 100 << 100;
    }
    void canvasGridAndRulers()
    {
        QFETCH(int, mx);
        QFETCH(int, my);
        const MapDocument d = makeMap(mx, my);
        Surface tiles(494, 247);
        Surface canvas;
        drawMapImage(d, tiles, canvas);
        QCOMPARE(canvas.width(), 20 * mx + 40);
        QCOMPARE(canvas.height(), 20 * my + 40);
        const qint32 grid = d.ColTab[3], back = d.ColTab[2], font = d.ColTab[4];
        QCOMPARE(canvas.backColor(), back);
        QCOMPARE(canvas.pixel(30, 30), back);
        QCOMPARE(canvas.pixel(20, 30), grid);
        // On a 20 by 20 map the right border at x = 420 is still grid at y = 419, and the bottom
        // border at y = 420 is still grid at x = 419. Neither line paints the corner (420, 420).
        QCOMPARE(canvas.pixel(20 * mx + 20, 20 * my + 19), grid); // right border line
        QCOMPARE(canvas.pixel(20 * mx + 19, 20 * my + 20), grid); // bottom border line
        QCOMPARE(canvas.pixel(20 * mx + 20, 20 * my + 20), back); // both end points left out
        QCOMPARE(canvas.pixel(20 * mx + 21, 30), back);
        QCOMPARE(canvas.pixel(10, 21), back);

        // Labels 0, 5, ... on all four sides, up to the last multiple of five.
        for (int k = 0; k <= mx / 5; ++k) {
            QVERIFY2(inkIn(canvas, labelAt(canvas, k, true, mx, my, false), font) > 0, "top");
            QVERIFY2(inkIn(canvas, labelAt(canvas, k, true, mx, my, true), font) > 0, "bottom");
        }
        // The bound is inclusive: 20 / 5 = 4 gives k = 0 to 4, the labels 0, 5, 10, 15 and 20.
        for (int k = 0; k <= my / 5; ++k) {
            QVERIFY2(inkIn(canvas, labelAt(canvas, k, false, mx, my, false), font) > 0, "left");
            QVERIFY2(inkIn(canvas, labelAt(canvas, k, false, mx, my, true), font) > 0, "right");
        }
        // Nothing in the top margin between the last label and the right ruler.
        const LabelBox last = labelAt(canvas, mx / 5, true, mx, my, false);
        const LabelBox rightZero = labelAt(canvas, 0, false, mx, my, true);
        // On a map 20 wide the two labels are centred only 9 pixels apart, at 420 and 429. Their
        // boxes can then meet or overlap, which leaves an empty range and a count of 0. The check
        // bites when the width is no multiple of five.
        QCOMPARE(countColour(canvas, last.x + last.w, 0, rightZero.x - 1, 19, font), 0);
        // With 23 cells the centres are 489 - 420 = 69 pixels apart, so more than 30 remain after
        // half of each label is taken off.
        if (mx == 23)
            QVERIFY(rightZero.x - (last.x + last.w) > 30); // the border at x = 480 has no label
        // The label text is the number after a blank.
        Surface one(80, 40);
        // The same text is printed alone in the expected font and compared as a mask of ink or no
        // ink, so the background colours of the two surfaces do not matter.
        one.setFont(interfaceFont(12));
        one.setForeColor(font);
        one.setCurrentX(0);
        one.print(u" 5"_s);
        const LabelBox b = labelAt(canvas, 1, true, mx, my, false);
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                QCOMPARE(canvas.pixel(b.x + x, b.y + y) == font, one.pixel(x, y) == font);
    }

    // Wall lines are 21 pixels long; of the border column and row only the map's borders show.
    void figuresAndBorderCells()
    {
        // With 20 cells each way, column 21 and row 21 are the border cells and start at pixel
        // 420. The probes below are these cell numbers times 20.
        MapDocument d = makeMap(20, 20);
        d.MapData(3, 3).TopEdge = EdgeWall;
        d.MapData(5, 5).FillCol = 10;
        d.MapData(7, 21).TopEdge = EdgeWall; // bottom border: drawn
        d.MapData(21, 7).LeftEdge = EdgeWall; // right border: drawn
        d.MapData(21, 9).TopEdge = EdgeWall; // beyond the right border: not drawn
        d.MapData(9, 21).LeftEdge = EdgeWall; // below the bottom border: not drawn
        d.MapData(21, 11).FillCol = 10;
        d.MapData(11, 21).Dark = true;
        d.MapData(5, 7).CellText = u"宝"_s;
        d.MapData(21, 13).CellText = u"宝"_s;
        Surface tiles(494, 247);
        Surface canvas;
        drawMapImage(d, tiles, canvas);
        const qint32 line = d.ColTab[1];
        for (int x = 60; x <= 80; ++x)
            QCOMPARE(canvas.pixel(x, 60), line);
        // The wall of cell (3, 3) covers x = 60 to 80, both included; at 81 the grid line shows
        // again.
        QCOMPARE(canvas.pixel(81, 60), d.ColTab[3]);
        QCOMPARE(canvas.pixel(110, 110), d.ColTab[10]);
        QCOMPARE(canvas.pixel(150, 420), line);
        QCOMPARE(canvas.pixel(420, 150), line);
        // Cell (21, 9) would have its top edge at y = 180 from x = 420 on, and cell (9, 21) its
        // left edge at x = 180 from y = 420 on. One pixel in the middle of each must still be
        // background.
        QCOMPARE(canvas.pixel(430, 180), d.ColTab[2]);
        QCOMPARE(canvas.pixel(180, 430), d.ColTab[2]);
        // The counted box is the inside of cell (21, 11), from 421 to 439 and 221 to 239. It
        // leaves out the lines around the cell, which may rightly be coloured.
        QCOMPARE(countColour(canvas, 421, 221, 439, 239, d.ColTab[10]), 0);
        QCOMPARE(countColour(canvas, 221, 421, 239, 439, line), 0);
        // The glyph's exact pixels depend on the font, so only a minimum of ink is asked for. The
        // same text in border cell (21, 13) must leave none.
        QVERIFY(countColour(canvas, 101, 141, 119, 159, d.ColTab[4]) > 10);
        QCOMPARE(countColour(canvas, 421, 261, 439, 279, d.ColTab[4]), 0);
    }

    // Colour numbers without a palette entry (no file brings one) draw in black.
    void coloursWithoutAnEntryAreBlack()
    {
        MapDocument d = makeMap(5, 5);
        d.BackCol = d.GridCol = d.FontCol = 29;
        d.LineCol = 1;
        d.MapData(2, 2).CellText = u"宝"_s;
        Surface canvas;
        drawMapImage(d, Surface(494, 247), canvas);
        QCOMPARE(canvas.backColor(), 0x000000);
        QCOMPARE(canvas.foreColor(), 0x000000);
        // The canvas is 5 * 20 + 40 = 140 pixels each way, and all 19600 must be black, so
        // background, grid and text are covered by one count.
        QCOMPARE(countColour(canvas, 0, 0, canvas.width() - 1, canvas.height() - 1, 0x000000),
                 canvas.width() * canvas.height());
    }

    void noteList()
    {
        MapDocument d = makeMap(20, 20);
        const QString img = u"/x/Pic.BMP"_s;
        // The extension is replaced whatever its letter case, and the rest of the path keeps its
        // own.
        QCOMPARE(noteListPath(img), u"/x/Pic.txt"_s);
        const QByteArray head = cp932(u"対象のマップ画像ファイル：\r\n/x/Pic.BMP\r\n\r\n"_s);
        // A map without notes still gives the heading with the image path and a blank line.
        QCOMPARE(noteListBytes(d, img), head);
        d.Notes(3, 12) = u"二行の\n注釈"_s;
        d.Notes(1, 12) = u"first"_s;
        // This note lies outside the 20 by 20 map and is still listed.
        d.Notes(90, 100) = u"far away"_s;
        d.Notes(50, 3) = u"above"_s; // right of and above the others: rows come first
        // Entries are ordered by y, then x: (50, 3) precedes row 12, where 1 comes before 3. A
        // line feed inside a note becomes CR LF, and a blank line ends each entry.
        QCOMPARE(noteListBytes(d, img),
                 head
                     + cp932(u"（50,3）\r\nabove\r\n\r\n"
                             u"（1,12）\r\nfirst\r\n\r\n（3,12）\r\n二行の\r\n注釈\r\n\r\n"
                             u"（90,100）\r\nfar away\r\n\r\n"_s));
    }

    void exportWritesBothFiles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("list");
        // An extension is added only where none was typed; "Pic.BMP" keeps its capitals. Empty
        // text is accepted too and gives files named by the extension alone.
        QTest::newRow("no extension") << u"img"_s << u"img.bmp"_s << u"img.txt"_s;
        QTest::newRow("capitals") << u"Pic.BMP"_s << u"Pic.BMP"_s << u"Pic.txt"_s;
        QTest::newRow("empty") << u""_s << u".bmp"_s << u".txt"_s;
    }
    void exportWritesBothFiles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, image);
        QFETCH(QString, list);
        ExportFixture f;
        f.s.doc.Notes(2, 3) = u"line 1\nline 2"_s;
        // A copy taken before the export, compared at the end to show that exporting leaves the
        // map state as it was.
        const MapDocument before = f.s.doc;
        FileDialogModel form(f.s, FileMode::Image);
        form.Text1 = typed;
        // 13 is the Enter key's character code. The other export tests press the button through
        // Command1_Click, so this is the test that covers the key.
        form.Text1_KeyPress(13);
        QVERIFY(form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = f.dialogs.messages[0];
        QCOMPARE(
            m.prompt,
            u"マップ画像をファイル[%1]として保存しました。\r注釈テキストをファイル[%2]として保存しました。"_s
                .arg(f.path(image), f.path(list)));
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.title, u"変換終了"_s);

        const QByteArray bmp = fileBytes(f.path(image));
        QVERIFY(bmp.startsWith("BM"));
        // These are fixed places in the BMP header: width at 18, height at 22, bits per pixel at
        // 28, all little-endian. The height may be negative, which marks rows stored from the top
        // down, hence qAbs.
        QCOMPARE(qFromLittleEndian<qint32>(bmp.constData() + 18), 440);
        QCOMPARE(qAbs(qFromLittleEndian<qint32>(bmp.constData() + 22)), 440);
        QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));
        QImage read;
        QVERIFY(read.loadFromData(bmp, "BMP"));
        // QImage equality also compares the pixel format, so the image read back is converted
        // before it is held against the picture.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), form.Picture1.image());
        QCOMPARE(fileBytes(f.path(list)), noteListBytes(f.s.doc, f.path(image)));
        QVERIFY(fileBytes(f.path(list)).contains("line 1\r\nline 2\r\n\r\n"));
        QVERIFY(sameMapState(f.s.doc, before));
    }

    // Each file the export would replace is asked about, the image first; No to either ends the
    // export with nothing written and the dialog open.
    void overwriteQuestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QList<int>>("answers");
        // Each entry is a kind, a colon and the quoted name. The image question quotes the text as
        // typed ("shot"), while the note list question quotes the file's name ("Shot.txt").
        QTest::addColumn<QStringList>("asked"); // the names the questions quote, in order
        const int yes = int(MsgAnswer::Yes);
        const int no = int(MsgAnswer::No);
        const QStringList both{u"Shot.bmp"_s, u"Shot.txt"_s};
        // The typed "shot" finds the existing "Shot.bmp", and the note list takes its name from
        // that file, not from the typed text.
        QTest::newRow("both, Yes and Yes") << u"shot"_s << both << QList<int>{yes, yes}
                                           << QStringList{u"画像:shot"_s, u"注釈:Shot.txt"_s};
        QTest::newRow("both, No to the image")
            << u"shot"_s << both << QList<int>{no} << QStringList{u"画像:shot"_s};
        QTest::newRow("both, No to the note list")
            << u"shot"_s << both << QList<int>{yes, no}
            << QStringList{u"画像:shot"_s, u"注釈:Shot.txt"_s};
        QTest::newRow("note list alone, Yes") << u"Shot"_s << QStringList{u"Shot.txt"_s}
                                              << QList<int>{yes} << QStringList{u"注釈:Shot.txt"_s};
        QTest::newRow("note list alone, No") << u"Shot"_s << QStringList{u"Shot.txt"_s}
                                             << QList<int>{no} << QStringList{u"注釈:Shot.txt"_s};
        // No image exists here, so the list is named "Shot.txt" after the typed text and
        // "shot.TXT" is left alone. The row needs a file system that tells letter cases apart.
        QTest::newRow("other letter case is another file")
            << u"Shot"_s << QStringList{u"shot.TXT"_s} << QList<int>{} << QStringList{};
        QTest::newRow("in another folder, Yes and Yes")
            << u"sub/Shot"_s << QStringList{u"sub/Shot.bmp"_s, u"sub/Shot.txt"_s}
            << QList<int>{yes, yes} << QStringList{u"画像:sub/Shot"_s, u"注釈:sub/Shot.txt"_s};
        QTest::newRow("in another folder, No")
            << u"sub/Shot.bmp"_s << QStringList{u"sub/Shot.bmp"_s} << QList<int>{no}
            << QStringList{u"画像:sub/Shot.bmp"_s};
    }
    void overwriteQuestions()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, present);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        ExportFixture f;
        QVERIFY(QDir().mkpath(f.path(u"sub"_s)));
        // The old content names its own file and does not begin with "BM", so a replaced file can
        // be told from an untouched one.
        for (const QString &name : present)
            QVERIFY(writeBytes(f.path(name), "old " + name.toUtf8()));
        // Answers are queued in the order the questions come, so the image's answer goes first and
        // the completion notice's last.
        for (int a : answers)
            f.dialogs.answers.push_back(MsgAnswer(a));
        const bool goesOn = !answers.contains(int(MsgAnswer::No));
        // The completion notice comes only when the export goes on.
        if (goesOn)
            f.dialogs.answers.push_back(MsgAnswer::Ok);
        FileDialogModel form(f.s, FileMode::Image);
        form.Text1 = typed;
        form.Command1_Click();
        // For "both, Yes and Yes" this is 2 questions plus 1 notice, 3 messages; a No leaves just
        // the questions.
        QCOMPARE(f.dialogs.messages.size(), std::size_t(asked.size() + (goesOn ? 1 : 0)));
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const AskedMessage &q = f.dialogs.messages.at(std::size_t(i));
            const bool image = asked[i].startsWith(u"画像:"_s);
            // Takes everything after the first colon: "画像:sub/Shot" gives "sub/Shot".
            const QString name = asked[i].section(u':', 1);
            QCOMPARE(q.prompt,
                     image
                         ? u"画像ファイル[%1]は存在します。\r上書きしますか？"_s.arg(name)
                         : u"注釈テキストファイル[%1]は存在します。\r上書きしますか？"_s.arg(name));
            QCOMPARE(q.buttons, MsgButtons::YesNo);
            QCOMPARE(q.icon, MsgIcon::None);
            QCOMPARE(q.title,
                     image ? u"画像ファイルの上書き"_s : u"注釈テキストファイルの上書き"_s);
        }
        QCOMPARE(form.closed(), goesOn);
        // The text box keeps what was typed even when the export used the name of an existing
        // file.
        QCOMPARE(form.Text1, typed);
        const QString folder = typed.startsWith(u"sub/"_s) ? u"sub/"_s : QString();
        for (const QString &name : present) {
            const bool replaced =
                goesOn && (name == folder + u"Shot.bmp"_s || name == folder + u"Shot.txt"_s);
            // Compares two truths: a file still has its old content exactly when it was not due to
            // be replaced. "shot.TXT" must therefore survive an export that succeeds.
            QCOMPARE(fileBytes(f.path(name)) == "old " + name.toUtf8(), !replaced);
        }
        if (!goesOn) {
            // files() returns sorted names, so the expected list is sorted the same way. Equality
            // also rules out new or temporary files.
            present.sort();
            QCOMPARE(f.files(), present);
            return;
        }
        QVERIFY(fileBytes(f.path(folder + u"Shot.bmp"_s)).startsWith("BM"));
        QCOMPARE(fileBytes(f.path(folder + u"Shot.txt"_s)),
                 noteListBytes(f.s.doc, f.path(folder + u"Shot.bmp"_s)));
    }

    // An export that cannot be written says why and leaves the dialog open and no file behind;
    // when the note list cannot be written, the image is not written either.
    void exportFailureReported_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << u"nosuch/img"_s << u"nosuch/img.bmp"_s
                                        << u"フォルダまたはファイルが見つかりません。"_s;
        QTest::newRow("image name taken by a folder")
            << u"room"_s << u"room.bmp"_s << u"フォルダです。ファイルではありません。"_s;
        QTest::newRow("path through a file")
            << u"plain/img"_s << u"plain/img.bmp"_s
            << u"パスの途中にファイルがあります（フォルダではありません）。"_s;
        // The image could be written here and only the list fails, which makes this the row that
        // shows the image is not left behind alone.
        QTest::newRow("note list name taken by a folder")
            << u"taken"_s << u"taken.txt"_s << u"フォルダです。ファイルではありません。"_s;
    }
    void exportFailureReported()
    {
        QFETCH(QString, typed);
        QFETCH(QString, failing);
        QFETCH(QString, reason);
        ExportFixture f;
        // Folders that bear the names the export wants. The inner folder keeps them from being
        // empty.
        QVERIFY(QDir().mkpath(f.path(u"room.bmp/inner"_s)));
        QVERIFY(QDir().mkpath(f.path(u"taken.txt/inner"_s)));
        QVERIFY(writeBytes(f.path(u"plain"_s), "a file"));
        FileDialogModel form(f.s, FileMode::Image);
        form.Text1 = typed;
        form.Command1_Click();
        QVERIFY(!form.closed());
        // A single message means that a folder of the same name brings no overwrite question
        // before the failure.
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        // The failure message quotes the full path, unlike the overwrite questions.
        QCOMPARE(f.dialogs.messages[0].prompt,
                 u"ファイル[%1]に書き込めませんでした。\r%2"_s.arg(f.path(failing), reason));
        QCOMPARE(f.dialogs.messages[0].title, u"画像変換"_s);
        // files() skips folders, so the "plain" file made above is all that may be found.
        QCOMPARE(f.files(), QStringList{u"plain"_s});
    }

    // The note list names the image: a folder whose name it cannot hold is refused before
    // either file is written, and so is a note it cannot hold.
    void exportOfUnencodablePathRefused_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("named");
        QTest::newRow("accented letter") << u"café"_s << QString() << u"「é」"_s;
        QTest::newRow("emoji") << u"絵😀"_s << QString() << u"「😀」"_s;
        // The folder name can be encoded in this row, so the note alone is at fault. U+301C has no
        // place in windows-31j, which maps its wave dash to U+FF5E. The message must then give the
        // note's cell, (4,5).
        QTest::newRow("note") << u"絵"_s << u"a\u301C"_s << u"注釈(4,5)に"_s;
    }
    void exportOfUnencodablePathRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, note);
        QFETCH(QString, named);
        ExportFixture f;
        // In the rows without a note this stores an empty string, and the message is expected to
        // name the folder's character instead.
        f.s.doc.Notes(4, 5) = note;
        QVERIFY(QDir().mkpath(f.path(folder)));
        FileDialogModel form(f.s, FileMode::Image);
        // The folder is chosen in the dialog here, not typed as part of the name, so the text box
        // holds just "img".
        form.Dir1_Change(f.path(folder));
        form.Text1 = u"img"_s;
        form.Command1_Click();
        QVERIFY(!form.closed());
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const QString prompt = f.dialogs.messages[0].prompt;
        // The file named is the note list, although the image is the main output, because the list
        // is what cannot be encoded.
        QVERIFY2(prompt.startsWith(u"ファイル[%1]に書き込めませんでした。\r"_s.arg(
                     f.path(folder + u"/img.txt"_s))),
                 qPrintable(prompt));
        QVERIFY2(prompt.contains(named), qPrintable(prompt));
        QCOMPARE(QDir(f.path(folder)).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file, as
// below; without it the meta-object code is missing and the program does not link.
TAVRO_TEST(TestMapImage)
#include "test_mapimage.moc"
