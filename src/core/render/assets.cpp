/*
 * Loads the pictures compiled into the program. assetImage registers the resources, tries the
 * strict XPM reader on .xpm paths and leaves everything else, including what that reader refuses,
 * to Qt. The reader cuts the file into its string literals, then takes them by position as header,
 * colour table and pixel rows. A mismatch at any stage gives a null image, never a partly decoded
 * one.
 */
#include "render/assets.h"

#include <QResource>

#include <array>
#include <mutex>
#include <vector>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initTavroAssets()
{
    Q_INIT_RESOURCE(tavro_assets);
}

namespace tavro {

namespace {

bool isSpace(char c)
{
    // A fixed set, independent of the locale; unlike std::isspace it also takes negative char
    // values.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The C string literals of the file in order, outside comments; false where a literal holds an
// escape or is not closed, which the plain form never has.
bool stringLiterals(const QByteArray &data, std::vector<QByteArrayView> &out)
{
    const char *p = data.constData(), *end = p + data.size();
    while (p < end) {
        // Comments are skipped whole, so a quote inside one does not start a literal.
        if (*p == '/' && p + 1 < end && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/'))
                ++p;
            if (p + 1 >= end)
                return false;
            p += 2;
        } else if (*p == '"') {
            const char *start = ++p;
            // A backslash or line end stops the scan short of a closing quote, which the test
            // below then refuses.
            while (p < end && *p != '"' && *p != '\\' && *p != '\n')
                ++p;
            if (p >= end || *p != '"')
                return false;
            // The views point into data without copying, so data must outlive them.
            out.emplace_back(start, p - start);
            ++p;
        } else {
            ++p;
        }
    }
    return true;
}

// The whitespace-separated words of s.
std::vector<QByteArrayView> words(QByteArrayView s)
{
    std::vector<QByteArrayView> out;
    qsizetype i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        const qsizetype start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        // Trailing whitespace leaves start at the end of s, which must not count as a word.
        if (i > start)
            out.push_back(s.sliced(start, i - start));
    }
    return out;
}

bool toInt(QByteArrayView s, int &v)
{
    // Six digits keep v at 999999 or less, so neither this sum nor 1 + colours + h can overflow an
    // int. Signs are refused as non-digits.
    if (s.isEmpty() || s.size() > 6)
        return false;
    v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = 10 * v + (c - '0');
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool colourValue(QByteArrayView s, QRgb &rgb)
{
    // None becomes 0, fully transparent; "#1A2B3C" becomes the opaque 0xFF1A2B3C. Colour names are
    // refused.
    if (s.compare("None", Qt::CaseInsensitive) == 0) {
        rgb = 0;
        return true;
    }
    if (s.size() != 7 || s[0] != '#')
        return false;
    uint v = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0)
            return false;
        v = (v << 4) | uint(d);
    }
    rgb = 0xFF000000u | v;
    return true;
}

} // namespace

void initAssets()
{
    // Callers on several threads may arrive together; the others wait until the one registration
    // is done.
    static std::once_flag once;
    std::call_once(once, [] { initTavroAssets(); });
}

QImage readPlainXpm(const QByteArray &data)
{
    if (!data.startsWith("/* XPM */"))
        return QImage();
    std::vector<QByteArrayView> lines;
    if (!stringLiterals(data, lines) || lines.empty())
        return QImage();
    const std::vector<QByteArrayView> header = words(lines[0]);
    int w = 0, h = 0, colours = 0, perPixel = 0;
    if (header.size() != 4 || !toInt(header[0], w) || !toInt(header[1], h)
        || !toInt(header[2], colours) || !toInt(header[3], perPixel))
        return QImage();
    // The literal count must match exactly, since the indexing below relies on it: a header of "16
    // 16 3 1" needs 1 + 3 + 16 = 20 literals.
    if (w < 1 || h < 1 || colours < 1 || perPixel != 1
        || lines.size() != std::size_t(1 + colours + h))
        return QImage();

    std::array<QRgb, 256> table{};
    // Tells an undefined character from one defined as None, since both have 0 in the table.
    std::array<bool, 256> known{};
    for (int i = 1; i <= colours; ++i) {
        const QByteArrayView line = lines[std::size_t(i)];
        // The key is taken by position before the line is split into words, because a space can
        // itself be a key, as in "  c None".
        if (line.size() < 2 || !isSpace(line[1]))
            return QImage();
        const auto key = uchar(line[0]);
        const std::vector<QByteArrayView> entry = words(line.sliced(1));
        QRgb rgb = 0;
        // Refuses a key defined twice and entries with anything besides one "c" and its value.
        if (known[key] || entry.size() != 2 || entry[0] != "c" || !colourValue(entry[1], rgb))
            return QImage();
        known[key] = true;
        table[key] = rgb;
    }

    QImage img(w, h, QImage::Format_ARGB32);
    if (img.isNull())
        return QImage();
    for (int y = 0; y < h; ++y) {
        const QByteArrayView row = lines[std::size_t(1 + colours + y)];
        // Checked before the row is read, as the loop below indexes w characters.
        if (row.size() != w)
            return QImage();
        auto *out = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const auto c = uchar(row[x]);
            if (!known[c])
                return QImage();
            out[x] = table[c];
        }
    }
    return img;
}

QImage assetImage(const QString &path)
{
    initAssets();
    const QString full = QStringLiteral(":/assets/") + path;
    // Read as a resource rather than through a file object, which start-up does not need.
    const QResource resource(full);
    if (!resource.isValid())
        return QImage();
    // Qt's reader loads every image format plug-in before it reads a byte, which is most of
    // the start-up's picture work; the program's own pictures do not need it.
    if (path.endsWith(u".xpm")) {
        // The pixels are copied into the image, so the resource bytes need to last only for this
        // call.
        QImage img = readPlainXpm(resource.uncompressedData());
        if (!img.isNull())
            return img;
    }
    return QImage(full);
}

} // namespace tavro
