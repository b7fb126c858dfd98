/*
 * Sets up sessions on the start-up document for tests.
 */
#include "sessionfixtures.h"

#include "document/mapdocument.h"

namespace tavro::test {

void openMap(Session &s, int w, int h)
{
    startDocument(s.doc);
    s.doc.MapX = w;
    s.doc.MapY = h;
    // The size is set first, as ClearMap() covers only the cells in use.
    s.doc.ClearMap(EdgeNone, 0);
    s.doc.MapExists = true;
}

TempFolderSession::TempFolderSession()
{
    s.programFolder = tmp.path();
    startDocument(s.doc);
}

QString TempFolderSession::path(const QString &name) const
{
    return tmp.path() + u'/' + name;
}

} // namespace tavro::test
