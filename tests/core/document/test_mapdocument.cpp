/*
 * Checks the map document's defaults, start-up values, palette and clearing, and the number
 * helpers Val() and IntDiv(). Each test builds its own MapDocument where it needs one, so no state
 * passes between tests and their order does not matter. The functions ending in _data supply rows
 * to the test of the same name, which QtTest runs once per row.
 */
#include "document/mapdocument.h"
#include "document/numbers.h"

#include "testmain.h"

using namespace tavro;

class TestMapDocument : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and every data row.
    void cleanup() { tavro::test::checkDialogs(); }

    void unsetReadsAsZero()
    {
        MapDocument d;
        QCOMPARE(d.MapX, 0);
        QCOMPARE(d.ViewX, 0);
        QCOMPARE(d.ColTab[0], 0);
        QVERIFY(!d.MapExists);
        // 125 and 105 are the highest indices the tests use for cells and notes.
        QVERIFY(d.MapData(125, 125) == MapCell{});
        QVERIFY(d.Notes(105, 105).isEmpty());
    }

    void startUp()
    {
        MapDocument d;
        // Both notes are written before startDocument() to show that it empties (3, 4) but leaves
        // (0, 0) alone.
        d.Notes(3, 4) = QStringLiteral("x");
        d.Notes(0, 0) = QStringLiteral("kept");
        startDocument(d);
        QCOMPARE(d.LineCol, 1);
        QCOMPARE(d.BackCol, 2);
        QCOMPARE(d.GridCol, 3);
        QCOMPARE(d.FontCol, 4);
        QCOMPARE(d.ToolMode, ToolWall);
        QCOMPARE(d.SelWall, 1);
        QCOMPARE(d.SelImage, 1);
        QCOMPARE(d.ColTab, Palette);
        QVERIFY(d.Notes(3, 4).isEmpty());
        QCOMPARE(d.Notes(0, 0), QStringLiteral("kept"));
    }

    // The whole palette, number by number, as value and as its three parts.
    void palette_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        const struct
        {
            // The lowest byte is red and the third is blue: 0x0080FF has red 255, green 128 and
            // blue 0.
            qint32 value;
            int r, g, b;
        } table[] = {
            {0x000000, 0, 0, 0},       {0xFFFFFF, 255, 255, 255}, {0xC0C0C0, 192, 192, 192},
            {0x808080, 128, 128, 128}, {0x404040, 64, 64, 64},    {0x8080FF, 255, 128, 128},
            {0x0000C0, 192, 0, 0},     {0x000080, 128, 0, 0},     {0x80C0FF, 255, 192, 128},
            {0x0080FF, 255, 128, 0},   {0x0040C0, 192, 64, 0},    {0x004080, 128, 64, 0},
            {0x80FFFF, 255, 255, 128}, {0x00C0C0, 192, 192, 0},   {0x008080, 128, 128, 0},
            {0x80FF80, 128, 255, 128}, {0x00C000, 0, 192, 0},     {0x008000, 0, 128, 0},
            {0x004000, 0, 64, 0},      {0xFFFF80, 128, 255, 255}, {0xC0C000, 0, 192, 192},
            {0x808000, 0, 128, 128},   {0xFF8080, 128, 128, 255}, {0xC00000, 0, 0, 192},
            {0x800000, 0, 0, 128},     {0xFF80FF, 255, 128, 255}, {0xC000C0, 192, 0, 192},
            {0x800080, 128, 0, 128},
        };
        // The table begins at colour number 1, so number 0 gets a row of its own; both are black.
        QTest::newRow("0 is black") << 0 << 0 << 0 << 0 << 0;
        for (int n = 1; n <= 28; ++n) {
            const auto &e = table[n - 1];
            QTest::addRow("%d", n) << n << e.value << e.r << e.g << e.b;
        }
    }
    void palette()
    {
        QFETCH(int, number);
        QFETCH(qint32, value);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        MapDocument d;
        startDocument(d);
        // Read from the document rather than from Palette, so the row also covers the copy made at
        // start-up.
        const qint32 c = d.ColTab[std::size_t(number)];
        QCOMPARE(c, value);
        QCOMPARE(RedFromRGB(c), red);
        QCOMPARE(GreenFromRGB(c), green);
        QCOMPARE(BlueFromRGB(c), blue);
    }

    void colourSplitters()
    {
        const qint32 c = Palette[10];
        QCOMPARE(RedFromRGB(c), 255);
        QCOMPARE(GreenFromRGB(c), 128);
        QCOMPARE(BlueFromRGB(c), 0);
        // 33023 is 0x0080FF, so joining the parts gives back the value they were split from.
        QCOMPARE(RGBFromParts(RedFromRGB(c), GreenFromRGB(c), BlueFromRGB(c)), 33023);
        // 16744576 is 0xFF8080: blue 255, green and red 128.
        QCOMPARE(RedFromRGB(16744576), 128);
        QCOMPARE(GreenFromRGB(16744576), 128);
        QCOMPARE(BlueFromRGB(16744576), 255);
        for (int i = 1; i <= 28; ++i) {
            const qint32 v = Palette[std::size_t(i)];
            QCOMPARE(RGBFromParts(RedFromRGB(v), GreenFromRGB(v), BlueFromRGB(v)), v);
        }
    }

    // The cells in use reach one past the map size: at 20 by 30, column 21 and row 31 are the
    // border. So column 22 keeps its tile, the corner (21, 31) loses its tile and gets the new
    // edge, and (0, 0) gets no edge. The note shows that notes are not part of the clearing.
    void clearMapCoversCellsInUseOnly()
    {
        MapDocument d;
        d.MapX = 20;
        d.MapY = 30;
        d.MapData(22, 5).Tile = 7; // beyond the border column
        d.MapData(21, 31).Tile = 9; // corner cell, in use
        d.Notes(4, 4) = QStringLiteral("n");
        d.ClearMap(EdgeWall, 3);
        QCOMPARE(d.MapData(22, 5).Tile, qint16(7));
        QCOMPARE(d.MapData(21, 31).Tile, qint16(0));
        QCOMPARE(d.MapData(21, 31).TopEdge, qint16(EdgeWall));
        QCOMPARE(d.MapData(1, 1).FillCol, qint16(3));
        QCOMPARE(d.MapData(0, 0).TopEdge, qint16(0));
        QCOMPARE(d.Notes(4, 4), QStringLiteral("n"));
    }

    // Everything beyond the border column and row goes; the map, its borders, row 0, column 0
    // and the notes stay.
    void clearBeyondMap_data()
    {
        QTest::addColumn<int>("mapX");
        QTest::addColumn<int>("mapY");
        QTest::newRow("10 by 10") << 10 << 10;
        QTest::newRow("wide and low") << 100 << 3;
        QTest::newRow("size 0") << 0 << 0;
        // The border is then 125, the last column and row, so nothing lies beyond it and every
        // cell must stay.
        QTest::newRow("largest") << 124 << 124;
    }
    void clearBeyondMap()
    {
        QFETCH(int, mapX);
        QFETCH(int, mapY);
        MapDocument d;
        // Differs from an empty cell, so that a cell cleared by mistake and one wrongly kept both
        // show.
        MapCell full;
        full.TopEdge = EdgeWall;
        full.LeftEdge = EdgeDoor;
        full.Dark = true;
        full.Tile = 3;
        full.CellText = QStringLiteral("壁");
        full.FillCol = 5;
        d.MapData.fill(full);
        d.Notes.fill(QStringLiteral("n"));
        d.MapX = mapX;
        d.MapY = mapY;
        d.clearBeyondMap();
        for (int y = 0; y <= 125; ++y)
            for (int x = 0; x <= 125; ++x) {
                // At 10 by 10, (11, 11) and (50, 0) stay while (12, 1) is emptied. At size 0 the
                // border is column 1 and row 1, so (1, 1) still stays.
                const bool kept = x == 0 || y == 0 || (x <= mapX + 1 && y <= mapY + 1);
                QCOMPARE(d.MapData(x, y), kept ? full : MapCell{});
            }
        for (int y = 0; y <= 105; ++y)
            for (int x = 0; x <= 105; ++x)
                QCOMPARE(d.Notes(x, y), QStringLiteral("n"));
    }

    // Val() reads the number at the start of the text, skips blanks and tabs even between digits,
    // and stops at the first character that does not fit. Text without a number at its start gives
    // 0 rather than an error.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QStringLiteral("20") << 20.0;
        QTest::newRow("blanks inside") << QStringLiteral("  5 0") << 50.0;
        QTest::newRow("tab inside") << QStringLiteral("\t1\t0 0") << 100.0;
        QTest::newRow("trailing letters") << QStringLiteral("30abc") << 30.0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("fraction") << QStringLiteral("25.5") << 25.5;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("sign") << QStringLiteral("-5") << -5.0;
        QTest::newRow("plus") << QStringLiteral("+7x") << 7.0;
        QTest::newRow("exponent") << QStringLiteral("2e1") << 20.0;
        QTest::newRow("exponent sign") << QStringLiteral("25E-1") << 2.5;
        // An exponent mark without digits is dropped and the number before it stands.
        QTest::newRow("bare exponent") << QStringLiteral("3e") << 3.0;
        QTest::newRow("hex") << QStringLiteral("&H1A") << 26.0;
        QTest::newRow("hex lower") << QStringLiteral("&h ff") << 255.0;
        QTest::newRow("octal") << QStringLiteral("&O17") << 15.0;
        // 8 is no octal digit, so reading ends after the 1.
        QTest::newRow("octal stops at 8") << QStringLiteral("&O18") << 1.0;
        QTest::newRow("lone point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        // Only ordinary digits count; full-width ones read as letters do.
        QTest::newRow("full-width digits") << QStringLiteral("２０") << 0.0;
        QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    // Both operands are rounded to whole numbers first, halves to the even neighbour, and the
    // quotient is then cut toward zero. So 20 by 2.5 becomes 20 by 2, which is 10, and 20 by 3.5
    // becomes 20 by 4, which is 5.
    void intDiv_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<qint64>("q");
        QTest::newRow("floor") << 7.0 << 2.0 << qint64(3);
        // The exact quotient is -3.5; rounding down would give -4.
        QTest::newRow("toward zero") << -7.0 << 2.0 << qint64(-3);
        QTest::newRow("half to even divisor") << 20.0 << 2.5 << qint64(10);
        QTest::newRow("half to even up") << 20.0 << 3.5 << qint64(5);
        // 14.5 goes down to 14 and, in the next row, 15.5 goes up to 16, as both are the even
        // neighbours.
        QTest::newRow("dividend rounded") << 14.5 << 2.0 << qint64(7);
        QTest::newRow("dividend rounded up") << 15.5 << 2.0 << qint64(8);
    }
    void intDiv()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(qint64, q);
        QCOMPARE(IntDiv(a, b), q);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
TAVRO_TEST(TestMapDocument)
#include "test_mapdocument.moc"
