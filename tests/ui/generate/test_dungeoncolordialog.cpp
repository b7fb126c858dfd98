/*
 * Drives the dungeon colour dialog over its model and a bare document. The load takes the
 * document's colours into the model, the bars change that working copy, and OK writes it back. The
 * order matters: document, load, then window, since the bars take their starting values when the
 * window is built.
 */
#include "document/mapdocument.h"
#include "generate/dungeoncolordialog.h"

#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

using namespace tavro;
using namespace Qt::StringLiterals;

class TestDungeonColorDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // One pass from the untouched layout to the accepted dialog; later steps build on the bar
    // moved earlier.
    void layoutAndButtons()
    {
        MapDocument d;
        startDocument(d);
        d.BackCol = 6;
        DungeonColorDialogModel form(d);
        form.Form6_Load();
        Form6 w(form, nullptr);
        QCOMPARE(w.windowTitle(), u"色指定"_s);
        QCOMPARE(w.size(), QSize(337, 119));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));

        const auto bars = w.findChildren<QScrollBar *>();
        QCOMPARE(bars.size(), 3);
        // The order of findChildren says nothing about position, so the bars are sorted from top
        // to bottom: index 0 is the background bar and index 1 the room bar.
        std::vector<QScrollBar *> sorted(bars.begin(), bars.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](QScrollBar *a, QScrollBar *b) { return a->y() < b->y(); });
        QCOMPARE(sorted[0]->geometry(), QRect(88, 8, 201, 17));
        QCOMPARE(sorted[2]->geometry(), QRect(88, 56, 201, 17));
        QCOMPARE(sorted[0]->minimum(), 1);
        QCOMPARE(sorted[0]->maximum(), 28);
        QCOMPARE(sorted[0]->value(), 6);
        QCOMPARE(sorted[1]->value(), 10);
        QCOMPARE(sorted[2]->value(), 9);

        QStringList labels;
        for (QLabel *l : w.findChildren<QLabel *>())
            labels << l->text();
        // Both lists are sorted, so the order in which the labels were created does not matter.
        labels.sort();
        QStringList expected{u"背景色"_s, u"部屋の色"_s, u"通路の色"_s};
        expected.sort();
        QCOMPARE(labels, expected);

        // Moving a bar reaches the logic; the sample's colour follows it.
        sorted[1]->setValue(28);
        // 28 is the bar's maximum, so this also reaches the last colour the dialog can choose.
        QCOMPARE(form.RoomColTmp, 28);
        QCOMPARE(form.Shape2, d.ColTab[28]);

        w.show();
        QTest::keyClick(&w, Qt::Key_Escape); // only the buttons close the dialog
        QVERIFY(w.isVisible());
        QPushButton *ok = nullptr;
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == u"OK"_s)
                ok = b;
        QVERIFY(ok);
        QCOMPARE(ok->geometry(), QRect(136, 80, 93, 29));
        ok->click();
        QVERIFY(!w.isVisible());
        QVERIFY(form.accepted());
        QCOMPARE(d.RoomCol, 28);
        // The background bar was not moved, so OK must store the 6 it was loaded with.
        QCOMPARE(d.BackCol, 6);
    }
};

TAVRO_TEST(TestDungeonColorDialog)
#include "test_dungeoncolordialog.moc"
