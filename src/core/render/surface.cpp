#include "render/surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QIODevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

namespace tavro {

namespace {

constexpr double TwoPi = 2 * 3.14159265358979323846;
constexpr int DotsPerMeter96 = 3780; // 96 dpi
// More distinct texts than a map can show at once; the caches start afresh beyond it.
constexpr qsizetype TextCacheLimit = 4096;
// A text longer than this is drawn from its layout, only where it falls on the surface; a map's
// own texts are a character or two, and a mask of this many characters is still small.
constexpr qsizetype LongTextChars = 256;
// The glyphs the long texts' layouts may hold together (12 bytes each) before they start afresh.
constexpr qsizetype LongTextGlyphLimit = qsizetype(8) * 1024 * 1024;
// The parts of one long text kept as masks: the screen's, and a few scroll positions.
constexpr std::size_t LongTextWindows = 4;

double normalizeAngle(double a)
{
    a = std::fmod(a, TwoPi);
    if (a < 0)
        a += TwoPi;
    return a;
}

// The pixels of a circle of whole radius around (0, 0), each once.
std::vector<std::pair<int, int>> computeCirclePoints(int r)
{
    std::vector<std::pair<int, int>> pts;
    if (r <= 0) {
        pts.emplace_back(0, 0);
        return pts;
    }
    int x = r;
    int y = 0;
    int err = 1 - r;
    while (x >= y) {
        const std::pair<int, int> oct[8] = {{x, y},   {y, x},   {-y, x}, {-x, y},
                                            {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto &p : oct) {
            if (std::find(pts.begin(), pts.end(), p) == pts.end())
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

const std::vector<std::pair<int, int>> &circlePoints(int r)
{
    // The radii the figures use are small: each is worked out once, and then looked up by index.
    constexpr int Small = 64;
    static bool ready[Small];
    static std::vector<std::pair<int, int>> small[Small];
    static std::map<int, std::vector<std::pair<int, int>>> large;
    if (r >= 0 && r < Small) {
        if (!ready[r]) {
            small[r] = computeCirclePoints(r);
            ready[r] = true;
        }
        return small[r];
    }
    auto it = large.find(r);
    if (it == large.end())
        it = large.emplace(r, computeCirclePoints(r)).first;
    return it->second;
}

// How far from a text's glyphs a mask reaches on every side, so that no overhang is cut.
int maskPad(const QFontMetrics &fm)
{
    return std::max(fm.height(), 8) + 4;
}

void preparePainter(QPainter &p, const QFont &font, QRgb color)
{
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font);
    p.setPen(QColor(color));
}

// Renders draw(painter) white on black on a scratch image of width x height at 96 dpi and gives
// the pixels it set, moved by (dx, dy). Without anti-aliasing every glyph pixel is fully on or
// off, so stamping them in the fore colour gives exactly what a painter on the surface would.
template <class Draw>
std::vector<QPoint> renderedPixels(int width, int height, const QFont &font, int dx, int dy,
                                   Draw draw)
{
    QImage scratch(width, height, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(DotsPerMeter96);
    scratch.setDotsPerMeterY(DotsPerMeter96);
    scratch.fill(qRgb(0, 0, 0));
    {
        QPainter p(&scratch);
        preparePainter(p, font, qRgb(255, 255, 255));
        draw(p);
    }
    std::vector<QPoint> pixels;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) != 0)
                pixels.emplace_back(x + dx, y + dy);
        }
    }
    return pixels;
}

} // namespace

struct Surface::LongText
{
    // A glyph's position relative to the text's top-left on its baseline, in 1/64 pixel, as the
    // layout of the whole text puts it (kerning and shaping included).
    struct Glyph
    {
        quint32 index;
        qint32 x64;
        qint32 y64;
    };
    // Consecutive glyphs of one font, left to right.
    struct Run
    {
        QRawFont font;
        qsizetype first = 0;
        qsizetype count = 0;
    };
    struct Window
    {
        int from, to;
        std::shared_ptr<const TextMask> mask;
    };
    QString text;
    std::vector<Glyph> glyphs;
    std::vector<Run> runs;
    double advance = 0;
    // How far a glyph's pixels may lie from its position.
    int reach = 0;
    std::vector<Window> windows; // the latest first
};

void registerFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                                   {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                    QStringLiteral("Noto Sans CJK JP")});
    });
}

