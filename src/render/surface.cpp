/*
 * A 32-bit pixel canvas with shapes, block copies and text. Lines, boxes, circles and arcs convert
 * their colour once and write through plot, which drops pixels outside the image; fillBox and blt
 * write rows directly and clip for themselves. setSize and setBackColor both end in clear, which
 * wipes the drawing and returns the print position to the corner, so they belong before any
 * drawing. A separate m_picture is laid over the image only in shown; pixel, blt and saveBmp work
 * on the image without it.
 */
#include "render/surface.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace tavro {

namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;
constexpr int DotsPerMeter96 = 3780; // 96 dpi

double normalizeAngle(double a)
{
    // fmod keeps the sign of its argument, so a negative angle needs one more turn to land in [0,
    // 2 pi): -pi/2 becomes 3 pi/2.
    a = std::fmod(a, TwoPi);
    if (a < 0)
        a += TwoPi;
    return a;
}

// The pixels of a circle of whole radius around (0, 0), each once.
std::vector<std::pair<int, int>> circlePoints(int r)
{
    std::vector<std::pair<int, int>> pts;
    if (r <= 0) {
        pts.emplace_back(0, 0);
        return pts;
    }
    // Midpoint circle: one octant is walked from (r, 0) until x drops below y and mirrored into
    // the other seven. For r = 2 it visits (2, 0) and (2, 1), giving 4 + 8 = 12 pixels.
    int x = r;
    int y = 0;
    int err = 1 - r;
    while (x >= y) {
        const std::pair<int, int> oct[8] = {{x, y},  {y, x},  {-y, x},  {-x, y},
                                            {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto &p : oct) {
            // Mirrored points coincide on the axes (y = 0) and on the diagonal (x = y), so
            // duplicates are dropped here.
            bool seen = false;
            for (const auto &q : pts)
                seen = seen || q == p;
            if (!seen)
                pts.push_back(p);
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return pts;
}

} // namespace

void registerFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                    QStringLiteral("Noto Sans CJK JP")});
    });
}

