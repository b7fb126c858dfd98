/*
 * Builds PDF pages with pageDocument and takes the bytes apart to see what really reached them.
 * embeddedImage finds the picture's stream by text search and unpacks it, and the tests compare
 * its samples with the source made by mapLikePicture, once in colour and once in grey. The grey
 * test also reads the paper size from the MediaBox.
 */
#include "printing/pagedocument.h"

#include "testmain.h"

#include <QRegularExpression>
#include <QtEndian>

using namespace tavro;
using namespace Qt::StringLiterals;

namespace {

// The pixel bytes of the document's only image, unpacked, and its dictionary.
struct EmbeddedImage
{
    // Holds the text from "/Subtype /Image" up to the stream, so keys written ahead of the subtype
    // are not in it.
    QByteArray dictionary;
    QByteArray pixels;
};

// Gives back an empty result when the page has no image, more than one, or no complete stream; the
// callers' size checks then fail. expectedSize is the unpacked length in bytes.
EmbeddedImage embeddedImage(const QByteArray &pdf, qsizetype expectedSize)
{
    EmbeddedImage image;
    const qsizetype at = pdf.indexOf("/Subtype /Image");
    if (at < 0 || pdf.indexOf("/Subtype /Image", at + 1) >= 0)
        return image;
    const qsizetype begin = pdf.indexOf("stream\n", at);
    const qsizetype end = pdf.indexOf("endstream", begin);
    if (begin < 0 || end < 0)
        return image;
    image.dictionary = pdf.mid(at, begin - at);
    // qUncompress wants the unpacked length as four big-endian bytes ahead of the zlib data, which
    // a PDF stream does not have. For 64 x 48 x 3 = 9216 these are 00 00 24 00.
    QByteArray packed(4, '\0');
    qToBigEndian(quint32(expectedSize), packed.data());
    // The 7 skips the word "stream" and its line feed, so the packed bytes start right after the
    // length.
    packed += pdf.mid(begin + 7, end - begin - 7);
    image.pixels = qUncompress(packed);
    return image;
}

QImage mapLikePicture()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            picture.setPixel(x, y, qRgb(255, 128, 0)); // a key door's fill beside black
    picture.setPixel(31, 31, qRgb(0, 0, 255));
    return picture;
}

} // namespace

class TestPageDocument : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    // A JPEG would smear the colours at every sharp edge: the page carries them exactly.
    void colourPictureArrivesPixelForPixel()
    {
        const QImage picture = mapLikePicture();
        const QByteArray pdf =
            pageDocument(QPageSize(QPageSize::A4), picture, QRectF(10, 10, 16.9, 12.7), true);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(!pdf.contains("DCTDecode"));
        const EmbeddedImage image = embeddedImage(pdf, 64 * 48 * 3);
        QVERIFY2(image.dictionary.contains("/Width 64"), image.dictionary.constData());
        QVERIFY(image.dictionary.contains("/Height 48"));
        QVERIFY(image.dictionary.contains("/DeviceRGB"));
        QCOMPARE(image.pixels.size(), 64 * 48 * 3);
        bool same = true;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // Three bytes a pixel and no padding between rows: the blue pixel at (31, 31)
                // starts at (31 * 64 + 31) * 3 = 6045.
                const qsizetype i = (qsizetype(y) * 64 + x) * 3;
                const QRgb p = picture.pixel(x, y);
                same &= uchar(image.pixels[i]) == qRed(p) && uchar(image.pixels[i + 1]) == qGreen(p)
                    && uchar(image.pixels[i + 2]) == qBlue(p);
            }
        QVERIFY(same);
    }

    void monochromePageIsGreyAndPaperSized()
    {
        const QByteArray pdf = pageDocument(QPageSize(QPageSize::JisB5), mapLikePicture(),
                                            QRectF(10, 10, 16.9, 12.7), false);
        // The grey page is still expected with three samples a pixel, hence the same size as in
        // colour.
        const EmbeddedImage image = embeddedImage(pdf, 64 * 48 * 3);
        QCOMPARE(image.pixels.size(), 64 * 48 * 3);
        // Pixel (20, 20) lies inside the orange square; its first byte is (20 * 64 + 20) * 3 =
        // 3900.
        const qsizetype orange = (qsizetype(20) * 64 + 20) * 3;
        QCOMPARE(uchar(image.pixels[orange]), uchar(qGray(qRgb(255, 128, 0))));
        QCOMPARE(image.pixels[orange], image.pixels[orange + 1]);
        QCOMPARE(image.pixels[orange], image.pixels[orange + 2]);
        // B5 (JIS) is 182 x 257 mm: 515.9 x 728.5 points.
        static const QRegularExpression box(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s);
        const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
        QVERIFY(m.hasMatch());
        // Millimetres become points as mm / 25.4 * 72; a difference below one point is allowed, so
        // a box in whole points passes too.
        QVERIFY(qAbs(m.captured(1).toDouble() - 182 / 25.4 * 72) < 1);
        QVERIFY(qAbs(m.captured(2).toDouble() - 257 / 25.4 * 72) < 1);
    }
};

TAVRO_TEST(TestPageDocument)
#include "test_pagedocument.moc"
