#include "mainwindow/colordialog.h"
#include "mainwindow/newmapdialog.h"

#include "fixture.h"
#include "testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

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
        for (QWidget *w = from; names.size() < n; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                names << w->objectName();
        }
        return names;
    }

private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void newMapWindow()
    {
        Started t;
        t.s.doc.NewCancel = true;
        NewMapDialogModel form(t.s.doc);
        QVERIFY(!t.s.doc.NewCancel);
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
        QTest::keyClick(w.Text1, Qt::Key_Return);
        QTest::keyClick(w.Text1, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        QVERIFY(w.isVisible());
        QVERIFY(!form.closed());

        w.Text1->selectAll();
        QTest::keyClicks(w.Text1, u"45"_s);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(form.closed());
        QVERIFY(!w.isVisible());
        QCOMPARE(t.s.doc.MapX, 45);
        QCOMPARE(t.s.doc.MapY, 20);
        QVERIFY(t.s.doc.MapExists);
    }

    void colourWindow()
    {
        Started t;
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

        const auto preview = [&](int x, int y) {
            return Surface::fromQRgb(w.Picture1->grab().toImage().pixel(x, y));
        };
        QCOMPARE(preview(12, 30), Palette[6]); // grid line
        QCOMPARE(preview(30, 12), Palette[1]); // wall
        QCOMPARE(preview(5, 5), Palette[2]); // background

        w.HScroll3->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(w.HScroll3->value(), 3);
        QCOMPARE(t.s.doc.BackColTmp, 3);
        QCOMPARE(preview(5, 5), Palette[3]);
        w.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(preview(48, 30), Palette[5]);

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(w.Command1, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(t.s.doc.BackCol, 2);

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(t.s.doc.BackCol, 3);
        QCOMPARE(t.s.doc.GridCol, 5);
        QCOMPARE(t.s.form.Picture1.backColor(), Palette[3]);
    }

    // The preview's lines run from their first point up to, not including, their last (as
    // every line here does), so the box's last row and column show the background.
    void colourPreviewLines()
    {
        Started t;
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
            QCOMPARE(at(x, 59), Palette[6]);
            QCOMPARE(at(x, 60), Palette[13]);
        }
        QCOMPARE(at(0, 48), Palette[6]);
        QCOMPARE(at(59, 48), Palette[6]);
        QCOMPARE(at(60, 48), Palette[13]);
        QCOMPARE(at(0, 12), Palette[7]);
        QCOMPARE(at(59, 12), Palette[7]);
        QCOMPARE(at(60, 12), Palette[13]);
        // The door outline covers (16, 8)..(44, 16).
        QCOMPARE(at(16, 8), Palette[7]);
        QCOMPARE(at(44, 16), Palette[7]);
        QCOMPARE(at(30, 10), Palette[13]);
        QCOMPARE(at(45, 8), Palette[13]);
    }
};
TAVRO_TEST(TestDialogWindows)

#include "test_dialogs.moc"
