// The start-up's background reading of the font configuration: harmless to start more than
// once or after the fonts are in use, and the interface font comes out the same.

#include "render/fontwarmup.h"
#include "render/surface.h"

#include "testmain.h"

#include <QFontInfo>

using namespace tavro;

class TestFontWarmUp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void startAndFinishInAnyOrder()
    {
        const QString family = QFontInfo(interfaceFont(9)).family();
        finishFontWarmUp(); // nothing started yet
        startFontWarmUp();
        startFontWarmUp();
        finishFontWarmUp();
        finishFontWarmUp();
        startFontWarmUp(); // once only
        finishFontWarmUp();
        QCOMPARE(QFontInfo(interfaceFont(9)).family(), family);
        QCOMPARE(interfaceFont(9).family(), interfaceFamily());
    }
};

TAVRO_TEST(TestFontWarmUp)
#include "test_fontwarmup.moc"
