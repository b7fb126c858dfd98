#include "mainwindow/mainlogic.h"

namespace tavro {

void Form1_Load(Session &s)
{
    s.doc.StartUp();
}

TwipPoint CenterForm(double screenWidth, double screenHeight, double windowWidth,
                     double windowHeight)
{
    const qint64 top = IntDiv(screenHeight, 2) - IntDiv(windowHeight, 2);
    const qint64 left = IntDiv(screenWidth, 2) - IntDiv(windowWidth, 2);
    return {left, top};
}
void ShowRulerX(Session &) {}
void ShowRulerY(Session &) {}
void ResetView(Session &) {}
void HScroll1_Change(Session &) {}
void VScroll1_Change(Session &) {}
void new_mnu_Click(Session &) {}
void color_mnu_Click(Session &) {}
void ApplyColors(Session &) {}

} // namespace tavro
