// Every picture the main window holds after start-up, compared pixel for pixel with the stored
// golden PNGs: the blue and recoloured tile sheet, the letter and line-art blocks, the wall-kind
// icons, the tool-button pictures, the title picture and the window icon. Start-up may be made
// faster; what it draws may not change.
//
// TAVRO_WRITE_GOLDEN=1 writes the goldens anew (into this folder) instead of comparing; on CI
// (CI=true) it fails instead, so that a CI run never rewrites the goldens and passes.

#include "mainwindow/startup.h"
#include "render/pictures.h"
#include "render/tilesheet.h"

#include "scripteddialogs.h"
#include "testmain.h"

#include <QDir>
#include <QFontInfo>
#include <QPainter>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

bool writingGoldens()
{
    return !qEnvironmentVariableIsEmpty("TAVRO_WRITE_GOLDEN");
}

// Empty when img matches the golden exactly; else what differs, and the picture is kept beside
// the temporary folder for a look.
QString compareWithGolden(const QImage &img, const QString &name)
{
    const QString path = test::dataPath(name);
    const QImage shown = img.convertToFormat(QImage::Format_RGB32);
    if (writingGoldens()) {
        if (qgetenv("CI") == "true")
            return u"TAVRO_WRITE_GOLDEN is set on CI, where the goldens are only compared"_s;
        return shown.save(path) ? QString() : u"cannot write the golden "_s + path;
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (golden.isNull())
        return u"no golden "_s + path;
    if (golden.size() != shown.size())
        return QStringLiteral("%1: size %2 x %3, golden %4 x %5")
            .arg(name)
            .arg(shown.width())
            .arg(shown.height())
            .arg(golden.width())
            .arg(golden.height());
    int differing = 0, fx = -1, fy = -1;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(golden.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((a[x] & 0xFFFFFFu) == (b[x] & 0xFFFFFFu))
                continue;
            if (differing++ == 0) {
                fx = x;
                fy = y;
            }
        }
    }
    if (differing == 0)
        return QString();
    const QString actual = QDir::temp().filePath(u"actual_"_s + name);
    shown.save(actual);
    return QStringLiteral("%1: %2 pixels differ, the first at (%3, %4): %5, golden %6 (see %7)")
        .arg(name)
        .arg(differing)
        .arg(fx)
        .arg(fy)
        .arg(uint(shown.pixel(fx, fy) & 0xFFFFFFu), 6, 16, QChar(u'0'))
        .arg(uint(golden.pixel(fx, fy) & 0xFFFFFFu), 6, 16, QChar(u'0'))
        .arg(actual);
}

#define COMPARE_GOLDEN(img, name)                                                                  \
    do {                                                                                           \
        const QString why = compareWithGolden((img), QStringLiteral(name));                        \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)

// The 17 normal pictures in the left column, the selected ones in the right.
QImage buttonStrip(const Form1State &f)
{
    QImage strip(2 * 75, 17 * 21, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (int i = 0; i < 17; ++i) {
        p.drawImage(0, 21 * i, f.Picture3[std::size_t(i)]);
        p.drawImage(75, 21 * i, f.Picture4[std::size_t(i)]);
    }
    return strip;
}

} // namespace

class TestStartupPictures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void sheetAsLoaded()
    {
        // Before any recolouring: the letter and line-art pairs still in pure blue.
        Form1State f;
        loadPictures(f);
        COMPARE_GOLDEN(f.Picture6.image(), "sheet_loaded.png");
        COMPARE_GOLDEN(f.Picture9.image(), "letters.png");
        COMPARE_GOLDEN(f.Picture8.image(), "lineart.png");
        COMPARE_GOLDEN(f.Picture5.image(), "wallkinds.png");
    }

    void afterFormLoad()
    {
        test::ScriptedDialogs dlg;
        Session s(dlg);
        Form1_Load(s);
        COMPARE_GOLDEN(s.form.Picture6.image(), "sheet_startup.png");
        COMPARE_GOLDEN(s.form.Picture9.image(), "letters.png");
        COMPARE_GOLDEN(s.form.Picture8.image(), "lineart.png");
        COMPARE_GOLDEN(s.form.Picture5.image(), "wallkinds.png");
        QVERIFY(s.form.Picture1.hasPicture());
        COMPARE_GOLDEN(s.form.Picture1.picture(), "title.png");
        COMPARE_GOLDEN(s.form.Picture1.shown(), "title.png");
    }

    void recolouredAgain()
    {
        // A later colour change recomposes from the blue blocks, whatever was there before.
        test::ScriptedDialogs dlg;
        Session s(dlg);
        Form1_Load(s);
        s.doc.FontCol = 9;
        s.doc.LineCol = 17;
        RecolorTiles(s.doc, s.form.Tiles);
        COMPARE_GOLDEN(s.form.Picture6.image(), "sheet_recoloured.png");
        s.doc.FontCol = 4;
        s.doc.LineCol = 1;
        RecolorTiles(s.doc, s.form.Tiles);
        COMPARE_GOLDEN(s.form.Picture6.image(), "sheet_startup.png");
    }

    void toolButtons()
    {
        // The captions are drawn in the interface font; their pixels are those of the font
        // the set-up scripts install.
        QCOMPARE(QFontInfo(interfaceFont(9)).family(), u"IPAPGothic"_s);
        Form1State f;
        loadPictures(f);
        COMPARE_GOLDEN(buttonStrip(f), "buttons.png");
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(f.Picture3[std::size_t(i)], toolButtonPicture(i, false));
            QCOMPARE(f.Picture4[std::size_t(i)], toolButtonPicture(i, true));
        }
    }

    void windowIconPicture() { COMPARE_GOLDEN(windowIcon(), "windowicon.png"); }
};

TAVRO_TEST(TestStartupPictures)
#include "test_startuppictures.moc"
