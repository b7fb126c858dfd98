// The program's own XPM reader: it gives exactly what Qt's reader gives for every picture the
// program holds, and declines (a null image, so Qt's reader takes over) whatever it does not
// fully understand.

#include "render/assets.h"

#include "testmain.h"

#include <QDirIterator>
#include <QFile>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

QByteArray xpm(const QByteArray &body)
{
    return "/* XPM */\nstatic char *t[] = {\n" + body + "};\n";
}

} // namespace

class TestPlainXpm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void matchesQtsReaderOnEveryAsset()
    {
        initAssets();
        int seen = 0;
        QDirIterator it(u":/assets"_s, {u"*.xpm"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QImage mine = readPlainXpm(f.readAll());
            const QImage qts = QImage(path).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!mine.isNull(), qPrintable(path));
            QCOMPARE(mine.format(), QImage::Format_ARGB32);
            QCOMPARE(mine.size(), qts.size());
            for (int y = 0; y < qts.height(); ++y)
                QVERIFY2(
                    memcmp(mine.constScanLine(y), qts.constScanLine(y), size_t(4 * qts.width()))
                        == 0,
                    qPrintable(path + u" row "_s + QString::number(y)));
            // and what the program asks for by name
            QCOMPARE(assetImage(path.mid(int(qstrlen(":/assets/")))), mine);
            ++seen;
        }
        QCOMPARE(seen, 8);
        QVERIFY(assetImage(u"tiles/none.xpm"_s).isNull());
        QVERIFY(assetImage(u"tiles"_s).isNull());
    }

    void plainForm()
    {
        // Comments anywhere (a quote inside one is no string), a space as a colour key, lower
        // case digits, None in any case.
        const QImage img = readPlainXpm(xpm("/* \"w h n c\" */\n\"3 2 3 1\",\n"
                                            "\"  c NONE\",\n\"a c #00ff80\",\n"
                                            "\"b c #FF0000\", /* rows: */\n\"ab \",\n\" ba\"\n"));
        QCOMPARE(img.size(), QSize(3, 2));
        QCOMPARE(img.pixel(0, 0), 0xFF00FF80u);
        QCOMPARE(img.pixel(1, 0), 0xFFFF0000u);
        QCOMPARE(img.pixel(2, 0), 0x00000000u);
        QCOMPARE(img.pixel(0, 1), 0x00000000u);
        QCOMPARE(img.pixel(2, 1), 0xFF00FF80u);
    }

    void leavesOtherFormsToQt_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("qtReadsIt");
        QTest::newRow("two characters per pixel")
            << xpm("\"2 1 2 2\",\n\"aa c #000000\",\n\"bb c #FFFFFF\",\n\"aabb\"\n") << true;
        QTest::newRow("colour by name")
            << xpm("\"2 1 2 1\",\n\"a c black\",\n\"b c #FFFFFF\",\n\"ab\"\n") << true;
        QTest::newRow("short hex colour")
            << xpm("\"2 1 2 1\",\n\"a c #000\",\n\"b c #FFFFFF\",\n\"ab\"\n") << true;
        QTest::newRow("symbolic name beside the colour")
            << xpm("\"2 1 2 1\",\n\"a s ink c #000000\",\n\"b c #FFFFFF\",\n\"ab\"\n") << true;
        QTest::newRow("hot spot in the header")
            << xpm("\"2 1 2 1 0 0\",\n\"a c #000000\",\n\"b c #FFFFFF\",\n\"ab\"\n") << true;
        QTest::newRow("short row")
            << xpm("\"2 2 2 1\",\n\"a c #000000\",\n\"b c #FFFFFF\",\n\"ab\",\n\"a\"\n") << false;
        QTest::newRow("pixel of no colour")
            << xpm("\"2 1 2 1\",\n\"a c #000000\",\n\"b c #FFFFFF\",\n\"ax\"\n") << false;
        QTest::newRow("missing row")
            << xpm("\"2 2 2 1\",\n\"a c #000000\",\n\"b c #FFFFFF\",\n\"ab\"\n") << false;
        QTest::newRow("colour given twice")
            << xpm("\"2 1 2 1\",\n\"a c #000000\",\n\"a c #FFFFFF\",\n\"aa\"\n") << false;
        // (the comment opener split, so that no tool takes it for one here)
        QTest::newRow("unclosed comment") << xpm("\"1 1 1 1\",\n\"a c #000000\",\n\"a\" /"
                                                 "*\n")
                                          << false;
        QTest::newRow("zero width") << xpm("\"0 1 1 1\",\n\"a c #000000\",\n\"\"\n") << false;
        QTest::newRow("not XPM") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void leavesOtherFormsToQt()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, qtReadsIt);
        QVERIFY(readPlainXpm(data).isNull());
        // where Qt reads the form, the picture still comes (from Qt's reader)
        if (qtReadsIt)
            QVERIFY(!QImage::fromData(data, "XPM").isNull());
    }
};

TAVRO_TEST(TestPlainXpm)
#include "test_plainxpm.moc"
