/*
 * Checks the seven pair pictures straight from their XPM files, without the program's own picture
 * loader. Each data row loads one file, checks its size, then walks its 13 pictures pixel by
 * pixel. Partly transparent pixels are refused, and each picture needs at least one opaque pixel.
 */
#include <QImage>

#include "testmain.h"

// The coloured tile pictures: one XPM file per column pair, 13 pictures of 19 x 19 stacked.
class TestTilePictures : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void pairFiles_data()
    {
        QTest::addColumn<int>("pair");
        for (int p = 3; p <= 9; ++p)
            QTest::addRow("pair%d", p) << p;
    }

    void pairFiles()
    {
        QFETCH(int, pair);
        const QString path =
            tavro::test::dataPath(QStringLiteral("../../../assets/tiles/pair%1.xpm").arg(pair));
        QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), QSize(19, 247));
        img = img.convertToFormat(QImage::Format_ARGB32);
        // A picture covers y from 19 * row to 19 * row + 18, so row 12 ends at 246, the last line.
        for (int row = 0; row < 13; ++row) {
            int opaque = 0;
            for (int y = 19 * row; y < 19 * row + 19; ++y) {
                for (int x = 0; x < 19; ++x) {
                    const int a = qAlpha(img.pixel(x, y));
                    QVERIFY2(
                        a == 0 || a == 255,
                        qPrintable(QStringLiteral("alpha %1 at (%2, %3)").arg(a).arg(x).arg(y)));
                    opaque += a == 255;
                }
            }
            QVERIFY2(opaque > 0, qPrintable(QStringLiteral("picture %1 is empty").arg(row)));
        }
    }
};

TAVRO_TEST(TestTilePictures)
#include "test_tilepictures.moc"
