#include "document/mapdocument.h"
#include "files/filedialog.h"
#include "files/filedialogmodel.h"

#include "scripteddialogs.h"
#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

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
};

TAVRO_TEST(TestFileDialog)
#include "test_filedialog.moc"