QString interfaceFamily()
{
    // Qt looks for a missing family through every installed font before it takes the first
    // substitute, and does so again for each writing system a text uses; that was most of the
    // start-up's font work. Asking for the family the substitution ends on gives the same glyphs
    // without the searches. hasFamily() knows a family by its name and by its other names (a
    // localised one), as Qt's matching does.
    static QString resolved;
    if (!resolved.isEmpty())
        return resolved;
    registerFontSubstitutes();
    const QString requested = QStringLiteral("ＭＳ Ｐゴシック");
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return requested; // no font database yet
    const QStringList installed = QFontDatabase::families();
    resolved = requested;
    for (const QString &family : QStringList{requested} + QFont::substitutes(requested)) {
        if (!QFontDatabase::hasFamily(family))
            continue;
        // The database's own spelling where it is a family's name (the substitutes come back in
        // lower case).
        const auto it = std::find_if(installed.begin(), installed.end(), [&](const QString &f) {
            return f.compare(family, Qt::CaseInsensitive) == 0;
        });
        resolved = it != installed.end() ? *it : family;
        break;
    }
    return resolved;
}

QFont interfaceFont(double pointSize)
{
    QFont f(interfaceFamily());
    f.setPixelSize(int(std::lround(pointSize * 96.0 / 72.0)));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Surface::Surface() : Surface(1, 1) { }

Surface::Surface(int width, int height) : m_font(interfaceFont(12))
{
    setSize(width, height);
}

void Surface::setSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The same size keeps its memory: clearing it is all a new image would give, without
    // fresh pages to fault in.
    if (m_image.width() != width || m_image.height() != height
        || m_image.format() != QImage::Format_RGB32) {
        m_image = QImage(width, height, QImage::Format_RGB32);
        m_image.setDotsPerMeterX(DotsPerMeter96);
        m_image.setDotsPerMeterY(DotsPerMeter96);
    }
    clear();
}

void Surface::setImage(const QImage &img)
{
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
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

qint32 Surface::fromQRgb(QRgb rgb)
{
    return qint32(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

void Surface::line(int x1, int y1, int x2, int y2, qint32 color)
{
    const QRgb c = toQRgb(color);
    const Raster r = raster();
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        r.plot(x, y, c);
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
    const Raster r = raster();
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int x = left; x <= right; ++x) {
        r.plot(x, top, c);
        r.plot(x, bottom, c);
    }
    for (int y = top + 1; y < bottom; ++y) {
        r.plot(left, y, c);
        r.plot(right, y, c);
    }
}

void Surface::fillBox(int x1, int y1, int x2, int y2, qint32 color)
{
    const QRgb c = toQRgb(color);
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width() - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), height() - 1);
    if (left > right || top > bottom)
        return;
    const Raster r = raster();
    for (int y = top; y <= bottom; ++y)
        std::fill(r.row(y) + left, r.row(y) + right + 1, c);
}

void Surface::circle(double cx, double cy, double radius, qint32 color)
{
    const QRgb c = toQRgb(color);
    const Raster r = raster();
    const int x0 = int(std::lround(cx));
    const int y0 = int(std::lround(cy));
    for (const auto &[px, py] : circlePoints(int(std::lround(radius))))
        r.plot(x0 + px, y0 + py, c);
}

void Surface::arc(double cx, double cy, double radius, double start, double end, qint32 color)
{
    const QRgb c = toQRgb(color);
    const Raster r = raster();
    const int x0 = int(std::lround(cx));
    const int y0 = int(std::lround(cy));
    const double s = normalizeAngle(start);
    double e = normalizeAngle(end);
    if (e < s)
        e += TwoPi;
    // The angles come from degrees times a shortened pi, so the points at the ends of the arc
    // lie a few nanoradians outside it.
    constexpr double eps = 1e-6;
    for (const auto &[px, py] : circlePoints(int(std::lround(radius)))) {
        // y grows downward on the surface, angles grow counter-clockwise on the screen
        double a = normalizeAngle(std::atan2(-double(py), double(px)));
        if (a < s - eps)
            a += TwoPi;
        if (a <= e + eps)
            r.plot(x0 + px, y0 + py, c);
    }
}

