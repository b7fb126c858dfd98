/*
 * Checks the map file format in both directions: documents are written and compared with expected
 * bytes, and bytes are read and compared with expected documents. Most good cases go through
 * roundTrip, which reads into a document and writes it again, so that a loss on either side shows
 * as a byte difference. The refusal cases first fill a document, then read a bad file into it and
 * compare it with a second one filled the same way. Many bad files are made in memory by changing
 * small_ok.map, a 1 by 1 map whose line numbers the expected messages rely on.
 */
#include "document/cp932.h"
#include "document/mapdocument.h"
#include "files/mapformat.h"

#include "filetestutil.h"
#include "testmain.h"

#include <QBuffer>

#include <cstring>

using namespace tavro;
using namespace tavro::test;
using namespace Qt::StringLiterals;

namespace {

// small_ok.map with the note text replaced by the given bytes: the note stands on line 12.
QByteArray withNoteBytes(const QByteArray &note)
{
    // The bytes go in raw, without encoding or escaping, so a test can plant broken CP932. A quote
    // among them would end the item early, and line ends push the end mark further down.
    QByteArray bytes = fileBytes(dataPath(u"small_ok.map"_s));
    bytes.replace("\"note\"", "\"" + note + "\"");
    return bytes;
}

// A device that reports no size yet yields length spaces, as the files of /proc do.
class SizelessDevice : public QIODevice
{
public:
    // The device opens itself, so a test can read from it at once.
    explicit SizelessDevice(qint64 length) : m_length(length) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return 0; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // What is left is the length less pos(), so a read at the end yields 0 bytes. Nothing is
        // stored, which lets a test ask for more than the file limit without holding the data
        // here.
        const qint64 n = std::min(max, m_length - pos());
        std::memset(data, ' ', size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_length;
};

// On refusal the returned bytes carry the problem text, so a failed QCOMPARE shows why the file
// was refused. The document read stays with the caller for further checks.
QByteArray roundTrip(const QByteArray &bytes, MapDocument &into)
{
    const MapReadStatus st = MapRead(into, bytes);
    if (st.result != MapReadResult::Accepted)
        return "refused: " + st.problem.toUtf8();
    return mapFileBytes(into);
}

} // namespace

class TestMapFormat : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { tavro::test::checkDialogs(); }

    void newMapSavedAtOnce()
    {
        MapDocument d;
        startDocument(d);
        d.MapX = 20;
        d.MapY = 20;
        d.ClearMap(0, 0);
        const QByteArray bytes = mapFileBytes(d);
        QVERIFY(bytes.endsWith("\r\n"));
        // The file ends with a line end, so the split leaves one empty piece last; it is taken off
        // before counting.
        QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        // A 20 by 20 map is stored as 21 by 21 cells: 7 head lines, 441 cells and the end mark
        // make 449.
        QCOMPARE(lines.size(), 449);
        for (const QByteArray &l : lines)
            QVERIFY(l.endsWith('\r'));
        // The head holds the name, the width and height, then four colours, from GridCol to
        // BackCol.
        const QByteArray head = "\"Tavro\"\r\n20\r\n20\r\n3\r\n4\r\n1\r\n2\r\n";
        QVERIFY(bytes.startsWith(head));
        // Cells stand on indexes 7 to 447, one a line, as top edge, left edge, tile, darkness,
        // text and fill colour.
        for (int i = 7; i < 448; ++i)
            QCOMPARE(lines[i], QByteArray("0,0,0,#FALSE#,\"\",0\r"));
        QCOMPARE(lines[448], QByteArray("\"EOF\"\r"));

        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QVERIFY(MapWrite(d, &buf));
        // Writing to a device must give the same bytes as building them in memory.
        QCOMPARE(buf.data(), bytes);
    }

