/*
 * Drives the main window's start-up, scrolling, new-map and colour commands on a Session and
 * compares the state they leave. A test that works a dialog by hand first registers a handler
 * through dlg.onForm, which plays the user, and only then calls the menu command that shows the
 * form. Results are read from the document, the stored state of the controls, the ruler labels and
 * drawCount, which shows how many repaints a command caused. TestStartUp calls Form1_Load itself;
 * the other classes begin with Started.
 */
#include "fixture.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void stateAfterStart()
    {
        ScriptedDialogs dlg;
        Session s(dlg);
        s.form.HScroll1.Value = 7; // whatever came before, start-up sets the controls
        Form1_Load(s);
        const MapDocument &d = s.doc;
        const Form1State &f = s.form;
        QVERIFY(!d.MapExists);
        QCOMPARE(d.ColTab, Palette);
        // These are indices into ColTab. The checks on the labels and on Picture1 further down
        // show two of them at work: line colour 1 is black and back colour 2 is white.
        QCOMPARE((std::array{d.LineCol, d.BackCol, d.GridCol, d.FontCol}),
                 (std::array{1, 2, 3, 4}));
        QCOMPARE(d.ToolMode, ToolWall);
        QCOMPARE(d.SelWall, 1);
        QCOMPARE(d.SelImage, 1);
        QVERIFY(d.MapFileName.isEmpty());
        QVERIFY(!d.Saved);
        QVERIFY(!d.Loaded);
        for (int i = 0; i < 17; ++i)
            QCOMPARE(f.ToolButtonSelected[std::size_t(i)], i == 0);
        for (const auto *labels : {&f.Label1, &f.Label2, &f.Label3, &f.Label4}) {
            for (const LabelState &l : *labels) {
                QVERIFY(!l.Visible);
                QCOMPARE(l.ForeColor, 0x000000);
            }
        }
        for (const ScrollBarState *b : {&f.HScroll1, &f.VScroll1}) {
            QVERIFY(!b->Enabled);
            QCOMPARE((std::array{b->Min, b->Max, b->Value, b->SmallChange, b->LargeChange}),
                     (std::array{1, 1, 1, 1, 5}));
        }
        QCOMPARE(f.Label5, QStringLiteral("********"));
        QVERIFY(!f.Picture12Visible);
        QVERIFY(!f.VScroll2.Visible);
        QVERIFY(!f.Text1.Visible);
        QCOMPARE(f.Picture1.backColor(), 0xFFFFFF);
        QCOMPARE(s.drawCount, 0);
        QCOMPARE(dlg.shownForms.size(), std::size_t(0));
    }

    void centerFormDropsTheHalfTwip()
    {
        // 1024 x 768 at 15 twips a pixel.
        const TwipPoint even = CenterForm(15360, 11520, 8400, 8000);
        QCOMPARE(even.top, 5760 - 4000);
        QCOMPARE(even.left, 7680 - 4200);
        // Half of 8401 is 4200.5 and half of 8001 is 4000.5. The .5 is dropped before the
        // subtraction, so the odd sizes give the same place as 8400 by 8000.
        QCOMPARE(CenterForm(15360, 11520, 8401, 8001).top, even.top);
        QCOMPARE(CenterForm(15360, 11520, 8401, 8001).left, even.left);
        // Sizes are first rounded half to even: 8000.5 -> 8000, 8001.5 -> 8002.
        QCOMPARE(CenterForm(15360, 11520, 8400, 8000.5).top, even.top);
        // 8001.5 becomes 8002, whose half is 4001, so the top is 5760 - 4001 = 1759, one less than
        // 1760.
        QCOMPARE(CenterForm(15360, 11520, 8400, 8001.5).top, even.top - 1);
        // A screen smaller than the window gives a negative position, kept as computed.
        QCOMPARE(CenterForm(6000, 6000, 8400, 8000).top, 3000 - 4000);
    }
};
TAVRO_TEST(TestStartUp)

