/*
 * Checks the new-map command from the typed sizes to the resulting document and view. The dialog
 * is scripted by a handler queued before the command is called, mostly through Started::newMap,
 * which types both boxes and presses OK. One table of sizes serves two tests, one starting at the
 * title screen and one with a map already open, because a refused size has to leave either state
 * as it was. The other tests cover Cancel and what a new map clears or keeps.
 */
#include "fixture.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestNewMap : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // Sizes from 20 to 100 are accepted, so 19 and 101 sit just outside. A refused row holds 0 in
    // both columns even when one of its boxes is valid, and the tests look at mapX alone to tell
    // the cases apart.
    void sizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("mapX"); // 0: refused
        QTest::addColumn<int>("mapY");
        QTest::newRow("20 x 20") << u"20"_s << u"20"_s << 20 << 20;
        QTest::newRow("100 x 35") << u"100"_s << u"35"_s << 100 << 35;
        QTest::newRow("blanks inside the digits") << u" 5 0"_s << u"\t4 5 "_s << 50 << 45;
        QTest::newRow("trailing letters") << u"30abc"_s << u"40 cells"_s << 30 << 40;
        // The boxes are read as numbers, not as plain digits: &H20 is 2 * 16 = 32, and 2.5e1 in
        // the next row is 25, a whole number and so accepted.
        QTest::newRow("hexadecimal") << u"&H20"_s << u"20"_s << 32 << 20;
        QTest::newRow("whole number with a point") << u"25.0"_s << u"2.5e1"_s << 25 << 25;
        QTest::newRow("letters only") << u"abc"_s << u"30"_s << 0 << 0;
        QTest::newRow("empty") << u""_s << u"30"_s << 0 << 0;
        QTest::newRow("width 19") << u"19"_s << u"50"_s << 0 << 0;
        QTest::newRow("width 101") << u"101"_s << u"50"_s << 0 << 0;
        QTest::newRow("height 19") << u"50"_s << u"19"_s << 0 << 0;
        QTest::newRow("height 101") << u"50"_s << u"101"_s << 0 << 0;
        QTest::newRow("negative") << u"-30"_s << u"30"_s << 0 << 0;
        // A fraction is refused, not rounded: 25.5 would fit the range either way, and so would
        // 99.9 as 99 or 100.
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
        // A refused size does not bring the dialog up a second time.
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
        // The last origin that still fills the 20 visible columns: width 100 gives 81, for columns
        // 81 to 100, and width 20 gives 1, which leaves nothing to scroll.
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
        // Cell (3, 4) lies inside every accepted size, so a new map must clear it. The row with
        // trailing letters makes a map of 30 x 40 again; there the size checks prove nothing and
        // these marks have to.
        t.s.doc.MapData(3, 4).TopEdge = EdgeWall;
        t.s.doc.Notes(3, 4) = u"note"_s;
        t.s.doc.MapFileName = u"/tmp/a.map"_s;
        t.scrollH(5);
        const qint64 before = t.s.drawCount;
        const bool cancel = t.newMap(width, height);
        QCOMPARE(cancel, mapX == 0);
        if (mapX == 0) {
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
        t.dlg.onForm<NewMapDialogModel>([](NewMapDialogModel &f) {
            // Both sizes are valid, so it is Cancel and not a refusal that keeps the map.
            f.Text1 = u"60"_s;
            f.Text2 = u"70"_s;
            f.Command2_Click();
            QVERIFY(f.closed());
            QVERIFY(f.NewCancel);
        });
        const qint64 before = t.s.drawCount;
        new_mnu_Click(t.s);
        QCOMPARE(t.s.doc.MapX, 40);
        QCOMPARE(t.s.doc.MapData(2, 2).LeftEdge, qint16(EdgeDoor));
        QCOMPARE(t.s.drawCount, before);

        QString seenW, seenH;
        // Starts as true so that the last check fails if the handler never runs.
        bool seenCancel = true;
        t.dlg.onForm<NewMapDialogModel>([&](NewMapDialogModel &f) {
            seenW = f.Text1;
            seenH = f.Text2;
            seenCancel = f.NewCancel;
            f.Command2_Click();
        });
        new_mnu_Click(t.s);
        // 20 is the dialog's own starting text, neither the open map's 40 nor the 60 and 70 typed
        // before the cancel.
        QCOMPARE(seenW, u"20"_s);
        QCOMPARE(seenH, u"20"_s);
        QVERIFY(!seenCancel); // reset when the dialog opens
    }

    void cancelWithoutMapKeepsTitle()
    {
        Started t;
        t.dlg.onForm<NewMapDialogModel>([](NewMapDialogModel &f) { f.Command2_Click(); });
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
        QVERIFY(d.MapData(5, 5) == MapCell{});
        // Clearing reaches the border column and row, 20 + 1 = 21, while cell (50, 50) keeps its
        // old wall. Notes are cleared further out, even at (105, 105), which lies outside both
        // maps.
        QVERIFY(d.MapData(21, 21) == MapCell{});
        QCOMPARE(d.MapData(50, 50).TopEdge, qint16(EdgeWall));
        QVERIFY(d.Notes(5, 5).isEmpty());
        QVERIFY(d.Notes(105, 105).isEmpty());
        QVERIFY(d.MapFileName.isEmpty());
        QVERIFY(d.Saved);
        QVERIFY(d.Loaded);
        QCOMPARE(d.GridCol, 7);
        QCOMPARE(d.ToolMode, ToolFill);
        QCOMPARE(d.ClipSpanX, 3);
    }
};
TAVRO_TEST(TestNewMap)

#include "test_newmap.moc"