void Surface::blt(int xd, int yd, int w, int h, const Surface &src, int xs, int ys, Rop rop)
{
    // Clip the block once against both surfaces, then combine whole rows.
    int i0 = 0, j0 = 0, i1 = w, j1 = h;
    i0 = std::max({i0, -xs, -xd});
    j0 = std::max({j0, -ys, -yd});
    i1 = std::min({i1, src.width() - xs, width() - xd});
    j1 = std::min({j1, src.height() - ys, height() - yd});
    if (i0 >= i1 || j0 >= j1)
        return;
    const QImage source = &src == this ? m_image.copy() : src.m_image;
    const Raster r = raster();
    for (int j = j0; j < j1; ++j) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(ys + j)) + xs;
        QRgb *out = r.row(yd + j) + xd;
        switch (rop) {
        case Rop::Copy:
            for (int i = i0; i < i1; ++i)
                out[i] = in[i] | 0xFF000000u;
            break;
        case Rop::Or:
            for (int i = i0; i < i1; ++i)
                out[i] = out[i] | in[i] | 0xFF000000u;
            break;
        case Rop::And:
            for (int i = i0; i < i1; ++i)
                out[i] = (out[i] & in[i]) | 0xFF000000u;
            break;
        }
    }
}

qint32 Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return -1;
    return fromQRgb(reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x]);
}

void Surface::setPixel(int x, int y, qint32 color)
{
    raster().plot(x, y, toQRgb(color));
}

void Surface::setFont(const QFont &font)
{
    m_font = font;
    m_textCache = TextCache();
}

void Surface::ensureMetrics() const
{
    if (m_textCache.metricsKnown)
        return;
    const QFontMetricsF fm(m_font, &m_image);
    m_textCache.height = fm.height();
    m_textCache.ascent = QFontMetrics(m_font, &m_image).ascent();
    m_textCache.metricsKnown = true;
}

double Surface::textWidth(const QString &text) const
{
    if (m_measure)
        return m_measure(text).width();
    if (text.size() > LongTextChars) {
        if (const auto long_ = longText(text))
            return long_->advance;
    }
    auto it = m_textCache.widths.constFind(text);
    if (it != m_textCache.widths.constEnd())
        return *it;
    if (m_textCache.widths.size() >= TextCacheLimit)
        m_textCache.widths.clear();
    const double w = QFontMetricsF(m_font, &m_image).horizontalAdvance(text);
    m_textCache.widths.insert(text, w);
    return w;
}

double Surface::textHeight(const QString &text) const
{
    if (m_measure)
        return m_measure(text).height();
    ensureMetrics();
    return m_textCache.height;
}

std::shared_ptr<const Surface::TextMask> Surface::textMask(const QString &text) const
{
    auto it = m_textCache.masks.constFind(text);
    if (it != m_textCache.masks.constEnd())
        return *it;
    ensureMetrics();
    // Rendered once, far enough from the scratch image's borders that no glyph overhang is cut.
    const QFontMetrics fm(m_font, &m_image);
    const int pad = maskPad(fm);
    auto mask = std::make_shared<TextMask>();
    mask->pixels = renderedPixels(
        fm.horizontalAdvance(text) + 2 * pad, fm.height() + 2 * pad, m_font, -pad, -pad,
        [&](QPainter &p) { p.drawText(QPoint(pad, pad + m_textCache.ascent), text); });
    mask->advance = QFontMetricsF(m_font, &m_image).horizontalAdvance(text);
    if (m_textCache.masks.size() >= TextCacheLimit)
        m_textCache.masks.clear();
    m_textCache.masks.insert(text, mask);
    return mask;
}

