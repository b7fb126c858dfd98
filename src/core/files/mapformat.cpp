/*
 * Turns a map document into the bytes of a map file and back, and carries those bytes to and from
 * devices and disk. Writing encodes the whole map in memory first, so a text that cannot be
 * encoded is found before a device or path is touched. Reading runs the other way: bytes are
 * decoded from CP932, cut into items by the tokenizer, checked by the reader into a staged copy,
 * and moved into the document once the end mark has been reached. The reader asks for items in the
 * order the encoder writes them, so a change to one side needs the same change to the other.
 * Failures travel up as Japanese messages, most of them naming a line, cell or note.
 */
#include "files/mapformat.h"

#include "document/cp932.h"
#include "files/filewrite.h"

#include <QFile>
#include <QIODevice>
#include <QScopeGuard>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

constexpr int MaxSize = 124; // the reading loops reach column and row size + 1 of the 126 grid
constexpr int NoteLimit = 105; // notes 1..105 by 1..105

// The code point that starts at index i, with its length in UTF-16 units.
QString characterAt(QStringView text, qsizetype i)
{
    // A surrogate pair counts as two units so that a message shows the whole character; a lone
    // surrogate, or a high one at the very end of the text, is taken as one unit.
    const qsizetype n =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    return text.mid(i, n).toString();
}

// Asks about the table first, because without it a failure says nothing about the character itself
// and blaming that character would mislead.
QString unencodableProblem(QStringView text, qsizetype bad, const QString &where)
{
    if (!cp932Available())
        return u"このシステムではシフトJIS（CP932）の文字コード表が使えないため、%1を"
               u"書けません。"_s.arg(where);
    return u"%1に、シフトJIS（CP932）で書けない文字「%2」があります。"_s.arg(
        where, characterAt(text, bad));
}

// std::to_chars ignores the locale, so no digit grouping can slip a comma into an item. The
// longest int, -2147483648, takes 11 characters, which fits the buffer; no terminator is written,
// so the length comes from the returned pointer.
void appendNumber(QByteArray &out, int value)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr - buf);
}

// Collects the file in out, and the first failure in problem. After text() has returned false, out
// ends in the middle of an item, so the callers that check the result drop the bytes and hand on
// the problem alone.
class FileWriter
{
public:
    QByteArray out;
    QString problem;

    // A quoted text; the text boxes hold "\n", the file CR LF. The place
    // (a format with the cell's or note's column and row) is named only when it fails.
    bool text(QStringView t, const char16_t *place = u"", int x = 0, int y = 0)
    {
        out += '"';
        qsizetype from = 0;
        for (;;) {
            const qsizetype lf = t.indexOf(u'\n', from);
            // Encodes the text one line at a time, without its line feed, so that CR LF can go in
            // between. "a\nb" takes two rounds, a then b; a text that ends in a line feed gets a
            // last round with an empty part. The offset in bad therefore counts from the start of
            // part, not of t.
            const QStringView part = t.mid(from, lf < 0 ? t.size() - from : lf - from);
            qsizetype bad = 0;
            if (!encodeCp932(part, &out, &bad)) {
                problem = unencodableProblem(part, bad, QString::fromUtf16(place).arg(x).arg(y));
                return false;
            }
            if (lf < 0)
                break;
            out += "\r\n";
            from = lf + 1;
        }
        out += '"';
        return true;
    }

    // Writes one number on a line of its own. With unsetWhenZero a 0 leaves the line blank, which
    // the reader takes as an empty item and turns back into 0.
    void setting(int value, bool unsetWhenZero)
    {
        if (!(unsetWhenZero && value == 0))
            appendNumber(out, value);
        out += "\r\n";
    }

    bool tooLarge()
    {
        if (out.size() <= MapFileLimit)
            return false;
        problem = u"ファイルの大きさが上限の%1MBを超えるため、保存できません。"
                  u"注釈を短くしてください。"_s.arg(MapFileLimit / (1024 * 1024));
        return true;
    }
};

} // namespace

