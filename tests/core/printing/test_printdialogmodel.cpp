/*
 * Drives the print dialog's model as a user would, by picking entries, typing and clicking, and
 * compares its lists, texts and values after each step. Most tests open a map, build the model on
 * that session and call Form5_Load before touching it, as the load fills in the defaults and the
 * map's size. The opening test goes through the menu command instead, with scripted handlers
 * acting on the form. Only the last test presses OK, to see which range reaches the layout.
 */
#include "document/mapdocument.h"
#include "printing/printcommands.h"
#include "printing/printdialogmodel.h"

#include "fakeprinter.h"
#include "sessionfixtures.h"
#include "testmain.h"

#include "session/session.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestPrintDialogModel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // The session is fresh and no map was opened, so the command has to return without showing a
    // form or a message.
    void printCommandWithoutMapDoesNothing()
    {
        ScriptedDialogs d;
        Session s(d);
        print_mnu_Click(s);
        QVERIFY(d.shownForms.empty());
        QCOMPARE(d.unexpected, 0);
    }

    void everyOpeningStartsFromTheDefaults()
    {
        ScriptedDialogs d;
        Session s(d);
        // Width and height differ, so End X and End Y cannot be mixed up unnoticed.
        openMap(s, 45, 30);
        FakePrinter printer;
        // Shared by both openings, so that they are held to exactly the same state. A failing
        // QCOMPARE leaves only the lambda, but the test still counts as failed.
        const auto expectStartState = [](PrintDialogModel &f) {
            QCOMPARE(f.Combo1.List,
                     QStringList({u"Ａ４"_s, u"Ｂ５"_s, u"Ａ４\u2026横向きに印刷"_s,
                                  u"Ｂ５\u2026横向きに印刷"_s}));
            QCOMPARE(f.Combo2.List, QStringList({u"簡易印刷"_s, u"低"_s, u"中"_s, u"高"_s}));
            QCOMPARE(f.Combo3.List, QStringList({u"カラー"_s, u"モノクロ"_s}));
            QCOMPARE(f.Combo4.List,
                     QStringList({u"20pixel（標準）"_s, u"１ｃｍ"_s, u"２ｃｍ"_s, u"３ｃｍ"_s,
                                  u"５ｃｍ"_s}));
            QCOMPARE(f.Combo5.List,
                     QStringList(
                         {u"印刷しない"_s, u"１"_s, u"２"_s, u"３"_s, u"５（標準）"_s, u"１０"_s}));
            QCOMPARE(f.Combo1.ListIndex, 0);
            QCOMPARE(f.Combo1.Text, u"Ａ４"_s);
            QCOMPARE(f.Combo2.ListIndex, 3);
            QCOMPARE(f.Combo2.Text, u"高"_s);
            QCOMPARE(f.Combo3.ListIndex, 1);
            QCOMPARE(f.Combo3.Text, u"モノクロ"_s);
            QCOMPARE(f.Combo4.ListIndex, 0);
            QCOMPARE(f.Combo4.Text, u"20pixel（標準）"_s);
            QCOMPARE(f.Combo5.ListIndex, 4);
            QCOMPARE(f.Combo5.Text, u"５（標準）"_s);
            QVERIFY(!f.Check1);
            QVERIFY(!f.Check2);
            QCOMPARE(f.Text1.Text, u"1"_s);
            QCOMPARE(f.Text2.Text, u"1"_s);
            QCOMPARE(f.Text3.Text, u"45"_s);
            QCOMPARE(f.Text4.Text, u"30"_s);
            for (int i = 1; i <= 4; ++i)
                QVERIFY(!f.rangeBox(i).Enabled);
            QCOMPARE(f.StartX, 1.0);
            QCOMPARE(f.StartY, 1.0);
            QCOMPARE(f.EndX, 45.0);
            QCOMPARE(f.EndY, 30.0);
            QVERIFY(!f.closed());
        };
        // The first opening changes entries, both check boxes and a range text after checking the
        // defaults, then cancels. Anything the dialog kept would show up in the second opening.
        d.onForm<PrintDialogModel>([&](PrintDialogModel &f) {
            expectStartState(f);
            f.chooseEntry(1, 3);
            f.chooseEntry(4, 2);
            f.Check1 = true;
            f.Check2 = true;
            f.Check2_Click();
            f.setRangeText(1, u"3"_s);
            f.Command2_Click();
            QVERIFY(f.closed());
        });
        d.onForm<PrintDialogModel>(expectStartState);
        print_mnu_Click(s);
        print_mnu_Click(s);
        QCOMPARE(d.shownForms.size(), std::size_t(2));
        QCOMPARE(d.unexpected, 0);
        QVERIFY(printer.calls.isEmpty());
    }

    // Start boxes go to 1 for everything below 1, and values above the map go to its width or
    // height. A number within the range keeps its text as typed, so "007" stays and counts as 7.
    void rangeBoxesClamp_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        // Map 50 wide, 40 high.
        QTest::newRow("start emptied") << 1 << u""_s << u"1"_s << 1.0;
        QTest::newRow("start 0") << 1 << u"0"_s << u"1"_s << 1.0;
        QTest::newRow("start -5") << 1 << u"-5"_s << u"1"_s << 1.0;
        QTest::newRow("start 150") << 1 << u"150"_s << u"50"_s << 50.0;
        QTest::newRow("start 2.5") << 1 << u"2.5"_s << u"2.5"_s << 2.5;
        QTest::newRow("start 007") << 1 << u"007"_s << u"007"_s << 7.0;
        QTest::newRow("start letters") << 1 << u"abc"_s << u"1"_s << 1.0;
        QTest::newRow("start y 150") << 2 << u"150"_s << u"40"_s << 40.0;
        QTest::newRow("start y 0") << 2 << u"0"_s << u"1"_s << 1.0;
        // An end box differs from a start box here: empty or 0 stays and counts as 0, while -3 is
        // raised to 1. The 0 is then below any start, which makes OK refuse the range.
        QTest::newRow("end emptied") << 3 << u""_s << u""_s << 0.0;
        QTest::newRow("end 0") << 3 << u"0"_s << u"0"_s << 0.0;
        QTest::newRow("end -3") << 3 << u"-3"_s << u"1"_s << 1.0;
        QTest::newRow("end 150") << 3 << u"150"_s << u"50"_s << 50.0;
        QTest::newRow("end 2.5") << 3 << u"2.5"_s << u"2.5"_s << 2.5;
        QTest::newRow("end 007") << 3 << u"007"_s << u"007"_s << 7.0;
        QTest::newRow("end y -3") << 4 << u"-3"_s << u"1"_s << 1.0;
        QTest::newRow("end y 41") << 4 << u"41"_s << u"40"_s << 40.0;
        // Blanks inside the number are skipped: " 1 2" counts as 12, within the height of 40, and
        // the text is left alone.
        QTest::newRow("end y blanks") << 4 << u" 1 2"_s << u" 1 2"_s << 12.0;
    }

    void rangeBoxesClamp()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, value);
        ScriptedDialogs d;
        Session s(d);
        openMap(s, 50, 40);
        PrintDialogModel f(s);
        f.Form5_Load();
        f.setRangeText(box, typed);
        QCOMPARE(f.rangeBox(box).Text, shown);
        // Same order as the box numbers 1 to 4, hence the index box - 1.
        const double values[] = {f.StartX, f.StartY, f.EndX, f.EndY};
        QCOMPARE(values[box - 1], value);
    }

    void typingIntoAComboFallsBackToItsDefault()
    {
        ScriptedDialogs d;
        Session s(d);
        openMap(s, 20, 20);
        PrintDialogModel f(s);
        f.Form5_Load();
        // The default entry of each combo, in the order Combo1 to Combo5; they must agree with the
        // start state checked above.
        const int defaults[] = {0, 3, 1, 0, 4};
        for (int i = 1; i <= 5; ++i) {
            f.chooseEntry(i, 1);
            QCOMPARE(f.combo(i).ListIndex, 1);
            QCOMPARE(f.combo(i).Text, f.combo(i).List.at(1));
            // This text is in none of the five lists, so no combo can match it to an entry.
            f.typeComboText(i, u"Ａ３"_s);
            QCOMPARE(f.combo(i).ListIndex, defaults[i - 1]);
            QCOMPARE(f.combo(i).Text, f.combo(i).List.at(defaults[i - 1]));
        }
        // Typing an entry's own text is an edit all the same.
        f.chooseEntry(1, 2);
        // The typed text is that of entry 1, yet the combo goes from entry 2 to its default 0 and
        // not to 1.
        f.typeComboText(1, u"Ｂ５"_s);
        QCOMPARE(f.Combo1.ListIndex, 0);
    }

    void rangeCheckEnablesTheBoxesAndKeepsTheValues()
    {
        ScriptedDialogs d;
        Session s(d);
        openMap(s, 30, 30);
        PrintDialogModel f(s);
        f.Form5_Load();
        // The check box gets its new state first and its click handler runs after it, as for a
        // real click.
        f.Check2 = true;
        f.Check2_Click();
        for (int i = 1; i <= 4; ++i)
            QVERIFY(f.rangeBox(i).Enabled);
        f.setRangeText(1, u"4"_s);
        f.setRangeText(4, u"9"_s);
        // Unticking only disables the boxes: the 4 and the 9 must still be there if the range is
        // ticked again.
        f.Check2 = false;
        f.Check2_Click();
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!f.rangeBox(i).Enabled);
        QCOMPARE(f.StartX, 4.0);
        QCOMPARE(f.EndY, 9.0);
        QCOMPARE(f.Text1.Text, u"4"_s);

        // Unchecked again, OK prints the whole map.
        FakePrinter printer;
        f.Command1_Click(printer);
        // With Start X still at 4, an offset of 3 would mean that the hidden range was used.
        QCOMPARE(f.layout().PrnCols, 30);
        QCOMPARE(f.layout().PrnRows, 30);
        QCOMPARE(f.layout().PrnOffX, 0);
        QVERIFY(f.closed());
    }
};

TAVRO_TEST(TestPrintDialogModel)
#include "test_printdialogmodel.moc"
