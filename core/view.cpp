#include "view.h"

#include "map_to_picture.h"

#include <algorithm>
#include <cstdint>

namespace kol {
namespace {

using i64 = std::int64_t;

// The canvas box never grows beyond this on either axis, which keeps every
// sum of the layout boxes inside the int range (x16 of a 16000-pixel picture
// is 256000 pixels).
constexpr i64 kMaxCanvasSide = i64{1} << 28;

// Truncation toward zero of a quotient taken in floating point.
i64 TruncQuotient(i64 numerator, i64 denominator)
{
    return static_cast<i64>(static_cast<double>(numerator) / static_cast<double>(denominator));
}

int CanvasSide(i64 wanted, int area)
{
    return static_cast<int>(std::clamp<i64>(std::max<i64>(wanted, area), 0, kMaxCanvasSide));
}

// The offset that takes the same fraction of its range as the anchor pixel
// takes of the picture: trunc(range * anchor / size), held in 0..range.
int OffsetByAnchor(int range, int anchor, int size)
{
    if (size <= 0)
        return 0;
    const double v = static_cast<double>(static_cast<i64>(range) * anchor) / size;
    if (!(v > 0))
        return 0;
    if (!(v < range))
        return range;
    return static_cast<int>(v);
}

} // namespace

Rect ViewGeometry::AreaForClient(Size client)
{
    return {kLeftBar, kTopBar, std::max(client.width - kLeftBar - kRightBar, 0),
            std::max(client.height - kTopBar - kBottomBar, 0)};
}

ViewGeometry::ViewGeometry()
    : area_{kLeftBar, kTopBar, 723, 633}, canvas_{0, 0, 723, 633}, picture_{20, 20, 631, 606}
{
}

Rect ViewGeometry::PictureRect() const
{
    return {area_.left + canvas_.left + picture_.left, area_.top + canvas_.top + picture_.top,
            picture_.width, picture_.height};
}

void ViewGeometry::SetScrollX(int x)
{
    scrollX_ = std::clamp(x, 0, maxX_);
    canvas_.left = -scrollX_;
}

void ViewGeometry::SetScrollY(int y)
{
    scrollY_ = std::clamp(y, 0, maxY_);
    canvas_.top = -scrollY_;
}

void ViewGeometry::UpdateRanges()
{
    maxX_ = std::max(canvas_.width - area_.width, 0);
    maxY_ = std::max(canvas_.height - area_.height, 0);
    SetScrollX(scrollX_);
    SetScrollY(scrollY_);
}

void ViewGeometry::Refit()
{
    // Until a picture has been laid out the picture box keeps its design place.
    if (natural_.width > 0 && natural_.height > 0) {
        const i64 w = natural_.width;
        const i64 h = natural_.height;
        i64 fitW = TruncQuotient(w * canvas_.height, h);
        i64 fitH = canvas_.height;
        if (fitW > canvas_.width) {
            fitW = canvas_.width;
            fitH = TruncQuotient(h * canvas_.width, w);
        }
        picture_ = {static_cast<int>((canvas_.width - fitW) / 2),
                    static_cast<int>((canvas_.height - fitH) / 2), static_cast<int>(fitW),
                    static_cast<int>(fitH)};
    }
    UpdateRanges();
}

void ViewGeometry::FitPicture(Size natural)
{
    natural_ = natural;
    if (natural.width <= 0 || natural.height <= 0) {
        // A picture without pixels shows nothing: an empty box at the centre.
        picture_ = {canvas_.width / 2, canvas_.height / 2, 0, 0};
        UpdateRanges();
        return;
    }
    Refit();
}

void ViewGeometry::SetCanvasWidth(int width)
{
    if (width == canvas_.width)
        return;
    canvas_.width = width;
    Refit();
}

void ViewGeometry::SetCanvasHeight(int height)
{
    if (height == canvas_.height)
        return;
    canvas_.height = height;
    Refit();
}

void ViewGeometry::SetCanvasSize(Size size)
{
    SetCanvasWidth(size.width);
    SetCanvasHeight(size.height);
}

void ViewGeometry::PlaceOffsets(Point lastMouse, Size bitmap, const Rect& before)
{
    if (zoomAtCursor_) {
        const Point anchor = MapToPicture(lastMouse, before, bitmap);
        SetScrollX(OffsetByAnchor(maxX_, anchor.x, bitmap.width));
        SetScrollY(OffsetByAnchor(maxY_, anchor.y, bitmap.height));
    } else {
        SetScrollX(savedScrollX_);
        SetScrollY(savedScrollY_);
    }
}

void ViewGeometry::ZoomIn(Point lastMouse, Size bitmap)
{
    const Rect before = PictureRect();
    const i64 pw = picture_.width;
    const i64 ph = picture_.height;
    zoomed_ = true;
    canvas_.left = 0;
    canvas_.top = 0;
    SetCanvasWidth(CanvasSide(bitmap.width > pw ? 2 * i64{bitmap.width} : 2 * pw, area_.width));
    SetCanvasHeight(CanvasSide(bitmap.height > ph ? 2 * i64{bitmap.height} : 2 * ph, area_.height));
    PlaceOffsets(lastMouse, bitmap, before);
}

void ViewGeometry::ZoomStep(int direction, Point lastMouse, Size bitmap)
{
    if (!zoomed_)
        return;
    const Rect before = PictureRect();
    const i64 pw = picture_.width;
    const i64 ph = picture_.height;
    const i64 bw = bitmap.width;
    const i64 bh = bitmap.height;
    if (direction != 0) {
        SetCanvasWidth(CanvasSide(bw > pw ? 2 * bw : 2 * pw, area_.width));
        SetCanvasHeight(CanvasSide(bh > ph ? 2 * bh : 2 * ph, area_.height));
    } else {
        SetCanvasWidth(CanvasSide(bw > pw / 2 ? bw : pw / 2, area_.width));
        SetCanvasHeight(CanvasSide(bh > ph / 2 ? bh : ph / 2, area_.height));
    }
    PlaceOffsets(lastMouse, bitmap, before);
}

void ViewGeometry::ReturnToFit(Size client)
{
    zoomLevel_ = 0;
    savedScrollX_ = scrollX_;
    savedScrollY_ = scrollY_;
    zoomed_ = false;
    area_ = AreaForClient(client);
    canvas_.left = 0;
    canvas_.top = 0;
    SetCanvasWidth(area_.width);
    SetCanvasHeight(area_.height);
    // The ranges follow the new area also when the canvas box kept its size.
    UpdateRanges();
}

void ViewGeometry::Relayout(Size client, Point lastMouse, Size bitmap, Closing closing)
{
    if (closing == Closing::kYes)
        return;
    if (zoomed_) {
        ReturnToFit(client);
        ZoomIn(lastMouse, bitmap);
        return;
    }
    // At fit the canvas box follows the picture area.
    area_ = AreaForClient(client);
    SetCanvasWidth(area_.width);
    SetCanvasHeight(area_.height);
    UpdateRanges();
    ZoomIn(lastMouse, bitmap);
    ReturnToFit(client);
}

} // namespace kol