bool appendCp932(QByteArray *out, QStringView text, const QString &where, QString *problem)
{
    // Offset of the first character that failed, in UTF-16 units of text; it lets the message
    // quote that character.
    qsizetype bad = 0;
    if (encodeCp932(text, out, &bad))
        return true;
    *problem = unencodableProblem(text, bad, where);
    return false;
}

QString shortQuote(QStringView text)
{
    constexpr qsizetype Shown = 20;
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            end = i;
            break;
        }
    }
    // Returned unchanged only when no line break was found and the text has at most 20 units. A
    // text of 21 units is cut to 20 plus the ellipsis, and "ab\ncd" gives "ab…".
    if (end == text.size() && end <= Shown)
        return text.toString();
    end = std::min(end, Shown);
    // The cut may fall between the halves of a surrogate pair; dropping the high half keeps half a
    // character out of the message.
    if (end > 0 && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end).toString() + u'…';
}

EncodedFile encodeMapFile(const MapDocument &doc)
{
    FileWriter w;
    // Only an estimate for the reservation, with the sizes clamped so that an odd value cannot
    // give a negative or huge count. At the full size it is 125 * 125 = 15625 cells, so 375064
    // bytes; longer texts make the array grow as usual.
    const int cells =
        (std::clamp(doc.MapX, 0, MaxSize) + 1) * (std::clamp(doc.MapY, 0, MaxSize) + 1);
    w.out.reserve(64 + qsizetype(cells) * 24);
    w.text(u"Tavro");
    w.out += "\r\n";
    w.setting(doc.MapX, true);
    w.setting(doc.MapY, true);
    w.setting(doc.GridCol, false);
    w.setting(doc.FontCol, false);
    w.setting(doc.LineCol, false);
    w.setting(doc.BackCol, false);
    // A size never set counts as 0, so the loops still write cell (1, 1).
    const int lastY = std::min(doc.MapY, MaxSize) + 1;
    const int lastX = std::min(doc.MapX, MaxSize) + 1;
    // Row by row, with one extra column and row for the border: a map of 2 by 1 writes 3 * 2 = 6
    // cell lines. A line looks like 0,1,5,#FALSE#,"A",0 for top edge, left edge, tile, darkness,
    // text and fill.
    for (int y = 1; y <= lastY; ++y) {
        for (int x = 1; x <= lastX; ++x) {
            const MapCell &c = doc.MapData(x, y);
            appendNumber(w.out, c.TopEdge);
            w.out += ',';
            appendNumber(w.out, c.LeftEdge);
            w.out += ',';
            appendNumber(w.out, c.Tile);
            w.out += c.Dark ? ",#TRUE#," : ",#FALSE#,";
            if (!w.text(c.CellText, u"マス(%1,%2)の文字", x, y))
                return {{}, w.problem};
            w.out += ',';
            appendNumber(w.out, c.FillCol);
            w.out += "\r\n";
        }
    }
    for (int y = 1; y <= NoteLimit; ++y) {
        for (int x = 1; x <= NoteLimit; ++x) {
            const QString &note = doc.Notes(x, y);
            // An empty note leaves no line, so the file needs no count of notes; the end mark
            // tells the reader where they stop.
            if (note.isEmpty())
                continue;
            appendNumber(w.out, x);
            w.out += ',';
            appendNumber(w.out, y);
            w.out += ',';
            if (!w.text(note, u"注釈(%1,%2)", x, y))
                return {{}, w.problem};
            w.out += "\r\n";
            // Checked after each note, so that a document with very long notes stops soon after
            // the bound instead of building all of its text first.
            if (w.tooLarge())
                return {{}, w.problem};
        }
    }
    w.text(u"EOF");
    w.out += "\r\n";
    // Covers a document without notes, for which the check inside the loop never runs, and the few
    // bytes of the end mark.
    if (w.tooLarge())
        return {{}, w.problem};
    // w.out is a member, not a local of its own, so it has to be moved explicitly or the whole
    // file would be copied.
    return {std::move(w.out), {}};
}

