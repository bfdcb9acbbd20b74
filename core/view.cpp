#include "view.h"

namespace kol {

Rect ViewGeometry::AreaForClient(Size client) { return {kLeftBar, kTopBar, client.width - 268, client.height - 56}; }
ViewGeometry::ViewGeometry() : area_{15, 41, 723, 633}, canvas_{0, 0, 723, 633}, picture_{20, 20, 631, 606} {}
Rect ViewGeometry::PictureRect() const
{
    return {area_.left + canvas_.left + picture_.left, area_.top + canvas_.top + picture_.top,
            picture_.width, picture_.height};
}
void ViewGeometry::SetScrollX(int) {}
void ViewGeometry::SetScrollY(int) {}
void ViewGeometry::FitPicture(Size natural) { natural_ = natural; }
void ViewGeometry::SetCanvasSize(Size) {}
void ViewGeometry::PanelBResize() {}
void ViewGeometry::ZoomIn(Point, Size) {}
void ViewGeometry::ZoomStep(int, Point, Size) {}
void ViewGeometry::ReturnToFit(Size) {}
void ViewGeometry::FormResize(Size, Point, Size, Closing) {}
void ViewGeometry::SetCanvasWidth(int) {}
void ViewGeometry::SetCanvasHeight(int) {}
void ViewGeometry::UpdateRanges() {}
void ViewGeometry::PlaceOffsets(Point, Size, const Rect&) {}

}  // namespace kol
