/*
 * Opens the note strip over a shown main window and drives it from inside the call that shows it.
 * A zero timer, queued before that call blocks, finds the visible Form7, runs the checks on it and
 * ends the dialog if it is still open. The note travels from the document through the model into
 * the text box, and OK brings the edited text back to the same cell.
 */
#include "editfixture.h"

#include "editing/notestrip.h"
#include "editing/notestripmodel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/qtdialogs.h"
#include "session/windowcentring.h"

#include "testmain.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace tavro;
using namespace tavro::test;

class TestNoteStrip : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // The strip's window: borderless, laid over the main window's note preview where it is on
    // the screen (below the menu bar and inside the frame), OK stores.
    void form7Window()
    {
        EditFixture f;
        Form1 main(f.s);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QPoint origin = main.findChild<QWidget *>(u"Text1"_qs)->mapToGlobal(QPoint(0, 0));
        QCOMPARE(origin, main.centralWidget()->mapToGlobal(QPoint(72, 468)));
        f.d.NoteX = 4;
        f.d.NoteY = 9;
        f.d.Notes(4, 9) = u"前"_qs;
        NoteStripModel form(f.s);
        form.Form7_Load();
        bool checked = false;
        // Queued first because showNoteStrip returns only once the strip is closed; the timer
        // fires in the event loop running inside that call.
        QTimer::singleShot(0, [&] {
            Form7 *w = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *candidate = qobject_cast<Form7 *>(top);
                    candidate && candidate->isVisible())
                    w = candidate;
            if (!w)
                return;
            checkForm7(*w, origin, checked);
            // After a failed check the strip is still open and would block the test. reject()
            // leaves it open, so done() ends it.
            if (w->isVisible())
                w->done(QDialog::Rejected);
        });
        QtDialogs dialogs;
        dialogs.setParent(&main);
        dialogs.showNoteStrip(form);
        QVERIFY(checked);
        QVERIFY(form.closed());
        QCOMPARE(f.d.Notes(4, 9), u"上\n下"_qs);
    }

private:
    // Not a slot, so Qt Test does not run it as a test of its own. A failing check returns from
    // here only, which leaves checked false for the caller to notice.
    static void checkForm7(Form7 &w, QPoint origin, bool &checked)
    {
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.size(), QSize(429, 37));
        QCOMPARE(w.pos(), origin);
        auto *text = w.findChild<QPlainTextEdit *>();
        auto *ok = w.findChild<QPushButton *>();
        QVERIFY(text && ok);
        QCOMPARE(text->geometry(), QRect(0, 0, 393, 37));
        // The button starts on the text box's last column, 392, and ends at 392 + 37 = 429, the
        // strip's width.
        QCOMPARE(ok->geometry(), QRect(392, 0, 37, 37));
        QCOMPARE(ok->text(), u"ＯＫ"_qs);
        QCOMPARE(text->font().pointSizeF(), interfaceFont(11.25).pointSizeF());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->toPlainText(), u"前"_qs);
        // Esc does not close the strip: there is no cancel.
        w.reject();
        QVERIFY(w.isVisible());
        text->setPlainText(u"上\n下"_qs);
        ok->click();
        QVERIFY(!w.isVisible());
        checked = true;
    }
};

TAVRO_TEST(TestNoteStrip)
#include "test_notestrip.moc"
