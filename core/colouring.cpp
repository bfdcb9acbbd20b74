#include "colouring.h"

namespace kol {

void ReplaceColor(Canvas&, Colour, Colour, ColouringHost&) {}
void SetSelectedColor(Canvas& picture, Surface& surface, ColouringHost& host, Colour c)
{
    picture.setBrushColour(c);
    surface.canvas().setBrushColour(c);
    host.ShowIndicatorColor(surface.canvas().brushColour());
}
void Colouring::FillArea(Point, Replace) {}
Touch Colouring::BeginColorCopy(Point, Modifiers) { return Touch::kTouched; }
void Colouring::ResetCopiedColor() {}
CopyEnd Colouring::FinishColorCopy(Point, Modifiers) { return CopyEnd::kPainted; }
void Colouring::PickColor(Point, PaletteMarks&) {}
Point Colouring::ToPicture(Point p) const { return p; }

}  // namespace kol
