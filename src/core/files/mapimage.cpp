#include "files/mapimage.h"

#include "document/geometry.h"
#include "document/numbers.h"
#include "render/cellwalk.h"
#include "render/figures.h"

using namespace Qt::StringLiterals;

namespace tavro {

namespace {

void printLabel(Surface &canvas, const QString &label, double x, double y)
{
    canvas.setCurrentX(x);
    canvas.setCurrentY(y);
    canvas.print(label);
}

} // namespace

void drawMapImage(const MapDocument &doc, const Surface &tileSheet, Surface &canvas)
{
    const int mx = doc.MapX;
    const int my = doc.MapY;
    canvas.setSize(CellPx * mx + 2 * MapMargin, CellPx * my + 2 * MapMargin);
    canvas.setFont(interfaceFont(12));
    // Colour numbers without a palette entry draw in black.
    canvas.setBackColor(doc.paletteColor(doc.BackCol).value_or(0x000000));

    const qint32 grid = colorThroughParts(doc.paletteColor(doc.GridCol).value_or(0x000000));
    for (int i = 1; i <= mx + 1; ++i)
        canvas.line(CellPx * i, MapMargin, CellPx * i, CellPx * (my + 1), grid);
    for (int j = 1; j <= my + 1; ++j)
        canvas.line(MapMargin, CellPx * j, CellPx * (mx + 1), CellPx * j, grid);

    // Cells 1..MapX by 1..MapY at (20x, 20y); the rulers below print in the font and fore colour
    // the texts leave.
    CellWalk walk;
    walk.cols = {1, mx, true};
    walk.rows = {1, my, true};
    walk.textColor = doc.paletteColor(doc.FontCol).value_or(0x000000);
    drawCells(canvas, doc, tileSheet, walk, FigureColors{doc.ColTab, doc.paletteColor(doc.LineCol)},
              FigureStyle::exported());

    // Each label has a blank in front, the place of a sign.
    auto measure = [&canvas](const QString &label, qint64 &w, qint64 &h) {
        w = RoundHalfEven(canvas.textWidth(label));
        h = RoundHalfEven(canvas.textHeight(label));
    };
    const qint64 a = IntDiv(mx, 5);
    const qint64 b = IntDiv(my, 5);
    for (qint64 k = 0; k <= a; ++k) {
        const QString label = u' ' + QString::number(5 * k);
        qint64 w = 0, h = 0;
        measure(label, w, h);
        const double x = double(MapMargin + 5 * CellPx * k - w / 2);
        printLabel(canvas, label, x, 5);
        printLabel(canvas, label, x, double(CellPx) * my + 25);
    }
    for (qint64 k = 0; k <= b; ++k) {
        const QString label = u' ' + QString::number(5 * k);
        qint64 w = 0, h = 0;
        measure(label, w, h);
        const double y = double(MapMargin + 5 * CellPx * k - h / 2);
        printLabel(canvas, label, double(9 - w / 2), y);
        printLabel(canvas, label, double(CellPx * mx + 29 - w / 2), y);
    }
}

// The cut is by length and looks for no dot, so it fits an extension of three letters: "map.bmp"
// gives "map.txt".
QString noteListPath(const QString &imagePath)
{
    return imagePath.left(imagePath.size() - 4) + u".txt"_s;
}

EncodedFile encodeNoteList(const MapDocument &doc, const QString &imagePath)
{
    EncodedFile file;
    QByteArray &out = file.bytes;
    // Drops the problem, so it is only for the fixed texts and number headings, whose characters
    // all have a CP932 form.
    const auto plain = [&out](QStringView text) {
        QString unused;
        appendCp932(&out, text, {}, &unused);
    };
    plain(u"対象のマップ画像ファイル：\r\n");
    // The path is written in CP932 like the rest of the list, or not at all: a path CP932
    // cannot hold would read back as another one.
    if (!appendCp932(&out, imagePath, u"画像ファイルのパス"_s, &file.problem))
        return {{}, file.problem + u'\r' + u"注釈テキストに画像ファイルのパスを書けません。"_s};
    out += "\r\n\r\n";
    // The bounds are those of the note grid, not MapX and MapY, so a note outside the cells in use
    // is listed too.
    for (int y = 1; y <= 105; ++y) {
        for (int x = 1; x <= 105; ++x) {
            const QString &note = doc.Notes(x, y);
            if (note.isEmpty())
                continue;
            plain(u"（%1,%2）\r\n"_s.arg(x).arg(y));
            if (!appendCp932(&out, QString(note).replace(u"\n"_s, u"\r\n"_s),
                             u"注釈(%1,%2)"_s.arg(x).arg(y), &file.problem))
                return {{}, file.problem};
            out += "\r\n\r\n";
        }
    }
    return file;
}

// A finished list has at least its header, so empty bytes can only mean a problem.
QByteArray noteListBytes(const MapDocument &doc, const QString &imagePath)
{
    return encodeNoteList(doc, imagePath).bytes;
}

} // namespace tavro
