/*
 * Checks that the scroll bars, the view's origin, the ruler numbers and the repaints stay in step.
 * A changed bar value runs its change handler, which moves ViewX or ViewY, renumbers that
 * direction's two rulers and draws once; Label1 and Label3 follow the columns, Label2 and Label4
 * the rows. The view is 20 cells wide and high, so a side of n cells gives the range 1 to n - 19,
 * and never less than 1 to 1. A new map or ResetView puts the origin back to 1.
 */
#include "fixture.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestScrolling : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void hundredColumnsAtTheRightEnd()
    {
        Started t;
        t.newMap(100, 35);
        // A reference, so the checks after each scroll see the current state.
        const Form1State &f = t.s.form;
        QVERIFY(f.HScroll1.Enabled);
        QVERIFY(f.VScroll1.Enabled);
        QCOMPARE((std::array{f.HScroll1.Min, f.HScroll1.Max, f.HScroll1.Value}),
                 (std::array{1, 81, 1}));
        QCOMPARE((std::array{f.VScroll1.Min, f.VScroll1.Max, f.VScroll1.Value}),
                 (std::array{1, 16, 1}));
        QCOMPARE(ruler(f.Label1), everyFifth(0));
        QCOMPARE(ruler(f.Label2), everyFifth(0));

        const qint64 before = t.s.drawCount;
        t.scrollH(81);
        QCOMPARE(t.s.doc.ViewX, 81);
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
        // 31 is the end of the range for 50 columns (50 - 19), far outside the 1 to 1 that the
        // small map allows.
        t.scrollH(31);
        t.scrollV(12);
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
        // Set directly because the new-map dialog refuses sides under 20. The bars follow only
        // once ResetView runs.
        t.s.doc.MapX = mapX;
        t.s.doc.MapY = mapY;
        ResetView(t.s);
        const Form1State &f = t.s.form;
        for (const auto &[bar, size] :
             {std::pair{&f.HScroll1, mapX}, std::pair{&f.VScroll1, mapY}}) {
            QCOMPARE(bar->Enabled, size > 20);
            // For 5 by 60 the column bar gets max(-14, 1) = 1 and is disabled, while the row bar
            // gets 41 and stays enabled.
            QCOMPARE((std::array{bar->Min, bar->Max, bar->Value}),
                     (std::array{1, std::max(size - 19, 1), 1}));
        }
        // Both steps are held at 1, the only value these column bars have, so no change is
        // reported and the handler does not run.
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
        // The same size again: 20 would still fit the range 1 to 31, so the return to 1 comes from
        // the new map and not from a shorter range.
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
        // A reference, so each step below starts from the value the last one left: 1 + 5 = 6, 6 +
        // 1 = 7, then 7 + 5 = 12 is held at the maximum, 30 - 19 = 11.
        ScrollBarState &h = t.s.form.HScroll1;
        QCOMPARE((std::array{h.SmallChange, h.LargeChange}), (std::array{1, 5}));
        t.scrollH(h.Value + h.LargeChange);
        QCOMPARE(t.s.doc.ViewX, 6);
        t.scrollH(h.Value + h.SmallChange);
        QCOMPARE(t.s.doc.ViewX, 7);
        t.scrollH(h.Value + h.LargeChange);
        QCOMPARE(t.s.doc.ViewX, 11);
        const qint64 before = t.s.drawCount;
        t.scrollH(h.Value + h.SmallChange); // already at the end: no change, no repaint
        QCOMPARE(t.s.doc.ViewX, 11);
        QCOMPARE(t.s.drawCount, before);
        // 1 - 5 = -4 is held at the minimum, so the row origin stays at 1.
        t.scrollV(t.s.form.VScroll1.Value - t.s.form.VScroll1.LargeChange);
        QCOMPARE(t.s.doc.ViewY, 1);
    }
};
TAVRO_TEST(TestScrolling)

#include "test_scrolling.moc"
