/*
 * Presses OK on the print dialog with a recording printer in place of a real one, and checks the
 * layout, the picture and the calls the printer received. A job sends the three settings, checks
 * the range and the memory, draws the canvas, turns it for the sideways papers, and then begins,
 * prints and ends one page. Where a step fails, the tests expect one message and a dialog that
 * stays open with its choices, so that the user can correct them and press OK again.
 */
#include "document/mapdocument.h"
#include "printing/memorybudget.h"
#include "printing/printcommands.h"
#include "printing/printdialogmodel.h"
#include "printing/printjob.h"

#include "fakeprinter.h"
#include "sessionfixtures.h"
#include "testmain.h"

#include "session/session.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

const QString MsgX = u"Start X が End X より大きいと正しく印刷できません"_s;
const QString MsgY = u"Start Y が End Y より大きいと正しく印刷できません"_s;

// Members are built in the order they are declared: the session needs the dialogs and the model
// needs the session, so the order must stay.
struct Fixture
{
    ScriptedDialogs d;
    Session s{d};
    PrintDialogModel f{s};
    FakePrinter printer;

    Fixture(int w, int h)
    {
        // The map has to be open before the form loads, because the load takes End X and End Y
        // from its size.
        openMap(s, w, h);
        f.Form5_Load();
    }
    // Each box is held to the map's size but not to the other boxes, which is what lets the tests
    // enter a reversed range.
    void range(const QString &sx, const QString &sy, const QString &ex, const QString &ey)
    {
        f.Check2 = true;
        f.Check2_Click();
        f.setRangeText(1, sx);
        f.setRangeText(2, sy);
        f.setRangeText(3, ex);
        f.setRangeText(4, ey);
    }
};

} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // The canvas is the block's cells plus a margin of 20 pixels on every side: 20 cells of 20
    // pixels give 20 * 20 + 40 = 440. Offsets count the cells skipped before the block.
    void canvasOfTheBlock_data()
    {
        QTest::addColumn<int>("mapW");
        QTest::addColumn<int>("mapH");
        QTest::addColumn<QStringList>("range"); // empty: no range
        QTest::addColumn<int>("cellSize");
        QTest::addColumn<double>("twips");
        QTest::addColumn<QList<int>>("expected"); // cellW, cols, rows, offX, offY, W, H
        QTest::newRow("20x20") << 20 << 20 << QStringList() << 0 << 15.0
                               << QList<int>{20, 20, 20, 0, 0, 440, 440};
        QTest::newRow("30x25") << 30 << 25 << QStringList() << 0 << 15.0
                               << QList<int>{20, 30, 25, 0, 0, 640, 540};
        QTest::newRow("whole as range") << 20 << 20 << QStringList{u"1"_s, u"1"_s, u"20"_s, u"20"_s}
                                        << 0 << 15.0 << QList<int>{20, 20, 20, 0, 0, 440, 440};
        // Both ends belong to the range: 9 - 5 + 1 = 5 columns after 4 skipped ones, so 5 * 20 +
        // 40 = 140 wide and 1 * 20 + 40 = 60 high.
        QTest::newRow("cols 5..9 row 3") << 30 << 30 << QStringList{u"5"_s, u"3"_s, u"9"_s, u"3"_s}
                                         << 0 << 15.0 << QList<int>{20, 5, 1, 4, 2, 140, 60};
        // One centimetre is 1440 / 2.54 = 566.9 twips, which at 15 twips a pixel is 37.8 and is
        // cut to 37 pixels.
        QTest::newRow("1cm") << 20 << 20 << QStringList() << 1 << 15.0
                             << QList<int>{37, 20, 20, 0, 0, 780, 780};
        // Larger cells are multiples of the cut centimetre: 5 * 37 = 185, where converting 5 cm at
        // once would give 188.
        QTest::newRow("5cm range") << 20 << 20 << QStringList{u"1"_s, u"1"_s, u"2"_s, u"1"_s} << 4
                                   << 15.0 << QList<int>{185, 2, 1, 0, 0, 410, 225};
        // 566.9 / 12 = 47.2, so 47 pixels a centimetre, and 5 * 47 = 235 in the next row.
        QTest::newRow("1cm at 12 twips") << 20 << 20 << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s}
                                         << 1 << 12.0 << QList<int>{47, 1, 1, 0, 0, 87, 87};
        QTest::newRow("5cm at 12 twips") << 20 << 20 << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s}
                                         << 4 << 12.0 << QList<int>{235, 1, 1, 0, 0, 275, 275};
        // Sizes below 20 come only from map files (none at all from one saved before any map).
        QTest::newRow("no size") << 0 << 0 << QStringList() << 0 << 15.0
                                 << QList<int>{20, 0, 0, 0, 0, 40, 40};
        QTest::newRow("2x3") << 2 << 3 << QStringList() << 3 << 15.0
                             << QList<int>{111, 2, 3, 0, 0, 262, 373};
        // A fraction counts as its whole part: columns 2..4, rows 3..3.
        QTest::newRow("fractions")
            << 20 << 20 << QStringList{u"2.5"_s, u"3.2"_s, u"4.9"_s, u"3.9"_s} << 0 << 15.0
            << QList<int>{20, 3, 1, 1, 2, 100, 60};
    }

    void canvasOfTheBlock()
    {
        QFETCH(int, mapW);
        QFETCH(int, mapH);
        QFETCH(QStringList, range);
        QFETCH(int, cellSize);
        QFETCH(double, twips);
        QFETCH(QList<int>, expected);
        Fixture t(mapW, mapH);
        // Set before OK, since the cell size in pixels is worked out from it during the job.
        t.f.TwipsPerPixelX = twips;
        t.f.TwipsPerPixelY = twips;
        if (!range.isEmpty())
            t.range(range[0], range[1], range[2], range[3]);
        t.f.chooseEntry(4, cellSize);
        t.f.Command1_Click(t.printer);
        QVERIFY(t.d.messages.empty());
        const PrintLayout &l = t.f.layout();
        QCOMPARE(l.PrnCellW, expected[0]);
        // Cells are square, so one expected figure serves for width and height.
        QCOMPARE(l.PrnCellH, expected[0]);
        QCOMPARE(l.PrnCols, expected[1]);
        QCOMPARE(l.PrnRows, expected[2]);
        QCOMPARE(l.PrnOffX, expected[3]);
        QCOMPARE(l.PrnOffY, expected[4]);
        QCOMPARE(t.f.Picture1.width(), expected[5]);
        QCOMPARE(t.f.Picture1.height(), expected[6]);
        // The paper is left at its upright default; a turned one would swap the two sides.
        QCOMPARE(t.printer.picture.size(), QSize(expected[5], expected[6]));
        // Cleared to the background colour before drawing: the margin's corner shows it.
        QCOMPARE(t.printer.picture.pixel(0, 0), Surface::toQRgb(t.s.doc.ColTab[2]));
        QVERIFY(t.f.closed());
    }

    void settingsThenOnePageAtTenMillimetres()
    {
        Fixture t(20, 20);
        t.f.chooseEntry(1, 3); // B5 turned
        t.f.chooseEntry(2, 1); // low
        t.f.chooseEntry(3, 0); // colour
        t.f.Command1_Click(t.printer);
        // The whole list is compared, so the order counts too: every setting comes before the page
        // begins. Turned B5 sends the same code 13 as upright B5, because the picture is turned
        // and not the paper.
        QCOMPARE(t.printer.calls,
                 QStringList({u"paper 13"_s, u"quality -2"_s, u"color 2"_s, u"begin"_s, u"image"_s,
                              u"end"_s}));
        QCOMPARE(t.printer.x, 10.0);
        QCOMPARE(t.printer.y, 10.0);
        // A twip is 1/1440 inch and an inch 25.4 mm, so a pixel of 15 twips is about 0.2646 mm.
        QCOMPARE(t.printer.pixelWidth, 15 * 25.4 / 1440);
        QCOMPARE(t.printer.pixelHeight, 15 * 25.4 / 1440);
        // Without the fit box ticked the picture is printed at its own size.
        QCOMPARE(t.printer.zoom, 100);
        QCOMPARE(t.printer.pages, 1);
        QVERIFY(t.f.closed());

        Fixture a4(20, 20);
        // A second, untouched dialog shows the codes of the defaults: A4, high quality and
        // monochrome.
        a4.f.Command1_Click(a4.printer);
        QCOMPARE(a4.printer.calls.mid(0, 3),
                 QStringList({u"paper 9"_s, u"quality -4"_s, u"color 1"_s}));
    }

    void reversedRangeIsRefused_data()
    {
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("message");
        QTest::newRow("x reversed") << QStringList{u"6"_s, u"1"_s, u"5"_s, u"20"_s} << MsgX;
        QTest::newRow("y reversed") << QStringList{u"1"_s, u"7"_s, u"20"_s, u"3"_s} << MsgY;
        // Only one message appears, and it is the one for Y, so Y is checked before X.
        QTest::newRow("both reversed") << QStringList{u"6"_s, u"7"_s, u"5"_s, u"3"_s} << MsgY;
        // An emptied end counts as 0, which is below the start of 1.
        QTest::newRow("end x emptied") << QStringList{u"1"_s, u"1"_s, u""_s, u"20"_s} << MsgX;
        QTest::newRow("end y emptied") << QStringList{u"1"_s, u"1"_s, u"20"_s, u""_s} << MsgY;
        QTest::newRow("end x 0") << QStringList{u"1"_s, u"1"_s, u"0"_s, u"20"_s} << MsgX;
        QTest::newRow("end below 1 after whole part")
            << QStringList{u"1"_s, u"1"_s, u"0.5"_s, u"20"_s} << MsgX;
        // Start above End as typed, though both have the same whole part.
        QTest::newRow("x fraction reversed")
            << QStringList{u"2.5"_s, u"1"_s, u"2"_s, u"20"_s} << MsgX;
        // 3.9 and 3.2 are both row 3, but the values are compared before their fractions are
        // dropped, so the range is refused.
        QTest::newRow("y fraction reversed")
            << QStringList{u"1"_s, u"3.9"_s, u"20"_s, u"3.2"_s} << MsgY;
    }

    void reversedRangeIsRefused()
    {
        QFETCH(QStringList, range);
        QFETCH(QString, message);
        Fixture t(20, 20);
        t.range(range[0], range[1], range[2], range[3]);
        // Choices other than the defaults, so that a dialog reset by the refusal would be noticed.
        t.f.chooseEntry(4, 1);
        t.f.Check1 = true;
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.d.messages.size(), std::size_t(1));
        QCOMPARE(t.d.messages[0].prompt, message);
        QCOMPARE(t.d.messages[0].title, u"Tavro"_s);
        QVERIFY(t.d.messages[0].buttons == MsgButtons::Ok);
        QVERIFY(t.d.messages[0].icon == MsgIcon::None);
        // The settings went to the printer; nothing was printed; every choice stays.
        QCOMPARE(t.printer.calls, QStringList({u"paper 9"_s, u"quality -4"_s, u"color 1"_s}));
        QVERIFY(!t.f.closed());
        QCOMPARE(t.f.Combo4.ListIndex, 1);
        QVERIFY(t.f.Check1);
        QVERIFY(t.f.Check2);
        QCOMPARE(t.f.Text1.Text, range[0]);
        QCOMPARE(t.f.Text3.Text, range[2]);
    }

    // Canvas pixel (x, y) has to land at (H - 1 - y, x). The block is 5 cells by 1, so that the
    // swapped sides show in the size as well: 140 x 60 becomes 60 x 140.
    void turnedCanvasIsAQuarterTurnClockwise()
    {
        Fixture t(30, 30);
        t.range(u"5"_s, u"3"_s, u"9"_s, u"3"_s);
        t.f.chooseEntry(1, 2);
        t.f.chooseEntry(5, 1); // rulers every cell: an unsymmetric picture
        t.f.Command1_Click(t.printer);
        const QImage &canvas = t.f.Picture1.image();
        const QImage &turned = t.printer.picture;
        const int W = canvas.width(), H = canvas.height();
        QCOMPARE(QSize(W, H), QSize(140, 60));
        QCOMPARE(turned.size(), QSize(60, 140));
        QCOMPARE(t.f.Picture2.width(), 60);
        QCOMPARE(t.f.Picture2.height(), 140);
        // Differences are gathered and verified once, not for each of the 8400 pixels.
        bool differs = false;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                differs |= canvas.pixel(x, y) != turned.pixel(H - 1 - y, x);
        QVERIFY(!differs);
        // The block's top-left grid corner lands at the top right.
        const QRgb grid = Surface::toQRgb(t.s.doc.ColTab[std::size_t(t.s.doc.GridCol)]);
        // The grid starts right after the margin of 20 pixels. With H = 60 this corner moves to
        // (60 - 1 - 20, 20) = (39, 20).
        QCOMPARE(canvas.pixel(20, 20), grid);
        QCOMPARE(turned.pixel(H - 1 - 20, 20), grid);
        QVERIFY(t.f.closed());
    }

    // Fitting leaves 10 mm free on each side, so 20 mm come off both sides of the area. The
    // smaller of the two ratios becomes the percentage, with its fraction cut off.
    void fitZoom_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<int>("zoom");
        // A 30 x 25 map: 640 x 540 pixels, 169.33 x 142.88 mm at 15 twips a pixel.
        QTest::newRow("width tighter") << 0 << QSizeF(190, 277) << 100; // 170/169.33
        // 280 / 142.88 is 195.97 percent: cut to 195, where rounding would give 196 and overrun
        // the height. The width alone would allow 340 / 169.33, about 200 percent.
        QTest::newRow("room to spare") << 0 << QSizeF(360, 300) << 195; // 280/142.88
        QTest::newRow("overruns") << 0 << QSizeF(120, 277) << 59; // 100/169.33
        // The turned picture is 142.88 mm wide and 169.33 mm high, so 170 / 142.88 = 1.189 is the
        // tighter ratio against 257 / 169.33 = 1.517.
        QTest::newRow("turned") << 2 << QSizeF(190, 277) << 118; // 170/142.88 vs 257/169.33
        QTest::newRow("height tighter") << 0 << QSizeF(400, 150) << 90; // 130/142.88
    }

    void fitZoom()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, area);
        QFETCH(int, zoom);
        Fixture t(30, 25);
        t.printer.area = area;
        t.f.chooseEntry(1, paper);
        t.f.Check1 = true;
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.printer.zoom, zoom);
    }

    void fitZoomEqualRatios()
    {
        Fixture t(20, 20); // 440 x 440 pixels
        // Has to come first: fitZoom measures the prepared picture.
        QVERIFY(t.f.preparePicture());
        // 116.42 mm a side: equal ratios, then either one the tighter.
        QCOMPARE(t.f.fitZoom(200, 200), 154);
        QCOMPARE(t.f.fitZoom(400, 200), 154);
        QCOMPARE(t.f.fitZoom(200, 400), 154);
        // The width is the tighter side here: (100 - 20) / 116.42 = 0.687, so 68.
        QCOMPARE(t.f.fitZoom(100, 400), 68);
    }

    // Fault 0 is a missing printer; 1 to 3 refuse the paper, the quality and the colour mode in
    // turn. The word looked for shows that the message names the right setting.
    void missingPrinterOrRefusedSetting_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("word");
        QTest::newRow("no printer") << 0 << u"プリンタが見つかりません"_s;
        QTest::newRow("paper") << 1 << u"用紙サイズ"_s;
        QTest::newRow("quality") << 2 << u"印刷クォリティ"_s;
        QTest::newRow("colour") << 3 << u"印刷モード"_s;
    }

    void missingPrinterOrRefusedSetting()
    {
        QFETCH(int, fault);
        QFETCH(QString, word);
        Fixture t(20, 20);
        t.printer.present = fault != 0;
        // 13 is the code sent for B5, the paper chosen below; with A4 the code would be 9 and
        // nothing would be refused. 0 matches no code the dialog sends here.
        t.printer.refusePaper = fault == 1 ? 13 : 0;
        t.printer.refuseQuality = fault == 2;
        t.printer.refuseColor = fault == 3;
        t.f.chooseEntry(1, 1);
        t.f.chooseEntry(5, 2);
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.d.messages.size(), std::size_t(1));
        QVERIFY2(t.d.messages[0].prompt.contains(word), qPrintable(t.d.messages[0].prompt));
        QCOMPARE(t.d.messages[0].title, u"Tavro"_s);
        QVERIFY(!t.printer.calls.contains(u"begin"_s));
        QCOMPARE(t.printer.pages, 0);
        QVERIFY(!t.f.closed());
        QCOMPARE(t.f.Combo1.ListIndex, 1);
        QCOMPARE(t.f.Combo5.ListIndex, 2);
    }

    // The canvas is refused by what the job needs against what the system can give, never by
    // its size alone: the largest print there is fits a machine with room to spare.
    void canvasIsRefusedByTheMemoryItNeeds_data()
    {
        QTest::addColumn<int>("paper");
        // Small figures are gigabytes and large ones are bytes; the test tells them apart at 1024.
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("fits");
        // 100 cells of 185 pixels and the margins: 100 * 185 + 40 = 18540.
        const qint64 side = 18540; // 100 x 100 cells at 5 cm
        const qint64 straight = memoryNeeded(side, side, false);
        const qint64 turned = memoryNeeded(side, side, true);
        QVERIFY(straight >= side * side * 12); // the canvas, the page's picture and its packing
        // Turning needs a second copy of the canvas at 4 bytes a pixel, 1374926400 bytes more.
        QVERIFY(turned >= straight + side * side * 4);
        QTest::newRow("plenty") << 2 << qint64(64) << true;
        QTest::newRow("4 GB") << 0 << qint64(4) << false;
        // The bound is inclusive: a job that needs exactly what is available is let through, and
        // the next row takes away one byte.
        QTest::newRow("exactly enough") << 0 << straight << true;
        QTest::newRow("one byte short") << 0 << straight - 1 << false;
        // The figure that is just enough for the upright sheet must not do for the turned one.
        QTest::newRow("enough unless turned") << 2 << straight << false;
        QTest::newRow("enough turned") << 3 << turned << true;
    }

    void canvasIsRefusedByTheMemoryItNeeds()
    {
        QFETCH(int, paper);
        QFETCH(qint64, available);
        QFETCH(bool, fits);
        // 4 becomes 4 << 30 = 4294967296 bytes, while the computed needs are already above four
        // thousand million and pass unchanged.
        const qint64 bytes = available < 1024 ? available << 30 : available;
        Fixture t(100, 100);
        // The model asks this function for the figure, so the outcome does not depend on the
        // machine running the test.
        t.f.AvailableMemory = [bytes]() { return bytes; };
        QCOMPARE(canvasFits(18540, 18540, paper >= 2, t.f.AvailableMemory()), fits);
        if (fits)
            return; // printing it for real takes gigabytes: the decision is what is tested
        // 5 cm cells on the 100 x 100 map give the 18540 pixels a side that were judged above.
        t.f.chooseEntry(4, 4);
        t.f.chooseEntry(1, paper);
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.d.messages.size(), std::size_t(1));
        // The message tells the user the size that was too large.
        QVERIFY(t.d.messages[0].prompt.contains(u"18540"_s));
        QVERIFY(t.f.Picture1.width() < 18540); // refused before allocating
        QVERIFY(!t.printer.calls.contains(u"begin"_s));
        QVERIFY(!t.f.closed());
        QCOMPARE(t.f.Combo4.ListIndex, 4);
        QCOMPARE(t.f.Combo1.ListIndex, paper);

        // The same dialog prints once a smaller size is chosen.
        t.f.chooseEntry(4, 0);
        // The memory figure is unchanged; the canvas now has only 100 * 20 + 40 = 2040 pixels a
        // side. The message count stays at 1, so the second try adds none.
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.d.messages.size(), std::size_t(1));
        QCOMPARE(t.printer.picture.size(), QSize(2040, 2040));
        QVERIFY(t.f.closed());
    }

    // The figure comes from the system; a small print fits in it.
    void availableMemoryIsTheSystemsFigure()
    {
        const qint64 available = systemAvailableMemory();
        QVERIFY(available > 0);
        Fixture t(100, 100);
        QVERIFY(canvasFits(2040, 2040, true, t.f.AvailableMemory()));
        QVERIFY(canvasFits(2040, 2040, false, t.f.AvailableMemory()));
        // An unknown figure must not block printing: even the largest canvas is then let through
        // to be tried.
        t.f.AvailableMemory = []() { return qint64(-1); }; // the system does not say
        QVERIFY(canvasFits(18540, 18540, true, t.f.AvailableMemory()));
    }

    void jobTheSystemRefusesKeepsTheDialog()
    {
        Fixture t(20, 20);
        // The fake printer still accepts the page and the image and fails only when the document
        // ends, so this is the latest point at which a job can be refused.
        t.printer.refuseJob = true;
        t.f.chooseEntry(2, 0);
        t.f.chooseEntry(3, 0);
        t.f.Check1 = true;
        t.f.Command1_Click(t.printer);
        QCOMPARE(t.d.messages.size(), std::size_t(1));
        // A fixed first line, a carriage return and then the printer's own error text.
        QCOMPARE(t.d.messages[0].prompt,
                 u"印刷できませんでした。\rプリンタが印刷ジョブを受け付けていません。"_s);
        QCOMPARE(t.d.messages[0].title, u"Tavro"_s);
        QCOMPARE(t.printer.pages, 0);
        QVERIFY(!t.f.closed());
        QCOMPARE(t.f.Combo2.ListIndex, 0);
        QCOMPARE(t.f.Combo3.ListIndex, 0);
        QVERIFY(t.f.Check1);

        // Asked again once the system takes jobs, the same dialog prints.
        t.printer.refuseJob = false;
        t.f.Command1_Click(t.printer);
        // The fake counts only documents that ended well, so the refused try is not in this
        // figure.
        QCOMPARE(t.printer.pages, 1);
        QVERIFY(t.f.closed());
    }

    // Runs the whole way from the menu command through the shown dialog to the printed page. The
    // handler acts while the form is shown, so the printer it refers to has to outlive the
    // command.
    void printCommandRunsTheJob()
    {
        ScriptedDialogs d;
        Session s(d);
        openMap(s, 20, 20);
        FakePrinter printer;
        d.onForm<PrintDialogModel>([&](PrintDialogModel &f) {
            // The range is ticked but left at its defaults 1 to 20, so the print is the whole map:
            // 440 x 440 pixels.
            f.Check2 = true;
            f.Check2_Click();
            f.Command1_Click(printer);
            QVERIFY(f.closed());
        });
        print_mnu_Click(s);
        QCOMPARE(d.unexpected, 0);
        QVERIFY(d.messages.empty());
        QCOMPARE(printer.pages, 1);
        QCOMPARE(printer.picture.size(), QSize(440, 440));
    }
};

TAVRO_TEST(TestPrintJob)
#include "test_printjob.moc"