    // The golden file was written to the format by hand; the same document gives its bytes.
    void goldenSmallMap()
    {
        MapDocument d;
        startDocument(d);
        d.MapX = 20;
        d.MapY = 20;
        d.ClearMap(0, 0);
        d.MapData(1, 1).TopEdge = 1;
        d.MapData(1, 1).LeftEdge = 1;
        MapCell &c = d.MapData(3, 2);
        c.Tile = 115;
        c.Dark = true;
        c.CellText = u"AB"_s;
        c.FillCol = 9;
        d.MapData(5, 5).TopEdge = 105;
        d.MapData(5, 5).LeftEdge = 213;
        // A cell holds only its top and left edges. The right border of column 20 is therefore the
        // left edge of column 21, and the bottom border of row 20 is the top edge of row 21.
        d.MapData(21, 4).LeftEdge = 1;
        d.MapData(7, 21).TopEdge = 1;
        // The comma stands inside quotes and must not split the item.
        d.MapData(2, 9).CellText = u"a,"_s;
        d.Notes(3, 1) = u"first"_s;
        d.Notes(12, 3) = u"two\nlines"_s;
        // Notes are kept for positions up to 105 by 105 whatever the map size, so this one lies
        // outside the map and is still written.
        d.Notes(40, 30) = u"outside"_s;
        // A note with the text of the end mark must not end the file: it comes after a column and
        // a row, where the end mark stands alone in the place of a column.
        d.Notes(105, 105) = u"EOF"_s;
        const QByteArray golden = fileBytes(dataPath(u"golden_small.map"_s));
        QVERIFY(!golden.isEmpty());
        QCOMPARE(mapFileBytes(d), golden);

        MapDocument back;
        // Reading is checked by bytes and then by state, since a value lost in both reading and
        // writing would not show in the bytes alone.
        QCOMPARE(roundTrip(golden, back), golden);
        QVERIFY(sameMapState(d, back));
        QCOMPARE(back.Notes(12, 3), u"two\nlines"_s);
        QCOMPARE(back.Notes(105, 105), u"EOF"_s);
        QCOMPARE(back.MapData(2, 9).CellText, u"a,"_s);
    }

    // Notes follow the cells row by row, each row from left to right.
    void notesRowByRow()
    {
        MapDocument d;
        startDocument(d);
        d.MapX = 20;
        d.MapY = 20;
        d.ClearMap(0, 0);
        // The notes are set out of order on purpose. Sorted by row and then column they come as a,
        // b, c, d, e; sorted by column first, e at (2,100) would lead.
        d.Notes(4, 9) = u"c"_s;
        d.Notes(30, 2) = u"b"_s;
        d.Notes(2, 100) = u"e"_s;
        d.Notes(105, 1) = u"a"_s;
        d.Notes(100, 9) = u"d"_s;
        const QByteArray bytes = mapFileBytes(d);
        QVERIFY(bytes.endsWith("\r\n105,1,\"a\"\r\n30,2,\"b\"\r\n4,9,\"c\"\r\n100,9,\"d\"\r\n"
                               "2,100,\"e\"\r\n\"EOF\"\r\n"));
        MapDocument back;
        QCOMPARE(roundTrip(bytes, back), bytes);
        QVERIFY(sameMapState(d, back));
    }

    void roundTripEveryEdgeCode()
    {
        MapDocument d;
        startDocument(d);
        d.MapX = 40;
        d.MapY = 30;
        d.ClearMap(0, 0);
        // The list has 26 codes from -3 to 22, 30 in each of three hundreds, and 3 extremes: 119
        // in all. The last two are the limits of qint16.
        QList<int> codes;
        for (int c = -3; c <= 22; ++c)
            codes << c;
        for (int base : {100, 200, 300})
            for (int c = 0; c <= 29; ++c)
                codes << base + c;
        codes << 500 << 32767 << -32768;
        int i = 0;
        for (int code : codes) {
            // The stored map is 41 cells wide, so the 119 codes fill rows 1 and 2 and then 37
            // cells of row 3.
            MapCell &cell = d.MapData(1 + i % 41, 1 + i / 41);
            cell.TopEdge = qint16(code);
            // Taking the codes from the other end puts each one on a left edge as well as a top
            // edge. Cell (1,1) gets -3 on top and -32768 on the left.
            cell.LeftEdge = qint16(codes[codes.size() - 1 - i]);
            cell.Tile = qint16(i % 170);
            cell.Dark = i % 2;
            cell.FillCol = qint16(i % 29);
            // The five texts take turns: empty, only commas, plain ASCII, a double-byte character,
            // and a half-width one with a comma.
            cell.CellText = QList<QString>{u""_s, u",,"_s, u"x"_s, u"扉"_s, u"ｱ,"_s}[i % 5];
            ++i;
        }
        d.Notes(1, 1) = u"line one\nline two"_s;
        d.Notes(7, 7) = u"EOF"_s;
        d.Notes(90, 80) = u"outside the map, with, commas"_s;
        // Blank lines at the start and end of a note are content and must not be trimmed.
        d.Notes(105, 1) = u"\n\nblank lines\n"_s;
        const QByteArray first = mapFileBytes(d);
        MapDocument back;
        QCOMPARE(roundTrip(first, back), first);
        QVERIFY(sameMapState(d, back));
        // A line break is a single \n in the document and CR LF in the file, inside the quotes
        // too.
        QVERIFY(first.contains("\"line one\r\nline two\""));
    }