std::shared_ptr<Surface::LongText> Surface::longText(const QString &text) const
{
    const QStringView view(text);
    const size_t key = qHashMulti(0, text.size(), view.first(64), view.last(64));
    for (auto it = m_textCache.longTexts.constFind(key);
         it != m_textCache.longTexts.constEnd() && it.key() == key; ++it) {
        // The cell's own string is the one seen before, without comparing it character by
        // character.
        const QString &known = (*it)->text;
        if (known.size() == text.size() && (known.constData() == text.constData() || known == text))
            return *it;
    }
    // The layout that a painter drawing the whole text makes: one line, left to right.
    QTextLayout layout(text, m_font, &m_image);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.textStart() != 0 || line.textLength() != text.size())
        return nullptr;

    auto lt = std::make_shared<LongText>();
    lt->text = text;
    lt->advance = line.cursorToX(int(text.size()));
    const qreal baseline = line.ascent();
    int widest = QFontMetrics(m_font, &m_image).maxWidth();
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        lt->runs.push_back({run.rawFont(), qsizetype(lt->glyphs.size()), indexes.size()});
        for (qsizetype i = 0; i < indexes.size(); ++i)
            lt->glyphs.push_back({indexes[i], qint32(std::lround(positions[i].x() * 64)),
                                  qint32(std::lround((positions[i].y() - baseline) * 64))});
        widest = std::max(widest, int(std::ceil(run.rawFont().maxCharWidth())));
    }
    ensureMetrics();
    lt->reach = 2 * (widest + int(std::ceil(m_textCache.height)));

    const qsizetype glyphs = qsizetype(lt->glyphs.size());
    if (m_textCache.longTextGlyphs + glyphs > LongTextGlyphLimit
        || m_textCache.longTexts.size() >= TextCacheLimit) {
        m_textCache.longTexts.clear();
        m_textCache.longTextGlyphs = 0;
    }
    m_textCache.longTexts.insert(key, lt);
    m_textCache.longTextGlyphs += glyphs;
    return lt;
}

std::shared_ptr<const Surface::TextMask> Surface::longTextMask(LongText &text, int from,
                                                               int to) const
{
    const auto known =
        std::find_if(text.windows.begin(), text.windows.end(),
                     [&](const LongText::Window &w) { return w.from == from && w.to == to; });
    if (known != text.windows.end())
        return known->mask;
    ensureMetrics();
    // The glyphs near the columns, each at its place in the whole text's layout, rendered as the
    // short texts' masks are; a glyph further away sets no pixel there.
    const QFontMetrics fm(m_font, &m_image);
    const int pad = maskPad(fm);
    const auto draw = [&](QPainter &p) {
        const qint64 lo = (qint64(from) - text.reach) * 64;
        const qint64 hi = (qint64(to) + text.reach) * 64;
        const auto before = [](const LongText::Glyph &g, qint64 x) { return g.x64 < x; };
        for (const LongText::Run &run : text.runs) {
            const auto begin = text.glyphs.begin() + run.first;
            const auto end = begin + run.count;
            const auto first = std::lower_bound(begin, end, lo, before);
            const auto last = std::lower_bound(first, end, hi, before);
            if (first == last)
                continue;
            QList<quint32> indexes;
            QList<QPointF> positions;
            indexes.reserve(last - first);
            positions.reserve(last - first);
            for (auto g = first; g != last; ++g) {
                indexes.append(g->index);
                positions.append(QPointF(g->x64 / 64.0, g->y64 / 64.0));
            }
            QGlyphRun glyphs;
            glyphs.setRawFont(run.font);
            glyphs.setGlyphIndexes(indexes);
            glyphs.setPositions(positions);
            p.drawGlyphRun(QPointF(-from, pad + m_textCache.ascent), glyphs);
        }
    };
    auto mask = std::make_shared<TextMask>();
    mask->pixels = renderedPixels(to - from, fm.height() + 2 * pad, m_font, from, -pad, draw);
    mask->advance = text.advance;
    text.windows.insert(text.windows.begin(), {from, to, mask});
    if (text.windows.size() > LongTextWindows)
        text.windows.pop_back();
    return mask;
}

void Surface::print(const QString &text)
{
    const int x0 = int(std::floor(m_currentX));
    const int y0 = int(std::floor(m_currentY));
    std::shared_ptr<const TextMask> mask;
    const auto long_ = text.size() > LongTextChars ? longText(text) : nullptr;
    if (long_) {
        // Only the columns of the whole text's mask that fall on the surface.
        const int pad = maskPad(QFontMetrics(m_font, &m_image));
        const qint64 whole = qint64(std::floor(long_->advance + 0.5));
        const qint64 from = std::max<qint64>(-pad, -qint64(x0));
        const qint64 to = std::min<qint64>(whole + pad, qint64(width()) - x0);
        if (from < to)
            mask = longTextMask(*long_, int(from), int(to));
    } else {
        mask = textMask(text);
    }
    if (mask) {
        const QRgb c = toQRgb(m_foreColor);
        const Raster r = raster();
        for (const QPoint &p : mask->pixels)
            r.plot(x0 + p.x(), y0 + p.y(), c);
    }
    m_currentX += m_measure ? textWidth(text) : long_ ? long_->advance : mask->advance;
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
    return m_image.convertToFormat(QImage::Format_RGB888).save(device, "BMP");
}

} // namespace tavro
