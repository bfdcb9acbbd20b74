#include "surface.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace kol {
namespace {

// The border of the drawn picture is 3 pixels inside the picture rectangle.
constexpr int kInset = 3;

int ClampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

void Surface::Resize(Size client)
{
    if (client == size())
        return;
    canvas_.raster().reset(client.width, client.height, background_);
}

void Surface::Clear() { canvas_.raster().fill(background_); }

Background Surface::ApplyBackgroundRule(const Raster& picture)
{
    if (picture.width() < 2 || picture.height() < 2)
        return Background::kKept;
    const Colour c = picture.pixel(1, 1);
    if (c == background_)
        return Background::kKept;
    background_ = c;
    return Background::kChanged;
}

Background Surface::PaintPicture(const Raster& picture, const Rect& pictureRect)
{
    if (pictureRect.empty())
        return ApplyBackgroundRule(picture);
    const std::int64_t left = static_cast<std::int64_t>(pictureRect.left) + kInset;
    const std::int64_t top = static_cast<std::int64_t>(pictureRect.top) + kInset;
    const std::int64_t right = static_cast<std::int64_t>(pictureRect.left) + pictureRect.width - kInset;
    const std::int64_t bottom = static_cast<std::int64_t>(pictureRect.top) + pictureRect.height - kInset;
    const Rect inner{ClampToInt(left), ClampToInt(top), ClampToInt(right - left),
                     ClampToInt(bottom - top)};
    if (!inner.empty() && !picture.empty())
        StretchDraw(picture, inner);
    const Background background = ApplyBackgroundRule(picture);
    DrawFrame(inner);
    return background;
}

Background Surface::ClearAndPaintPicture(const Raster& picture, const Rect& pictureRect,
                                         ColouringHost& host)
{
    Clear();
    host.ShowIndicatorColor(canvas_.brushColour());
    return PaintPicture(picture, pictureRect);
}

// Nearest neighbour: destination column i of the box shows source column
// floor(i * source width / box width); rows likewise. Only the part of the
// box on the surface is computed, and a destination row that shows the same
// source row as the one above it is copied from there.
void Surface::StretchDraw(const Raster& picture, const Rect& box)
{
    Raster& target = canvas_.raster();
    const std::int64_t x0 = std::max<std::int64_t>(box.left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(static_cast<std::int64_t>(box.left) + box.width, target.width());
    const std::int64_t y0 = std::max<std::int64_t>(box.top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(static_cast<std::int64_t>(box.top) + box.height, target.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    const int visible = static_cast<int>(x1 - x0);
    columnMap_.resize(visible);
    for (int i = 0; i < visible; ++i)
        columnMap_[i] = static_cast<int>((x0 + i - box.left) * picture.width() / box.width);

    std::int64_t shownRow = -1;
    const Pixel* previous = nullptr;
    for (std::int64_t y = y0; y < y1; ++y) {
        Pixel* out = target.row(static_cast<int>(y)) + x0;
        const std::int64_t source = (y - box.top) * picture.height() / box.height;
        if (source == shownRow) {
            std::memcpy(out, previous, visible * sizeof(Pixel));
        } else {
            const Pixel* in = picture.row(static_cast<int>(source));
            for (int i = 0; i < visible; ++i)
                out[i] = in[columnMap_[i]];
            shownRow = source;
        }
        previous = out;
    }
}

// The grey frame one pixel outside the drawn picture, four lines as MoveTo
// and LineTo draw them (each leaves out its end point).
void Surface::DrawFrame(const Rect& box)
{
    const Colour pen = canvas_.penColour();
    const int width = canvas_.penWidth();
    const PenMode mode = canvas_.penMode();
    canvas_.setPenColour(kFrameGrey);
    canvas_.setPenWidth(1);
    canvas_.setPenMode(PenMode::pmCopy);
    const int l = ClampToInt(static_cast<std::int64_t>(box.left) - 1);
    const int t = ClampToInt(static_cast<std::int64_t>(box.top) - 1);
    const int r = ClampToInt(static_cast<std::int64_t>(box.left) + box.width + 1);
    const int b = ClampToInt(static_cast<std::int64_t>(box.top) + box.height + 1);
    canvas_.MoveTo(l, t);
    canvas_.LineTo(l, b);
    canvas_.MoveTo(r, t);
    canvas_.LineTo(r, b);
    canvas_.MoveTo(l, t);
    canvas_.LineTo(r, t);
    canvas_.MoveTo(l, b);
    canvas_.LineTo(r, b);
    canvas_.setPenColour(pen);
    canvas_.setPenWidth(width);
    canvas_.setPenMode(mode);
}

}  // namespace kol
