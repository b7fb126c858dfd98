#include "printing/pagedocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace tavro {

using namespace Qt::StringLiterals;

namespace {

constexpr int Resolution = 1200; // of the document's coordinates, in dots per inch

// A monochrome page carries the picture in grey, as the printer would print it.
QImage greyCopy(const QImage &picture)
{
    QImage grey(picture.size(), QImage::Format_RGB32);
    if (grey.isNull())
        return grey;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int g = qGray(from[x]);
            to[x] = qRgb(g, g, g);
        }
    }
    return grey;
}

} // namespace

QByteArray pageDocument(const QPageSize &paper, const QImage &picture, const QRectF &targetMM,
                        bool colour)
{
    const QImage page = colour ? picture : greyCopy(picture);
    if (page.isNull())
        return QByteArray();
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(u"Tavro"_s);
        writer.setCreator(u"Tavro"_s);
        writer.setResolution(Resolution);
        // The document's page is the whole sheet; the printable area is kept by the target.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        const double dotsPerMM = Resolution / 25.4;
        // Without this the PDF engine stores the picture as JPEG, which smears every sharp edge.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(targetMM.topLeft() * dotsPerMM, targetMM.size() * dotsPerMM),
                          page);
        if (!painter.end())
            return QByteArray();
    }
    return document;
}

} // namespace tavro