QByteArray mapFileBytes(const MapDocument &doc)
{
    return encodeMapFile(doc).bytes;
}

bool MapWrite(const MapDocument &doc, QIODevice *device)
{
    const EncodedFile file = encodeMapFile(doc);
    QString reason;
    // The && keeps the device untouched when encoding failed. The reason is dropped here;
    // saveMapFile is the variant that reports it.
    return file.ok() && writeWhole(device, file.bytes, &reason);
}

bool saveMapFile(const MapDocument &doc, const QString &path, QString *error)
{
    const EncodedFile file = encodeMapFile(doc);
    QString reason;
    if (!file.ok())
        reason = file.problem;
    else if (writeFileWhole(path, file.bytes, &reason))
        return true;
    // error may be null for a caller that needs only the result, and it is left alone on success.
    if (error)
        *error = reason;
    return false;
}

namespace {

// One item of the file. The reader pays no attention to where lines end: a line end separates two
// items as a comma does.
struct Item
{
    // End is the default, so an item returned early, at the end of the data or inside an unclosed
    // quote, already carries the right kind. Empty means that a separator came straight after the
    // last one.
    enum Kind { End, Empty, Quoted, Bare } kind = End;
    QStringView text; // into the file's text, or into owned for a quoted text with line breaks
    QString owned;
    int line = 0; // line of the file where the item starts
};

// Cuts the decoded text into items on demand, in one forward pass. "1,,2" gives Bare 1, Empty,
// Bare 2, and after the last item each further call gives End.
class Tokenizer
{
public:
    // Keeps raw pointers into data, and most items are views into it, so the string must outlive
    // the tokenizer and its items and must not be changed meanwhile.
    explicit Tokenizer(const QString &data) : m_p(data.constData()), m_end(m_p + data.size()) { }

