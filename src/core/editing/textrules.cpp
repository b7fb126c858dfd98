#include "editing/textrules.h"

#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace tavro {

namespace {

QByteArray encodeCp932(const QString &text, bool *failed)
{
    QStringEncoder enc("windows-31j");
    const QByteArray bytes = enc.encode(text);
    *failed = enc.hasError();
    return bytes;
}

// The length of the character that starts at i: 2 for a surrogate pair, else 1.
qsizetype characterLength(const QString &text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
        ? 2
        : 1;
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

int cp932ByteCount(const QString &text)
{
    bool failed = false;
    return int(encodeCp932(text, &failed).size());
}

QString cellTextFromInput(const QString &typed)
{
    const QString two = leadingCharacters(typed, 2);
    if (cp932ByteCount(two) <= 2)
        return two;
    return leadingCharacters(typed, 1);
}

QString unstorableCharacter(const QString &text)
{
    bool failed = false;
    encodeCp932(text, &failed);
    if (!failed && !text.contains(u'"'))
        return QString();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = characterLength(text, i);
        const QString ch = text.mid(i, n);
        if (ch == u"\""_s)
            return ch;
        encodeCp932(ch, &failed);
        if (failed)
            return ch;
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