class TestScrolling : public QObject
{
    Q_OBJECT
private slots:
    void hundredColumnsAtTheRightEnd()
    {
        Started t;
        t.newMap(100, 35);
        const Form1State &f = t.s.form;
        QVERIFY(f.HScroll1.Enabled);
        QVERIFY(f.VScroll1.Enabled);
        // The view shows 20 cells, so the last origin is size - 19: 100 columns give 81 and 35
        // rows give 16. At 81 the view ends exactly on column 100.
        QCOMPARE((std::array{f.HScroll1.Min, f.HScroll1.Max, f.HScroll1.Value}),
                 (std::array{1, 81, 1}));
        QCOMPARE((std::array{f.VScroll1.Min, f.VScroll1.Max, f.VScroll1.Value}),
                 (std::array{1, 16, 1}));
        QCOMPARE(ruler(f.Label1), everyFifth(0));
        QCOMPARE(ruler(f.Label2), everyFifth(0));

        const qint64 before = t.s.drawCount;
        t.scrollH(81);
        QCOMPARE(t.s.doc.ViewX, 81);
        // One move runs one change handler and so repaints once; the rulers of the other direction
        // are left as they are.
        QCOMPARE(t.s.drawCount, before + 1);
        QCOMPARE(ruler(f.Label1), everyFifth(80));
        QCOMPARE(ruler(f.Label3), everyFifth(80));
        QCOMPARE(ruler(f.Label2), everyFifth(0)); // rows untouched
        QCOMPARE(ruler(f.Label4), everyFifth(0));

        t.scrollV(16);
        QCOMPARE(t.s.doc.ViewY, 16);
        QCOMPARE(ruler(f.Label2), everyFifth(15));
        QCOMPARE(ruler(f.Label4), everyFifth(15));
    }

    void originTwoNumbersFourLines()
    {
        Started t;
        t.newMap(50, 50);
        t.scrollH(2);
        // The label at position p shows origin + p - 1 if that is a multiple of five. With origin
        // 2, position 4 shows 5 and position 19 shows 20; position 20 stands for column 21 and
        // stays empty.
        const QMap<int, QString> expected{{4, u"5"_s}, {9, u"10"_s}, {14, u"15"_s}, {19, u"20"_s}};
        QCOMPARE(ruler(t.s.form.Label1), expected);
        QCOMPARE(ruler(t.s.form.Label3), expected);
        t.scrollV(3);
        const QMap<int, QString> rows{{3, u"5"_s}, {8, u"10"_s}, {13, u"15"_s}, {18, u"20"_s}};
        QCOMPARE(ruler(t.s.form.Label2), rows);
    }

    void smallMapAfterLargeOne()
    {
        Started t;
        t.newMap(50, 50);
        t.scrollH(31);
        t.scrollV(12);
        // 31 was the far end for 50 cells (50 - 19), but 20 cells allow only origin 1. Both bars
        // and the view have to be pulled back, since an origin of 31 would lie wholly outside the
        // new map.
        t.newMap(20, 20);
        for (const ScrollBarState *b : {&t.s.form.HScroll1, &t.s.form.VScroll1}) {
            QVERIFY(!b->Enabled);
            QCOMPARE((std::array{b->Min, b->Max, b->Value}), (std::array{1, 1, 1}));
        }
        QCOMPARE(t.s.doc.ViewX, 1);
        QCOMPARE(t.s.doc.ViewY, 1);
        QCOMPARE(ruler(t.s.form.Label1), everyFifth(0));
        QCOMPARE(ruler(t.s.form.Label4), everyFifth(0));
    }