    Item next()
    {
        Item item;
        while (m_p < m_end && (*m_p == u' ' || *m_p == u'\t'))
            ++m_p;
        // Taken before the text is scanned, because a quoted text with line breaks moves m_line on
        // and a message should name the line where the item starts.
        item.line = m_line;
        if (m_p >= m_end)
            return item;
        if (*m_p == u'"') {
            ++m_p;
            const QChar *start = m_p;
            while (m_p < m_end && *m_p != u'"')
                ++m_p;
            if (m_p >= m_end) // no closing quote: the file ends inside the text
                return item;
            item.kind = Item::Quoted;
            quotedText(item, start, m_p);
            // Steps over the closing quote. The scan that follows must not stop inside the text,
            // which is why separators between the quotes do not split it.
            ++m_p;
            // What follows the closing quote up to the separator is not part of any item.
            while (m_p < m_end && !isSeparator(*m_p))
                ++m_p;
        } else {
            const QChar *start = m_p;
            while (m_p < m_end && !isSeparator(*m_p))
                ++m_p;
            const QChar *stop = m_p;
            // Blanks at the end are dropped to match those skipped in front, so " 5 ," reads as 5;
            // an item made only of blanks becomes Empty.
            while (stop > start && (stop[-1] == u' ' || stop[-1] == u'\t'))
                --stop;
            item.kind = stop > start ? Item::Bare : Item::Empty;
            item.text = QStringView(start, stop - start);
        }
        skipSeparator();
        return item;
    }

private:
    static bool isSeparator(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

    void skipSeparator()
    {
        if (m_p >= m_end)
            return;
        if (*m_p == u',') {
            ++m_p;
        } else if (*m_p == u'\r') {
            // CR LF has to count as one separator. Taken as two, it would produce an Empty item
            // after every line and shift all the fields that follow.
            ++m_p;
            if (m_p < m_end && *m_p == u'\n')
                ++m_p;
            ++m_line;
        } else if (*m_p == u'\n') {
            ++m_p;
            ++m_line;
        }
    }

    // The text between the quotes, with the file's CR LF turned into the "\n" of the text boxes.
    void quotedText(Item &item, const QChar *start, const QChar *stop)
    {
        // Most texts have no line break and can stay a view into the data; only a text that has
        // one is copied into owned.
        bool breaks = false;
        for (const QChar *q = start; q < stop && !breaks; ++q)
            breaks = *q == u'\r' || *q == u'\n';
        if (!breaks) {
            item.text = QStringView(start, stop - start);
            return;
        }
        QString &s = item.owned;
        s.reserve(stop - start);
        for (const QChar *q = start; q < stop; ++q) {
            // Only a CR directly before LF is folded, and the bound keeps the look ahead from
            // passing the closing quote. A lone CR or LF is kept as it is. Each form counts as one
            // line, so later messages still name the right line.
            if (*q == u'\r' && q + 1 < stop && q[1] == u'\n') {
                s += u'\n';
                ++q;
                ++m_line;
            } else {
                if (*q == u'\n' || *q == u'\r')
                    ++m_line;
                s += *q;
            }
        }
        // The view points at the characters held by owned, so it is set after the last append,
        // which could have moved them.
        item.text = s;
    }

    const QChar *m_p;
    const QChar *m_end;
    int m_line = 1;
};

// A plain decimal number with an optional sign, fraction and exponent, as map files hold
// numbers.
std::optional<double> parseNumber(QStringView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    {
        // The common case: a short whole number.
        qsizetype j = 0;
        const bool minus = n > 0 && s[0] == u'-';
        if (minus || (n > 0 && s[0] == u'+'))
            ++j;
        qint64 v = 0;
        const qsizetype first = j;
        // At most 15 digits, so v stays below 2^53 and the conversion to double is exact. "-12"
        // ends with v = 12 and returns -12, while "12.5" stops at the point and a 16-digit number
        // at its last digit, and both go on to the full scan.
        while (j < n && j - first < 15 && s[j] >= u'0' && s[j] <= u'9')
            v = v * 10 + (s[j++].unicode() - u'0');
        if (j == n && j > first)
            return double(minus ? -v : v);
    }
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    bool digits = false;
    while (i < n && s[i] >= u'0' && s[i] <= u'9') {
        ++i;
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            ++i;
            digits = true;
        }
    }
    // At least one digit is needed before or after the point, so a lone sign or "." is refused.
    if (!digits)
        return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'-' || s[i] == u'+'))
            ++i;
        bool exp = false;
        while (i < n && s[i] >= u'0' && s[i] <= u'9') {
            ++i;
            exp = true;
        }
        if (!exp)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = s.toString().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Lets "3.0" and "1e2" pass as 3 and 100 while "2.5" fails. It relies on parseNumber having
// refused infinities, for which the comparison would hold too.
bool isWhole(double v)
{
    return std::floor(v) == v;
}

struct StagedNote
{
    int x, y;
    QString text;
};

// The file as read, before it replaces anything of the document.
struct Staged
{
    int MapX = 0, MapY = 0, GridCol = 0, FontCol = 0, LineCol = 0, BackCol = 0;
    // Row by row from cell (1, 1), (MapX + 1) * (MapY + 1) of them; MapRead walks them in the same
    // order without any stored position.
    std::vector<MapCell> cells;
    std::vector<StagedNote> notes;
};

// What an item stands for, named in a message only when something is wrong with it.
struct Label
{
    const char16_t *field;
    int x = 0, y = 0; // the cell, for a cell's field

    QString str() const
    {
        const QString f = QString::fromUtf16(field);
        return x > 0 ? u"マス(%1,%2)の%3"_s.arg(x).arg(y).arg(f) : f;
    }
};

