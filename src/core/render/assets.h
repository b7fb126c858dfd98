#pragma once

// Access to the pictures compiled into the program (the assets folder, under ":/assets/").

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tavro {

// Makes the compiled-in pictures available; cheap after the first call.
void initAssets();
// The picture at a path below the assets folder ("tiles/glyphs.xpm"), or a null image when the
// program holds none there.
QImage assetImage(const QString &path);
// Reads an XPM picture of the plain form the project's own pictures are written in: one
// character per pixel, each colour given as "c #RRGGBB" or "c None", every row complete. Gives
// an ARGB32 image (None fully transparent, 0x00000000), or a null image for anything else,
// which is then left to Qt's own reader.
QImage readPlainXpm(const QByteArray &data);

} // namespace tavro