    // A map file with Japanese texts and notes in CP932 loads and is written back byte for
    // byte.
    void japaneseFixture()
    {
        const QByteArray bytes = fileBytes(dataPath(u"japanese.map"_s));
        // Makes sure the fixture itself is still CP932; a copy saved again as UTF-8 would make the
        // rest of the test meaningless.
        QVERIFY(bytes.contains("\x95\xf3")); // 宝 in CP932
        MapDocument d;
        QCOMPARE(roundTrip(bytes, d), bytes);
        QCOMPARE(d.GridCol, 5);
        QCOMPARE(d.FontCol, 7);
        QCOMPARE(d.LineCol, 24);
        QCOMPARE(d.BackCol, 13);
        QCOMPARE(d.MapData(1, 1).CellText, u"宝"_s);
        QCOMPARE(d.MapData(2, 1).CellText, u"ｱｲ"_s);
        QCOMPARE(d.MapData(10, 10).CellText, u"北"_s);
        QCOMPARE(d.MapData(18, 1).TopEdge, qint16(19));
        QCOMPARE(d.MapData(6, 2).TopEdge, qint16(328));
        QCOMPARE(d.Notes(5, 7), u"鍵は北の部屋にある。\n扉は南。"_s);
        QCOMPARE(d.Notes(99, 100), u"地図の外の注釈"_s);
    }

    // Before any map the sizes were never set: two empty lines and the one cell (1, 1).
    void savedBeforeAnyMap()
    {
        MapDocument d;
        startDocument(d);
        d.MapData(1, 1).TopEdge = 1;
        const QByteArray expected =
            "\"Tavro\"\r\n\r\n\r\n3\r\n4\r\n1\r\n2\r\n1,0,0,#FALSE#,\"\",0\r\n\"EOF\"\r\n";
        QCOMPARE(mapFileBytes(d), expected);
        MapDocument back;
        // Starting from a filled document shows that the zero sizes come from the file and not
        // from a fresh document.
        fillOpenMap(back);
        QCOMPARE(MapRead(back, expected).result, MapReadResult::Accepted);
        QCOMPARE(back.MapX, 0);
        QCOMPARE(back.MapY, 0);
        QCOMPARE(back.GridCol, 3);
        QCOMPARE(back.BackCol, 2);
        QCOMPARE(back.MapData(1, 1).TopEdge, qint16(1));
        QVERIFY(back.Notes(2, 2).isEmpty());
        QCOMPARE(mapFileBytes(back), expected);
    }

    void readingClearsTheOldNotesOnly()
    {
        MapDocument d;
        fillOpenMap(d);
        // Reading a 20 by 20 map touches columns and rows 1 to 21, so column 25 lies outside what
        // is read.
        d.MapData(25, 22).CellText = u"外"_s;
        MapDocument small;
        startDocument(small);
        small.MapX = 20;
        small.MapY = 20;
        small.ClearMap(0, 0);
        QCOMPARE(MapRead(d, mapFileBytes(small)).result, MapReadResult::Accepted);
        for (int y = 1; y <= 105; ++y)
            for (int x = 1; x <= 105; ++x)
                QVERIFY(d.Notes(x, y).isEmpty());
        // cells outside the size read are neither read nor cleared
        QCOMPARE(d.MapData(25, 22).CellText, u"外"_s);
        // Column 31 is outside as well, so the edge stays. Row 21 is the last one read, so the
        // cell at (4,21) takes the empty values of the file.
        QCOMPARE(d.MapData(31, 3).LeftEdge, qint16(1));
        QVERIFY(d.MapData(4, 21) == MapCell{});
    }