// Checks the items against the layout and fills a Staged. The read functions take the next item
// and return false on the first failure, with the message in m_problem. Items cannot be put back,
// so one Reader serves one pass over one text.
class Reader
{
public:
    explicit Reader(const QString &data) : m_tok(data) { }

    MapReadStatus read(Staged &st)
    {
        MapReadStatus status;
        const Item magic = m_tok.next();
        // The magic is accepted with or without quotes. Until it has matched, the result is NotMap
        // with no problem text; after it, each failure is Invalid.
        if (magic.kind == Item::Empty || magic.kind == Item::End || magic.text != u"Tavro") {
            status.result = MapReadResult::NotMap;
            return status;
        }
        status.result = MapReadResult::Invalid;
        // The || chain runs from left to right, so it both fixes the order in which items are
        // taken and stops at the first bad one. The same holds for the cell and note chains below.
        if (!readSize(st.MapX, {u"マップの幅"}) || !readSize(st.MapY, {u"マップの高さ"})
            || !readColour(st.GridCol, {u"グリッド線の色番号"})
            || !readColour(st.FontCol, {u"文字の色番号"})
            || !readColour(st.LineCol, {u"実線の色番号"})
            || !readColour(st.BackCol, {u"背景の色番号"})) {
            status.problem = m_problem;
            return status;
        }
        // Both sizes have passed readSize, so this reserves at most 125 * 125 cells whatever the
        // file claims.
        st.cells.reserve(std::size_t(st.MapX + 1) * std::size_t(st.MapY + 1));
        for (int y = 1; y <= st.MapY + 1; ++y) {
            for (int x = 1; x <= st.MapX + 1; ++x) {
                MapCell c;
                if (!readInt16(c.TopEdge, {u"上の辺", x, y})
                    || !readInt16(c.LeftEdge, {u"左の辺", x, y})
                    || !readInt16(c.Tile, {u"タイル", x, y}) || !readBool(c.Dark, {u"暗闇", x, y})
                    || !readText(c.CellText, {u"文字", x, y})
                    || !readInt16(c.FillCol, {u"塗りつぶし", x, y})) {
                    status.problem = m_problem;
                    return status;
                }
                st.cells.push_back(std::move(c));
            }
        }
        for (;;) {
            const Item lead = m_tok.next();
            // The data may not run out before the end mark; this is how a file cut off between two
            // notes is told from a complete one.
            if (lead.kind == Item::End) {
                status.problem = truncated(lead);
                return status;
            }
            // The end mark is looked for only where a note would begin, so a note whose text is
            // "EOF" does not end the file. Whatever follows the mark is not read.
            if ((lead.kind == Item::Quoted || lead.kind == Item::Bare) && lead.text == u"EOF")
                break;
            StagedNote note{};
            // The leading item has already been taken to test for the mark, so it is passed in
            // here while the row is fetched fresh. A blank line counts as column 0 and fails the
            // range from 1.
            if (!whole(lead, {u"注釈の列"}, 1, NoteLimit, note.x)
                || !whole(m_tok.next(), {u"注釈の行"}, 1, NoteLimit, note.y)
                || !readText(note.text, {u"注釈の文"})) {
                status.problem = m_problem;
                return status;
            }
            st.notes.push_back(std::move(note));
        }
        status.result = MapReadResult::Accepted;
        return status;
    }

private:
    static QString truncated(const Item &item)
    {
        return u"%1行目：終わりの印「EOF」より前でファイルが終わっています。"_s.arg(item.line);
    }

    // Returns false so that a caller can report and leave in one statement. An End item gets the
    // message about the missing end mark whatever what holds, which is why some callers pass an
    // empty one.
    bool fail(const Item &item, const QString &what)
    {
        m_problem =
            item.kind == Item::End ? truncated(item) : u"%1行目：%2"_s.arg(item.line).arg(what);
        return false;
    }

