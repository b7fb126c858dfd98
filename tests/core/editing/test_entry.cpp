/*
 * Drives the text and note tools, which ask the user for input, with answers prepared beforehand.
 * A test puts a reply or a form handler into the fixture's ScriptedDialogs and then presses a
 * mouse button. The dialog is answered within that press, so the document and the recorded
 * prompts, messages and forms can be read once it returns. What may be stored follows CP932: a
 * cell takes two bytes of it, and characters it lacks are refused, as is the double quote.
 */
#include "editfixture.h"

#include "editing/notestripmodel.h"
#include "editing/textrules.h"
#include "render/surface.h"

#include "testmain.h"

using namespace tavro;
using namespace tavro::test;

namespace {

// Compared in full with the recorded prompt, so a change to its wording or its line break fails
// cellText().
const QString TextPrompt = QStringLiteral("表示したい文字をテキストボックスに入力してください。\r全"
                                          "角文字なら１文字、半角なら２文字まで入力できます。");

} // namespace

class TestEntry : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void cellText_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The cut is made at two CP932 bytes. Letters and half-width kana take one, full-width
        // characters two. "a箱" would need three, so the second character is dropped whole and "a"
        // remains.
        QTest::newRow("two half-width") << u"X"_qs << u"ab"_qs << u"ab"_qs;
        QTest::newRow("three half-width") << u"X"_qs << u"abc"_qs << u"ab"_qs;
        QTest::newRow("one full-width") << u"X"_qs << u"宝"_qs << u"宝"_qs;
        QTest::newRow("two full-width") << u"X"_qs << u"宝箱"_qs << u"宝"_qs;
        QTest::newRow("half then full") << u"X"_qs << u"a箱"_qs << u"a"_qs;
        QTest::newRow("full then half") << u"X"_qs << u"箱a"_qs << u"箱"_qs;
        QTest::newRow("half-width kana") << u"X"_qs << u"ｱｲｳ"_qs << u"ｱｲ"_qs;
        QTest::newRow("one half-width") << u"X"_qs << u"7"_qs << u"7"_qs;
        // An empty reply does not empty the cell: the old text stays.
        QTest::newRow("empty or cancel keeps") << u"X"_qs << QString() << u"X"_qs;
        QTest::newRow("default accepted") << u"XY"_qs << u"XY"_qs << u"XY"_qs;
        // The old text is offered as the default, and accepting it unchanged sends it through the
        // same cut as typed text.
        QTest::newRow("long default from a file, cut")
            << u"長い文字"_qs << u"長い文字"_qs << u"長"_qs;
        // Only what is kept after the cut is checked and stored.
        QTest::newRow("quote beyond the cut") << u"X"_qs << u"ab\""_qs << u"ab"_qs;
        QTest::newRow("wave dash beyond the cut") << u"X"_qs << u"ab〜"_qs << u"ab"_qs;
        QTest::newRow("emoji beyond the cut") << u"X"_qs << u"a宝😀"_qs << u"a"_qs;
        // What Japanese input methods give in Unicode forms is stored in the CP932 forms.
        QTest::newRow("wave dash U+301C") << u"X"_qs << u"〜"_qs << u"\uFF5E"_qs;
        QTest::newRow("minus U+2212") << u"X"_qs << u"\u2212"_qs << u"\uFF0D"_qs;
        QTest::newRow("em dash U+2014") << u"X"_qs << u"\u2014"_qs << u"\u2015"_qs;
        QTest::newRow("double bar U+2016") << u"X"_qs << u"\u2016"_qs << u"\u2225"_qs;
        QTest::newRow("cent") << u"X"_qs << u"¢"_qs << u"\uFFE0"_qs;
        QTest::newRow("pound") << u"X"_qs << u"£"_qs << u"\uFFE1"_qs;
        QTest::newRow("not sign") << u"X"_qs << u"¬"_qs << u"\uFFE2"_qs;
        QTest::newRow("CP932 forms as typed") << u"X"_qs << u"～"_qs << u"～"_qs;
        // The minus becomes the full-width U+FF0D and takes two bytes; with the letter that makes
        // three, so it is cut off.
        QTest::newRow("half-width letter and minus") << u"X"_qs << u"a\u2212"_qs << u"a"_qs;
    }
    void cellText()
    {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditFixture f;
        f.d.MapData(5, 6).CellText = old;
        f.tool(ToolText);
        // The reply has to be queued before the press, because the press asks for it at once.
        f.dialogs.inputs.push_back(typed);
        const qint64 n = f.s.drawCount;
        f.down(5, 6, 10, 10);
        QCOMPARE(f.dialogs.inputPrompts, QStringList{TextPrompt});
        QCOMPARE(f.dialogs.inputTitles, QStringList{u"文字入力"_qs});
        QCOMPARE(f.dialogs.inputDefaults, QStringList{old});
        QCOMPARE(f.d.MapData(5, 6).CellText, stored);
        // One repaint is expected in each row, also where the old text was kept.
        QCOMPARE(f.s.drawCount, n + 1);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(0));
        QCOMPARE(f.dialogs.unexpected, 0);
        f.up();
    }

    // A character the map file cannot hold is refused with a message; the cell keeps its text.
    void cellTextRefused_data()
    {
        QTest::addColumn<QString>("typed");
        // The character the message must quote, which is the offending one and not the whole
        // input.
        QTest::addColumn<QString>("named");
        QTest::newRow("double quote") << u"\""_qs << u"\""_qs;
        QTest::newRow("quote after a letter") << u"a\""_qs << u"\""_qs;
        QTest::newRow("accented letter") << u"é"_qs << u"é"_qs;
        // Both characters are within the two bytes or the check, yet nothing is stored in part:
        // the "a" is refused along with the "é".
        QTest::newRow("letter and accented letter") << u"aé"_qs << u"é"_qs;
        QTest::newRow("euro sign") << u"€"_qs << u"€"_qs;
        QTest::newRow("yen sign") << u"¥"_qs << u"¥"_qs;
        QTest::newRow("emoji") << u"😀"_qs << u"😀"_qs;
    }
    void cellTextRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        EditFixture f;
        f.d.MapData(5, 6).CellText = u"X"_qs;
        f.tool(ToolText);
        f.dialogs.inputs.push_back(typed);
        f.down(5, 6, 10, 10);
        QCOMPARE(f.d.MapData(5, 6).CellText, u"X"_qs);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        const AskedMessage &m = f.dialogs.messages[0];
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(m.icon, MsgIcon::None);
        QCOMPARE(m.title, u"文字入力"_qs);
        QVERIFY2(m.prompt.contains(u"「"_qs + named + u"」"_qs), qPrintable(m.prompt));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void cp932Rule()
    {
        QCOMPARE(cellTextFromInput(u"ab"_qs), u"ab"_qs);
        QCOMPARE(cellTextFromInput(QString()), QString());
        // An empty result means that the text holds no character that cannot be stored.
        QCOMPARE(unstorableCharacter(u"＂～①髙\\"_qs), QString());
        // The one-to-one single bytes of Windows are storable, as is half-width kana.
        QCOMPARE(unstorableCharacter(u"\u0080\uF8F0\uF8F1\uF8F3ｱ"_qs), QString());
        // Three single bytes for the letter, U+F8F0 and the half-width kana, and two for the
        // full-width character, make 5.
        QCOMPARE(cp932ByteCount(u"a\uF8F0ｱ宝"_qs), 5);
    }

    void noteStrip()
    {
        EditFixture f;
        f.d.Notes(5, 6) = u"古い注釈"_qs;
        f.tool(ToolNote);
        bool sawBox = false;
        // The handler runs while the strip is open, inside the down() call below. A failed check
        // in it leaves the lambda but not the test function, which is why sawBox is tested again
        // outside.
        f.dialogs.onForm<NoteStripModel>([&](NoteStripModel &form) {
            QCOMPARE(form.Text1, u"古い注釈"_qs);
            QCOMPARE(f.d.NoteX, 5);
            QCOMPARE(f.d.NoteY, 6);
            // The red box round the pointer cell stays while the strip is open.
            sawBox = f.redPixels() == 80 && f.pixel(100, 120) == Red && f.pixel(120, 140) == Red;
            form.Text1 = u"一行目\n二行目"_qs;
            form.Command1_Click();
            QVERIFY(form.closed());
        });
        const qint64 n = f.s.drawCount;
        f.down(5, 6, 3, 3);
        // Stays false if the handler was not called or stopped early.
        QVERIFY(sawBox);
        QCOMPARE(f.d.Notes(5, 6), u"一行目\n二行目"_qs);
        QCOMPARE(f.s.drawCount, n + 1);
        QCOMPARE(f.redPixels(), 0);
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(1));

        // OK without editing stores the same text; an emptied box removes the note.
        f.dialogs.onForm<NoteStripModel>([](NoteStripModel &form) { form.Command1_Click(); });
        f.down(5, 6, 3, 3);
        QCOMPARE(f.d.Notes(5, 6), u"一行目\n二行目"_qs);
        // A new handler is given for this showing of the strip; it must be in place before the
        // press.
        f.dialogs.onForm<NoteStripModel>([](NoteStripModel &form) {
            form.Text1.clear();
            form.Command1_Click();
        });
        f.down(5, 6, 3, 3);
        QCOMPARE(f.d.Notes(5, 6), QString());
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(0));
    }

    // The note grid ends at column and row 105; a map file may bring a larger map. Beyond it
    // the note tool says so instead of opening the strip.
    void noteBeyondTheNoteGrid_data()
    {
        QTest::addColumn<QPoint>("cell"); // view cell, with the view at (100, 100)
        QTest::addColumn<bool>("opens");
        // With the view at 100, view cell 6 is column 105, the last one with a note, and view cell
        // 7 is column 106.
        QTest::newRow("column 105, row 105") << QPoint(6, 6) << true;
        QTest::newRow("column 106") << QPoint(7, 1) << false;
        QTest::newRow("row 106") << QPoint(1, 7) << false;
        QTest::newRow("column and row 124") << QPoint(20, 20) << false;
    }
    void noteBeyondTheNoteGrid()
    {
        QFETCH(QPoint, cell);
        QFETCH(bool, opens);
        EditFixture f(124, 124);
        f.d.ViewX = f.d.ViewY = 100;
        f.tool(ToolNote);
        // A handler is given just for the row in which the strip should open.
        if (opens)
            f.dialogs.onForm<NoteStripModel>([](NoteStripModel &form) {
                form.Text1 = u"端"_qs;
                form.Command1_Click();
            });
        const MapDocument before = f.d;
        f.down(cell.x(), cell.y(), 5, 5);
        QCOMPARE(f.dialogs.unexpected, 0);
        // The flag serves as the expected count: one form and no message where the strip opens, no
        // form and one message where it does not.
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(opens));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(!opens));
        if (opens) {
            QCOMPARE(f.d.Notes(105, 105), u"端"_qs);
            return;
        }
        const AskedMessage &m = f.dialogs.messages[0];
        QCOMPARE(m.prompt, u"注釈を付けられるのは１０５列目・１０５行目までのマスです。"_qs);
        QCOMPARE(m.title, u"注釈入力"_qs);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // The whole grid is compared, index 0 included, so a note written to some other cell would
        // be noticed.
        for (int y = 0; y <= 105; ++y)
            for (int x = 0; x <= 105; ++x)
                QCOMPARE(f.d.Notes(x, y), before.Notes(x, y));
        // A total that includes the fixture's own set-up, not a difference from a count saved
        // before the press.
        QCOMPARE(f.s.drawCount, qint64(1));
    }

    // A refused OK leaves the strip open with the text as typed; the note keeps its old text
    // until an OK that can be stored, in the forms it is stored in.
    void noteRefused()
    {
        EditFixture f;
        f.d.Notes(2, 3) = u"元"_qs;
        f.tool(ToolNote);
        // Three attempts are made in one showing of the strip: the first two are refused and leave
        // it open, the third closes it.
        f.dialogs.onForm<NoteStripModel>([&](NoteStripModel &form) {
            form.Text1 = u"扉は\"赤\"\n😀"_qs;
            form.Command1_Click();
            QVERIFY(!form.closed());
            QCOMPARE(form.Text1, u"扉は\"赤\"\n😀"_qs);
            QCOMPARE(f.d.Notes(2, 3), u"元"_qs);
            // The quotes are replaced but the emoji is still there, so the second refusal must
            // have another cause than the first.
            form.Text1 = u"扉は「赤」\n😀"_qs;
            form.Command1_Click();
            QVERIFY(!form.closed());
            // What input methods give in Unicode forms is stored in the CP932 forms.
            form.Text1 = u"扉は「赤」\n〜\u2212\u2014\u2016¢£¬"_qs;
            form.Command1_Click();
            QVERIFY(form.closed());
        });
        // The attempts above take place within this press; when it returns the strip is closed and
        // the note stored.
        f.down(2, 3, 10, 10);
        QCOMPARE(f.d.Notes(2, 3), u"扉は「赤」\n\uFF5E\uFF0D\u2015\u2225\uFFE0\uFFE1\uFFE2"_qs);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(2));
        for (const AskedMessage &m : f.dialogs.messages) {
            QCOMPARE(m.title, u"注釈入力"_qs);
            QCOMPARE(m.buttons, MsgButtons::Ok);
            QCOMPARE(m.icon, MsgIcon::None);
        }
        // The first text held both a quote and an emoji; the message names the quote, which comes
        // first.
        QVERIFY(f.dialogs.messages[0].prompt.contains(u"「\"」"_qs));
        QVERIFY(f.dialogs.messages[1].prompt.contains(u"「😀」"_qs));
    }

    void noteRightButton()
    {
        EditFixture f;
        f.d.Notes(2, 3) = u"a"_qs;
        f.d.Notes(3, 3) = u"b"_qs;
        f.tool(ToolNote);
        // Moving without a button held shows the note of the cell under the pointer in the form's
        // Text1, which gives the later checks something to see disappear.
        f.move(2, 3, 5, 5);
        QCOMPARE(f.s.form.Text1.Text, u"a"_qs);
        f.down(2, 3, 5, 5, 2);
        QVERIFY(f.d.Notes(2, 3).isEmpty());
        QCOMPARE(f.s.form.Text1.Text, QString());
        // With the right button held, a move erases like a press, so a drag can remove the notes
        // of several cells. The display is emptied with them.
        f.move(3, 3, 5, 5, 2);
        QVERIFY(f.d.Notes(3, 3).isEmpty());
        QCOMPARE(f.s.form.Text1.Text, QString());
        QCOMPARE(f.dialogs.shownForms.size(), std::size_t(0));
        // The left-held move does nothing.
        f.d.Notes(4, 3) = u"c"_qs;
        f.move(4, 3, 5, 5, 1);
        QCOMPARE(f.d.Notes(4, 3), u"c"_qs);
    }
};

TAVRO_TEST(TestEntry)
#include "test_entry.moc"
