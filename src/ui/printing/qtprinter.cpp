/*
 * Prints one picture through QPrinter, with a QPainter that is active from beginDocument() until
 * the document is ended or aborted. Paper, quality and colour are set before that, and each setter
 * reads the value back to tell whether the printer took it. The setters, printableSizeMM() and
 * beginDocument() use m_printer unchecked, so they may be called only when available() is true.
 */
#include "printing/qtprinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace tavro {

using namespace Qt::StringLiterals;

QtPrinter::QtPrinter()
{
    // Without a default printer m_printer stays null and available() is false.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QtPrinter::~QtPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool QtPrinter::available() const
{
    return m_printer && m_printer->isValid();
}

bool QtPrinter::setPaperSize(int code)
{
    QPageSize::PageSizeId id;
    switch (code) {
    case 9: id = QPageSize::A4; break;
    case 13: id = QPageSize::JisB5; break;
    default: return false;
    }
    // The layout is read back because the printer may settle on another size than the one asked
    // for.
    if (!m_printer->setPageSize(QPageSize(id)))
        return false;
    return m_printer->pageLayout().pageSize().isEquivalentTo(QPageSize(id));
}

// Codes outside -1 to -3 all give 1200; setPrintQuality() lets only -4 of them through.
int QtPrinter::resolutionFor(int qualityCode)
{
    switch (qualityCode) {
    case -1: return 150;
    case -2: return 300;
    case -3: return 600;
    default: return 1200;
    }
}

bool QtPrinter::setPrintQuality(int code)
{
    if (code < -4 || code > -1)
        return false;
    const int dpi = resolutionFor(code);
    // QPrinter may take the nearest resolution it supports, which counts as a refusal here.
    m_printer->setResolution(dpi);
    return m_printer->resolution() == dpi;
}

bool QtPrinter::setColorMode(int code)
{
    // Code 2 is colour; any other code means greyscale.
    const QPrinter::ColorMode mode = code == 2 ? QPrinter::Color : QPrinter::GrayScale;
    m_printer->setColorMode(mode);
    return m_printer->colorMode() == mode;
}

QSizeF QtPrinter::printableSizeMM() const
{
    // Depends on the paper, so the size has to be set first.
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool QtPrinter::beginDocument()
{
    m_error.clear();
    m_printer->setDocName(u"Tavro"_s);
    if (!m_painter.begin(m_printer.get())) {
        m_error = u"プリンタに接続できません（%1）。"_s.arg(m_printer->printerName());
        return false;
    }
    return true;
}

bool QtPrinter::printImage(const QImage &picture, double xMM, double yMM, double pixelWidthMM,
                           double pixelHeightMM, int zoomPercent)
{
    if (!m_painter.isActive())
        return false;
    // The painter's origin is the top-left corner of the printable area, in device dots.
    const double dotsPerMM = m_printer->resolution() / 25.4;
    // At 600 dpi a millimetre is about 23.6 dots; 100 pixels of 0.5 mm at 200 percent are 100 mm,
    // or about 2362 dots.
    const double zoom = zoomPercent / 100.0;
    const QRectF target(xMM * dotsPerMM, yMM * dotsPerMM,
                        picture.width() * pixelWidthMM * zoom * dotsPerMM,
                        picture.height() * pixelHeightMM * zoom * dotsPerMM);
    // Keeps enlarged pixels sharp-edged instead of blending them.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.drawImage(target, picture);
    return true;
}

bool QtPrinter::endDocument()
{
    if (!m_painter.isActive())
        return false;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error) {
        m_error = u"印刷ジョブを送れませんでした（%1）。"_s.arg(m_printer->printerName());
        return false;
    }
    return true;
}

void QtPrinter::abortDocument()
{
    if (m_painter.isActive()) {
        // Aborting comes before end(), which would otherwise finish the job normally.
        m_printer->abort();
        m_painter.end();
    }
}

} // namespace tavro