    // Line ends separate items as commas do, and a quoted item runs over both.
    void itemsIgnoreLineEnds()
    {
        // Size 1 by 1 means four cells of six items after the seven head items; then come one note
        // and the end mark, all without a line end between items.
        const QByteArray oneLine =
            "\"Tavro\",1,1,3,4,1,2,1,0,0,#TRUE#,\"a,\r\nb\",5,0,0,0,#FALSE#,"
            "\"\",0,0,0,0,#FALSE#,\"\",0,0,0,0,#FALSE#,\"\",0,1,1,\"x\",\"EOF\"";
        MapDocument d;
        QCOMPARE(MapRead(d, oneLine).result, MapReadResult::Accepted);
        // The CR LF inside the quotes becomes \n, and the comma before it stays.
        QCOMPARE(d.MapData(1, 1).CellText, u"a,\nb"_s);
        QVERIFY(d.MapData(1, 1).Dark);
        QCOMPARE(d.MapData(1, 1).FillCol, qint16(5));
        QCOMPARE(d.Notes(1, 1), u"x"_s);

        // Here each item has a line of its own, the opposite extreme; the four cells are equal, so
        // the last one, (2,2), shows that none slipped by an item.
        QByteArray spread = "\"Tavro\"\r\n1\r\n1\r\n3\r\n4\r\n1\r\n2\r\n";
        for (int i = 0; i < 4; ++i)
            spread += "0\r\n0\r\n7\r\n#FALSE#\r\n\"t\"\r\n0\r\n";
        spread += "\"EOF\""; // no line end after the end mark
        MapDocument e;
        QCOMPARE(MapRead(e, spread).result, MapReadResult::Accepted);
        QCOMPARE(e.MapData(2, 2).Tile, qint16(7));
        QCOMPARE(e.MapData(2, 2).CellText, u"t"_s);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("problem");
        const int notMap = int(MapReadResult::NotMap), invalid = int(MapReadResult::Invalid);
        // A file that does not start with the right name is not a map at all and gives no problem
        // text to check; the Invalid rows name the place or the value.
        QTest::newRow("magic in lower case") << u"magic_lower.map"_s << notMap << QString();
        QTest::newRow("number first") << u"magic_number.map"_s << notMap << QString();
        QTest::newRow("ends among the cells") << u"truncated_cells.map"_s << invalid << u"EOF"_s;
        QTest::newRow("no end mark") << u"truncated_noeof.map"_s << invalid << u"EOF"_s;
        QTest::newRow("text as an edge") << u"wrong_kind_edge.map"_s << invalid << u"8行目"_s;
        QTest::newRow("number as a cell text") << u"wrong_kind_text.map"_s << invalid << u"9行目"_s;
        QTest::newRow("text as darkness") << u"wrong_kind_dark.map"_s << invalid << u"暗闇"_s;
        QTest::newRow("text as a size") << u"wrong_kind_size.map"_s << invalid << u"マップの幅"_s;
        QTest::newRow("size 125") << u"size_125.map"_s << invalid << u"マップの高さ"_s;
        QTest::newRow("size 20.5") << u"size_fraction.map"_s << invalid << u"整数"_s;
        QTest::newRow("size -1") << u"size_negative.map"_s << invalid << u"範囲"_s;
        QTest::newRow("note column 0") << u"note_x_0.map"_s << invalid << u"注釈の列"_s;
        QTest::newRow("note row 106") << u"note_y_106.map"_s << invalid << u"注釈の行"_s;
        // The colours of the head must lie within 1 to 28, so 0 and 29 stand just outside. Cell
        // values are held only to qint16, and the two rows after these go one past each end of it.
        QTest::newRow("colour 0") << u"colour_0.map"_s << invalid << u"グリッド線"_s;
        QTest::newRow("colour 29") << u"colour_29.map"_s << invalid << u"背景"_s;
        QTest::newRow("edge 32768") << u"cell_32768.map"_s << invalid << u"マス(1,1)の上の辺"_s;
        QTest::newRow("fill -32769") << u"cell_minus_32769.map"_s << invalid << u"マス(2,2)"_s;
        // The fixture does not exist, and the empty bytes it gives stand for an empty file.
        QTest::newRow("empty file") << u"no such fixture"_s << notMap << QString();
    }

