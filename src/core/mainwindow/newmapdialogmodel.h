#pragma once

#include "document/mapdocument.h"
#include "session/dialogs.h"

namespace tavro {

// The map-size dialog (Form3): two boxes that start at "20", OK and Cancel. OK with a valid size
// sets the document's MapX, MapY and MapExists; Cancel, and OK with a size that is not a whole
// number within 20..100, set NewCancel.
class NewMapDialogModel : public DialogModel
{
public:
    // Form3 Load (the window centres itself): NewCancel = false.
    explicit NewMapDialogModel(MapDocument &doc);

    QString Text1 = QStringLiteral("20"); // width
    QString Text2 = QStringLiteral("20"); // height
    bool NewCancel = false; // closed without a new size
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    // A size as the boxes read it: whole and within 20..100.
    static bool validSize(double v);

private:
    MapDocument &m_doc;
};

} // namespace tavro
