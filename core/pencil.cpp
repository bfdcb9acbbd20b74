#include "pencil.h"

namespace kol {

int WidthAt(int listIndex)
{
    if (listIndex < 0 || listIndex >= static_cast<int>(kWidthList.size()))
        return kWidthList[0];
    return kWidthList[listIndex];
}
void Pencil::BeginStroke(Point, Modifiers) {}
Touch Pencil::StrokeMove(Modifiers, PencilMode, Point) { return Touch::kUnchanged; }
LineEnd Pencil::FinishLine(Modifiers, Point) { return LineEnd::kCommitted; }
bool Pencil::HideEraserOutline() { return false; }
void Pencil::EndStroke() {}
Rect Pencil::EraserOutlineBox(Point) const { return {}; }
Point Pencil::ToPicture(Point p) const { return p; }
void Pencil::DrawOutline(const Rect&) {}
void Pencil::DrawBand(const Band&) {}

}  // namespace kol
