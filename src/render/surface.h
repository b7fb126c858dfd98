#pragma once

// A picture box: a persistent image that every drawing operation of the program goes through,
// with the exact end-point rules the figures rely on. Colours are 0xBBGGRR values; the one
// conversion to Qt's colours lives in the implementation.

#include <QFont>
#include <QImage>
#include <QString>

class QIODevice;

namespace tavro {

// Registers the substitutes of the interface font "ＭＳ Ｐゴシック" (IPAPGothic first). Called by
// every Surface; cheap after the first call.
void registerFontSubstitutes();
// The interface font at a point size, on a 96-dpi surface.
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

    // Text in the surface's font: colour, position, measure, print (glyphs only).
    void setFont(const QFont &font) { m_font = font; }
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
    void plot(int x, int y, QRgb c);

    QImage m_image;
    QImage m_picture;
    qint32 m_backColor = 0xFFFFFF;
    qint32 m_foreColor = 0x000000;
    double m_currentX = 0;
    double m_currentY = 0;
    QFont m_font;
};

} // namespace tavro
