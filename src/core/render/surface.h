#pragma once

// A picture box: a persistent image that every drawing operation of the program goes through,
// with the exact end-point rules the figures rely on. Colours are 0xBBGGRR values; the one
// conversion to Qt's colours lives in the implementation.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace tavro {

// Registers the substitutes of the interface font "ＭＳ Ｐゴシック" (IPAPGothic first). Called by
// every Surface; cheap after the first call.
void registerFontSubstitutes();
// The family the interface font "ＭＳ Ｐゴシック" ends on: itself where the system has a font of
// that name, else the first of its substitutes that it has, as Qt's substitution picks; found
// once (the request itself while no application object exists).
QString interfaceFamily();
// The interface font at a point size, on a 96-dpi surface, in interfaceFamily().
QFont interfaceFont(double pointSize);

class Surface
{
public:
    enum class Rop { Copy, Or, And }; // SRCCOPY, SRCPAINT, SRCAND

    Surface();
    Surface(int width, int height);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    // New size; the whole image is cleared to the background colour.
    void setSize(int width, int height);

    qint32 backColor() const { return m_backColor; }
    // Sets the background colour and clears the surface to it.
    void setBackColor(qint32 color);
    // Every pixel takes the background colour. A picture set on the surface stays.
    void clear();

    // One pixel wide from (x1, y1) toward (x2, y2); the end point itself is not set.
    void line(int x1, int y1, int x2, int y2, qint32 color);
    // Outline of the rectangle, both corners included.
    void box(int x1, int y1, int x2, int y2, qint32 color);
    // Every pixel of the rectangle, both corners included.
    void fillBox(int x1, int y1, int x2, int y2, qint32 color);
    void circle(double cx, double cy, double radius, qint32 color);
    // The arc from start counter-clockwise (as seen on the screen) to end, angles in radians
    // with 0 pointing right; an end below the start runs on through 2 pi.
    void arc(double cx, double cy, double radius, double start, double end, qint32 color);

    // Block transfer of w by h pixels from src at (xs, ys) to (xd, yd), bitwise on the colours.
    void blt(int xd, int yd, int w, int h, const Surface &src, int xs, int ys, Rop rop);

    // The colour at (x, y); -1 outside the surface.
    qint32 pixel(int x, int y) const;
    void setPixel(int x, int y, qint32 color);
    // Row y (0 <= y < height()) of the persistent image as Qt colours (toQRgb), for work on
    // whole pictures that would otherwise go pixel by pixel. Whatever is written must be opaque
    // (alpha 0xFF). The pointer holds until the next change of size or image.
    QRgb *scanLine(int y) { return reinterpret_cast<QRgb *>(m_image.scanLine(y)); }
    const QRgb *constScanLine(int y) const
    {
        return reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
    }

    // Text in the surface's font: colour, position, measure, print (glyphs only).
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    void setForeColor(qint32 color) { m_foreColor = color; }
    qint32 foreColor() const { return m_foreColor; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;
    // Prints the text with its top-left at the current position in the fore colour; the
    // current position moves to the end of the text.
    void print(const QString &text);
    // Replaces the font's measurement (width, height) by a function, e.g. to pin a fractional
    // size in a test; an empty function restores the font's own.
    using TextMeasure = std::function<QSizeF(const QString &)>;
    void setTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }

    // A picture shown over the image until removed (the title picture).
    void setPicture(const QImage &picture) { m_picture = picture; }
    void removePicture() { m_picture = QImage(); }
    bool hasPicture() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }

    // The persistent image (what is drawn; what is saved).
    const QImage &image() const { return m_image; }
    // Replaces the persistent image (size and pixels) by a copy of img.
    void setImage(const QImage &img);
    // What a window showing this surface displays: the picture where one is set, else the image.
    QImage shown() const;
    // Writes the persistent image as a 24-bit Windows bitmap.
    bool saveBmp(QIODevice *device) const;

    static QRgb toQRgb(qint32 color);
    static qint32 fromQRgb(QRgb rgb);

private:
    // The pixels a text sets, relative to its top-left, as the font renders it at a whole
    // position; kept per text so that printing does not need a painter each time.
    struct TextMask
    {
        std::vector<QPoint> pixels;
        double advance = 0;
    };
    // A text too long for a mask of its whole width: its glyphs as the font lays out the whole
    // text, so that any part of it can be drawn alone (defined in the implementation).
    struct LongText;
    struct TextCache
    {
        QHash<QString, double> widths;
        QHash<QString, std::shared_ptr<const TextMask>> masks;
        // Keyed by a hash of the text's length and ends only: hashing a long text whole on every
        // repaint would cost more than drawing it.
        QMultiHash<size_t, std::shared_ptr<LongText>> longTexts;
        qsizetype longTextGlyphs = 0; // held by longTexts, for their bound
        double height = -1;
        int ascent = 0;
        bool metricsKnown = false;
    };

    // Direct access to the pixels for one operation (detaches a shared image once).
    struct Raster
    {
        uchar *bits;
        qsizetype stride;
        int w, h;
        QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * stride); }
        void plot(int x, int y, QRgb c) const
        {
            if (unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h))
                row(y)[x] = c;
        }
    };
    Raster raster()
    {
        return {m_image.bits(), m_image.bytesPerLine(), m_image.width(), m_image.height()};
    }
    void ensureMetrics() const;
    std::shared_ptr<const TextMask> textMask(const QString &text) const;
    // The layout of a long text; null where the text does not lay out on one line.
    std::shared_ptr<LongText> longText(const QString &text) const;
    // The mask of the columns from..to (relative to the text's position) of a long text.
    std::shared_ptr<const TextMask> longTextMask(LongText &text, int from, int to) const;

    QImage m_image;
    QImage m_picture;
    qint32 m_backColor = 0xFFFFFF;
    qint32 m_foreColor = 0x000000;
    double m_currentX = 0;
    double m_currentY = 0;
    QFont m_font;
    TextMeasure m_measure;
    mutable TextCache m_textCache;
};

} // namespace tavro
