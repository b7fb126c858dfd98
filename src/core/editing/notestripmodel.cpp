#include "editing/notestripmodel.h"

#include "editing/textrules.h"
#include "session/session.h"

using namespace Qt::Literals::StringLiterals;

namespace tavro {

void NoteStripModel::Form7_Load()
{
    reopen();
    Text1 = m_session.doc.Notes(m_session.doc.NoteX, m_session.doc.NoteY);
}

void NoteStripModel::Command1_Click()
{
    // A note the map file cannot hold would be lost or garbled at the next save, so it is
    // refused here while the user still has the text in front of them.
    const QString note = storedForm(Text1);
    const QString bad = unstorableCharacter(note);
    if (!bad.isEmpty()) {
        m_session.dialogs.msgBox(unstorableMessage(bad), MsgButtons::Ok, MsgIcon::None,
                                 u"注釈入力"_s);
        return;
    }
    m_session.doc.Notes(m_session.doc.NoteX, m_session.doc.NoteY) = note;
    close();
}

} // namespace tavro
