#pragma once

// The page that goes to the print system: one PDF page of the paper's size with the picture
// drawn at its place, its pixels kept exactly (no JPEG), in grey for a monochrome print.

#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QRectF>

namespace tavro {

// The PDF document of one page showing picture in target (millimetres from the page's top-left
// corner); empty when it cannot be made.
QByteArray pageDocument(const QPageSize &paper, const QImage &picture, const QRectF &targetMM,
                        bool colour);

} // namespace tavro
