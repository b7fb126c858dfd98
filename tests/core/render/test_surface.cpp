/*
 * Draws on small in-memory surfaces and checks the result pixel by pixel, from lines, boxes, arcs
 * and block transfers to text, resizing and saving. The shape tests mostly draw in one colour on a
 * plain ground, gather the pixels that differ from it with pixelsNot, and compare their number and
 * places with hand-worked values. The text tests instead render the same text with a QPainter and
 * demand equal pixels, with wholeTextPrint as the reference for texts wider than the surface. The
 * tests make their own surfaces, so no drawing state passes between them; the one process-wide
 * setting changed, the address space limit, is put back by a scope guard.
 */
#include "render/surface.h"

#include "pixels.h"
#include "testmain.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>

#include <cmath>

#include <sys/resource.h>
#include <unistd.h>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// Surface colours hold red in the lowest byte and blue in the highest, the reverse of QRgb, so
// 0x0000FF is red. Values pass through toQRgb or fromQRgb before they are compared with QImage
// pixels.
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Red = 0x0000FF;

double deg(double d)
{
    return d * 3.14159265 / 180;
}

// What printing a text gave when each text was rendered whole onto a scratch image as wide as the
// text and stamped onto the surface: the surface's image with the text printed at (x, y).
QImage wholeTextPrint(const Surface &s, const QString &text, double x, double y, qint32 fore)
{
    // Measured against the surface's own image, so that the metrics follow the resolution the
    // surface draws at.
    const QFontMetrics fm(s.font(), &s.image());
    // A margin on all four sides, at least 12 pixels, keeps ink that overhangs the text's advance
    // box on the scratch image. Without it the reference would lose such ink at the edges.
    const int pad = std::max(fm.height(), 8) + 4;
    QImage scratch(fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad,
                   QImage::Format_RGB32);
    // 3780 dots per metre is about 96 dots per inch. It matters for a font sized in points, whose
    // pixel size depends on the device it is drawn on.
    scratch.setDotsPerMeterX(3780);
    scratch.setDotsPerMeterY(3780);
    // White text on black turns the scratch image into a mask: whatever is not black is ink.
    scratch.fill(qRgb(0, 0, 0));
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(s.font());
        p.setPen(QColor(qRgb(255, 255, 255)));
        // drawText takes the baseline, so adding the ascent puts the top of the text line at row
        // pad.
        p.drawText(QPoint(pad, pad + fm.ascent()), text);
    }
    // A deep copy, so stamping the text leaves the surface passed in unchanged.
    QImage out = s.image().copy();
    // Scratch pixel (pad, pad) lands on (floor(x), floor(y)). The floor matters left of the
    // surface: x = -0.5 belongs to column -1, while a plain conversion to int would give 0.
    const int x0 = int(std::floor(x)) - pad, y0 = int(std::floor(y)) - pad;
    for (int sy = 0; sy < scratch.height(); ++sy) {
        // Columns left of the output are skipped by the start value and those right of it end the
        // loop, which spares most of the work for a very wide text. Rows are tested inside.
        for (int sx = std::max(0, -x0); sx < scratch.width() && x0 + sx < out.width(); ++sx) {
            // A pixel of an RGB32 image reads with its alpha byte set to 0xFF, so without the mask
            // black would count as ink too.
            if ((scratch.pixel(sx, sy) & 0xFFFFFFu) != 0 && y0 + sy >= 0 && y0 + sy < out.height())
                out.setPixel(x0 + sx, y0 + sy, Surface::toQRgb(fore));
        }
    }
    return out;
}

// A size in pixels makes the font independent of the device's resolution, and switching off
// antialiasing leaves glyph pixels either set or unset, as an exact comparison needs.
QFont plainFont(const QString &family, int pixelSize)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

