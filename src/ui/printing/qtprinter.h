#pragma once

// The system's default printer behind the print job's Printer: paper A4 or B5 (JIS), quality
// as the printer resolution, colour or greyscale, one page painted with QPainter.

#include "printing/printer.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

namespace tavro {

class QtPrinter : public Printer
{
public:
    QtPrinter();
    ~QtPrinter() override;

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

    // The printer resolution of each quality code, in dots per inch.
    static int resolutionFor(int qualityCode);

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QString m_error;
};

} // namespace tavro
