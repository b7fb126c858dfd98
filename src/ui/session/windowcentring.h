#pragma once

class QWidget;

namespace tavro {

// Twips per screen pixel of the primary screen (15 at 96 dpi).
double twipsPerPixel();
// Places a top-level window in the middle of the primary screen by CenterForm, from its outer
// size (frame, caption and menu bar included). Before the window system has framed the window
// the client size stands for it; the window is placed once more when the frame is known.
void centerForm(QWidget *window);

} // namespace tavro
