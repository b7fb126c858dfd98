#include "document/mapdocument.h"
#include "files/filedialog.h"
#include "files/filedialogmodel.h"
#include "files/mapformat.h"

#include "filetestutil.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// A folder of entries and the dialog over it in one mode, shown.
struct Dialog
{
    QTemporaryDir tmp;
    ScriptedDialogs dialogs;
    Session s{dialogs};
    std::unique_ptr<FileDialogModel> form;
    std::unique_ptr<Form4> w;
    QListWidget *dirs = nullptr;
    QListWidget *files = nullptr;
    QLineEdit *text = nullptr;

    QString path(const QString &name) const { return tmp.path() + u'/' + name; }

    // Mode 2 lists map files that load; mode 3 lists bitmaps, each of its own colour().
    Dialog(int mode, const QStringList &names)
    {
        s.programFolder = tmp.path();
        // The open map is what each map file holds; none of them is loaded yet.
        fillOpenMap(s.doc);
        s.doc.MapFileName.clear();
        s.doc.Loaded = false;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (mode == 3) {
                QImage bmp(4, 4, QImage::Format_RGB32);
                bmp.fill(colour(int(i)));
                QVERIFY(bmp.save(path(names[i] + u".bmp"_s), "BMP"));
            } else {
                QFile f(path(names[i] + u".map"_s));
                QVERIFY(f.open(QIODevice::WriteOnly) && MapWrite(s.doc, &f));
            }
        }
        form = std::make_unique<FileDialogModel>(s, FileMode(mode));
        w = std::make_unique<Form4>(*form, nullptr);
        for (QListWidget *l : w->findChildren<QListWidget *>())
            (l->geometry() == QRect(136, 4, 145, 186) ? files : dirs) = l;
        text = w->findChild<QLineEdit *>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    static QColor colour(int i) { return QColor(10 * i, 200 - 5 * i, 255 - 10 * i); }

    QPoint at(int row) const { return files->visualItemRect(files->item(row)).center(); }
    void click(int row) { QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at(row)); }
    // As the window system delivers one: a click, then the second press as a double click, then
    // its release.
    void doubleClick(int row)
    {
        click(row);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at(row));
        QTest::mouseRelease(files->viewport(), Qt::LeftButton, {}, at(row));
    }
    QPushButton *command1() const
    {
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->geometry().topLeft() == QPoint(284, 4))
                return b;
        return nullptr;
    }
    // The colour in the middle of the preview frame, as drawn.
    QColor preview() const
    {
        QLabel *image = w->findChild<QLabel *>();
        return image->grab().toImage().pixelColor(image->width() / 2, image->height() / 2);
    }
};

} // namespace

class TestFileDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void layoutAndEnter()
    {
        QTemporaryDir tmp;
        ScriptedDialogs dialogs;
        Session s(dialogs);
        s.programFolder = tmp.path();
        startDocument(s.doc);
        QFile(tmp.path() + u"/a.bmp"_s).open(QIODevice::WriteOnly);
        FileDialogModel form(s, FileMode::Image);
        Form4 w(form, nullptr);
        QCOMPARE(w.size(), QSize(408, 220));
        QCOMPARE(w.windowTitle(), u"画像変換"_s);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        auto *text = w.findChild<QLineEdit *>();
        QVERIFY(text);
        QCOMPARE(text->geometry(), QRect(4, 192, 401, 25));
        QCOMPARE(text->text(), u"*.bmp"_s);
        QCOMPARE(text->font().family(), interfaceFont(12).family());
        const auto lists = w.findChildren<QListWidget *>();
        QCOMPARE(lists.size(), 2);
        QVERIFY(w.findChild<QComboBox *>());
        const auto buttons = w.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 2);
        for (QPushButton *b : buttons)
            QVERIFY(!b->autoDefault() && !b->isDefault());
        QListWidget *files = nullptr;
        for (QListWidget *l : lists)
            if (l->geometry() == QRect(136, 4, 145, 186))
                files = l;
        QVERIFY(files);
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), u"a.bmp"_s);

        // Enter in the name box runs the action: the pattern still in it closes the dialog.
        w.show();
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!form.closed());
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(form.closed());
        QVERIFY(!w.isVisible());
        QVERIFY(dialogs.messages.empty());
    }

    // The keys move the selection as the mouse does, and the selected entry is the chosen one:
    // its name in the name box, in mode 3 its bitmap in the preview, and the action on it.
    void keysChooseEntry_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("load") << 2;
        QTest::newRow("image") << 3;
    }
    void keysChooseEntry()
    {
        QFETCH(int, mode);
        QStringList names;
        for (int i = 1; i <= 20; ++i)
            names << u"a%1"_s.arg(i, 2, 10, QChar(u'0'));
        names << u"m"_s << u"z"_s;
        Dialog d(mode, names);
        if (QTest::currentTestFailed())
            return;
        const QString ext = mode == 3 ? u".bmp"_s : u".map"_s;
        QCOMPARE(d.files->count(), names.size());

        struct Step
        {
            Qt::Key key; // Qt::Key_unknown: a mouse click on the first entry
            int row; // -1: a page further on, short of the end
        };
        const Step steps[] = {{Qt::Key_unknown, 0}, {Qt::Key_Down, 1},      {Qt::Key_End, 21},
                              {Qt::Key_Home, 0},    {Qt::Key_PageDown, -1}, {Qt::Key_M, 20},
                              {Qt::Key_Up, 19}};
        for (const Step &step : steps) {
            if (step.key == Qt::Key_unknown)
                d.click(0);
            else
                QTest::keyClick(d.files, step.key);
            const int row = d.files->currentRow();
            if (step.row >= 0)
                QCOMPARE(row, step.row);
            else
                QVERIFY2(row > 1 && row < 20, qPrintable(QString::number(row)));
            QCOMPARE(d.files->selectedItems(), QList{d.files->item(row)});
            QCOMPARE(d.text->text(), names[row] + ext);
            if (mode == 3)
                QCOMPARE(d.preview(), Dialog::colour(row));
        }
        if (mode == 2) {
            d.command1()->click();
            QVERIFY(d.form->closed());
            QVERIFY(d.dialogs.messages.empty());
            QVERIFY(d.s.doc.Loaded);
            QCOMPARE(d.s.doc.MapFileName, d.path(u"a20.map"_s));
        }
    }

    // Only a change of the selection counts as a click: tabbing into the list, or clicking the
    // entry already selected, leaves the name box as typed, and the double click acts on that.
    void typedNameKept()
    {
        Dialog d(2, {u"a"_s, u"b"_s});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitForWindowActive(d.w.get()));
        d.dirs->setFocus();
        QTest::keyClick(d.dirs, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.files);
        QCOMPARE(d.files->currentRow(), 0);
        QVERIFY(d.files->selectedItems().isEmpty());
        QCOMPARE(d.text->text(), u"*.map"_s);

        d.click(1);
        QCOMPARE(d.text->text(), u"b.map"_s);
        d.text->selectAll();
        QTest::keyClicks(d.text, u"a"_s);
        d.doubleClick(1);
        QVERIFY(d.form->closed());
        QVERIFY(d.dialogs.messages.empty());
        QVERIFY(d.s.doc.Loaded);
        QCOMPARE(d.s.doc.MapFileName, d.path(u"a.map"_s));
    }
};

TAVRO_TEST(TestFileDialog)
#include "test_filedialog.moc"
