/*
 * Runs Form1_Load on a fresh session and reads back the document defaults and control states it
 * leaves, then checks the arithmetic of CenterForm with plain numbers. The first test goes through
 * the session's doc and form, with ScriptedDialogs standing in for the user; the second needs no
 * session.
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
    // Qt Test calls cleanup after each test function, and after each row of a data-driven one.
    void cleanup() { tavro::test::checkDialogs(); }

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
        QCOMPARE((std::array{d.LineCol, d.BackCol, d.GridCol, d.FontCol}),
                 (std::array{1, 2, 3, 4}));
        QCOMPARE(d.ToolMode, ToolWall);
        QCOMPARE(d.SelWall, 1);
        QCOMPARE(d.SelImage, 1);
        QVERIFY(d.MapFileName.isEmpty());
        QVERIFY(!d.Saved);
        QVERIFY(!d.Loaded);
        // Button 0 alone is selected, in step with ToolWall being the tool mode.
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
            // Min and Max are both 1, so with no map the bars have no range to move in.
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
        // The position is half the screen less half the window: 11520 / 2 - 8000 / 2 = 1760 twips.
        QCOMPARE(even.top, 5760 - 4000);
        QCOMPARE(even.left, 7680 - 4200);
        // Half of 8001 is 4000.5 and counts as 4000, so an odd size lands where the even size
        // below it does.
        QCOMPARE(CenterForm(15360, 11520, 8401, 8001).top, even.top);
        QCOMPARE(CenterForm(15360, 11520, 8401, 8001).left, even.left);
        // Sizes are first rounded half to even: 8000.5 -> 8000, 8001.5 -> 8002.
        QCOMPARE(CenterForm(15360, 11520, 8400, 8000.5).top, even.top);
        // 8002 / 2 = 4001, one twip more than for 8000, so the top moves up to 1759.
        QCOMPARE(CenterForm(15360, 11520, 8400, 8001.5).top, even.top - 1);
        // A screen smaller than the window gives a negative position, kept as computed.
        QCOMPARE(CenterForm(6000, 6000, 8400, 8000).top, 3000 - 4000);
    }
};
TAVRO_TEST(TestStartUp)

#include "test_startup.moc"
