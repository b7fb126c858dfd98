#include "render/tilesheet.h"

namespace tavro {

void loadPictures(Form1State &) {}
QImage windowIcon() { return QImage(42, 42, QImage::Format_RGB32); }
void RecolorTiles(const MapDocument &, Form1State &) {}

} // namespace tavro