    // Puts the quotes back around a quoted item, so that a message can tell "5" in quotes, which
    // is no number here, from a bare 5.
    static QString shown(const Item &item)
    {
        return item.kind == Item::Quoted ? u"\"%1\""_s.arg(shortQuote(item.text))
                                         : shortQuote(item.text);
    }

    // A number item; an empty item counts as 0.
    bool number(const Item &item, const Label &label, double &v)
    {
        if (item.kind == Item::End)
            return fail(item, {});
        if (item.kind == Item::Empty) {
            v = 0;
            return true;
        }
        const auto n = item.kind == Item::Bare ? parseNumber(item.text) : std::nullopt;
        if (!n)
            return fail(
                item,
                u"%1は数値のはずですが、%2と書かれています。"_s.arg(label.str(), shown(item)));
        v = *n;
        return true;
    }

    bool whole(const Item &item, const Label &label, double lo, double hi, int &out)
    {
        double v = 0;
        if (!number(item, label, v))
            return false;
        if (!isWhole(v))
            return fail(
                item, u"%1が整数ではありません（%2）。"_s.arg(label.str(), shortQuote(item.text)));
        // Must come before the conversion below: converting a double such as 1e300 to int is
        // undefined. Both bounds are included.
        if (v < lo || v > hi)
            return fail(item,
                        u"%1が%2から%3の範囲にありません（%4）。"_s.arg(label.str())
                            .arg(lo)
                            .arg(hi)
                            .arg(shortQuote(item.text)));
        out = int(v);
        return true;
    }

    bool readSize(int &out, const Label &label)
    {
        return whole(m_tok.next(), label, 0, MaxSize, out);
    }

    // An empty item counts as 0 and so falls outside this range; unlike a size, a colour cannot be
    // left blank.
    bool readColour(int &out, const Label &label) { return whole(m_tok.next(), label, 1, 28, out); }

    bool readInt16(qint16 &out, const Label &label)
    {
        int v = 0;
        if (!whole(m_tok.next(), label, -32768, 32767, v))
            return false;
        out = qint16(v);
        return true;
    }

    bool readBool(bool &out, const Label &label)
    {
        const Item item = m_tok.next();
        if (item.kind == Item::Bare && item.text == u"#TRUE#") {
            out = true;
            return true;
        }
        if (item.kind == Item::Bare && item.text == u"#FALSE#") {
            out = false;
            return true;
        }
        double v = 0;
        // Tests whether the item is a number at all, not its value, so "0" enters this branch as
        // well. Nonzero gives true, 0 or an empty item gives false, and End goes through number()
        // for its message.
        if (item.kind == Item::Empty || item.kind == Item::End
            || (item.kind == Item::Bare && parseNumber(item.text))) {
            if (!number(item, label, v))
                return false;
            out = v != 0;
            return true;
        }
        return fail(item,
                    u"%1は#TRUE#か#FALSE#のはずですが、%2と書かれています。"_s.arg(label.str(),
                                                                                   shown(item)));
    }

    bool readText(QString &out, const Label &label)
    {
        const Item item = m_tok.next();
        if (item.kind == Item::Quoted) {
            // owned is filled only for a text with line breaks, and then holds at least one
            // character, so a null owned means that text is a view into the data. Either way out
            // gets a string of its own that outlives the data.
            out = item.owned.isNull() ? item.text.toString() : item.owned;
            return true;
        }
        if (item.kind == Item::Empty) {
            out.clear();
            return true;
        }
        if (item.kind == Item::End)
            return fail(item, {});
        return fail(item,
                    u"%1は\"で囲んだ文字列のはずですが、%2と書かれています。"_s.arg(
                        label.str(), shortQuote(item.text)));
    }

    Tokenizer m_tok;
    QString m_problem;
};

} // namespace

