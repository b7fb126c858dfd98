#pragma once

// Access to the pictures compiled into the program (the assets folder, under ":/assets/").

#include <QImage>
#include <QString>

namespace tavro {

// Makes the compiled-in pictures available; cheap after the first call.
void initAssets();
// The picture at a path below the assets folder ("tiles/glyphs.xpm"), or a null image when the
// program holds none there.
QImage assetImage(const QString &path);

} // namespace tavro
