/*
 * Runs the main window and its canvas widget in-process and checks what they show against the
 * state behind them. The window tests build scripted dialogs, a session over them and a window
 * over the session, in that order, so each object is destroyed before the one it was given. They
 * act through actions and widgets found by object name, then compare the document and form state
 * with the widgets. The canvas test needs no session: it sends mouse events to a bare canvas and
 * compares the recorded handler calls.
 */
#include "mainwindow/controls.h"
#include "mainwindow/mainwindow.h"

#include "fixture.h"
#include "testmain.h"

#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name after each test function, so the dialog check needs no
    // call in the tests themselves.
    void cleanup() { tavro::test::checkDialogs(); }

    void rightAfterConstruction()
    {
        ScriptedDialogs dlg;
        Session s(dlg);
        Form1 w(s);
        QCOMPARE(w.windowTitle(), u"Tavro Ver 1.84"_s);
        QCOMPARE(w.centralWidget()->size(), QSize(553, 510));
        // Equal minimum and maximum sizes are what stop the window being resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(s.doc.ToolMode, ToolWall);

        auto *label5 = w.findChild<TextLabel *>(u"Label5"_s);
        QVERIFY(label5);
        QCOMPARE(label5->text(), u"********"_s);
        QCOMPARE(label5->color(), 0x00FFFF);
        for (const QString &name : {u"HScroll1"_s, u"VScroll1"_s}) {
            auto *bar = w.findChild<QScrollBar *>(name);
            QVERIFY(bar);
            QVERIFY(!bar->isEnabled());
            // Without a map the bars are disabled and hold the single position 1, since view
            // positions count from 1, not 0.
            QCOMPARE(bar->minimum(), 1);
            QCOMPARE(bar->maximum(), 1);
        }
        // The window is never shown here, so isVisible() would be false for every child;
        // isHidden() is true only for those hidden explicitly.
        for (const QString &name : {u"Picture12"_s, u"VScroll2"_s, u"Text1"_s, u"Label1_0"_s})
            QVERIFY2(w.findChild<QWidget *>(name)->isHidden(), qPrintable(name));
        QCOMPARE(w.findChild<QWidget *>(u"Picture1"_s)->geometry(), QRect(4, 4, 441, 441));
        // A button's index is not its place in the column: button 11 stands in row 16 (y = 4 + 24
        // * 16 = 388) and button 14 in row 7 (y = 172).
        QCOMPARE(w.findChild<QWidget *>(u"Picture2_11"_s)->geometry(),
                 QRect(472, 4 + 24 * 16, 75, 21));
        QCOMPARE(w.findChild<QWidget *>(u"Picture2_14"_s)->geometry(),
                 QRect(472, 4 + 24 * 7, 75, 21));

        // Each button shows its selected or normal picture by the state.
        for (std::size_t i = 0; i < 17; ++i) {
            // Two flat colours replace the real pictures, so a single pixel tells which of the two
            // a button drew.
            s.form.Picture3[i] = QImage(75, 21, QImage::Format_RGB32);
            s.form.Picture3[i].fill(qRgb(0, 153, 153));
            s.form.Picture4[i] = QImage(75, 21, QImage::Format_RGB32);
            s.form.Picture4[i].fill(qRgb(255, 102, 102));
        }
        // The pictures were changed directly in the form state, so the window has to take them
        // over before the buttons are grabbed.
        w.sync();
        const auto shownColour = [&](int i) {
            auto *b = w.findChild<QWidget *>(u"Picture2_"_s + QString::number(i));
            // The mask drops the alpha byte; otherwise the pixel would read 0xFF009999 and never
            // equal 0x009999.
            return b->grab().toImage().pixel(10, 10) & 0xFFFFFF;
        };
        // Button 0 alone is selected, as the session starts with ToolWall.
        QCOMPARE(shownColour(0), QRgb(0xFF6666));
        for (int i = 1; i < 17; ++i)
            QCOMPARE(shownColour(i), QRgb(0x009999));
    }

    void menus()
    {
        ScriptedDialogs dlg;
        Session s(dlg);
        Form1 w(s);
        QStringList bar;
        for (QAction *a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{u"ファイル"_s, u"色変更"_s, u"ランダム作成"_s}));
        // The middle entry has no submenu: it is a plain action that can be triggered straight
        // from the bar.
        QVERIFY(!w.menuBar()->actions().at(1)->menu());

        QStringList file;
        // Each entry becomes "text|shortcut" and each separator "-", so one comparison covers
        // order, grouping and shortcuts. An entry without a shortcut ends in the bar, as the print
        // entry does.
        for (QAction *a : w.findChild<QMenu *>(u"file_mnu"_s)->actions())
            file << (a->isSeparator() ? u"-"_s : a->text() + u'|' + a->shortcut().toString());
        QCOMPARE(file,
                 (QStringList{u"新規作成|F2"_s, u"-"_s, u"新規保存|Shift+F3"_s, u"保存|F3"_s,
                              u"-"_s, u"読み込み|F4"_s, u"-"_s, u"画像変換|F5"_s, u"-"_s,
                              u"印刷|"_s, u"-"_s, u"終了|Ctrl+Q"_s}));
        QStringList rnd;
        for (QAction *a : w.findChild<QMenu *>(u"rnd_mnu"_s)->actions())
            rnd << (a->isSeparator() ? u"-"_s : a->text());
        QCOMPARE(rnd,
                 (QStringList{u"迷路を作成"_s, u"-"_s, u"ダンジョンを作成"_s, u"-"_s,
                              u"迷路＋ダンジョン"_s}));
    }

    void scrollingShowsRuler()
    {
        ScriptedDialogs dlg;
        Session s(dlg);
        Form1 w(s);
        // The answer must be registered before the action is triggered, because the dialog runs
        // inside trigger(): the map already exists on the next line.
        dlg.onForm<NewMapDialogModel>([](NewMapDialogModel &f) {
            f.Text1 = u"50"_s;
            f.Text2 = u"30"_s;
            f.Command1_Click();
        });
        w.findChild<QAction *>(u"new_mnu"_s)->trigger();
        QVERIFY(s.doc.MapExists);

        auto *bar = w.findChild<QScrollBar *>(u"HScroll1"_s);
        QVERIFY(bar->isEnabled());
        // Twenty columns fit in the view, so the last start position for 50 columns is 50 - 20 + 1
        // = 31.
        QCOMPARE(bar->maximum(), 31);
        const auto label = [&](int i) {
            return w.findChild<TextLabel *>(u"Label1_"_s + QString::number(i));
        };
        QVERIFY(!label(0)->isHidden());
        QCOMPARE(label(0)->text(), u"0"_s);

        // A page step is 5 (1 to 6) and a single step is 1 (6 to 7).
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(s.doc.ViewX, 6);
        QCOMPARE(label(0)->text(), u"5"_s);
        QVERIFY(!label(0)->isHidden());
        QVERIFY(label(1)->isHidden());
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(s.doc.ViewX, 7);
        QVERIFY(label(0)->isHidden());
        QCOMPARE(label(4)->text(), u"10"_s);
        QVERIFY(!label(4)->isHidden());
        QCOMPARE(w.findChild<TextLabel *>(u"Label3_4"_s)->text(), u"10"_s);
        // Ten page steps from 7 would reach 57; the bar stops at its maximum, 31, and the document
        // and the form state must both agree with it.
        for (int i = 0; i < 10; ++i)
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(s.doc.ViewX, 31);
        QCOMPARE(s.form.HScroll1.Value, 31);
        QCOMPARE(label(5)->text(), u"35"_s);

        // A colour change recolours the shown rulers.
        dlg.onForm<ColorDialogModel>([](ColorDialogModel &f) {
            if (setScrollValue(f.HScroll2, 7))
                f.HScroll2_Change();
            f.Command1_Click();
        });
        w.findChild<QAction *>(u"color_mnu"_s)->trigger();
        QCOMPARE(label(5)->color(), Palette[7]);
        QCOMPARE(dlg.unexpected, 0);
    }

    // Every number a ruler can show (the lines of the largest map, 0 to 124, every fifth) is
    // drawn whole in every label round the canvas: the label's pixels hold as much ink as the
    // number drawn without bounds, and the text's ink lies within the label.
    void rulerNumbersFitTheirLabels()
    {
        ScriptedDialogs dlg;
        Session s(dlg);
        Form1 w(s);
        // Counts pixels darker than mid-grey, so the faint edges of smoothed glyphs are left out.
        const auto inkPixels = [](const QImage &img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += qGray(img.pixel(x, y)) < 128;
            return n;
        };
        for (const QString &ruler : {u"Label1_"_s, u"Label2_"_s, u"Label3_"_s, u"Label4_"_s}) {
            // Four rulers of 21 labels with 25 numbers each make 2100 cases, so every check
            // carries a text such as "Label1_3 showing 120" to name the one that failed.
            for (int i = 0; i <= 20; ++i) {
                auto *label = w.findChild<TextLabel *>(ruler + QString::number(i));
                QVERIFY(label);
                const QFontMetrics metrics(label->font());
                for (int n = 0; n <= 124; n += 5) {
                    const QString number = QString::number(n);
                    const QString where = u"%1%2 showing %3"_s.arg(ruler).arg(i).arg(number);
                    QVERIFY2(metrics.boundingRect(number).width() <= label->width(),
                             qPrintable(where));

                    QImage free(80, 40, QImage::Format_RGB32);
                    free.fill(Qt::white);
                    {
                        // The block ends the painter, and with it the drawing, before the image's
                        // pixels are read.
                        QPainter p(&free);
                        p.setFont(label->font());
                        p.setPen(Qt::black);
                        p.drawText(QRect(20, 10, 60, 30), Qt::AlignLeft | Qt::AlignTop, number);
                    }
                    label->setText(number);
                    QImage shown(label->size(), QImage::Format_RGB32);
                    shown.fill(Qt::white);
                    // Empty render flags leave out the window background, which the default flags
                    // would paint over the white and which could upset the count.
                    label->render(&shown, {}, {}, QWidget::RenderFlags());
                    // Without this check, a font that draws nothing would pass, since zero equals
                    // zero.
                    QVERIFY2(inkPixels(free) > 0, qPrintable(where));
                    QVERIFY2(inkPixels(shown) == inkPixels(free), qPrintable(where));
                }
            }
        }
    }

    // The canvas hands the handlers whole canvas pixels, the button values 1, 2, 4 (their sum
    // for a move) and the shift values 1, 2, 4; a release outside the canvas still arrives.
    void canvasMouse()
    {
        Surface surface(441, 441);
        CanvasWidget canvas(surface, nullptr);
        canvas.resize(441, 441);
        QStringList seen;
        // Makes a handler that writes its tag and arguments as "tag button shift x,y", so one list
        // keeps both the calls and their order.
        const auto record = [&seen](const char *what) {
            return [&seen, what](int b, int sh, double x, double y) {
                seen << u"%1 %2 %3 %4,%5"_s.arg(QLatin1StringView(what))
                            .arg(b)
                            .arg(sh)
                            .arg(x)
                            .arg(y);
            };
        };
        canvas.onPress = record("down");
        canvas.onMove = record("move");
        canvas.onRelease = record("up");
        const auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button,
                              Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
            QMouseEvent e(type, pos, canvas.mapToGlobal(pos), button, buttons, mods);
            // sendEvent delivers before it returns, so the event can live on the stack and the
            // list is complete straight after.
            QApplication::sendEvent(&canvas, &e);
        };
        // Fractions are cut, not rounded: 30.6 becomes 30. The right button gives 2, and Shift
        // with Alt gives 1 + 4 = 5.
        send(QEvent::MouseButtonPress, {30.6, 40.2}, Qt::RightButton, Qt::RightButton,
             Qt::ShiftModifier | Qt::AltModifier);
        // A move has no button of its own, so the value comes from the buttons held: right 2 +
        // middle 4 = 6.
        send(QEvent::MouseMove, {31, 41}, Qt::NoButton, Qt::RightButton | Qt::MiddleButton,
             Qt::ControlModifier);
        send(QEvent::MouseMove, {32, 42}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, {-5, 500}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(seen,
                 (QStringList{u"down 2 5 30,40"_s, u"move 6 2 31,41"_s, u"move 0 0 32,42"_s,
                              u"up 1 0 -5,500"_s}));

        // A double click is one press, then the two releases.
        seen.clear();
        send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // Qt sends this event in place of the second press, and QWidget's default handling passes
        // it on as a press, which would record a second "down".
        send(QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCOMPARE(seen, (QStringList{u"down 1 0 50,50"_s, u"up 1 0 50,50"_s, u"up 1 0 50,50"_s}));
    }
};
TAVRO_TEST(TestMainWindow)

#include "test_mainwindow.moc"
