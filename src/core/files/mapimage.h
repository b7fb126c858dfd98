#pragma once

// The image export's drawing and its note list: the whole map at the screen's scale with ruler
// numbers every five cells in the margins, and a CP932 text file that lists every note.

#include "document/mapdocument.h"
#include "files/mapformat.h"
#include "render/surface.h"

#include <QByteArray>
#include <QString>

namespace tavro {

// Sizes the canvas to (20 MapX + 40) x (20 MapY + 40), clears it to ColTab(BackCol) and draws
// the grid, the figures of every cell (export style) and the rulers.
void drawMapImage(const MapDocument &doc, const Surface &tileSheet, Surface &canvas);
// The note list of the map exported to imagePath: three header lines, then heading, text and an
// empty line for every note of the 105 x 105 note grid; CR LF line ends, CP932. A path or note
// with a character that has no CP932 form gives a problem instead.
EncodedFile encodeNoteList(const MapDocument &doc, const QString &imagePath);
// Its bytes; empty when it cannot be written.
QByteArray noteListBytes(const MapDocument &doc, const QString &imagePath);
// The note list's path: the image path with its last four characters replaced by ".txt".
QString noteListPath(const QString &imagePath);

} // namespace tavro
