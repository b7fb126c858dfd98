/*
 * Reads numbers from typed text and does whole-number arithmetic on doubles. Val strips blanks
 * first, then tries the radix form through parseRadix before the decimal one, while IntDiv rounds
 * both operands through RoundHalfEven before it divides. Text without a leading number and a
 * divisor that rounds to zero both give 0.
 */
#include "document/numbers.h"

#include <cmath>

namespace tavro {

qint64 RoundHalfEven(double v)
{
    return qint64(std::nearbyint(v)); // the default rounding mode rounds halves to even
}

qint64 IntDiv(double a, double b)
{
    // The divisor is tested after rounding, so 0.5, which rounds to 0, also gives 0. IntDiv(7.5,
    // 2) is 8 / 2 = 4.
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
    // isDigit also accepts the digits of other scripts, such as full-width ones, so the range test
    // ends the number there.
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
        // The exponent is collected apart and joined only if it has digits: "5e" reads 5, while
        // "1d3" becomes "1e3" and reads 1000.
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
