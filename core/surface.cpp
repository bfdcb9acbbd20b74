#include "surface.h"

namespace kol {

void Surface::Resize(Size client) { canvas_.raster().reset(client.width, client.height, background_); }
Background Surface::PaintPicture(const Raster&, const Rect&) { return Background::kKept; }
Background Surface::ClearAndPaintPicture(const Raster& picture, const Rect& pictureRect, ColouringHost& host)
{
    Clear();
    host.ShowIndicatorColor(canvas_.brushColour());
    return PaintPicture(picture, pictureRect);
}
Background Surface::ApplyBackgroundRule(const Raster&) { return Background::kKept; }
void Surface::Clear() { canvas_.raster().fill(background_); }
void Surface::StretchDraw(const Raster&, const Rect&) {}
void Surface::DrawFrame(const Rect&) {}

}  // namespace kol
