#include "mainwindow/newmapdialogmodel.h"

#include "document/numbers.h"

#include <cmath>

namespace tavro {

NewMapDialogModel::NewMapDialogModel(MapDocument &doc) : m_doc(doc) { }

bool NewMapDialogModel::validSize(double v)
{
    return v >= 20 && v <= 100 && v == std::floor(v);
}

void NewMapDialogModel::Command1_Click()
{
    const double w = Val(Text1);
    const double h = Val(Text2);
    if (validSize(w) && validSize(h)) {
        m_doc.MapX = int(w);
        m_doc.MapY = int(h);
        m_doc.MapExists = true;
    } else {
        // A size that cannot be a map leaves an open map alone, as Cancel does, instead of
        // clearing it at its old size.
        NewCancel = true;
    }
    close();
}

void NewMapDialogModel::Command2_Click()
{
    NewCancel = true;
    close();
}

} // namespace tavro
