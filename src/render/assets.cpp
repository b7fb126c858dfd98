/*
 * Looks up compiled-in pictures by path. A lookup registers the resource itself, through
 * call_once, so callers need no set-up and concurrent first calls register it once.
 */
#include "render/assets.h"

#include <QFile>

#include <mutex>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initTavroAssets()
{
    Q_INIT_RESOURCE(tavro_assets);
}

namespace tavro {

void initAssets()
{
    static std::once_flag once;
    std::call_once(once, [] { initTavroAssets(); });
}

QImage assetImage(const QString &path)
{
    initAssets();
    const QString full = QStringLiteral(":/assets/") + path;
    if (!QFile::exists(full))
        return QImage();
    return QImage(full);
}

} // namespace tavro
