// Mouse gestures on the picture.
#include "main_window.h"

#include <QMouseEvent>

namespace kol {

void TForm1::SurfaceMouseDown(QMouseEvent*) {}

void TForm1::SurfaceMouseMove(QMouseEvent*) {}

void TForm1::SurfaceMouseUp(QMouseEvent*) {}

void TForm1::ControlMouseMove(QWidget*) {}

void TForm1::ControlMousePress(QWidget*) {}

}  // namespace kol
