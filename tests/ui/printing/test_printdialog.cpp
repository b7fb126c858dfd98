/*
 * Drives the print dialog with simulated keys and clicks, then checks both the widgets and the
 * model behind them. The model is loaded before the window is built over it, and user actions in
 * the window are read back from the model's fields. The steps share one window, so each starts
 * from the state the previous one left, and the closing checks must come last.
 */
#include "document/mapdocument.h"
#include "printing/printdialog.h"
#include "printing/printdialogmodel.h"

#include "sessionfixtures.h"
#include "testmain.h"

#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestPrintDialog : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function, including one that stopped at a failed check.
    void cleanup() { tavro::test::checkDialogs(); }

    void windowIsAViewOverTheForm()
    {
        // Each object is built from the one before it, so this order also destroys the window
        // first and the dialogs last.
        ScriptedDialogs d;
        Session s(d);
        openMap(s, 40, 30);
        PrintDialogModel f(s);
        f.Form5_Load();
        Form5 w(f, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), u"印刷"_s);
        // At 15 twips to the pixel, 5565 / 15 = 371 and 5670 / 15 = 378.
        QCOMPARE(w.size(), QSize(371, 378)); // 5565 x 5670 twips
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));

        const QList<QComboBox *> combos = w.findChildren<QComboBox *>();
        // The indexes used below depend on the order of the child widgets, so adding or moving a
        // combo box can shift them.
        QCOMPARE(combos.size(), 5);
        QComboBox *combo1 = combos[0];
        QCOMPARE(combo1->geometry(), QRect(12, 20, 225, 20));
        QCOMPARE(combo1->parentWidget()->geometry(), QRect(4, 4, 249, 53));
        QCOMPARE(combo1->count(), 4);
        QCOMPARE(combo1->currentText(), u"Ａ４"_s);
        QCOMPARE(combos[1]->currentText(), u"高"_s);
        QCOMPARE(combos[4]->currentText(), u"５（標準）"_s);

        // Picking an entry, then typing: back to the default entry.
        combo1->setCurrentIndex(2);
        // setCurrentIndex() does not emit activated(), which Qt keeps for user choices, so the
        // test emits it by hand.
        emit combo1->activated(2);
        QCOMPARE(f.Combo1.ListIndex, 2);
        QTest::keyClicks(combo1->lineEdit(), u"x"_s);
        QCOMPARE(f.Combo1.ListIndex, 0);
        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(combo1->currentText(), u"Ａ４"_s);

        QList<QLineEdit *> boxes;
        // The search is recursive and also finds the line edit inside an editable combo box;
        // requiring a group box as parent leaves those out.
        for (QLineEdit *e : w.findChildren<QLineEdit *>())
            if (qobject_cast<QGroupBox *>(e->parentWidget()))
                boxes << e;
        QCOMPARE(boxes.size(), 4);
        QCOMPARE(boxes[0]->geometry(), QRect(68, 36, 29, 18));
        QCOMPARE(boxes[2]->text(), u"40"_s);
        for (QLineEdit *b : boxes)
            QVERIFY(!b->isEnabled());

        QCheckBox *check2 = nullptr;
        for (QCheckBox *c : w.findChildren<QCheckBox *>())
            if (c->text() == u"範囲指定"_s)
                check2 = c;
        QVERIFY(check2);
        // The click is aimed near the left edge because the default is the widget's centre, which
        // can miss the indicator and label of a wide check box.
        QTest::mouseClick(check2, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(f.Check2);
        for (QLineEdit *b : boxes)
            QVERIFY(b->isEnabled());

        // Emptying a Start box puts "1" back; 150 in an End box becomes the map's width.
        boxes[0]->selectAll();
        QTest::keyClick(boxes[0], Qt::Key_Backspace);
        QCOMPARE(boxes[0]->text(), u"1"_s);
        boxes[2]->selectAll();
        // The keys arrive one at a time: 1 and 15 fit the 40-column map, and only the third digit
        // exceeds it.
        QTest::keyClicks(boxes[2], u"150"_s);
        QCOMPARE(boxes[2]->text(), u"40"_s);
        QCOMPARE(f.EndX, 40.0);

        // Only the buttons close it.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        // close() returns false when the window refuses the close event.
        QVERIFY(!w.close());
        QPushButton *cansel = nullptr;
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == u"Cansel"_s)
                cansel = b;
        QVERIFY(cansel);
        QTest::mouseClick(cansel, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(f.closed());
    }
};

TAVRO_TEST(TestPrintDialog)
#include "test_printdialog.moc"
