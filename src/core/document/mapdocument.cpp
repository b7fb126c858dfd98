#include "document/mapdocument.h"

#include <cmath>

namespace tavro {

int RedFromRGB(qint32 c)
{
    return c & 0xFF;
}
int GreenFromRGB(qint32 c)
{
    return (c >> 8) & 0xFF;
}
int BlueFromRGB(qint32 c)
{
    return (c >> 16) & 0xFF;
}
qint32 RGBFromParts(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

qint32 colorThroughParts(qint32 c)
{
    return RGBFromParts(RedFromRGB(c), GreenFromRGB(c), BlueFromRGB(c));
}

const std::array<qint32, 29> Palette = {
    0x000000, 0x000000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, // black, white, greys
    0x8080FF, 0x0000C0, 0x000080, // reds
    0x80C0FF, 0x0080FF, 0x0040C0, 0x004080, // oranges and browns
    0x80FFFF, 0x00C0C0, 0x008080, // yellows
    0x80FF80, 0x00C000, 0x008000, 0x004000, // greens
    0xFFFF80, 0xC0C000, 0x808000, // cyans
    0xFF8080, 0xC00000, 0x800000, // blues
    0xFF80FF, 0xC000C0, 0x800080, // purples
};

void MapDocument::ClearNotes()
{
    for (int y = 1; y <= 105; ++y)
        for (int x = 1; x <= 105; ++x)
            Notes(x, y).clear();
}

void MapDocument::ClearMap(int edge, int fill)
{
    for (int y = 1; y <= MapY + 1; ++y) {
        for (int x = 1; x <= MapX + 1; ++x) {
            MapCell &c = MapData(x, y);
            c.TopEdge = qint16(edge);
            c.LeftEdge = qint16(edge);
            c.Dark = false;
            c.Tile = 0;
            c.CellText.clear();
            c.FillCol = qint16(fill);
        }
    }
}

void MapDocument::clearBeyondMap()
{
    const int size = decltype(MapData)::Size;
    for (int y = 1; y < size; ++y)
        for (int x = 1; x < size; ++x)
            if (x > MapX + 1 || y > MapY + 1)
                MapData(x, y) = MapCell{};
}

qint64 RoundHalfEven(double v)
{
    return qint64(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

qint64 IntDiv(double a, double b)
{
    const qint64 d = RoundHalfEven(b);
    if (d == 0)
        return 0;
    return RoundHalfEven(a) / d;
}

namespace {

// Parses digits in the given base from s at i; returns the value, advances i.
double parseRadix(const QString &s, qsizetype &i, int base, bool *any)
{
    double v = 0;
    *any = false;
    while (i < s.size()) {
        const QChar c = s[i];
        int d = -1;
        if (c >= u'0' && c <= u'9')
            d = c.unicode() - u'0';
        else if (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            d = c.toLower().unicode() - u'a' + 10;
        if (d < 0 || d >= base)
            break;
        v = v * base + d;
        *any = true;
        ++i;
    }
    return v;
}

} // namespace

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t')
            s.append(c);
    }
    qsizetype i = 0;
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar p = s[1].toUpper();
        if (p == u'H' || p == u'O') {
            i = 2;
            bool any = false;
            const double v = parseRadix(s, i, p == u'H' ? 16 : 8, &any);
            return any ? v : 0.0;
        }
    }
    QString num;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        num.append(s[i++]);
    bool digits = false;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        num.append(s[i++]);
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        num.append(s[i++]);
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            num.append(s[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        QString exp = QStringLiteral("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exp.append(s[j++]);
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp.append(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            num.append(exp);
    }
    return num.toDouble();
}

} // namespace tavro
