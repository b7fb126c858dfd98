// Feeds arbitrary bytes to the map reader. An accepted file must write back and read again to
// the same document; a refused one must leave the document as it was.

#include "document/mapdocument.h"
#include "files/mapformat.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace tavro;

namespace {

bool sameMap(const MapDocument &a, const MapDocument &b)
{
    if (a.MapX != b.MapX || a.MapY != b.MapY || a.GridCol != b.GridCol || a.FontCol != b.FontCol
        || a.LineCol != b.LineCol || a.BackCol != b.BackCol)
        return false;
    for (int y = 1; y <= a.MapY + 1; ++y)
        for (int x = 1; x <= a.MapX + 1; ++x)
            if (!(a.MapData(x, y) == b.MapData(x, y)))
                return false;
    for (int y = 1; y <= 105; ++y)
        for (int x = 1; x <= 105; ++x)
            if (a.Notes(x, y) != b.Notes(x, y))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The documents live across runs: allocating the full grids every run would cost more than
    // reading.
    static const MapDocument before = [] {
        MapDocument d;
        startDocument(d);
        d.MapX = d.MapY = 3;
        d.Notes(5, 5) = QStringLiteral("kept");
        return d;
    }();
    static MapDocument doc = before;
    static MapDocument again;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const MapReadStatus st = MapRead(doc, bytes);
    if (st.result != MapReadResult::Accepted) {
        if (!sameMap(doc, before))
            std::abort();
        return 0;
    }
    if (doc.MapX < 0 || doc.MapX > 124 || doc.MapY < 0 || doc.MapY > 124)
        std::abort();
    // Everything read must come back through a write and a second read.
    const QByteArray written = mapFileBytes(doc);
    if (MapRead(again, written).result != MapReadResult::Accepted)
        std::abort();
    if (mapFileBytes(again) != written)
        std::abort();
    doc = before;
    return 0;
}
