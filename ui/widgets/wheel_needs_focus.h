#pragma once

class QWidget;

namespace kol {

// Keeps the wheel from a control that does not hold the keyboard focus (a
// width list, a colour slider): a turn over it goes on to the widgets behind
// it, as if the control were not there, and changes nothing in it. A turn no
// longer gives the control the focus either; a click or the Tab key still do,
// and then the wheel steps through its values.
void TakeWheelOnlyWithFocus(QWidget* control);

} // namespace kol
