#pragma once

// The system's default printer behind the print job's Printer: the default CUPS destination
// (LPDEST, PRINTER, the user's and the server's default, in that order). The page is drawn as a
// PDF document of one page with its images kept lossless, and submitted with libcups together
// with the paper, quality and colour mode as the job's own options; the print system's answer
// tells whether the job was accepted.

#include "printing/printer.h"

#include <QByteArray>
#include <QPageSize>
#include <QRectF>

#include <memory>

namespace tavro {

class CupsPrinter : public Printer
{
public:
    CupsPrinter();
    ~CupsPrinter() override;

    bool available() const override;
    bool setPaperSize(int code) override;
    bool setPrintQuality(int code) override;
    bool setColorMode(int code) override;
    QSizeF printableSizeMM() const override;
    bool beginDocument() override;
    bool printImage(const QImage &picture, double xMM, double yMM, double pixelWidthMM,
                    double pixelHeightMM, int zoomPercent) override;
    bool endDocument() override;
    void abortDocument() override;
    QString errorString() const override { return m_error; }

    // The printable area of the page, in millimetres from the page's top-left corner.
    QRectF printableAreaMM() const { return m_printable; }
    // The print system's number of the last job it accepted; 0 before that.
    int jobId() const { return m_jobId; }

    // The value of the job's print-quality option for each quality code (IPP draft 3, normal
    // 4, high 5); 0 for a code that is none of them.
    static int ippQualityFor(int qualityCode);

private:
    struct Destination;

    bool submit(const QByteArray &document);

    std::unique_ptr<Destination> m_dest;
    QPageSize m_pageSize{QPageSize::A4};
    QRectF m_printable{0, 0, 210, 297};
    QByteArray m_media;
    int m_quality = 0;
    bool m_colour = false;

    bool m_started = false;
    QByteArray m_document;
    int m_jobId = 0;
    QString m_error;
};

} // namespace tavro
