/*
 * Shows the new map and colour windows over their models and follows values from a widget to the
 * document, which takes them when OK is pressed. The cases build a Started fixture, set any
 * document colours, then make the model and last the window, because each takes its starting
 * values from the one before. Blocking boxes are answered by a timer queued before the call.
 * Drawing is checked by grabbing a widget and reading single pixels, with or without the window
 * shown.
 */
#include "mainwindow/colordialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/newmapdialog.h"
#include "mainwindow/qtdialogs.h"
#include "session/windowcentring.h"

#include "fixture.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestDialogWindows : public QObject
{
    Q_OBJECT
private:
    // The widgets that Tab visits, from the given one on.
    static QStringList focusChain(QWidget *from, int n)
    {
        QStringList names;
        // The focus chain is a ring, so the walk needs no end test, but at least one widget in it
        // must accept Tab or the loop would not finish. Asking for more names than there are stops
        // repeats the first ones.
        for (QWidget *w = from; names.size() < n; w = w->nextInFocusChain()) {
            // StrongFocus and WheelFocus contain the TabFocus bit, so they pass too. Only the
            // policy is looked at: a hidden or disabled widget would still be listed.
            if (w->focusPolicy() & Qt::TabFocus)
                names << w->objectName();
        }
        return names;
    }

    // Shows the dialog (once) and gives the bar the keyboard focus.
    static bool focusBar(Form2 &w, QScrollBar *bar)
    {
        // A second call on the same window skips this and only moves the focus, as
        // colourBarShowsFocus does.
        if (!w.isVisible()) {
            w.show();
            if (!QTest::qWaitForWindowActive(&w))
                return false;
        }
        // A widget gets the keyboard focus only in the active window, hence the wait for
        // activation before this.
        bar->setFocus();
        return QTest::qWaitFor([bar] { return bar->hasFocus(); });
    }

private slots:
    // Qt Test runs this slot after each test function, including one that failed.
    void cleanup() { tavro::test::checkDialogs(); }

    void newMapWindow()
    {
        Started t;
        NewMapDialogModel form(t.s.doc);
        QVERIFY(!form.NewCancel);
        Form3 w(form, nullptr);
        QCOMPARE(w.windowTitle(), u"新規作成　…　マップサイズ入力"_s);
        QCOMPARE(w.size(), QSize(364, 139));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w.Text1->text(), u"20"_s);
        QCOMPARE(w.Text2->geometry(), QRect(132, 64, 141, 21));
        QCOMPARE(focusChain(w.Text1, 4),
                 (QStringList{u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Command2"_s}));

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Return and Escape in a field, Escape on the window and a close request must all leave
        // the dialog open; only its buttons end it.
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QTest::keyClick(w.Text1, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(!form.closed());

        // With the old text selected, typing replaces it; otherwise the digits would be added to
        // the 20 already there.
        w.Text1->selectAll();
        QTest::keyClicks(w.Text1, u"45"_s);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(form.closed());
        QVERIFY(!w.isVisible());
        QCOMPARE(t.s.doc.MapX, 45);
        // The second field was not touched, so its 20 goes into the document as it stands.
        QCOMPARE(t.s.doc.MapY, 20);
        QVERIFY(t.s.doc.MapExists);
    }

    void colourWindow()
    {
        Started t;
        // Set before the model is built, since the model has no separate load call here and the
        // first bar must start at 6.
        t.s.doc.GridCol = 6;
        ColorDialogModel form(t.s);
        Form2 w(form, nullptr);
        QCOMPARE(w.windowTitle(), u"色変更"_s);
        QCOMPARE(w.size(), QSize(295, 169));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w.HScroll1->value(), 6);
        QCOMPARE(w.HScroll2->value(), 1);
        QCOMPARE(w.HScroll4->minimum(), 3);
        QCOMPARE(w.HScroll4->value(), 4);
        QCOMPARE(focusChain(w.HScroll1, 7),
                 (QStringList{u"HScroll1"_s, u"HScroll2"_s, u"HScroll3"_s, u"Picture1"_s,
                              u"Command1"_s, u"Command2"_s, u"HScroll4"_s}));

        // Grabs the picture anew on each call, so it shows the colours as they are after the
        // latest bar move. grab() renders a hidden widget as well, which lets these checks run
        // before show().
        const auto preview = [&](int x, int y) {
            return Surface::fromQRgb(w.Picture1->grab().toImage().pixel(x, y));
        };
        QCOMPARE(preview(12, 30), Palette[6]); // grid line
        QCOMPARE(preview(30, 12), Palette[1]); // wall
        QCOMPARE(preview(5, 5), Palette[2]); // background

        // A page step is one colour, the same as a single step: the background goes from 2 to 3.
        w.HScroll3->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(w.HScroll3->value(), 3);
        QCOMPARE(form.BackColTmp, 3);
        QCOMPARE(preview(5, 5), Palette[3]);
        w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // x = 48 is the second vertical grid line, and the step down took its colour from 6 to 5.
        QCOMPARE(preview(48, 30), Palette[5]);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        // Return on the focused button does not press it; the mouse click further down does.
        QTest::keyClick(w.Command1, Qt::Key_Return);
        QVERIFY(w.isVisible());
        // The bar already stands at 3, but the document keeps 2 until OK: the moves so far changed
        // only the model's working copy.
        QCOMPARE(t.s.doc.BackCol, 2);

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(t.s.doc.BackCol, 3);
        QCOMPARE(t.s.doc.GridCol, 5);
        // OK reaches beyond the document: the main window's picture takes the new background as
        // well.
        QCOMPARE(t.s.form.Picture1.backColor(), Palette[3]);
    }

    // A focused bar steps the way its arrow points; Up and Page Up step left as well, Home and
    // End reach the ends, and the working copy follows every step.
    void colourBarKeys_data()
    {
        // The key travels through the data table as a plain int and is cast back to Qt::Key when
        // it is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("left") << int(Qt::Key_Left) << 9;
        QTest::newRow("right") << int(Qt::Key_Right) << 11;
        QTest::newRow("up") << int(Qt::Key_Up) << 9;
        QTest::newRow("down") << int(Qt::Key_Down) << 11;
        // Page keys move by one colour too, so from 10 they give the same 9 and 11 as the arrows.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 9;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 11;
        QTest::newRow("home") << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << int(Qt::Key_End) << 28;
    }
    void colourBarKeys()
    {
        QFETCH(int, key);
        QFETCH(int, expected);
        Started t;
        // Starting at 10, away from both ends, keeps the results apart: a step gives 9 or 11, Home
        // 1 and End 28. No key can pass by leaving the bar where it was.
        t.s.doc.BackCol = 10;
        ColorDialogModel form(t.s);
        Form2 w(form, nullptr);
        QVERIFY(focusBar(w, w.HScroll3));
        QTest::keyClick(w.HScroll3, Qt::Key(key));
        QCOMPARE(w.HScroll3->value(), expected);
        QCOMPARE(form.BackColTmp, expected);
    }

    // The bar with the focus looks different from the same bar without it.
    void colourBarShowsFocus()
    {
        Started t;
        // Equal colours put both bars at the same value, so the focus is the only thing that can
        // make their pictures differ.
        t.s.doc.GridCol = 1;
        t.s.doc.LineCol = 1;
        ColorDialogModel form(t.s);
        Form2 w(form, nullptr);
        QVERIFY(focusBar(w, w.HScroll1));
        const QImage focused = w.HScroll1->grab().toImage();
        const QImage other = w.HScroll2->grab().toImage();
        QVERIFY(focusBar(w, w.HScroll2));
        // With the focus moved, the two pictures must have changed places exactly.
        QCOMPARE(w.HScroll1->grab().toImage(), other);
        QCOMPARE(w.HScroll2->grab().toImage(), focused);
        // Without this, bars that ignore the focus would pass the two comparisons above.
        QVERIFY(focused != other);
    }

    // Once shown, a window's outer frame (the test platform draws one of 2 pixels round every
    // window) stands where CenterForm puts a window of that outer size; the client size stays.
    void windowsCentredByTheirFrame()
    {
        Started t;
        ColorDialogModel colours(t.s);
        NewMapDialogModel size(t.s.doc);
        Form1 main(t.s);
        Form2 colourWindow(colours, nullptr);
        Form3 sizeWindow(size, nullptr);
        const std::pair<QWidget *, QSize> windows[] = {
            {&main, main.size()}, {&colourWindow, QSize(295, 169)}, {&sizeWindow, QSize(364, 139)}};
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const double tpp = twipsPerPixel();
        for (const auto &[w, client] : windows) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QRect frame = w->frameGeometry();
            // If frame and client were the same size, centring by either would give the same place
            // and the test would prove nothing.
            QVERIFY2(frame.size() != w->size(), "the platform draws no frame");
            // CenterForm works in twips, so pixel sizes are multiplied by tpp on the way in and
            // the result is divided by it and rounded on the way out.
            const TwipPoint p = CenterForm(screen.width() * tpp, screen.height() * tpp,
                                           frame.width() * tpp, frame.height() * tpp);
            // Retries for a while, because the window may reach its final place only after it has
            // been exposed.
            QTRY_COMPARE(w->frameGeometry().topLeft(),
                         screen.topLeft() + QPoint(qRound(p.left / tpp), qRound(p.top / tpp)));
            QCOMPARE(w->size(), client);
        }
    }

    // The standard buttons of the boxes speak Japanese as Qt's own translation has them; the
    // captions the windows write themselves stay as written.
    void standardButtonsInJapanese()
    {
        const auto translation = installQtTranslation();
        QVERIFY2(translation, "qtbase_ja.qm is not installed");
        QtDialogs dialogs;
        const auto buttonTexts = [](QWidget *box) {
            QStringList texts;
            for (QPushButton *b : box->findChildren<QPushButton *>())
                texts << b->text();
            // Sorted, so the comparison does not depend on the order in which a style lays out the
            // buttons. The expected lists are therefore in code point order, hiragana before
            // katakana.
            texts.sort();
            return texts;
        };

        // Reads the buttons of the box that opens next, then presses one.
        QStringList seen;
        const auto whenOpen = [&](std::function<void(QWidget *)> press) {
            // The box blocks its caller, so the answer has to be queued before the box is opened.
            // The timer runs after whenOpen has returned; press and buttonTexts are therefore
            // copied, while seen belongs to the test function and outlives the box.
            QTimer::singleShot(0, [&seen, buttonTexts, press] {
                QWidget *box = QApplication::activeModalWidget();
                QVERIFY(box);
                seen = buttonTexts(box);
                press(box);
            });
        };
        const auto pressBoxButton = [](QMessageBox::StandardButton b) {
            return [b](QWidget *box) { qobject_cast<QMessageBox *>(box)->button(b)->click(); };
        };

        whenOpen(pressBoxButton(QMessageBox::No));
        QCOMPARE(dialogs.msgBox(u"?"_s, MsgButtons::YesNoCancel, MsgIcon::None, u"t"_s),
                 MsgAnswer::No);
        QCOMPARE(seen, (QStringList{u"いいえ(&N)"_s, u"はい(&Y)"_s, u"キャンセル"_s}));
        whenOpen(pressBoxButton(QMessageBox::Ok));
        QCOMPARE(dialogs.msgBox(u"!"_s, MsgButtons::Ok, MsgIcon::Information, u"t"_s),
                 MsgAnswer::Ok);
        QCOMPARE(seen, QStringList{u"OK"_s});
        // The input box is no QMessageBox, so its OK is reached through the button box inside it.
        whenOpen([](QWidget *box) {
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        // The default text is accepted unedited and must come back as it was.
        QCOMPARE(dialogs.inputBox(u"?"_s, u"文字入力"_s, u"ab"_s), u"ab"_s);
        QCOMPARE(seen, (QStringList{u"OK"_s, u"キャンセル"_s}));

        Started t;
        ColorDialogModel form(t.s);
        Form2 w(form, nullptr);
        QCOMPARE(w.Command1->text(), u"OK"_s);
        // This caption is the window's own and stays English although the translation is
        // installed.
        QCOMPARE(w.Command2->text(), u"Cancel"_s);
    }

    // The preview's lines run from their first point up to, not including, their last (as
    // every line here does), so the box's last row and column show the background.
    void colourPreviewLines()
    {
        Started t;
        // Three different colours, so that each pixel tells grid line, wall line and background
        // apart.
        t.s.doc.GridCol = 6;
        t.s.doc.LineCol = 7;
        t.s.doc.BackCol = 13;
        ColorDialogModel form(t.s);
        Form2 w(form, nullptr);
        const QImage img = w.Picture1->grab().toImage();
        QCOMPARE(img.size(), QSize(61, 61));
        const auto at = [&img](int x, int y) { return Surface::fromQRgb(img.pixel(x, y)); };
        for (int x : {12, 48}) {
            QCOMPARE(at(x, 0), Palette[6]);
            // The picture has pixels 0 to 60. A line drawn from 0 to 60 leaves out its last point,
            // so 59 is the last coloured pixel and 60 shows the background.
            QCOMPARE(at(x, 59), Palette[6]);
            QCOMPARE(at(x, 60), Palette[13]);
        }
        QCOMPARE(at(0, 48), Palette[6]);
        QCOMPARE(at(59, 48), Palette[6]);
        QCOMPARE(at(60, 48), Palette[13]);
        // The horizontal line at y = 12 is the wall and takes the line colour; the one at y = 48
        // belongs to the grid.
        QCOMPARE(at(0, 12), Palette[7]);
        QCOMPARE(at(59, 12), Palette[7]);
        QCOMPARE(at(60, 12), Palette[13]);
        // The door outline covers (16, 8)..(44, 16).
        QCOMPARE(at(16, 8), Palette[7]);
        // Unlike the lines, the outline includes its far corner: (44, 16) is drawn and x = 45 is
        // already background. The point (30, 10) shows that the inside has the background colour.
        QCOMPARE(at(44, 16), Palette[7]);
        QCOMPARE(at(30, 10), Palette[13]);
        QCOMPARE(at(45, 8), Palette[13]);
    }
};
TAVRO_TEST(TestDialogWindows)

#include "test_dialogs.moc"
