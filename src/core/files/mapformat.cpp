#include "files/mapformat.h"

#include <QIODevice>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

constexpr int MaxSize = 124; // the reading loops reach column and row size + 1 of the 126 grid
constexpr int NoteLimit = 105; // notes 1..105 by 1..105

void appendText(QString &out, const QString &text)
{
    out += u'"';
    // The text boxes hold "\n"; the format keeps the line breaks of the target systems.
    if (text.contains(u'\n')) {
        for (QChar c : text) {
            if (c == u'\n')
                out += u"\r\n"_s;
            else
                out += c;
        }
    } else {
        out += text;
    }
    out += u'"';
}

void appendSetting(QString &out, int value, bool unsetWhenZero)
{
    if (!(unsetWhenZero && value == 0))
        out += QString::number(value);
    out += u"\r\n"_s;
}

} // namespace

QByteArray mapFileBytes(const MapDocument &doc)
{
    QString out;
    const int cells = (std::max(doc.MapX, 0) + 1) * (std::max(doc.MapY, 0) + 1);
    out.reserve(64 + qsizetype(cells) * 24);
    appendText(out, u"Tavro"_s);
    out += u"\r\n"_s;
    appendSetting(out, doc.MapX, true);
    appendSetting(out, doc.MapY, true);
    appendSetting(out, doc.GridCol, false);
    appendSetting(out, doc.FontCol, false);
    appendSetting(out, doc.LineCol, false);
    appendSetting(out, doc.BackCol, false);
    // A size never set counts as 0, so the loops still write cell (1, 1).
    const int lastY = std::min(doc.MapY, MaxSize) + 1;
    const int lastX = std::min(doc.MapX, MaxSize) + 1;
    for (int y = 1; y <= lastY; ++y) {
        for (int x = 1; x <= lastX; ++x) {
            const MapCell &c = doc.MapData(x, y);
            out += QString::number(c.TopEdge);
            out += u',';
            out += QString::number(c.LeftEdge);
            out += u',';
            out += QString::number(c.Tile);
            out += c.Dark ? u",#TRUE#,"_s : u",#FALSE#,"_s;
            appendText(out, c.CellText);
            out += u',';
            out += QString::number(c.FillCol);
            out += u"\r\n"_s;
        }
    }
    for (int y = 1; y <= NoteLimit; ++y) {
        for (int x = 1; x <= NoteLimit; ++x) {
            const QString &note = doc.Notes(x, y);
            if (note.isEmpty())
                continue;
            out += QString::number(x);
            out += u',';
            out += QString::number(y);
            out += u',';
            appendText(out, note);
            out += u"\r\n"_s;
        }
    }
    appendText(out, u"EOF"_s);
    out += u"\r\n"_s;
    QStringEncoder encoder("windows-31j");
    return encoder.encode(out);
}

bool MapWrite(const MapDocument &doc, QIODevice *device)
{
    const QByteArray bytes = mapFileBytes(doc);
    return device->write(bytes) == bytes.size();
}

bool saveMapFile(const MapDocument &doc, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !MapWrite(doc, &file) || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

namespace {

// One item of the file. The reader pays no attention to where lines end: a line end separates two
// items as a comma does.
struct Item
{
    enum Kind { End, Empty, Quoted, Bare } kind = End;
    QStringView text; // into the file's text, or into owned for a quoted text with line breaks
    QString owned;
    int line = 0; // line of the file where the item starts
};

class Tokenizer
{
public:
    explicit Tokenizer(const QString &data) : m_p(data.constData()), m_end(m_p + data.size()) { }

    Item next()
    {
        Item item;
        while (m_p < m_end && (*m_p == u' ' || *m_p == u'\t'))
            ++m_p;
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
            ++m_p;
            // What follows the closing quote up to the separator is not part of any item.
            while (m_p < m_end && !isSeparator(*m_p))
                ++m_p;
        } else {
            const QChar *start = m_p;
            while (m_p < m_end && !isSeparator(*m_p))
                ++m_p;
            const QChar *stop = m_p;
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
        item.text = s;
    }

    const QChar *m_p;
    const QChar *m_end;
    int m_line = 1;
};

// A plain decimal number with an optional sign, fraction and exponent, as the target systems
// wrote numbers.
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

class Reader
{
public:
    explicit Reader(const QString &data) : m_tok(data) { }

    MapReadStatus read(Staged &st)
    {
        MapReadStatus status;
        const Item magic = m_tok.next();
        if (magic.kind == Item::Empty || magic.kind == Item::End || magic.text != u"Tavro") {
            status.result = MapReadResult::NotMap;
            return status;
        }
        status.result = MapReadResult::Invalid;
        if (!readSize(st.MapX, {u"マップの幅"}) || !readSize(st.MapY, {u"マップの高さ"})
            || !readColour(st.GridCol, {u"グリッド線の色番号"})
            || !readColour(st.FontCol, {u"文字の色番号"})
            || !readColour(st.LineCol, {u"実線の色番号"})
            || !readColour(st.BackCol, {u"背景の色番号"})) {
            status.problem = m_problem;
            return status;
        }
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
            if (lead.kind == Item::End) {
                status.problem = truncated(lead);
                return status;
            }
            if ((lead.kind == Item::Quoted || lead.kind == Item::Bare) && lead.text == u"EOF")
                break;
            StagedNote note{};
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

    bool fail(const Item &item, const QString &what)
    {
        m_problem =
            item.kind == Item::End ? truncated(item) : u"%1行目：%2"_s.arg(item.line).arg(what);
        return false;
    }

    static QString shown(const Item &item)
    {
        return item.kind == Item::Quoted ? u"\"%1\""_s.arg(item.text) : item.text.toString();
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
            return fail(item, u"%1が整数ではありません（%2）。"_s.arg(label.str(), item.text));
        if (v < lo || v > hi)
            return fail(item,
                        u"%1が%2から%3の範囲にありません（%4）。"_s.arg(label.str())
                            .arg(lo)
                            .arg(hi)
                            .arg(item.text));
        out = int(v);
        return true;
    }

    bool readSize(int &out, const Label &label)
    {
        return whole(m_tok.next(), label, 0, MaxSize, out);
    }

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
                    u"%1は\"で囲んだ文字列のはずですが、%2と書かれています。"_s.arg(label.str(),
                                                                                    item.text));
    }

    Tokenizer m_tok;
    QString m_problem;
};

} // namespace

MapReadStatus MapRead(MapDocument &doc, const QByteArray &bytes)
{
    QStringDecoder decoder("windows-31j");
    const QString data = decoder.decode(bytes);
    Staged st;
    const MapReadStatus status = Reader(data).read(st);
    if (status.result != MapReadResult::Accepted)
        return status;
    doc.ClearNotes();
    doc.MapX = st.MapX;
    doc.MapY = st.MapY;
    doc.GridCol = st.GridCol;
    doc.FontCol = st.FontCol;
    doc.LineCol = st.LineCol;
    doc.BackCol = st.BackCol;
    auto cell = st.cells.begin();
    for (int y = 1; y <= st.MapY + 1; ++y)
        for (int x = 1; x <= st.MapX + 1; ++x)
            doc.MapData(x, y) = std::move(*cell++);
    for (StagedNote &n : st.notes)
        doc.Notes(n.x, n.y) = std::move(n.text);
    return status;
}

MapReadStatus MapRead(MapDocument &doc, QIODevice *device)
{
    return MapRead(doc, device->readAll());
}

} // namespace tavro
