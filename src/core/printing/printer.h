#pragma once

// The printer as the print job sees it: paper, quality and colour settings, the printable area,
// and a document of one page that receives a picture. The program prints on the system's default
// printer; tests use a printer of their own that records what it is given.

#include <QImage>
#include <QSizeF>
#include <QString>

namespace tavro {

class Printer
{
public:
    virtual ~Printer() = default;

    // False when there is no printer to print on.
    virtual bool available() const = 0;
    // Paper by its device-mode code (9 A4, 13 B5); false when the printer refuses it.
    virtual bool setPaperSize(int code) = 0;
    // Quality -1 draft, -2 low, -3 medium, -4 high; false when refused.
    virtual bool setPrintQuality(int code) = 0;
    // Colour mode 2 colour, 1 monochrome; false when refused.
    virtual bool setColorMode(int code) = 0;
    // Width and height of the printable area of the page in millimetres.
    virtual QSizeF printableSizeMM() const = 0;

    // Starts the document; false when it cannot be started.
    virtual bool beginDocument() = 0;
    // Draws the picture with its top-left corner xMM, yMM from the top-left corner of the
    // printable area, each of its pixels pixelWidthMM by pixelHeightMM (its natural size), scaled
    // by zoom percent.
    virtual bool printImage(const QImage &picture, double xMM, double yMM, double pixelWidthMM,
                            double pixelHeightMM, int zoomPercent) = 0;
    // Ends the document: the page goes to the printer.
    virtual bool endDocument() = 0;
    // Drops a started document; nothing is printed.
    virtual void abortDocument() = 0;

    // What went wrong in the last call that failed, for the message; may be empty.
    virtual QString errorString() const { return QString(); }
};

} // namespace tavro