// Qt Test runs the private slots as tests. One whose name ends in _data fills a table for its
// namesake, which then runs once per row and fetches the columns by name.
class TestSurface : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, and after each row of a table.
    void cleanup() { tavro::test::checkDialogs(); }

    // The expected count is the longer of the two extents, since the line has one pixel per step
    // along that axis and lacks its last point. The steep row goes 2 across and 9 down, which
    // gives 9.
    void lineLeavesOutItsEndPoint_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<int>("count");
        QTest::newRow("horizontal") << QPoint(20, 20) << QPoint(40, 20) << 20;
        QTest::newRow("backward") << QPoint(40, 20) << QPoint(20, 20) << 20;
        QTest::newRow("vertical") << QPoint(20, 20) << QPoint(20, 40) << 20;
        QTest::newRow("diagonal up") << QPoint(5, 10) << QPoint(11, 4) << 6;
        QTest::newRow("diagonal down") << QPoint(0, 0) << QPoint(20, 20) << 20;
        QTest::newRow("single point") << QPoint(7, 7) << QPoint(7, 7) << 0;
        QTest::newRow("steep") << QPoint(3, 3) << QPoint(5, 12) << 9;
    }
    void lineLeavesOutItsEndPoint()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(int, count);
        Surface s(50, 50);
        s.line(a.x(), a.y(), b.x(), b.y(), Red);
        const PixelSet set = pixelsNot(s, White);
        QCOMPARE(int(set.size()), count);
        QCOMPARE(s.pixel(b.x(), b.y()), White);
        // With both ends on one point nothing is drawn, so the start can be expected in colour
        // only when the count is above zero.
        if (count > 0)
            QCOMPARE(s.pixel(a.x(), a.y()), Red);
        // The count alone would accept stray pixels; these bounds hold them to the rectangle the
        // two ends span.
        for (const auto &[x, y] : set) {
            QVERIFY(x >= std::min(a.x(), b.x()) && x <= std::max(a.x(), b.x()));
            QVERIFY(y >= std::min(a.y(), b.y()) && y <= std::max(a.y(), b.y()));
        }
    }

    void lineOffTheSurfaceIsClipped()
    {
        Surface s(10, 10);
        // Both ends lie outside, so the left-out end point plays no part and the whole row of 10
        // pixels, x = 0 to 9, is coloured.
        s.line(-5, 3, 15, 3, Red);
        QCOMPARE(int(pixelsNot(s, White).size()), 10);
    }

    void boxesIncludeBothCorners()
    {
        Surface s(40, 40);
        // The corners are (24, 18) and (36, 22), both included, so the box is 13 wide and 5 high.
        // The outline is two full rows of 13 and, between them, two sides of 3, which makes 32
        // pixels.
        s.box(20 + 4, 20 - 2, 20 + 16, 20 + 2, Red);
        const PixelSet outline = pixelsNot(s, White);
        QCOMPARE(int(outline.size()), 2 * 13 + 2 * 3);
        QCOMPARE(s.pixel(24, 18), Red);
        QCOMPARE(s.pixel(36, 22), Red);
        QCOMPARE(s.pixel(30, 20), White); // inside
        QCOMPARE(s.pixel(37, 22), White);

        Surface f(40, 40);
        f.fillBox(19, 19, 1, 1, Red); // corners in either order
        QCOMPARE(int(pixelsNot(f, White).size()), 19 * 19);
        QCOMPARE(f.pixel(1, 1), Red);
        QCOMPARE(f.pixel(19, 19), Red);
        QCOMPARE(f.pixel(20, 19), White);
        QCOMPARE(f.pixel(0, 1), White);
    }

    void circleIsRoundAndWhole()
    {
        Surface s(20, 20);
        s.circle(10, 10, 3, Red);
        // The last two arguments make the centre the origin, so the set holds offsets from it.
        const PixelSet set = pixelsNot(s, White, 10, 10);
        // Pixels can't all lie exactly at radius 3, so a distance within 0.8 of it is accepted; an
        // offset of (2, 2), at 2.83, would pass.
        for (const auto &[x, y] : set)
            QVERIFY2(std::abs(std::hypot(x, y) - 3) < 0.8, qPrintable(describe(set)));
        for (const auto &p : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}})
            QVERIFY(set.count(p));
        QVERIFY(!set.count({0, 0}));
    }

    // Angles grow counter-clockwise as seen on the screen: 90 degrees is up (smaller y).
    void arcRunsCounterClockwise_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QList<QPoint>>("set");
        QTest::addColumn<QList<QPoint>>("unset");
        // Offsets are from the centre with y growing downward, so (0, -5) is 90 degrees and (4, 3)
        // about 323. Both end angles belong to the arc here, hence (5, 0) and (0, -5) must be set.
        QTest::newRow("0 to 90: upper right") << 0.0 << 90.0 << QList<QPoint>{{5, 0}, {0, -5}}
                                              << QList<QPoint>{{-5, 0}, {0, 5}, {4, 3}};
        QTest::newRow("90 to 180: upper left")
            << 90.0 << 180.0 << QList<QPoint>{{0, -5}, {-5, 0}} << QList<QPoint>{{5, 0}, {0, 5}};
        QTest::newRow("0 to 270: all but the lower right")
            << 0.0 << 270.0 << QList<QPoint>{{5, 0}, {0, -5}, {-5, 0}, {0, 5}, {-4, 3}}
            << QList<QPoint>{{4, 3}, {3, 4}};
        // The arc passes from 270 over 360 to 90, the right half. A plain test of start <= angle
        // <= end would find nothing, as 270 is above 90.
        QTest::newRow("end below start runs through 360")
            << 270.0 << 90.0 << QList<QPoint>{{0, 5}, {5, 0}, {0, -5}, {4, 3}, {4, -3}}
            << QList<QPoint>{{-5, 0}, {-4, 3}, {-4, -3}};
        // The gap runs from 180 to 300: (3, 4) at about 307 degrees is drawn, (0, 5) at 270 and
        // (-3, 4) at about 233 are not.
        QTest::newRow("300 to 180")
            << 300.0 << 180.0 << QList<QPoint>{{5, 0}, {0, -5}, {-5, 0}, {3, 4}}
            << QList<QPoint>{{0, 5}, {-3, 4}};
    }
    void arcRunsCounterClockwise()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QList<QPoint>, set);
        QFETCH(QList<QPoint>, unset);
        Surface s(30, 30);
        s.arc(15, 15, 5, deg(start), deg(end), Red);
        const PixelSet got = pixelsNot(s, White, 15, 15);
        for (const QPoint &p : set)
            QVERIFY2(got.count({p.x(), p.y()}), qPrintable(describe(got)));
        for (const QPoint &p : unset)
            QVERIFY2(!got.count({p.x(), p.y()}), qPrintable(describe(got)));
        Surface full(30, 30);
        full.circle(15, 15, 5, Red);
        // An arc may use only pixels that the full circle of the same centre and radius has, so
        // arcs laid over a circle leave no extra dots.
        QVERIFY(minus(got, pixelsNot(full, White, 15, 15)).empty()); // on the circle only
    }

    void blockTransferIsBitwise()
    {
        // The source values give each operation a different outcome on 0x3C3C3C. With 0x0F0F0F, Or
        // gives 0x3F3F3F and And 0x0C0C0C; with 0x000000, Or leaves the destination and And
        // blackens it.
        Surface src(4, 1);
        src.setPixel(0, 0, 0x0F0F0F);
        src.setPixel(1, 0, 0xF0F0F0);
        src.setPixel(2, 0, 0x123456);
        src.setPixel(3, 0, 0x000000);
        const qint32 dest = 0x3C3C3C;
        for (auto rop : {Surface::Rop::Copy, Surface::Rop::Or, Surface::Rop::And}) {
            Surface d(6, 3);
            d.setBackColor(dest);
            d.blt(1, 1, 4, 1, src, 0, 0, rop);
            for (int i = 0; i < 4; ++i) {
                const qint32 sv = src.pixel(i, 0);
                const qint32 want = rop == Surface::Rop::Copy ? sv
                    : rop == Surface::Rop::Or                 ? (dest | sv)
                                                              : (dest & sv);
                QCOMPARE(d.pixel(1 + i, 1), want);
            }
            // The neighbours left, right and above show that the transfer stays within its
            // rectangle.
            QCOMPARE(d.pixel(0, 1), dest);
            QCOMPARE(d.pixel(5, 1), dest);
            QCOMPARE(d.pixel(1, 0), dest);
        }
    }

    void blockTransferClipsAtBothSurfaces()
    {
        Surface src(5, 5);
        src.fillBox(0, 0, 4, 4, Red);
        Surface d(5, 5);
        // Destination columns -2 to 2 leave 0 to 2, and rows 3 to 7 leave 3 and 4: 3 by 2 pixels.
        d.blt(-2, 3, 5, 5, src, 0, 0, Surface::Rop::Copy);
        QCOMPARE(int(pixelsNot(d, White).size()), 3 * 2);
        Surface e(5, 5);
        // Source columns 3 to 7 leave 3 and 4, rows -1 to 3 leave 0 to 3: 2 by 4 pixels. Clipping
        // the source must not shift the rest, so source row 0 lands on destination row 1 and row 0
        // stays white.
        e.blt(0, 0, 5, 5, src, 3, -1, Surface::Rop::Copy); // source rows and columns outside
        QCOMPARE(int(pixelsNot(e, White).size()), 2 * 4);
        QCOMPARE(e.pixel(0, 1), Red);
        QCOMPARE(e.pixel(0, 0), White);
    }

    // OR with the on-black half, then AND with the on-white half: the ground of a tile leaves
    // the destination as it was.
    void tileHalvesLeaveTheGroundAlone()
    {
        Surface onBlack(3, 1), onWhite(3, 1);
        onBlack.setPixel(0, 0, 0x000000); // ground
        onWhite.setPixel(0, 0, 0xFFFFFF);
        onBlack.setPixel(1, 0, 0x00FF00); // coloured
        onWhite.setPixel(1, 0, 0x00FF00);
        onBlack.setPixel(2, 0, 0xFFFFFF); // drawn white on black, blue on white
        onWhite.setPixel(2, 0, 0xFF0000);
        Surface d(3, 1);
        d.setBackColor(0x806040);
        // The order matters for the third pixel: Or turns it to 0xFFFFFF, then And with 0xFF0000
        // gives blue. With And first it would become 0x800000 and then white. The ground pixel
        // passes as 0x806040 through both, because Or with 0 and And with all ones change nothing.
        d.blt(0, 0, 3, 1, onBlack, 0, 0, Surface::Rop::Or);
        d.blt(0, 0, 3, 1, onWhite, 0, 0, Surface::Rop::And);
        QCOMPARE(d.pixel(0, 0), 0x806040);
        QCOMPARE(d.pixel(1, 0), 0x00FF00);
        QCOMPARE(d.pixel(2, 0), 0xFF0000);
    }

    void pixelsReadAndSet()
    {
        Surface s(5, 4);
        s.setPixel(4, 3, 0x123456);
        s.setPixel(5, 3, Red); // outside: ignored
        QCOMPARE(s.pixel(4, 3), 0x123456);
        QCOMPARE(s.pixel(0, 0), White);
        // Reading outside gives -1, which can't be mistaken for a colour, as those run from 0 to
        // 0xFFFFFF.
        QCOMPARE(s.pixel(5, 0), -1);
        QCOMPARE(s.pixel(0, -1), -1);
        QCOMPARE(s.toQRgb(0x0080FF), qRgb(0xFF, 0x80, 0x00));
        QCOMPARE(s.fromQRgb(qRgb(0xFF, 0x80, 0x00)), 0x0080FF);
    }

    void clearAndBackgroundKeepThePicture()
    {
        Surface s(10, 10);
        QCOMPARE(s.backColor(), White);
        s.setPixel(1, 1, Red);
        s.setCurrentX(5);
        // Setting the back colour repaints the whole surface and also returns the print position
        // to 0, so a caller sets the colour before drawing or placing text.
        s.setBackColor(0x00FF00); // clears
        QCOMPARE(s.pixel(1, 1), 0x00FF00);
        QCOMPARE(s.currentX(), 0.0);
        QImage title(10, 10, QImage::Format_RGB32);
        title.fill(qRgb(1, 2, 3));
        s.setPicture(title);
        s.setPixel(2, 2, Red);
        s.clear();
        QVERIFY(s.hasPicture());
        // The picture lies over the surface's own image: shown() gives the picture's colour (1, 2,
        // 3), which reads 0x030201, while pixel() still reads the image beneath. Clearing affects
        // only the latter.
        QCOMPARE(Surface::fromQRgb(s.shown().pixel(2, 2)), 0x030201);
        QCOMPARE(s.pixel(2, 2), 0x00FF00); // the image underneath was cleared
        s.removePicture();
        QCOMPARE(Surface::fromQRgb(s.shown().pixel(2, 2)), 0x00FF00);
    }

    void sizeClearsToTheBackground()
    {
        Surface s(3, 3);
        s.setBackColor(0x010203);
        // The area gained by growing must take the back colour as well, not just the old 3 by 3
        // corner.
        s.setSize(60, 40);
        QCOMPARE(s.width(), 60);
        QCOMPARE(s.height(), 40);
        QVERIFY(pixelsNot(s, 0x010203).empty());
    }

    void sameSizeClearsTooAndLeavesCopiesAlone()
    {
        Surface s(30, 20);
        s.setBackColor(0x010203);
        s.fillBox(2, 2, 9, 9, 0x00FF00);
        // A QImage shares its pixels until one side writes, so the clearing below must not write
        // into memory this copy still uses.
        const QImage before = s.image();
        // An unchanged size is no reason to skip the clearing.
        s.setSize(30, 20);
        QCOMPARE(s.width(), 30);
        QCOMPARE(s.height(), 20);
        QVERIFY(pixelsNot(s, 0x010203).empty());
        QCOMPARE(Surface::fromQRgb(before.pixel(5, 5)), 0x00FF00);
    }

    void fontIsTheInterfaceFontsSubstitute()
    {
        Surface s(10, 10);
        // The request is resolved once to the family Qt's substitution of the requested name
        // ends on.
        QCOMPARE(s.font().family(), QFontInfo(QFont(QStringLiteral("ＭＳ Ｐゴシック"))).family());
        QCOMPARE(s.font().family(), interfaceFamily());
        const QFontInfo info(s.font());
        // The machine running the test needs this font installed and chosen as the substitute, or
        // the comparison fails.
        QCOMPARE(info.family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(info.pixelSize(), 16);
        QVERIFY(s.textWidth(QStringLiteral("あい")) > s.textWidth(QStringLiteral("あ")));
        QVERIFY(s.textHeight(QStringLiteral("あ")) >= 16);
    }

    // The resolved family draws every writing system of the interface exactly as the request
    // by the interface font's name does.
    void resolvedFamilyDrawsAsTheRequestedName()
    {
        QFont requested(QStringLiteral("ＭＳ Ｐゴシック"));
        const QFont resolved = interfaceFont(9);
        // Size, style strategy and hinting are taken over, so that the family name is the only
        // difference between the two fonts.
        requested.setPixelSize(resolved.pixelSize());
        requested.setStyleStrategy(resolved.styleStrategy());
        requested.setHintingPreference(resolved.hintingPreference());
        const QString text = QStringLiteral("壁 片ドア(鍵) 塗潰し 注釈入力 ＡＢ Ver 1.84 ﾃｽﾄ");
        const auto draw = [&text](const QFont &f) {
            QImage img(400, 30, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(2, 20, text);
            return img;
        };
        QCOMPARE(QFontInfo(resolved).family(), QFontInfo(requested).family());
        QCOMPARE(QFontMetrics(resolved).horizontalAdvance(text),
                 QFontMetrics(requested).horizontalAdvance(text));
        // Equal widths alone would not show a different glyph of the same advance; comparing the
        // images does.
        QCOMPARE(draw(resolved), draw(requested));
    }

    // The printed glyphs are those a painter gives at the same place, all in the fore colour
    // exactly, and printing moves the position on by the text's width.
    void printSetsGlyphPixelsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("full width") << QStringLiteral("迷宮");
        QTest::newRow("half width") << QStringLiteral("A1");
        QTest::newRow("one kana") << QStringLiteral("ｱ");
    }
    void printSetsGlyphPixelsOnly()
    {
        QFETCH(QString, text);
        const qint32 fore = 0x2040C0, back = 0x80FF80;
        Surface s(60, 40);
        s.setBackColor(back);
        s.setForeColor(fore);
        for (int round = 0; round < 2; ++round) { // the second print comes from the cache
            s.clear();
            // Clearing moves the position back to the origin, so it has to be set again in each
            // round.
            s.setCurrentX(7);
            s.setCurrentY(9);
            s.print(text);
            QCOMPARE(s.currentX(), 7 + s.textWidth(text));

            QImage ref(60, 40, QImage::Format_RGB32);
            ref.setDotsPerMeterX(3780);
            ref.setDotsPerMeterY(3780);
            ref.fill(Surface::toQRgb(back));
            {
                QPainter p(&ref);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(s.font());
                p.setPen(QColor(Surface::toQRgb(fore)));
                // The surface's print position is the top of the line while drawText wants the
                // baseline; the ascent bridges the two.
                p.drawText(QPoint(7, 9 + QFontMetrics(s.font(), &ref).ascent()), text);
            }
            int inked = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 60; ++x) {
                    const qint32 got = s.pixel(x, y);
                    // No blended shades may occur: a pixel is wholly the fore colour or wholly the
                    // ground.
                    QVERIFY(got == fore || got == back);
                    QCOMPARE(got, Surface::fromQRgb(ref.pixel(x, y)));
                    inked += got == fore;
                    if (got == fore)
                        QVERIFY(y >= 9);
                }
            }
            // Keeps the comparison from passing when neither side has drawn anything.
            QVERIFY(inked > 10);
        }
    }

    // A text far wider than the surface gives exactly the pixels the whole text rendered at
    // once gives, wherever it is cut: kerning and shaping across the cut, glyphs overhanging
    // it, texts long enough that the font lays them out in several pieces, fallback glyphs.
    void longTextShowsWhatTheWholeTextShows_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where"); // the edges of the surface the text runs over
        // Letter pairs such as AV and Te are ones fonts commonly kern, so a cut between them shows
        // whether spacing is kept across it. The second text adds kana, kanji, a tab and a line
        // break, and the third is 14400 characters long.
        const QString letters = QStringLiteral("AVAT.Te,fiWAy7").repeated(50);
        const QString mixed = QStringLiteral("宝箱AV.ｶﾞｷ¢ｰ階段\tTo \n").repeated(40);
        const QString pieces = QStringLiteral("AVATWAYfi.Te").repeated(1200);
        const QFont screen = interfaceFont(12), small = interfaceFont(9);
        const QFont kerned = plainFont(QStringLiteral("DejaVu Sans"), 16);
        QTest::newRow("screen font, left") << screen << letters << u"left"_s;
        QTest::newRow("screen font, right") << screen << letters << u"right"_s;
        QTest::newRow("screen font, both") << screen << mixed << u"both"_s;
        QTest::newRow("screen font, long") << screen << pieces << u"long"_s;
        QTest::newRow("small font, both") << small << mixed << u"both"_s;
        QTest::newRow("kerned font, left") << kerned << letters << u"left"_s;
        QTest::newRow("kerned font, right") << kerned << letters << u"right"_s;
        QTest::newRow("kerned font, both") << kerned << mixed << u"both"_s;
        QTest::newRow("kerned font, long") << kerned << pieces << u"long"_s;
    }
    void longTextShowsWhatTheWholeTextShows()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        QFETCH(QString, where);
        const qint32 fore = 0x2040C0, back = 0x80FF80;
        Surface s(300, 50);
        s.setBackColor(back);
        s.setForeColor(fore);
        s.setFont(font);
        const QFontMetricsF fm(font, &s.image());
        const double w = fm.horizontalAdvance(text);
        QCOMPARE(s.textWidth(text), w);
        // Holds only the ground and the font, so the reference image never contains anything the
        // tested surface printed.
        Surface blank(s.width(), s.height());
        blank.setBackColor(back);
        blank.setFont(font);
        double x = 0;
        // Places the text's end at column 200, so it runs in over the left edge. The other cases
        // start at 100.5 and run out on the right, or centre the text so that both edges cut it.
        // The fractions test the rounding to whole pixels.
        if (where == u"left"_s)
            x = 200 - w;
        else if (where == u"right"_s)
            x = 100.5;
        else if (where == u"both"_s)
            x = 150 - w / 2;
        else // a place where the font's pieces of the text meet
            x = 150.25 - fm.horizontalAdvance(text, 4000);
        // The second print at a place comes from the cache, as does the third after a move.
        for (const double at : {x, x, x - 20, x}) {
            s.clear();
            s.setCurrentX(at);
            s.setCurrentY(12);
            s.print(text);
            // The position moves on by the full width, including the parts that fall off the
            // surface.
            QCOMPARE(s.currentX(), at + w);
            const QImage ref = wholeTextPrint(blank, text, at, 12, fore);
            int inked = 0;
            for (int py = 0; py < s.height(); ++py) {
                for (int px = 0; px < s.width(); ++px) {
                    // Compared by hand rather than as whole images, so that a failure names the
                    // pixel and the print position.
                    if (s.pixel(px, py) != Surface::fromQRgb(ref.pixel(px, py)))
                        QFAIL(qPrintable(u"pixel (%1, %2) at x = %3"_s.arg(px).arg(py).arg(at)));
                    inked += s.pixel(px, py) == fore;
                }
            }
            QVERIFY(inked > 100);
        }
    }

    // A text whose whole-width mask would take over a gigabyte prints under a bound on the
    // address space a few hundred megabytes above what the test holds.
    void longTextPrintsUnderAMemoryBound()
    {
        // 600000 characters, over five million pixels wide. In the manner of wholeTextPrint, a
        // 16-pixel line would need 56 rows of 4-byte pixels, more than 1.1 gigabytes, so that
        // reference can't be used here and only the amount of ink is checked.
        const QString text = QStringLiteral("ABwi").repeated(150000);
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        // The first field of statm is the process's total size in pages; times the page size it
        // gives bytes, the unit of the limit.
        const qint64 used = statm.readAll().split(' ').value(0).toLongLong() * getpagesize();
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_AS, &before), 0);
        // The limit holds for the whole process and a failed check returns early, so the guard
        // restores it on every way out. Otherwise the later tests would run under it too.
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_AS, &before); });
        rlimit bound = before;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the soft
        // limit back without special rights.
        bound.rlim_cur = rlim_t(used + 400 * 1024 * 1024);
        QCOMPARE(setrlimit(RLIMIT_AS, &bound), 0);

        Surface s(300, 50);
        const double w = s.textWidth(text);
        QVERIFY(w > 5e6);
        // Centred, so that the text is cut at both edges of the surface.
        s.setCurrentX(150 - w / 2);
        s.setCurrentY(12);
        s.print(text);
        QVERIFY(pixelsNot(s, 0xFFFFFF).size() > 300);
    }

    void measureCanBeReplaced()
    {
        Surface s(10, 10);
        s.setTextMeasure([](const QString &) { return QSizeF(14.5, 16); });
        QCOMPARE(s.textWidth(QStringLiteral("x")), 14.5);
        QCOMPARE(s.textHeight(QStringLiteral("x")), 16.0);
        // An empty function brings back measuring by the font.
        s.setTextMeasure({});
        QVERIFY(s.textWidth(QStringLiteral("x")) != 14.5);
    }

    void savesA24BitBitmap()
    {
        // A width of 7 takes 21 bytes a row at 24 bits, which BMP pads to 24, so the row padding
        // is covered.
        Surface s(7, 3);
        s.setBackColor(0x0080FF);
        s.setPixel(6, 2, 0x123456);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QVERIFY(s.saveBmp(&buf));
        const QByteArray bytes = buf.data();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Bytes 28 and 29 of a BMP hold the bits per pixel, low byte first. The depth is read from
        // the file itself, because a 32-bit file would load with the same colours.
        QCOMPARE(int(quint8(bytes[28])) | (int(quint8(bytes[29])) << 8), 24);
        QImage back;
        QVERIFY(back.loadFromData(bytes, "BMP"));
        QCOMPARE(back.size(), QSize(7, 3));
        QCOMPARE(Surface::fromQRgb(back.pixel(0, 0)), 0x0080FF);
        // The marked pixel is the last of the last row. BMP usually stores rows from the bottom
        // up, so a mix-up of row order or of red and blue would show here.
        QCOMPARE(Surface::fromQRgb(back.pixel(6, 2)), 0x123456);
    }
};

TAVRO_TEST(TestSurface)
#include "test_surface.moc"
