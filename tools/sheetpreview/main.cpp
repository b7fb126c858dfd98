// Writes the composed tile sheet, a sample view of every tile and of the line pieces joined into
// round and curved walls, the tool buttons, the wall-kind icons, the title picture and the
// window icon as PNG files, enlarged so single pixels can be seen.

#include "document/mapdocument.h"
#include "render/drawscr.h"
#include "render/lineart.h"
#include "render/pictures.h"
#include "render/samplemap.h"
#include "render/tilesheet.h"
#include "session/mainwindowstate.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace tavro;

namespace {

QString g_dir;

void save(const QImage &img, const QString &name, int scale)
{
    const QImage out = img.scaled(img.width() * scale, img.height() * scale, Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
    const QString path = g_dir + u'/' + name;
    if (!out.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// The sample map shown by the screen view itself: the map's cell (1 + i, 1 + j) is the sample's
// cell (i, j); the view starts at map column viewX.
QImage screenView(SampleMap &m, const MapDocument &colours, const Surface &sheet, int viewX,
                  int fill = 0)
{
    MapDocument doc = colours;
    doc.MapX = m.cols;
    doc.MapY = m.rows;
    doc.MapExists = true;
    doc.ViewX = viewX;
    doc.ViewY = 1;
    for (int j = 0; j <= m.rows; ++j)
        for (int i = 0; i <= m.cols; ++i) {
            MapCell &c = doc.MapData(1 + i, 1 + j);
            c.TopEdge = qint16(m.topAt(i, j));
            c.LeftEdge = qint16(m.leftAt(i, j));
            c.Tile = qint16(m.tileAt(i, j));
            if (i < m.cols && j < m.rows)
                c.FillCol = qint16(fill);
        }
    Surface canvas(441, 441);
    canvas.setBackColor(doc.paletteColor(doc.BackCol).value_or(0));
    DrawScr(doc, sheet, canvas);
    return canvas.image();
}

// Every tile on a 13 by 13 grid, one page (column pair) per column, on white and over a fill.
QImage allTiles(const MapDocument &colours, const Surface &sheet, int fill)
{
    SampleMap m(13, 13);
    for (int n = 1; n <= 169; ++n)
        m.put((n - 1) / 13, (n - 1) % 13, n);
    return screenView(m, colours, sheet, 1, fill);
}

// The line pieces put together: circles, rounded rooms, curved corridors, alcoves, paths.
SampleMap pieceSamples()
{
    const int cols = 24, rows = 17;
    SampleMap m(cols, rows);
    // One-cell circles: inside a cell (157), round a grid point (137..140), round an edge's
    // midpoint (160 over 159), and the small pillar (158).
    m.put(1, 1, 157);
    m.put(3, 1, 137);
    m.put(4, 1, 138);
    m.put(3, 2, 139);
    m.put(4, 2, 140);
    m.put(6, 1, 160);
    m.put(6, 2, 159);
    m.put(1, 3, 158);
    // Two-cell circle round the grid point (9, 2).
    m.put(8, 1, 133);
    m.put(9, 1, 134);
    m.put(8, 2, 135);
    m.put(9, 2, 136);
    // Four-cell circle round the grid point (14, 3).
    for (int k = 0; k < 12; ++k)
        m.put(12 + RingPieceX[k], 1 + RingPieceY[k], 144 + k);
    // A room with rounded corners (radius one cell), walls on the grid lines.
    m.hWall(18, 21, 1);
    m.hWall(18, 21, 5);
    m.vWall(17, 2, 3);
    m.vWall(23, 2, 3);
    m.put(17, 1, 133);
    m.put(22, 1, 134);
    m.put(17, 4, 135);
    m.put(22, 4, 136);
    // A room with wide rounded corners (radius two cells).
    m.hWall(3, 6, 7);
    m.hWall(3, 6, 12);
    m.vWall(1, 9, 9);
    m.vWall(9, 9, 9);
    for (int k : {0, 1, 4}) // top-left
        m.put(1 + RingPieceX[k], 7 + RingPieceY[k], 144 + k);
    for (int k : {2, 3, 5}) // top-right
        m.put(5 + RingPieceX[k], 7 + RingPieceY[k], 144 + k);
    for (int k : {6, 8, 9}) // bottom-left
        m.put(1 + RingPieceX[k], 8 + RingPieceY[k], 144 + k);
    for (int k : {7, 10, 11}) // bottom-right
        m.put(5 + RingPieceX[k], 8 + RingPieceY[k], 144 + k);
    // A corridor one cell wide: east along row 8, a wide bend round the grid point (14, 10)
    // (inner wall 134, outer wall 146, 147, 149) south into column 15, then a tight bend
    // (outer wall 135, sharp inner corner) east along row 11.
    m.hWall(10, 13, 8);
    m.hWall(10, 13, 9);
    m.put(14, 8, 146);
    m.put(15, 8, 147);
    m.put(15, 9, 149);
    m.put(14, 9, 134);
    m.vWall(15, 10, 10);
    m.vWall(16, 10, 10);
    m.put(15, 11, 135);
    m.hWall(16, 17, 11);
    m.hWall(16, 17, 12);
    // A wall with two alcoves, and a path along the cells' centres with small bends.
    m.hWall(18, 23, 8);
    m.topAt(19, 8) = 0;
    m.topAt(22, 8) = 0;
    m.put(19, 8, 159);
    m.put(22, 7, 160);
    m.put(18, 11, 137);
    m.put(19, 11, 163);
    m.put(20, 11, 163);
    m.put(21, 11, 138);
    m.put(21, 12, 164);
    m.put(21, 13, 140);
    m.put(20, 13, 163);
    m.put(19, 13, 163);
    m.put(18, 13, 139);
    m.put(18, 12, 164);
    // Diagonals and black tiles.
    m.put(1, 15, 131);
    m.put(2, 16, 131);
    m.put(4, 15, 132);
    m.put(3, 16, 132);
    m.put(6, 15, 141);
    return m;
}

QImage buttonColumn(const Form1State &form)
{
    QImage img(2 * 75 + 12, 17 * 24 + 4, QImage::Format_RGB32);
    img.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&img);
    static constexpr int order[17] = {0, 1, 2, 3, 4, 5, 6, 14, 13, 7, 8, 9, 10, 12, 15, 16, 11};
    for (int r = 0; r < 17; ++r) {
        p.drawImage(4, 4 + 24 * r, form.Picture3[std::size_t(order[r])]);
        p.drawImage(8 + 75, 4 + 24 * r, form.Picture4[std::size_t(order[r])]);
    }
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TAVRO_PREVIEW_DIR);
    QDir().mkpath(g_dir);

    Form1State form;
    loadPictures(form);
    save(form.Picture6.image(), QStringLiteral("sheet_blue_x4.png"), 4);
    save(form.Picture9.image(), QStringLiteral("letters_x4.png"), 4);
    save(form.Picture8.image(), QStringLiteral("lineart_x4.png"), 4);

    MapDocument doc;
    startDocument(doc);
    RecolorTiles(doc, form.Tiles);
    save(form.Picture6.image(), QStringLiteral("sheet_x4.png"), 4);
    save(allTiles(doc, form.Picture6, 0), QStringLiteral("tiles_x2.png"), 2);
    save(allTiles(doc, form.Picture6, 13), QStringLiteral("tiles_on_fill_x2.png"), 2);
    SampleMap samples = pieceSamples();
    const QImage left = screenView(samples, doc, form.Picture6, 1);
    const QImage right = screenView(samples, doc, form.Picture6, 5);
    save(left, QStringLiteral("pieces_left_x2.png"), 2);
    save(right, QStringLiteral("pieces_right_x2.png"), 2);
    // Close-ups of where pieces meet straight walls: the corridor's bends, a rounded corner.
    save(right.copy(20 + 20 * 8, 20 + 20 * 7, 20 * 6 + 1, 20 * 6 + 1),
         QStringLiteral("corridor_x8.png"), 8);
    save(right.copy(20 + 20 * 12, 20, 20 * 4 + 1, 20 * 3 + 1), QStringLiteral("corner_x8.png"), 8);
    save(buttonColumn(form), QStringLiteral("buttons_x2.png"), 2);
    save(form.Picture5.image(), QStringLiteral("wallicons_x4.png"), 4);
    save(form.Picture1.shown(), QStringLiteral("title.png"), 1);
    save(windowIcon(), QStringLiteral("icon_x4.png"), 4);
    return 0;
}