    // A map file may bring a map narrower or lower than the view, down to size 0: its bars
    // keep the range of a 20-cell map and no step leaves the origin.
    void mapSmallerThanTheView_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::newRow("10 by 10") << 10 << 10;
        QTest::newRow("5 by 60") << 5 << 60;
        QTest::newRow("size 0") << 0 << 0;
    }
    void mapSmallerThanTheView()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        Started t;
        t.newMap(50, 50);
        t.scrollH(31);
        t.scrollV(12);
        // The new-map dialog refuses sizes below 20, so the test sets them in the document
        // directly and has ResetView work out the bars.
        t.s.doc.MapX = mapX;
        t.s.doc.MapY = mapY;
        ResetView(t.s);
        const Form1State &f = t.s.form;
        for (const auto &[bar, size] :
             {std::pair{&f.HScroll1, mapX}, std::pair{&f.VScroll1, mapY}}) {
            QCOMPARE(bar->Enabled, size > 20);
            // size - 19 would be -9 for 10 cells and -19 for 0; the lower bound of 1 keeps Max
            // from falling below Min. 60 rows give 41.
            QCOMPARE((std::array{bar->Min, bar->Max, bar->Value}),
                     (std::array{1, std::max(size - 19, 1), 1}));
        }
        // Asks for 1 + 5 and then for 1 - 5. All three data rows have fewer than 20 columns, so
        // Min and Max are both 1 and each request has to end at 1.
        t.scrollH(f.HScroll1.Value + f.HScroll1.LargeChange);
        t.scrollH(f.HScroll1.Value - f.HScroll1.LargeChange);
        QCOMPARE(t.s.doc.ViewX, 1);
        QCOMPARE(ruler(f.Label1), everyFifth(0));
    }

    void newMapReturnsScrolledView()
    {
        Started t;
        t.newMap(50, 50);
        t.scrollH(20);
        t.scrollV(20);
        QCOMPARE(ruler(t.s.form.Label1),
                 (QMap<int, QString>{{1, u"20"_s}, {6, u"25"_s}, {11, u"30"_s}, {16, u"35"_s}}));
        const qint64 before = t.s.drawCount;
        // The new map has the size of the old one, so the range stays 1 to 31; only the values and
        // the view have to return to 1.
        t.newMap(50, 50);
        QCOMPARE(t.s.form.HScroll1.Value, 1);
        QCOMPARE(t.s.form.VScroll1.Value, 1);
        QCOMPARE((std::array{t.s.form.HScroll1.Max, t.s.form.VScroll1.Max}), (std::array{31, 31}));
        QCOMPARE(t.s.doc.ViewX, 1);
        QCOMPARE(t.s.doc.ViewY, 1);
        QCOMPARE(ruler(t.s.form.Label1), everyFifth(0));
        QCOMPARE(ruler(t.s.form.Label2), everyFifth(0));
        // Both bars moved, so both change handlers ran, then the command's own repaint.
        QCOMPARE(t.s.drawCount, before + 3);
    }

    void stepsStayInRange()
    {
        Started t;
        t.newMap(30, 22);
        ScrollBarState &h = t.s.form.HScroll1;
        QCOMPARE((std::array{h.SmallChange, h.LargeChange}), (std::array{1, 5}));
        t.scrollH(h.Value + h.LargeChange);
        QCOMPARE(t.s.doc.ViewX, 6);
        t.scrollH(h.Value + h.SmallChange);
        QCOMPARE(t.s.doc.ViewX, 7);
        // 7 + 5 = 12 is past Max, 30 - 19 = 11, so the value stops at 11 and still counts as a
        // change.
        t.scrollH(h.Value + h.LargeChange);
        QCOMPARE(t.s.doc.ViewX, 11);
        const qint64 before = t.s.drawCount;
        t.scrollH(h.Value + h.SmallChange); // already at the end: no change, no repaint
        QCOMPARE(t.s.doc.ViewX, 11);
        QCOMPARE(t.s.drawCount, before);
        t.scrollV(t.s.form.VScroll1.Value - t.s.form.VScroll1.LargeChange);
        QCOMPARE(t.s.doc.ViewY, 1);
    }
};
TAVRO_TEST(TestScrolling)

