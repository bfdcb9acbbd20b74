#pragma once

#include <QPalette>

namespace kol {

// The colours of the window design: the light button face (clBtnFace) behind
// every window and control, black text, white edit fields. The design gives
// its texts fixed colours (a navy "B", a black heading), which stay readable
// only on this background, so the program keeps it whatever the desktop's
// theme is.
QPalette DesignPalette();

// Gives the running application the design's colours; call it once the
// QApplication exists and before the windows are made.
void UseDesignPalette();

} // namespace kol
