/*
 * Runs the colour dialog against a started session, both on its own and through the menu command.
 * A test of the command first queues a handler with onForm and then calls color_mnu_Click, which
 * runs it on the dialog; the handler moves the bars and presses Command1 for OK or Command2 for
 * Cancel. The dialog keeps its choices in Tmp colours, so the document, rulers and picture are
 * checked afterwards to see what was committed. drawCount measures the repaints.
 */
#include "fixture.h"
#include "testmain.h"

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestColors : public QObject
{
    Q_OBJECT
private:
    // Imitates a user moving one bar: the handler runs only when setScrollValue returns true. Bar
    // and handler are passed separately and must belong together, or the wrong Tmp colour is
    // updated.
    static void move(ColorDialogModel &f, ScrollBarState ColorDialogModel::*bar,
                     void (ColorDialogModel::*handler)(), int v)
    {
        if (setScrollValue(f.*bar, v))
            (f.*handler)();
    }

    // Looks at hidden labels too, so it also works without a map. A failing QCOMPARE returns from
    // this helper only; the calling test is marked failed but runs on.
    static void expectRulerColor(const Form1State &f, qint32 color)
    {
        for (const auto *labels : {&f.Label1, &f.Label2, &f.Label3, &f.Label4})
            for (const LabelState &l : *labels)
                QCOMPARE(l.ForeColor, color);
    }

private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void dialogOpensWithCommittedSettings()
    {
        Started t;
        // Three different values, so that a bar tied to the wrong setting shows up; the fourth, 4,
        // is the font colour a session starts with.
        t.s.doc.GridCol = 5;
        t.s.doc.LineCol = 2;
        t.s.doc.BackCol = 7;
        ColorDialogModel f(t.s);
        QCOMPARE(
            (std::array{f.HScroll1.Value, f.HScroll2.Value, f.HScroll3.Value, f.HScroll4.Value}),
            (std::array{5, 2, 7, 4}));
        QCOMPARE((std::array{f.HScroll4.Min, f.HScroll4.Max}), (std::array{3, 28}));
        QCOMPARE((std::array{f.HScroll1.SmallChange, f.HScroll1.LargeChange}), (std::array{1, 1}));
        QCOMPARE(f.GridColTmp, 5);
        QCOMPARE(f.LineColTmp, 2);
        QCOMPARE(f.BackColTmp, 7);
        QCOMPARE(f.FontColTmp, 4);
        QCOMPARE(f.GridLineColor, Palette[5]);
        QCOMPARE(f.SolidLineColor, Palette[2]);
        QCOMPARE(f.PreviewBackColor, Palette[7]);
        QCOMPARE(f.LetterColor, Palette[4]);

        move(f, &ColorDialogModel::HScroll1, &ColorDialogModel::HScroll1_Change, 9);
        QCOMPARE(f.GridColTmp, 9);
        QCOMPARE(f.GridLineColor, Palette[9]);
        // The request for 1 is held at the bar's minimum. Going from 4 to 3 is still a change, so
        // the handler runs and FontColTmp follows.
        move(f, &ColorDialogModel::HScroll4, &ColorDialogModel::HScroll4_Change,
             1); // black is not offered
        QCOMPARE(f.HScroll4.Value, 3);
        QCOMPARE(f.FontColTmp, 3);
        QCOMPARE(t.s.doc.GridCol, 5); // nothing committed yet
    }

    void okCommitsAndApplies()
    {
        Started t;
        t.newMap(30, 30);
        t.dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            move(f, &ColorDialogModel::HScroll1, &ColorDialogModel::HScroll1_Change, 7);
            move(f, &ColorDialogModel::HScroll2, &ColorDialogModel::HScroll2_Change, 10);
            move(f, &ColorDialogModel::HScroll3, &ColorDialogModel::HScroll3_Change, 13);
            move(f, &ColorDialogModel::HScroll4, &ColorDialogModel::HScroll4_Change, 6);
            f.Command1_Click();
            QVERIFY(f.closed());
        });
        // Read after newMap, which paints too, so the difference below is the command's own single
        // repaint.
        const qint64 before = t.s.drawCount;
        color_mnu_Click(t.s);
        const MapDocument &d = t.s.doc;
        QCOMPARE((std::array{d.GridCol, d.LineCol, d.BackCol, d.FontCol}),
                 (std::array{7, 10, 13, 6}));
        QCOMPARE(t.s.form.Picture1.backColor(), Palette[13]);
        // The rulers take the line colour (10), not the font colour (6).
        expectRulerColor(t.s.form, Palette[10]);
        QCOMPARE(t.s.drawCount, before + 1);
        QCOMPARE(t.s.form.Picture1.pixel(0, 0), Palette[13]);
    }

    void okWithBlackBackground()
    {
        Started t;
        t.newMap(30, 30);
        t.dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            move(f, &ColorDialogModel::HScroll3, &ColorDialogModel::HScroll3_Change, 1);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.BackCol, 1);
        // Only the background bar was moved, so grid colour 3 and line colour 1 are still the
        // starting ones, and the rulers compare with Palette[1].
        QCOMPARE(t.s.doc.GridCol, 3);
        QCOMPARE(t.s.form.Picture1.backColor(), 0x000000);
        QCOMPARE(t.s.form.Picture1.pixel(5, 5), 0x000000);
        expectRulerColor(t.s.form, Palette[1]);
    }

    void cancelChangesNothing()
    {
        Started t;
        t.newMap(30, 30);
        // A mark in the picture and a copy of Picture6, both taken before the command, have to
        // come through Cancel unchanged.
        t.s.form.Picture1.setPixel(100, 100, 0x0000FF);
        const QImage sheet = t.s.form.Picture6.image();
        t.dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            move(f, &ColorDialogModel::HScroll1, &ColorDialogModel::HScroll1_Change, 7);
            move(f, &ColorDialogModel::HScroll2, &ColorDialogModel::HScroll2_Change, 10);
            move(f, &ColorDialogModel::HScroll3, &ColorDialogModel::HScroll3_Change, 13);
            move(f, &ColorDialogModel::HScroll4, &ColorDialogModel::HScroll4_Change, 6);
            f.Command2_Click();
            QVERIFY(f.closed());
        });
        const qint64 before = t.s.drawCount;
        color_mnu_Click(t.s);
        const MapDocument &d = t.s.doc;
        QCOMPARE((std::array{d.GridCol, d.LineCol, d.BackCol, d.FontCol}),
                 (std::array{3, 1, 2, 4}));
        QCOMPARE(t.s.form.Picture1.pixel(100, 100), 0x0000FF);
        QCOMPARE(t.s.form.Picture1.backColor(), 0xFFFFFF);
        QCOMPARE(t.s.form.Picture6.image(), sheet);
        expectRulerColor(t.s.form, 0x000000);
        QCOMPARE(t.s.drawCount, before);
    }

    void okBeforeAnyMap()
    {
        Started t;
        t.dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            move(f, &ColorDialogModel::HScroll2, &ColorDialogModel::HScroll2_Change, 6);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.LineCol, 6);
        // Without a map OK still stores the colour and recolours the hidden ruler labels, but
        // paints nothing and leaves the title picture in place.
        QVERIFY(t.s.form.Picture1.hasPicture());
        QVERIFY(!t.s.doc.MapExists);
        QVERIFY(ruler(t.s.form.Label1).isEmpty());
        QVERIFY(ruler(t.s.form.Label2).isEmpty());
        expectRulerColor(t.s.form, Palette[6]);
        QCOMPARE(t.s.drawCount, 0);
        // The first map then shows its rulers in that colour.
        t.newMap(20, 20);
        QCOMPARE(ruler(t.s.form.Label3), everyFifth(0));
        expectRulerColor(t.s.form, Palette[6]);
    }

    // A font colour of 1 or 2 only comes from a map file: the bar opens at its minimum and OK
    // without touching it keeps the colour.
    void fontColourBelowTheBar()
    {
        Started t;
        t.s.doc.FontCol = 1;
        t.dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            // The bar cannot go below 3, while the preview shows the stored colour 1. Committing
            // the bar's value on OK would turn 1 into 3.
            QCOMPARE(f.HScroll4.Value, 3);
            QCOMPARE(f.LetterColor, Palette[1]);
            f.Command1_Click();
        });
        color_mnu_Click(t.s);
        QCOMPARE(t.s.doc.FontCol, 1);
        QCOMPARE(t.dlg.unexpected, 0);
    }
};
TAVRO_TEST(TestColors)

#include "test_colors.moc"