class TestNewMap : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("mapX"); // 0: refused
        QTest::addColumn<int>("mapY");
        QTest::newRow("20 x 20") << u"20"_s << u"20"_s << 20 << 20;
        QTest::newRow("100 x 35") << u"100"_s << u"35"_s << 100 << 35;
        // The texts are read leniently: blanks are skipped even between digits, and reading stops
        // at the first character that does not fit, so the letters of 30abc are dropped. &H20 is
        // hexadecimal for 32, and 2.5e1 is 25.
        QTest::newRow("blanks inside the digits") << u" 5 0"_s << u"\t4 5 "_s << 50 << 45;
        QTest::newRow("trailing letters") << u"30abc"_s << u"40 cells"_s << 30 << 40;
        QTest::newRow("hexadecimal") << u"&H20"_s << u"20"_s << 32 << 20;
        QTest::newRow("whole number with a point") << u"25.0"_s << u"2.5e1"_s << 25 << 25;
        QTest::newRow("letters only") << u"abc"_s << u"30"_s << 0 << 0;
        QTest::newRow("empty") << u""_s << u"30"_s << 0 << 0;
        // The limits are 20 and 100, both included; one side out of range refuses the whole size.
        QTest::newRow("width 19") << u"19"_s << u"50"_s << 0 << 0;
        QTest::newRow("width 101") << u"101"_s << u"50"_s << 0 << 0;
        QTest::newRow("height 19") << u"50"_s << u"19"_s << 0 << 0;
        QTest::newRow("height 101") << u"50"_s << u"101"_s << 0 << 0;
        QTest::newRow("negative") << u"-30"_s << u"30"_s << 0 << 0;
        // Fractions are refused, not rounded: 99.9 would otherwise pass as 100.
        QTest::newRow("fraction") << u"25.5"_s << u"30"_s << 0 << 0;
        QTest::newRow("fraction in the height") << u"30"_s << u"99.9"_s << 0 << 0;
    }

    // Without a map: a valid size makes the first map and ends the title screen; a refused one
    // leaves the title screen.
    void sizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        Started t;
        t.newMap(width, height);
        QCOMPARE(t.dlg.shownForms.size(), std::size_t(1));
        QCOMPARE(t.dlg.unexpected, 0);
        if (mapX == 0) {
            QVERIFY(!t.s.doc.MapExists);
            QVERIFY(t.s.form.Picture1.hasPicture());
            QVERIFY(!t.s.form.HScroll1.Enabled);
            QVERIFY(ruler(t.s.form.Label1).isEmpty());
            QCOMPARE(t.s.drawCount, 0);
            return;
        }
        QVERIFY(t.s.doc.MapExists);
        QCOMPARE(t.s.doc.MapX, mapX);
        QCOMPARE(t.s.doc.MapY, mapY);
        QVERIFY(!t.s.form.Picture1.hasPicture());
        QCOMPARE(t.s.form.HScroll1.Enabled, mapX > 20);
        QCOMPARE(t.s.form.VScroll1.Enabled, mapY > 20);
        QCOMPARE(t.s.form.HScroll1.Max, mapX - 19);
        QCOMPARE(t.s.form.VScroll1.Max, mapY - 19);
        QCOMPARE(ruler(t.s.form.Label1), everyFifth(0));
        QVERIFY(t.s.drawCount >= 1);
    }

    void refusedSizeKeepsOpenMap_data() { sizes_data(); }

    // With a map open, a refused size acts as Cancel (the map is not cleared at its old size).
    void refusedSizeKeepsOpenMap()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        Started t;
        t.newMap(30, 40);
        // Gives the open map an edge, a note, a file name and a scrolled view, each of which a new
        // map would reset. The checks below can then tell a refusal from a map cleared at its old
        // size.
        t.s.doc.MapData(3, 4).TopEdge = EdgeWall;
        t.s.doc.Notes(3, 4) = u"note"_s;
        t.s.doc.MapFileName = u"/tmp/a.map"_s;
        t.scrollH(5);
        const qint64 before = t.s.drawCount;
        t.newMap(width, height);
        if (mapX == 0) {
            QVERIFY(t.s.doc.NewCancel);
            QCOMPARE(t.s.doc.MapX, 30);
            QCOMPARE(t.s.doc.MapY, 40);
            QCOMPARE(t.s.doc.MapData(3, 4).TopEdge, qint16(EdgeWall));
            QCOMPARE(t.s.doc.Notes(3, 4), u"note"_s);
            QCOMPARE(t.s.doc.MapFileName, u"/tmp/a.map"_s);
            QCOMPARE(t.s.doc.ViewX, 5);
            QCOMPARE(t.s.drawCount, before);
        } else {
            QCOMPARE(t.s.doc.MapX, mapX);
            QCOMPARE(t.s.doc.MapY, mapY);
            // Each accepted size contains cell (3, 4), so its edge and note must really be gone,
            // not merely lie outside the map.
            QCOMPARE(t.s.doc.MapData(3, 4).TopEdge, qint16(EdgeNone));
            QVERIFY(t.s.doc.Notes(3, 4).isEmpty());
            QVERIFY(t.s.doc.MapFileName.isEmpty());
            QCOMPARE(t.s.doc.ViewX, 1);
        }
    }

    void cancelAfterEditingThenReopen()
    {
        Started t;
        t.newMap(40, 40);
        t.s.doc.MapData(2, 2).LeftEdge = EdgeDoor;
        t.dlg.onForm<NewMapForm>([](NewMapForm &f) {
            f.Text1 = u"60"_s;
            f.Text2 = u"70"_s;
            f.Command2_Click();
            QVERIFY(f.Closed);
        });
        const qint64 before = t.s.drawCount;
        new_mnu_Click(t.s);
        QVERIFY(t.s.doc.NewCancel);
        QCOMPARE(t.s.doc.MapX, 40);
        QCOMPARE(t.s.doc.MapData(2, 2).LeftEdge, qint16(EdgeDoor));
        QCOMPARE(t.s.drawCount, before);

        QString seenW, seenH;
        // Starts as true so that the last check passes only if the handler ran and saw false.
        bool seenCancel = true;
        t.dlg.onForm<NewMapForm>([&](NewMapForm &f) {
            seenW = f.Text1;
            seenH = f.Text2;
            seenCancel = t.s.doc.NewCancel;
            f.Command2_Click();
        });
        new_mnu_Click(t.s);
        // Neither the 60 and 70 typed before the Cancel nor the map's own 40: each opening starts
        // from 20.
        QCOMPARE(seenW, u"20"_s);
        QCOMPARE(seenH, u"20"_s);
        QVERIFY(!seenCancel); // reset when the dialog opens
    }

    void cancelWithoutMapKeepsTitle()
    {
        Started t;
        t.dlg.onForm<NewMapForm>([](NewMapForm &f) { f.Command2_Click(); });
        new_mnu_Click(t.s);
        QVERIFY(!t.s.doc.MapExists);
        QVERIFY(t.s.form.Picture1.hasPicture());
        QCOMPARE(t.s.drawCount, 0);
    }

    void replacesMapKeepsSettings()
    {
        Started t;
        t.newMap(60, 60);
        MapDocument &d = t.s.doc;
        d.MapData(5, 5) = MapCell{EdgeWall, EdgeDoor, true, 40, u"A"_s, 7};
        d.MapData(21, 21).TopEdge = EdgeWall; // the new map's border corner
        d.MapData(50, 50).TopEdge = EdgeWall; // outside the new map
        d.Notes(5, 5) = u"a"_s;
        d.Notes(105, 105) = u"b"_s;
        d.MapFileName = u"/tmp/x.map"_s;
        d.Saved = true;
        d.Loaded = true;
        d.GridCol = 7;
        d.ToolMode = ToolFill;
        d.ClipSpanX = 3;
        t.newMap(20, 20);
        // Cells are reset only up to one past the new size: (21, 21) borders a 20 x 20 map and is
        // cleared, while (50, 50) keeps its old wall. Notes are cleared much further out, even at
        // (105, 105), beyond both the old and the new map.
        QVERIFY(d.MapData(5, 5) == MapCell{});
        QVERIFY(d.MapData(21, 21) == MapCell{});
        QCOMPARE(d.MapData(50, 50).TopEdge, qint16(EdgeWall));
        QVERIFY(d.Notes(5, 5).isEmpty());
        QVERIFY(d.Notes(105, 105).isEmpty());
        QVERIFY(d.MapFileName.isEmpty());
        // A new map resets cells, notes and file name; the two flags, the colours, the tool and
        // ClipSpanX carry over.
        QVERIFY(d.Saved);
        QVERIFY(d.Loaded);
        QCOMPARE(d.GridCol, 7);
        QCOMPARE(d.ToolMode, ToolFill);
        QCOMPARE(d.ClipSpanX, 3);
    }
};
TAVRO_TEST(TestNewMap)

