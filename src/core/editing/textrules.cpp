/*
 * Prepares typed text for the map: storedForm swaps certain Unicode characters, cellTextFromInput
 * cuts a cell's text to two bytes, and unstorableCharacter finds the first character to refuse.
 * Measuring and checking walk by code point, so a surrogate pair is counted and reported whole.
 */
#include "editing/textrules.h"

#include "document/cp932.h"

using namespace Qt::Literals::StringLiterals;

namespace tavro {

namespace {

// The length of the character that starts at i: 2 for a surrogate pair, else 1.
qsizetype characterLength(const QString &text, qsizetype i)
{
    // A surrogate without its partner, even as the last unit of the text, counts as one character,
    // so nothing is read past the end.
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
        ? 2
        : 1;
}

char32_t codePointAt(const QString &text, qsizetype i, qsizetype n)
{
    return n == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
}

// The first n characters (whole code points, so a surrogate pair is never split).
QString leadingCharacters(const QString &text, int n)
{
    qsizetype end = 0;
    for (int i = 0; i < n && end < text.size(); ++i)
        end += characterLength(text, end);
    return text.left(end);
}

} // namespace

QString storedForm(const QString &typed)
{
    QString s = typed;
    for (QChar &c : s) {
        // Each replacement swaps one UTF-16 unit for another, so the length stays the same while
        // the loop runs.
        switch (c.unicode()) {
        case 0x301C: c = QChar(0xFF5E); break;
        case 0x2212: c = QChar(0xFF0D); break;
        case 0x2014: c = QChar(0x2015); break;
        case 0x2016: c = QChar(0x2225); break;
        case 0x00A2: c = QChar(0xFFE0); break;
        case 0x00A3: c = QChar(0xFFE1); break;
        case 0x00AC: c = QChar(0xFFE2); break;
        default: break;
        }
    }
    return s;
}

int cp932ByteCount(const QString &text)
{
    int bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = characterLength(text, i);
        bytes += std::max(cp932CharBytes(codePointAt(text, i, n)), 1);
        i += n;
    }
    return bytes;
}

QString cellTextFromInput(const QString &typed)
{
    const QString two = leadingCharacters(typed, 2);
    // "ab" takes 2 bytes and stays whole; "あb" takes 3, so "あ" alone is kept.
    if (cp932ByteCount(two) <= 2)
        return two;
    return leadingCharacters(typed, 1);
}

QString unstorableCharacter(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = characterLength(text, i);
        const char32_t c = codePointAt(text, i, n);
        // The quote needs its own test because CP932 can encode it.
        if (c == U'"' || cp932CharBytes(c) == 0)
            return text.mid(i, n);
        i += n;
    }
    return QString();
}

QString unstorableMessage(const QString &ch)
{
    return u"「%1」は地図ファイルに保存できない文字のため、入力できません。"_s.arg(ch) + u'\r'
        + u"ダブルクォーテーション（\"）と、シフトJISにない文字は使えません。"_s;
}

} // namespace tavro
