#pragma once

// A started session with scripted dialogs, and the few steps the tests repeat.

#include "mainwindow/colordialogmodel.h"
#include "mainwindow/mainwindowcommands.h"
#include "mainwindow/newmapdialogmodel.h"
#include "mainwindow/startup.h"
#include "scripteddialogs.h"
#include "session/view.h"

#include <QMap>

namespace tavro::test {

struct Started
{
    ScriptedDialogs dlg;
    Session s{dlg};

    Started()
    {
        Form1_Load(s);
        // Stands for the title picture, so its removal can be seen.
        if (!s.form.Picture1.hasPicture()) {
            QImage title(441, 441, QImage::Format_RGB32);
            title.fill(qRgb(10, 20, 30));
            s.form.Picture1.setPicture(title);
        }
    }

    // The new-map command with the two boxes typed and OK pressed; returns the dialog's
    // NewCancel.
    bool newMap(const QString &w, const QString &h)
    {
        bool cancel = false;
        dlg.onForm<NewMapDialogModel>([w, h, &cancel](NewMapDialogModel &f) {
            f.Text1 = w;
            f.Text2 = h;
            f.Command1_Click();
            cancel = f.NewCancel;
        });
        new_mnu_Click(s);
        return cancel;
    }
    bool newMap(int w, int h) { return newMap(QString::number(w), QString::number(h)); }

    void scrollH(int v)
    {
        if (setScrollValue(s.form.HScroll1, v))
            HScroll1_Change(s);
    }
    void scrollV(int v)
    {
        if (setScrollValue(s.form.VScroll1, v))
            VScroll1_Change(s);
    }
};

// The shown labels of a ruler: grid line -> number.
inline QMap<int, QString> ruler(const std::array<LabelState, 21> &labels)
{
    QMap<int, QString> m;
    for (int i = 0; i <= 20; ++i)
        if (labels[std::size_t(i)].Visible)
            m.insert(i, labels[std::size_t(i)].Caption);
    return m;
}

// The ruler of an origin at map line 1 + step: lines 0, 5, ... 20 numbered from first.
inline QMap<int, QString> everyFifth(int first)
{
    QMap<int, QString> m;
    for (int i = 0; i <= 20; i += 5)
        m.insert(i, QString::number(first + i));
    return m;
}

} // namespace tavro::test
