#include "document/cp932.h"

#include <QStringDecoder>

#include <array>
#include <memory>
#include <vector>

namespace tavro {

namespace {

constexpr int TrailCount = 0xFC - 0x40 + 1; // trail bytes 0x40..0xFC (0x7F never is one)
constexpr int LeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

constexpr bool isLead(uchar b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr int leadIndex(uchar b)
{
    return b <= 0x9F ? b - 0x81 : b - 0xE0 + (0x9F - 0x81 + 1);
}

constexpr bool isTrail(uchar b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Where a character has several double-byte codes, Windows writes the one of the JIS rows, then
// the NEC row 13, then the IBM extension, and last the NEC-selected copy of the IBM extension.
constexpr int preference(uchar lead)
{
    if (lead == 0x87)
        return 1;
    if (lead >= 0xFA)
        return 2;
    if (lead == 0xED || lead == 0xEE)
        return 3;
    return 0;
}

struct Tables
{
    bool ok = false;
    std::array<char16_t, 256> single{}; // for bytes that are not lead bytes; 0 also for 0x00
    std::array<bool, 256> singleMapped{};
    // 0: no character; all 0 when the system has no double-byte table
    std::array<char16_t, LeadCount * TrailCount> pair{};
    std::array<quint16, 0x10000> encode{}; // a byte, a lead and trail byte, or 0: none

    Tables()
    {
        // The single bytes as Windows reads them. ICU's table swaps 0x1A, 0x1C and 0x7F and has
        // nothing for 0x80, 0xA0 and 0xFD..0xFF, so the single bytes do not come from it.
        for (int b = 0; b < 0x80; ++b)
            setSingle(uchar(b), char16_t(b));
        setSingle(0x80, 0x0080);
        setSingle(0xA0, 0xF8F0);
        for (int b = 0xA1; b <= 0xDF; ++b)
            setSingle(uchar(b), char16_t(0xFF61 + b - 0xA1));
        for (int b = 0xFD; b <= 0xFF; ++b)
            setSingle(uchar(b), char16_t(0xF8F1 + b - 0xFD));

        // The double-byte table of the system's windows-31j codec (ICU), read one pair at a
        // time with a fresh decoder, so a pair that it does not map cannot leave state behind.
        if (!QStringDecoder("windows-31j").isValid())
            return;
        std::vector<uchar> rank(0x10000);
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLead(uchar(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrail(uchar(trail)))
                    continue;
                const char bytes[2] = {char(lead), char(trail)};
                QStringDecoder decoder("windows-31j");
                const QString s = decoder.decode(QByteArrayView(bytes, 2));
                if (decoder.hasError() || s.size() != 1 || s[0] == QChar::ReplacementCharacter
                    || s[0].isSurrogate() || s[0].unicode() < 0x80)
                    continue;
                const char16_t u = s[0].unicode();
                pair[std::size_t(leadIndex(uchar(lead)) * TrailCount + trail - 0x40)] = u;
                const int p = preference(uchar(lead)) + 1;
                if (encode[u] == 0 || p < rank[u]) {
                    encode[u] = quint16(lead << 8 | trail);
                    rank[u] = uchar(p);
                }
            }
        }
        ok = true;
    }

    void setSingle(uchar b, char16_t u)
    {
        single[b] = u;
        singleMapped[b] = true;
        encode[u] = b;
    }
};

const Tables &tables()
{
    static const std::unique_ptr<const Tables> t = std::make_unique<const Tables>();
    return *t;
}

} // namespace

bool cp932Available()
{
    return tables().ok;
}

bool decodeCp932(QByteArrayView bytes, QString *text, qsizetype *badOffset)
{
    const Tables &t = tables();
    const qsizetype n = bytes.size();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    QString out(n, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    char16_t *const start = o;
    for (qsizetype i = 0; i < n; ++i) {
        const uchar b = p[i];
        if (b < 0x80) {
            *o++ = b;
            continue;
        }
        if (t.singleMapped[b]) {
            *o++ = t.single[b];
            continue;
        }
        // A lead byte: its pair must be complete and mapped.
        const char16_t u = i + 1 < n && isTrail(p[i + 1])
            ? t.pair[std::size_t(leadIndex(b) * TrailCount + p[i + 1] - 0x40)]
            : char16_t(0);
        if (u == 0) {
            *badOffset = i;
            return false;
        }
        *o++ = u;
        ++i;
    }
    out.truncate(o - start);
    *text = std::move(out);
    return true;
}

bool encodeCp932(QStringView text, QByteArray *out, qsizetype *badIndex)
{
    const Tables &t = tables();
    const qsizetype n = text.size();
    const char16_t *s = text.utf16();
    const qsizetype base = out->size();
    out->resize(base + 2 * n);
    char *o = out->data() + base;
    bool ok = true;
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        const quint16 code = t.encode[u];
        // No code point beyond the BMP has a CP932 form, and the table holds no surrogate.
        if (code == 0) {
            ok = false;
            break;
        }
        if (code > 0xFF)
            *o++ = char(code >> 8);
        *o++ = char(code & 0xFF);
    }
    out->truncate(o - out->data());
    if (!ok)
        *badIndex = i;
    return ok;
}

int cp932CharBytes(char32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint > 0xFFFF)
        return 0;
    const Tables &t = tables();
    const quint16 code = t.encode[codePoint];
    return code == 0 ? 0 : code > 0xFF ? 2 : 1;
}

int lineOfOffset(QByteArrayView bytes, qsizetype offset)
{
    int line = 1;
    const qsizetype end = std::min(offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++line;
        } else if (bytes[i] == '\r') {
            ++line;
            if (i + 1 < end && bytes[i + 1] == '\n')
                ++i;
        }
    }
    return line;
}

} // namespace tavro
