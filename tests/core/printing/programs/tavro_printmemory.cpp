// Runs the print job on a large map onto a printer that makes the page document and drops it,
// for the script test of printing under a memory limit.
//   tavro_printmemory <cells> <cell size index 0..4> <paper index 0..3> [--colour] [--no-budget]
//     prints a square map of that many cells a side (monochrome unless --colour). With
//     --no-budget the job is told that the system gives no memory figure, so nothing is refused
//     before it is tried. Prints "printed W H BYTES" (the picture and the page document) and
//     exits 0, or prints the job's message and exits 2.

#include "mainwindow/startup.h"
#include "nodialogs.h"
#include "printing/pagedocument.h"
#include "printing/printdialogmodel.h"
#include "printing/printer.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QStringList>

#include <cstdio>

using namespace tavro;

namespace {

class PrintingDialogs : public test::NoDialogs
{
public:
    int messages = 0;
    MsgAnswer msgBox(const QString &prompt, MsgButtons, MsgIcon, const QString &) override
    {
        ++messages;
        std::printf("%s\n", qPrintable(prompt));
        return MsgAnswer::Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
};

// A printer of A4 and B5 paper with no margins that keeps only the size of the document.
class DocumentPrinter : public Printer
{
public:
    qsizetype bytes = 0;
    QImage picture;

    bool available() const override { return true; }
    bool setPaperSize(int code) override
    {
        m_page = QPageSize(code == 13 ? QPageSize::JisB5 : QPageSize::A4);
        return true;
    }
    bool setPrintQuality(int) override { return true; }
    bool setColorMode(int code) override
    {
        m_colour = code == 2;
        return true;
    }
    QSizeF printableSizeMM() const override { return m_page.size(QPageSize::Millimeter); }
    bool beginDocument() override { return true; }
    bool printImage(const QImage &p, double xMM, double yMM, double pw, double ph,
                    int zoom) override
    {
        const QRectF target(xMM, yMM, p.width() * pw * zoom / 100, p.height() * ph * zoom / 100);
        bytes = pageDocument(m_page, p, target, m_colour).size();
        picture = p;
        return bytes > 0;
    }
    bool endDocument() override { return true; }
    void abortDocument() override { }

private:
    QPageSize m_page{QPageSize::A4};
    bool m_colour = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: tavro_printmemory <cells> <cell size 0..4> <paper 0..3> "
                     "[--colour] [--no-budget]\n");
        return 1;
    }
    PrintingDialogs dialogs;
    Session s(dialogs);
    startDocument(s.doc);
    s.doc.MapX = args.at(1).toInt();
    s.doc.MapY = s.doc.MapX;
    s.doc.MapExists = true;

    PrintDialogModel form(s);
    form.Form5_Load();
    form.chooseEntry(4, args.at(2).toInt());
    form.chooseEntry(1, args.at(3).toInt());
    form.chooseEntry(3, args.contains(QStringLiteral("--colour")) ? 0 : 1);
    if (args.contains(QStringLiteral("--no-budget")))
        form.AvailableMemory = []() { return qint64(-1); };
    DocumentPrinter printer;
    form.Command1_Click(printer);
    if (dialogs.messages > 0 || !form.closed())
        return 2;
    std::printf("printed %d %d %lld\n", printer.picture.width(), printer.picture.height(),
                qint64(printer.bytes));
    return 0;
}
