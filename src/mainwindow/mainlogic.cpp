#include "mainwindow/mainlogic.h"

namespace tavro {

void Form1_Load(Session &s)
{
    s.doc.StartUp();
}

TwipPoint CenterForm(double, double, double, double) { return {0, 0}; }
void ShowRulerX(Session &) {}
void ShowRulerY(Session &) {}
void ResetView(Session &) {}
void HScroll1_Change(Session &) {}
void VScroll1_Change(Session &) {}
void new_mnu_Click(Session &) {}
void color_mnu_Click(Session &) {}
void ApplyColors(Session &) {}

} // namespace tavro