    // A refused file changes nothing: map, notes, colours, file name.
    void refusals()
    {
        QFETCH(QString, fixture);
        QFETCH(int, result);
        QFETCH(QString, problem);
        const QByteArray bytes = fileBytes(dataPath(fixture));
        MapDocument d;
        fillOpenMap(d);
        MapDocument before;
        fillOpenMap(before);
        const MapReadStatus st = MapRead(d, bytes);
        QCOMPARE(int(st.result), result);
        // For the NotMap rows the expected text is empty, which any problem contains, so only the
        // result counts there.
        QVERIFY2(st.problem.contains(problem), qPrintable(st.problem));
        QVERIFY(sameMapState(d, before));
    }

    // The fixtures all differ from small_ok.map by one line; the good one reads.
    void smallFixtureReads()
    {
        // If this file were refused too, the refusals above would prove nothing about the one line
        // each fixture changes.
        MapDocument d;
        QCOMPARE(MapRead(d, fileBytes(dataPath(u"small_ok.map"_s))).result,
                 MapReadResult::Accepted);
        QCOMPARE(d.MapX, 1);
        QCOMPARE(d.Notes(1, 1), u"note"_s);
    }

    // Every single byte reads as Japanese Windows reads it and is written back unchanged; the
    // double-byte characters too.
    void everySingleByteRoundTrips()
    {
        QByteArray note;
        for (int b = 1; b < 256; ++b) {
            // Lead bytes are left out because each would take the next byte as its second half.
            // The quote would end the item, and CR or LF would be read as a line end.
            const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
            if (!lead && b != '"' && b != '\r' && b != '\n')
                note += char(b);
        }
        note += "\x81\x60\x87\x54\xFA\x40\x88\x9F\xF0\x40"; // ～ Ⅰ ⅰ 亜, a user-defined one
        MapDocument d;
        const QByteArray bytes = withNoteBytes(note);
        QCOMPARE(roundTrip(bytes, d), bytes);
        const QString text = d.Notes(1, 1);
        // The five pairs at the end take ten bytes but give five characters; every other byte
        // gives one.
        QCOMPARE(text.size(), note.size() - 5);
        // The single bytes come first and give one character each, so a byte's index in the note
        // is also its character's index in the text.
        auto at = [&](int b) { return text[note.indexOf(char(b))].unicode(); };
        // Control bytes stay as they are, 0x1A does not end the file, and 0x5C and 0x7E stay
        // backslash and tilde, not yen sign and overline.
        for (int b : {0x00 + 1, 0x1A, 0x1C, 0x5C, 0x7E, 0x7F})
            QCOMPARE(at(b), char16_t(b));
        QCOMPARE(at(0x80), u'\u0080');
        // 0xA0 and 0xFD to 0xFF have no character of their own; they go to private-use code points
        // so that writing can give the same bytes back.
        QCOMPARE(at(0xA0), u'\uF8F0');
        QCOMPARE(at(0xA1), u'\uFF61');
        QCOMPARE(at(0xDF), u'\uFF9F');
        QCOMPARE(at(0xFD), u'\uF8F1');
        QCOMPARE(at(0xFE), u'\uF8F2');
        QCOMPARE(at(0xFF), u'\uF8F3');
        // The pair 81 60 reads as U+FF5E and not as the wave dash U+301C, which the writer refuses
        // further down.
        QVERIFY(text.endsWith(u"\uFF5E\u2160\u2170\u4E9C\uE000"_s));
    }