class TestColors : public QObject
{
    Q_OBJECT
private:
    // Acts as the user moving one bar of the form; the member pointers let one helper serve all
    // four bars. The handler runs only when setScrollValue reports a change. The value may be
    // clamped first: asking HScroll4 for 1 while it stands at 4 sets 3, and the handler then works
    // with 3.
    static void move(ColorForm &f, ScrollBarState ColorForm::*bar, void (ColorForm::*handler)(),
                     int v)
    {
        if (setScrollValue(f.*bar, v))
            (f.*handler)();
    }

    // A failed QCOMPARE returns from this helper only, so the calling test goes on, though it is
    // marked as failed. Visible is not looked at, so hidden labels have to carry the colour too.
    static void expectRulerColor(const Form1State &f, qint32 color)
    {
        for (const auto *labels : {&f.Label1, &f.Label2, &f.Label3, &f.Label4})
            for (const LabelState &l : *labels)
                QCOMPARE(l.ForeColor, color);
    }

private slots:
    void dialogOpensWithCommittedSettings()
    {
        Started t;
        // Set before the form is made, because making it copies the committed colours to the bars
        // and to the Tmp fields.
        t.s.doc.GridCol = 5;
        t.s.doc.LineCol = 2;
        t.s.doc.BackCol = 7;
        ColorForm f(t.s);
        // Bars 1 to 4 stand for the grid, line, back and font colour; the 4 is FontCol as start-up
        // left it.
        QCOMPARE(
            (std::array{f.HScroll1.Value, f.HScroll2.Value, f.HScroll3.Value, f.HScroll4.Value}),
            (std::array{5, 2, 7, 4}));
        QCOMPARE((std::array{f.HScroll4.Min, f.HScroll4.Max}), (std::array{3, 28}));
        QCOMPARE((std::array{f.HScroll1.SmallChange, f.HScroll1.LargeChange}), (std::array{1, 1}));
        QCOMPARE(t.s.doc.GridColTmp, 5);
        QCOMPARE(t.s.doc.LineColTmp, 2);
        QCOMPARE(t.s.doc.BackColTmp, 7);
        QCOMPARE(t.s.doc.FontColTmp, 4);
        QCOMPARE(f.GridLineColor, Palette[5]);
        QCOMPARE(f.SolidLineColor, Palette[2]);
        QCOMPARE(f.PreviewBackColor, Palette[7]);
        QCOMPARE(f.LetterColor, Palette[4]);

        move(f, &ColorForm::HScroll1, &ColorForm::HScroll1_Change, 9);
        // A moved bar changes only its Tmp field and the preview. The committed fields wait for
        // Command1_Click, which is what lets Command2_Click drop everything.
        QCOMPARE(t.s.doc.GridColTmp, 9);
        QCOMPARE(f.GridLineColor, Palette[9]);
        move(f, &ColorForm::HScroll4, &ColorForm::HScroll4_Change, 1); // black is not offered
        QCOMPARE(f.HScroll4.Value, 3);
        QCOMPARE(t.s.doc.FontColTmp, 3);
        QCOMPARE(t.s.doc.GridCol, 5); // nothing committed yet
    }