QFont interfaceFont(double pointSize)
{
    registerFontSubstitutes();
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    // Points become pixels at 96 dpi whatever the screen's resolution: 9 points give 12 pixels, 12
    // points give 16.
    f.setPixelSize(int(std::lround(pointSize * 96.0 / 72.0)));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Surface::Surface() : Surface(1, 1) {}

Surface::Surface(int width, int height) : m_font(interfaceFont(12))
{
    setSize(width, height);
}

void Surface::setSize(int width, int height)
{
    // Sizes below 1 are raised to 1, since an empty QImage is null and cannot be painted on.
    m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    m_image.setDotsPerMeterX(DotsPerMeter96);
    m_image.setDotsPerMeterY(DotsPerMeter96);
    clear();
}

void Surface::setImage(const QImage &img)
{
    // plot, fillBox and blt treat a row as an array of QRgb, so any image taken in must be brought
    // to this 32-bit format.
    m_image = img.convertToFormat(QImage::Format_RGB32);
    m_image.setDotsPerMeterX(DotsPerMeter96);
    m_image.setDotsPerMeterY(DotsPerMeter96);
}

void Surface::setBackColor(qint32 color)
{
    m_backColor = color;
    clear();
}

void Surface::clear()
{
    m_image.fill(toQRgb(m_backColor));
    m_currentX = 0;
    m_currentY = 0;
}

QRgb Surface::toQRgb(qint32 color)
{
    // Colours are 0xBBGGRR with red in the low byte, the reverse of QRgb: 0xFF0000 is pure blue.
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

qint32 Surface::fromQRgb(QRgb rgb)
{
    return qint32(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

void Surface::plot(int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = c;
}

void Surface::line(int x1, int y1, int x2, int y2, qint32 color)
{
    const QRgb c = toQRgb(color);
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1;
    int y = y1;
    // The loop stops on reaching the end point without plotting it: (0, 0) to (3, 0) sets x = 0, 1
    // and 2, and a line of zero length draws nothing.
    while (x != x2 || y != y2) {
        plot(x, y, c);
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void Surface::box(int x1, int y1, int x2, int y2, qint32 color)
{
    const QRgb c = toQRgb(color);
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    for (int x = l; x <= r; ++x) {
        plot(x, t, c);
        plot(x, b, c);
    }
    for (int y = t; y <= b; ++y) {
        plot(l, y, c);
        plot(r, y, c);
    }
}

void Surface::fillBox(int x1, int y1, int x2, int y2, qint32 color)
{
    const QRgb c = toQRgb(color);
    // Corners may come in any order. The range is clipped before the loops because rows are
    // written without plot; a box wholly outside ends up with an empty range.
    const int l = std::max(std::min(x1, x2), 0), r = std::min(std::max(x1, x2), width() - 1);
    const int t = std::max(std::min(y1, y2), 0), b = std::min(std::max(y1, y2), height() - 1);
    for (int y = t; y <= b; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = l; x <= r; ++x)
            row[x] = c;
    }
}

void Surface::circle(double cx, double cy, double radius, qint32 color)
{
    const QRgb c = toQRgb(color);
    const int x0 = int(std::lround(cx));
    const int y0 = int(std::lround(cy));
    for (const auto &[px, py] : circlePoints(int(std::lround(radius))))
        plot(x0 + px, y0 + py, c);
}

void Surface::arc(double cx, double cy, double radius, double start, double end, qint32 color)
{
    const QRgb c = toQRgb(color);
    const int x0 = int(std::lround(cx));
    const int y0 = int(std::lround(cy));
    const double s = normalizeAngle(start);
    double e = normalizeAngle(end);
    // An arc that crosses angle 0 gets its end lifted by a turn: from 3 pi/2 to pi/2 it runs to 5
    // pi/2, and a pixel at angle 0 is compared as 2 pi below.
    if (e < s)
        e += TwoPi;
    // Tolerance for rounding in atan2, so that pixels exactly on the start or end angle are kept.
    constexpr double eps = 1e-6;
    for (const auto &[px, py] : circlePoints(int(std::lround(radius)))) {
        // y grows downward on the surface, angles grow counter-clockwise on the screen
        double a = normalizeAngle(std::atan2(-double(py), double(px)));
        if (a < s - eps)
            a += TwoPi;
        if (a >= s - eps && a <= e + eps)
            plot(x0 + px, y0 + py, c);
    }
}

void Surface::blt(int xd, int yd, int w, int h, const Surface &src, int xs, int ys, Rop rop)
{
    for (int j = 0; j < h; ++j) {
        const int sy = ys + j, dy = yd + j;
        if (sy < 0 || sy >= src.height() || dy < 0 || dy >= height())
            continue;
        const QRgb *in = reinterpret_cast<const QRgb *>(src.m_image.constScanLine(sy));
        QRgb *out = reinterpret_cast<QRgb *>(m_image.scanLine(dy));
        for (int i = 0; i < w; ++i) {
            const int sx = xs + i, dx = xd + i;
            if (sx < 0 || sx >= src.width() || dx < 0 || dx >= width())
                continue;
            // The top byte is forced to 0xFF in source and result, so the operations act on colour
            // alone. Or with a black source pixel keeps the target, as And with a white one does.
            const QRgb s = in[sx] | 0xFF000000u;
            switch (rop) {
            case Rop::Copy: out[dx] = s; break;
            case Rop::Or: out[dx] = out[dx] | s; break;
            case Rop::And: out[dx] = (out[dx] & s) | 0xFF000000u; break;
            }
        }
    }
}

qint32 Surface::pixel(int x, int y) const
{
    // -1 cannot be mistaken for a colour, since those lie in 0..0xFFFFFF.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return -1;
    return fromQRgb(m_image.pixel(x, y));
}

void Surface::setPixel(int x, int y, qint32 color)
{
    plot(x, y, toQRgb(color));
}

double Surface::textWidth(const QString &text) const
{
    return QFontMetricsF(m_font, &m_image).horizontalAdvance(text);
}

double Surface::textHeight(const QString &text) const
{
    // The height is the font's line height, the same for any text, line breaks included.
    Q_UNUSED(text);
    return QFontMetricsF(m_font, &m_image).height();
}

void Surface::print(const QString &text)
{
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(m_font);
    p.setPen(QColor(toQRgb(m_foreColor)));
    const QFontMetricsF fm(m_font, &m_image);
    // drawText places the baseline, so adding the ascent puts the top of the text at the current
    // position. Only m_currentX advances afterwards: a following print continues on the same line.
    p.drawText(QPointF(std::floor(m_currentX), std::floor(m_currentY) + fm.ascent()), text);
    m_currentX += fm.horizontalAdvance(text);
}

QImage Surface::shown() const
{
    if (m_picture.isNull())
        return m_image;
    QImage out = m_image.copy();
    QPainter p(&out);
    p.drawImage(0, 0, m_picture);
    return out;
}

bool Surface::saveBmp(QIODevice *device) const
{
    // Written with 24 bits per pixel, without the fourth byte of the working format.
    return m_image.convertToFormat(QImage::Format_RGB888).save(device, "BMP");
}

} // namespace tavro