    // A character with several codes is written with the one Windows writes.
    void encodesAsWindows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("≒, JIS row before NEC row 13") << u"\u2252"_s << QByteArray("\x81\xE0");
        QTest::newRow("Ⅰ, NEC row 13 before IBM") << u"\u2160"_s << QByteArray("\x87\x54");
        QTest::newRow("ⅰ, IBM before NEC-selected") << u"\u2170"_s << QByteArray("\xFA\x40");
        QTest::newRow("￢, JIS row first") << u"\uFFE2"_s << QByteArray("\x81\xCA");
        QTest::newRow("纊, IBM extension") << u"\u7E8A"_s << QByteArray("\xFA\x5C");
        // Built from a QChar and a count, since a literal holding only NUL would give an empty
        // string.
        QTest::newRow("NUL") << QString(QChar(0)) << QByteArray(1, '\0');
    }
    void encodesAsWindows()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray out;
        qsizetype bad = -1;
        QVERIFY(encodeCp932(text, &out, &bad));
        QCOMPARE(out, bytes);
    }

    // A byte sequence that no table maps refuses the file, naming its line; nothing changes.
    void brokenBytesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("trail byte 0x7F") << withNoteBytes("a\x81\x7F") << u"12行目"_s;
        QTest::newRow("trail byte a letter below 0x40")
            << withNoteBytes("\x81\x30") << u"（81 30）"_s;
        QTest::newRow("unassigned pair") << withNoteBytes("\x85\x40") << u"（85 40）"_s;
        // The quote must not be swallowed as the second half of the pair, or the note would run on
        // into the lines below.
        QTest::newRow("lead byte before the quote") << withNoteBytes("\x81") << u"12行目"_s;
        QTest::newRow("lead byte before a line end")
            << QByteArray(withNoteBytes("n")).replace("\r\n\"EOF\"", "\x88\r\n\"EOF\"")
            << u"12行目"_s;
        QTest::newRow("lead byte as the last byte")
            << QByteArray(fileBytes(dataPath(u"small_ok.map"_s)) + "\xE0") << u"14行目"_s;
        QTest::newRow("in a note over lines")
            << withNoteBytes("one\r\ntwo\r\n\xFC\xFD") << u"14行目"_s;
    }
    void brokenBytesRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        MapDocument d;
        fillOpenMap(d);
        MapDocument before;
        fillOpenMap(before);
        const MapReadStatus st = MapRead(d, bytes);
        QCOMPARE(st.result, MapReadResult::Invalid);
        QVERIFY2(st.problem.contains(problem), qPrintable(st.problem));
        QVERIFY(sameMapState(d, before));
    }

    // The writer never writes what it cannot encode; it names the place and the character.
    void unencodableNotWritten_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("cell text") << 3 << 4 << false << u"é"_s << u"マス(3,4)の文字に"_s;
        // The corner cell (21,21) lies past the 20 by 20 map but is written with it, so its text
        // is checked as well.
        QTest::newRow("border cell text") << 21 << 21 << false << u"\u301C"_s << u"「\u301C」"_s;
        // The character takes two UTF-16 units and stands on the second line of a note outside the
        // map.
        QTest::newRow("note") << 105 << 2 << true << u"一行\n😀"_s << u"注釈(105,2)に"_s;
        // U+00A5 is refused rather than written as 0x5C, which would read back as a backslash.
        QTest::newRow("yen sign") << 1 << 1 << true << u"¥"_s << u"「¥」"_s;
    }
    void unencodableNotWritten()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, note);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        MapDocument d;
        startDocument(d);
        d.MapX = 20;
        d.MapY = 20;
        (note ? d.Notes(x, y) : d.MapData(x, y).CellText) = text;
        const EncodedFile file = encodeMapFile(d);
        QVERIFY(!file.ok());
        // One bad character gives no bytes at all, not the part before it.
        QVERIFY(file.bytes.isEmpty());
        QVERIFY2(file.problem.contains(problem), qPrintable(file.problem));
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QVERIFY(!MapWrite(d, &buf));
        // The device stays empty, so the whole map has to be encoded before the first byte is
        // written.
        QCOMPARE(buf.size(), 0);
    }

    // A hostile item is quoted by its beginning only.
    void longItemCutInMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        const QByteArray big(2 * 1024 * 1024, '7');
        QByteArray file = fileBytes(dataPath(u"small_ok.map"_s));
        // The item replaces the width, and the message keeps its first 20 characters: the x and 19
        // sevens. QByteArray(file) is a copy, since replace changes the array in place and the
        // other rows need it whole.
        QTest::newRow("bare item as a size")
            << QByteArray(file).replace("\"Tavro\"\r\n1\r\n", "\"Tavro\"\r\nx" + big + "\r\n")
            << u"x7777777777777777777…"_s;
        // The match is the last colour, its line end and the first two edges of cell (1,1), so the
        // long item takes the place of the top edge.
        QTest::newRow("quoted item as an edge")
            << QByteArray(file).replace("2\r\n0,0", "2\r\n\"" + big + "\",0")
            << u"\"77777777777777777777…\""_s;
        QTest::newRow("number far out of range")
            << QByteArray(file).replace("2\r\n0,0", "2\r\n" + big + ",0")
            << u"77777777777777777777…"_s;
        // This item is short, but the quote in the message stops at the line end, so that the
        // message stays on one line.
        QTest::newRow("quoted text over lines as a number")
            << QByteArray(file).replace("2\r\n0,0", "2\r\n\"ab\r\ncd\",0") << u"\"ab…\""_s;
    }
    void longItemCutInMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        MapDocument d;
        const MapReadStatus st = MapRead(d, bytes);
        QCOMPARE(st.result, MapReadResult::Invalid);
        QVERIFY2(st.problem.contains(shown), qPrintable(st.problem));
        // Only the start of the problem is printed on failure, since without the cut it could hold
        // two megabytes.
        QVERIFY2(st.problem.size() < 200, qPrintable(st.problem.left(300)));
    }

    // Notes have no length limit, but a file beyond the bound is neither written nor read.
    void fileSizeBound()
    {
        MapDocument d;
        startDocument(d);
        d.MapX = 20;
        d.MapY = 20;
        // Each character takes two bytes in CP932, so half the limit plus one is just over it by
        // the note alone.
        d.Notes(1, 1) = QString(int(MapFileLimit / 2) + 1, u'宝');
        const EncodedFile file = encodeMapFile(d);
        QVERIFY(!file.ok());
        QVERIFY2(file.problem.contains(u"64MB"_s), qPrintable(file.problem));
        QByteArray bytes = withNoteBytes("n");
        // The spaces stand between items, so what makes this file unacceptable is its length and
        // not its content.
        bytes.insert(bytes.indexOf("\"EOF\""), QByteArray(MapFileLimit, ' '));
        const MapReadStatus st = MapRead(d, bytes);
        QCOMPARE(st.result, MapReadResult::Invalid);
        QVERIFY2(st.problem.contains(u"64MB"_s), qPrintable(st.problem));
        // small_ok.map has width 1, so the 20 shows that the document was not touched.
        QCOMPARE(d.MapX, 20);
    }

    // The bound holds whatever size the device reports.
    void readBoundedWhateverTheSize()
    {
        SizelessDevice device(MapFileLimit + 100000);
        // One byte beyond the limit is enough to tell that the file is too large; the other 99999
        // are left unread.
        QCOMPARE(readMapBytes(&device).size(), MapFileLimit + 1);
    }

    // Values that the renderers guard are kept as read.
    void oddValuesKept()
    {
        // Fill colour 40 is kept here although a head colour of 29 is refused: for a cell the
        // reader checks only that the number fits.
        MapDocument d;
        const QByteArray bytes = fileBytes(dataPath(u"odd_values.map"_s));
        QCOMPARE(roundTrip(bytes, d), bytes);
        const MapCell &c = d.MapData(1, 1);
        QCOMPARE(c.TopEdge, qint16(17));
        QCOMPARE(c.LeftEdge, qint16(500));
        QCOMPARE(c.Tile, qint16(200));
        QCOMPARE(c.FillCol, qint16(40));
        QVERIFY(c.Dark);
    }
};

TAVRO_TEST(TestMapFormat)
#include "test_mapformat.moc"