    void okCommitsAndApplies()
    {
        Started t;
        t.newMap(30, 30);
        t.dlg.onForm<ColorForm>([](ColorForm &f) {
            move(f, &ColorForm::HScroll1, &ColorForm::HScroll1_Change, 7);
            move(f, &ColorForm::HScroll2, &ColorForm::HScroll2_Change, 10);
            move(f, &ColorForm::HScroll3, &ColorForm::HScroll3_Change, 13);
            move(f, &ColorForm::HScroll4, &ColorForm::HScroll4_Change, 6);
            f.Command1_Click();
            QVERIFY(f.Closed);
        });
        const qint64 before = t.s.drawCount;
        color_mnu_Click(t.s);
        const MapDocument &d = t.s.doc;
        QCOMPARE((std::array{d.GridCol, d.LineCol, d.BackCol, d.FontCol}),
                 (std::array{7, 10, 13, 6}));
        QCOMPARE(t.s.form.Picture1.backColor(), Palette[13]);
        expectRulerColor(t.s.form, Palette[10]);
        // All four colours are applied with one repaint, not one for each.
        QCOMPARE(t.s.drawCount, before + 1);
        QCOMPARE(t.s.form.Picture1.pixel(0, 0), Palette[13]);
    }

    void okWithBlackBackground()
    {
        Started t;
        t.newMap(30, 30);
        t.dlg.onForm<ColorForm>([](ColorForm &f) {
            // The back colour now equals the line colour, which still is 1. Nothing is adjusted
            // for that: the grid keeps colour 3 and the rulers stay black.
            move(f, &ColorForm::HScroll3, &ColorForm::HScroll3_Change, 1);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.BackCol, 1);
        QCOMPARE(t.s.doc.GridCol, 3);
        QCOMPARE(t.s.form.Picture1.backColor(), 0x000000);
        QCOMPARE(t.s.form.Picture1.pixel(5, 5), 0x000000);
        expectRulerColor(t.s.form, Palette[1]);
    }

    void cancelChangesNothing()
    {
        Started t;
        t.newMap(30, 30);
        // A mark that clearing Picture1 would wipe out, so its survival shows that Cancel left the
        // picture alone.
        t.s.form.Picture1.setPixel(100, 100, 0x0000FF);
        const QImage sheet = t.s.form.TileSheet().image();
        t.dlg.onForm<ColorForm>([](ColorForm &f) {
            move(f, &ColorForm::HScroll1, &ColorForm::HScroll1_Change, 7);
            move(f, &ColorForm::HScroll2, &ColorForm::HScroll2_Change, 10);
            move(f, &ColorForm::HScroll3, &ColorForm::HScroll3_Change, 13);
            move(f, &ColorForm::HScroll4, &ColorForm::HScroll4_Change, 6);
            f.Command2_Click();
            QVERIFY(f.Closed);
        });
        const qint64 before = t.s.drawCount;
        color_mnu_Click(t.s);
        const MapDocument &d = t.s.doc;
        // The start values 1, 2, 3, 4 of line, back, grid and font, read here in the order of the
        // bars.
        QCOMPARE((std::array{d.GridCol, d.LineCol, d.BackCol, d.FontCol}),
                 (std::array{3, 1, 2, 4}));
        QCOMPARE(t.s.form.Picture1.pixel(100, 100), 0x0000FF);
        QCOMPARE(t.s.form.Picture1.backColor(), 0xFFFFFF);
        QCOMPARE(t.s.form.TileSheet().image(), sheet);
        expectRulerColor(t.s.form, 0x000000);
        QCOMPARE(t.s.drawCount, before);
    }

    void okBeforeAnyMap()
    {
        Started t;
        t.dlg.onForm<ColorForm>([](ColorForm &f) {
            move(f, &ColorForm::HScroll2, &ColorForm::HScroll2_Change, 6);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.LineCol, 6);
        // Without a map, OK stores the colours but leaves the title picture up and causes no
        // repaint.
        QVERIFY(t.s.form.Picture1.hasPicture());
        QVERIFY(!t.s.doc.MapExists);
        QVERIFY(ruler(t.s.form.Label1).isEmpty());
        QVERIFY(ruler(t.s.form.Label2).isEmpty());
        expectRulerColor(t.s.form, Palette[6]);
        QCOMPARE(t.s.drawCount, 0);
        // The first map then shows its rulers in that colour.
        t.newMap(20, 20);
        QCOMPARE(ruler(t.s.form.Label3), everyFifth(0));
        expectRulerColor(t.s.form, Palette[6]);
    }

    // A font colour of 1 or 2 only comes from a map file: the bar opens at its minimum and OK
    // without touching it keeps the colour.
    void fontColourBelowTheBar()
    {
        Started t;
        t.s.doc.FontCol = 1;
        t.dlg.onForm<ColorForm>([](ColorForm &f) {
            // The bar cannot show 1 and stands at 3, while the preview still has colour 1. Opening
            // the form must therefore not run HScroll4_Change: it would put 3 into FontColTmp, and
            // OK would commit that.
            QCOMPARE(f.HScroll4.Value, 3);
            QCOMPARE(f.LetterColor, Palette[1]);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.FontCol, 1);
        QCOMPARE(t.dlg.unexpected, 0);
    }
};
TAVRO_TEST(TestColors)

#include "test_mainlogic.moc"
