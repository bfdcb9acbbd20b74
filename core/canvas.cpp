#include "canvas.h"

namespace kol {

void Canvas::LineTo(int x, int y) { penPos_ = {x, y}; }
void Canvas::Ellipse(int, int, int, int) {}
void Canvas::FloodFill(int x, int y) { BorderFill(raster_, x, y, brush_, fillScratch_); }
void Canvas::FillRect(const Rect&) {}

}  // namespace kol