MapReadStatus MapRead(MapDocument &doc, const QByteArray &bytes)
{
    if (bytes.size() > MapFileLimit)
        return {MapReadResult::Invalid, tooLargeToRead(bytes.size())};
    QString data;
    qsizetype bad = 0;
    if (!decodeCp932(bytes, &data, &bad)) {
        const int line = lineOfOffset(bytes, bad);
        // Asked only once decoding has failed, so that a missing table is not reported as a broken
        // file.
        if (!cp932Available())
            return {MapReadResult::Invalid,
                    u"%1行目：このシステムではシフトJIS（CP932）の文字コード表が使えないため、"
                    u"読めない文字があります。"_s.arg(line)};
        const QString lead = QString::number(uchar(bytes[bad]), 16).toUpper();
        // The failing byte is the last one, so there is no second byte to show; reading bytes[bad
        // + 1] would run past the end.
        if (bad + 1 >= bytes.size())
            return {
                MapReadResult::Invalid,
                u"%1行目：ファイルが2バイト文字の1バイト目（%2）で終わっています。"_s.arg(line).arg(
                    lead)};
        const QString trail = QString::number(uchar(bytes[bad + 1]), 16).toUpper();
        return {
            MapReadResult::Invalid,
            u"%1行目：シフトJIS（CP932）の文字にならないバイト列（%2 %3）があります。"_s.arg(line)
                .arg(lead, trail.rightJustified(2, u'0'))};
    }
    // All failures leave before the first assignment to doc below, which keeps the old map intact
    // when a file is refused.
    Staged st;
    const MapReadStatus status = Reader(data).read(st);
    if (status.result != MapReadResult::Accepted)
        return status;
    // Needed because the file lists only the notes that have text: without it, old notes would
    // stay wherever the new map has none.
    doc.ClearNotes();
    doc.MapX = st.MapX;
    doc.MapY = st.MapY;
    doc.GridCol = st.GridCol;
    doc.FontCol = st.FontCol;
    doc.LineCol = st.LineCol;
    doc.BackCol = st.BackCol;
    // These loops must match the order and bounds of the loops in Reader::read, since the iterator
    // carries no coordinates.
    auto cell = st.cells.begin();
    for (int y = 1; y <= st.MapY + 1; ++y)
        for (int x = 1; x <= st.MapX + 1; ++x)
            doc.MapData(x, y) = std::move(*cell++);
    // In file order, so when two notes name the same place the later one stays.
    for (StagedNote &n : st.notes)
        doc.Notes(n.x, n.y) = std::move(n.text);
    return status;
}

