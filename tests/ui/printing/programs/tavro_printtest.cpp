// Prints a small map through the real print job on the system's default printer, for the
// script test of printing, and reads pixels of the page images it gets back.
//   tavro_printtest --print-test <paper index 0..3> [--fit] [--quality <index 0..3>] [--mono]
//                   [--picture <png>]
//     prints a 30 x 20 map (black, one orange cell at the top left) in colour (or monochrome)
//     at the quality chosen (高 unless told); on success prints "origin X Y area W H pixel P
//     zoom Z picture PW PH cell CX CY ORANGE job J" (millimetres, pixels; ORANGE 1 when the
//     picture shows the orange cell at CX, CY; J the print system's job number), writes the
//     picture handed to the printer to <png> when asked, and exits 0; exits 2 when the job
//     showed a message (written to stderr).
//   tavro_printtest --pixel <image> <x> <y>
//     prints the red, green and blue of the pixel.
//   tavro_printtest --same <image> <image>
//     exits 0 when both images have the same size and the same colour in every pixel.

#include "document/mapdocument.h"
#include "nodialogs.h"
#include "printing/cupsprinter.h"
#include "printing/printdialogmodel.h"
#include "session/session.h"
#include "session/windowcentring.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

using namespace tavro;

namespace {

class StderrDialogs : public test::NoDialogs
{
public:
    int messages = 0;
    MsgAnswer msgBox(const QString &prompt, MsgButtons, MsgIcon, const QString &title) override
    {
        ++messages;
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
        return MsgAnswer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QStringLiteral("--pixel")) {
        const QImage page(args.at(2));
        const QRgb c = page.pixel(args.at(3).toInt(), args.at(4).toInt());
        std::printf("%d %d %d\n", qRed(c), qGreen(c), qBlue(c));
        return page.isNull() ? 1 : 0;
    }
    if (args.size() == 4 && args.at(1) == QStringLiteral("--same")) {
        const QImage a = QImage(args.at(2)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(args.at(3)).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || a.size() != b.size()) {
            std::fprintf(stderr, "sizes %dx%d and %dx%d\n", a.width(), a.height(), b.width(),
                         b.height());
            return 1;
        }
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    std::fprintf(stderr, "at %d %d: %d %d %d, not %d %d %d\n", x, y, qRed(p),
                                 qGreen(p), qBlue(p), qRed(q), qGreen(q), qBlue(q));
                    return 1;
                }
        return 0;
    }
    if (args.size() < 3 || args.at(1) != QStringLiteral("--print-test")) {
        std::fprintf(stderr,
                     "usage: tavro_printtest --print-test <paper 0..3> [--fit] "
                     "[--quality <0..3>] [--mono] [--picture <png>]\n"
                     "       tavro_printtest --pixel <image> <x> <y>\n"
                     "       tavro_printtest --same <image> <image>\n");
        return 1;
    }
    const auto value = [&](const char *option) {
        const qsizetype i = args.indexOf(QString::fromLatin1(option));
        return i > 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };

    StderrDialogs dialogs;
    Session s(dialogs);
    startDocument(s.doc);
    s.doc.MapX = 30;
    s.doc.MapY = 20;
    s.doc.MapExists = true;
    // A dark background, so the picture is easy to find on the page.
    s.doc.BackCol = 1;
    s.doc.GridCol = 1;
    s.doc.MapData(1, 1).FillCol = 10;

    PrintDialogModel form(s);
    form.Form5_Load();
    form.TwipsPerPixelX = twipsPerPixel();
    form.TwipsPerPixelY = twipsPerPixel();
    form.chooseEntry(1, args.at(2).toInt());
    form.chooseEntry(3, args.contains(QStringLiteral("--mono")) ? 1 : 0);
    if (!value("--quality").isEmpty())
        form.chooseEntry(2, value("--quality").toInt());
    form.Check1 = args.contains(QStringLiteral("--fit"));
    CupsPrinter printer;
    form.Command1_Click(printer);
    if (!form.closed() || dialogs.messages > 0)
        return 2;
    // Where the printable area lies on the page, as the print system gave it for that paper.
    const int paper = args.at(2).toInt();
    const QRectF area = printer.printableAreaMM();
    const int zoom = form.Check1 ? form.fitZoom(area.width(), area.height()) : 100;
    // Whether the orange cell made it into the picture (top left of the map, top right turned).
    const QImage &picture = form.handOver();
    const QPoint cell = paper >= 2 ? QPoint(picture.width() - 31, 30) : QPoint(30, 30);
    const bool orange = picture.pixel(cell) == qRgb(255, 128, 0);
    if (!value("--picture").isEmpty() && !picture.save(value("--picture"), "PNG"))
        return 1;
    std::printf("origin %.3f %.3f area %.3f %.3f pixel %.6f zoom %d picture %d %d cell %d %d %d "
                "job %d\n",
                area.left(), area.top(), area.width(), area.height(),
                form.TwipsPerPixelX * 25.4 / 1440, zoom, picture.width(), picture.height(),
                cell.x(), cell.y(), orange ? 1 : 0, printer.jobId());
    return 0;
}