QByteArray readMapBytes(QIODevice *device)
{
    // Read in pieces and never beyond the bound, whatever size the device reports: one byte
    // more than the bound tells a file beyond it.
    QByteArray bytes;
    char piece[64 * 1024];
    while (bytes.size() <= MapFileLimit) {
        // Inside the loop at least one byte is still allowed, so the request is never 0 and a
        // result of 0 means the end. An error also ends the loop and leaves the bytes read so far;
        // readMapFile tells the two apart through the file's error state.
        const qint64 n =
            device->read(piece, std::min<qint64>(sizeof piece, MapFileLimit + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(piece, qsizetype(n));
    }
    return bytes;
}

MapReadStatus MapRead(MapDocument &doc, QIODevice *device)
{
    // A sequential device has no usable size, so it skips this early refusal and is bounded while
    // reading instead.
    if (!device->isSequential() && device->size() - device->pos() > MapFileLimit)
        return {MapReadResult::Invalid, tooLargeToRead(device->size() - device->pos())};
    return MapRead(doc, readMapBytes(device));
}

QString tooLargeToRead(qint64 size)
{
    // The size is rounded up to whole megabytes, so that a file one byte over the bound shows as
    // 65 against 64 rather than as 64 against 64.
    return u"ファイルの大きさ（%1MB）が上限の%2MBを超えているため、読み込みません。"_s
        .arg((size + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(MapFileLimit / (1024 * 1024));
}

std::function<void()> mapFileReadHook;

namespace {

// What tells that a file has changed: its size, its modification time and the time its inode
// last changed, all to the nanosecond.
struct FileState
{
    mode_t mode = 0; // the kind of file; not compared
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    // The change time is compared as well because a program can put the size and modification time
    // back after a write, while the change time still moves.
    bool operator==(const FileState &o) const
    {
        return size == o.size && modified.tv_sec == o.modified.tv_sec
            && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
            && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool stateOf(int fd, FileState *state, QString *reason)
{
    struct stat st;
    // Asks the open descriptor, not the path, so the answer stays about the file being read even
    // if another one takes over its name.
    if (::fstat(fd, &st) != 0) {
        *reason = failureReason(errno);
        return false;
    }
    *state = {st.st_mode, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

} // namespace

MapFileBytes readMapFile(const QString &path)
{
    using Result = MapFileBytes::Result;
    MapFileBytes out;
    // Opened without waiting: a FIFO's open would wait for a writer, for good if none comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The result keeps its default, NotOpened, here and in the other early returns before the
        // reading loop.
        out.reason = failureReason(errno);
        return out;
    }
    // Closes the descriptor on each early return until the QFile has taken it over; leaving the
    // guard active after that would close it twice.
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    FileState opened;
    if (!stateOf(fd, &opened, &out.reason))
        return out;
    if (!S_ISREG(opened.mode)) {
        out.reason =
            S_ISDIR(opened.mode) ? failureReason(EISDIR) : u"通常のファイルではありません。"_s;
        return out;
    }
    // A regular file reads as it would have without the flag; it is cleared all the same.
    const int flags = ::fcntl(fd, F_GETFL);
    // Only the one flag is taken out of the current set, so the other status flags stay as they
    // were.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        out.reason = failureReason(errno);
        return out;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        out.reason = failureReason(0, file.errorString());
        return out;
    }
    closeFd.dismiss(); // the file closes it now

    // A file that another program rewrites while it is read would be taken as a mix of its old
    // and new bytes; it is read again once, then given up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        FileState before;
        FileState after;
        if (!stateOf(fd, &before, &out.reason)) {
            out.result = Result::NotRead;
            return out;
        }
        // The size is checked before reading, so a huge file costs nothing.
        if (before.size > MapFileLimit) {
            // Catches a file that reports its size truthfully; one that reports too little is
            // caught by the count of bytes actually read, further down.
            out.result = Result::TooLarge;
            out.size = before.size;
            return out;
        }
        // Cleared so that a reason built from errno after a failure comes from this step and not
        // from an earlier call.
        errno = 0;
        // The first pass starts at the beginning of a newly opened file; the second has to go
        // back, or it would read only what lies after the first.
        if (attempt > 0 && !file.seek(0)) {
            out.result = Result::NotRead;
            out.reason = failureReason(errno, file.errorString());
            return out;
        }
        errno = 0;
        QByteArray bytes = readMapBytes(&file);
        if (file.error() != QFileDevice::NoError) {
            out.result = Result::NotRead;
            out.reason = failureReason(errno, file.errorString());
            return out;
        }
        if (mapFileReadHook)
            mapFileReadHook();
        if (!stateOf(fd, &after, &out.reason)) {
            out.result = Result::NotRead;
            return out;
        }
        if (bytes.size() > MapFileLimit) {
            out.result = Result::TooLarge;
            out.size = bytes.size();
            return out;
        }
        // Equal states on both sides of the reading mean that no change was seen during it.
        // Otherwise the bytes are dropped and the next round takes a new starting state, so a
        // change during the first pass does not count against the second.
        if (before == after) {
            out.result = Result::Read;
            out.bytes = std::move(bytes);
            return out;
        }
    }
    out.result = Result::NotRead;
    out.reason = u"読んでいる間にファイルが書き換えられました。"_s;
    return out;
}

} // namespace tavro
