/*
 * Passes the canvas's pen, brush and mode on to the drawing routines, converting colours to pixels
 * where they need them.
 */
#include "canvas.h"

#include "ellipse.h"
#include "pixel_run.h"
#include "stroke.h"

#include <algorithm>

namespace kol {

void Canvas::LineTo(int x, int y)
{
    const Point to{x, y};
    if (penWidth_ <= 1)
        DrawThinLine(raster_, penPos_, to, ToPixel(pen_), penMode_);
    else
        DrawWideLine(raster_, penPos_, to, penWidth_, ToPixel(pen_), penMode_);
    // The pen moves last, since both line routines start from its old position.
    penPos_ = to;
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawEllipse(raster_, x1, y1, x2, y2, ToPixel(pen_), ToPixel(brush_), penMode_);
}

void Canvas::FloodFill(int x, int y)
{
    BorderFill(raster_, x, y, brush_, fillScratch_);
}

void Canvas::FillRect(const Rect& box)
{
    const Pixel pixel = ToPixel(brush_);
    // Summed as long long so that a huge box cannot overflow int.
    const long long bottom =
        std::min<long long>(static_cast<long long>(box.top) + box.height, raster_.height());
    for (long long y = std::max(box.top, 0); y < bottom; ++y) {
        // The right end is inclusive: left 2 and width 3 paint columns 2 to 4.
        PaintClippedRun(raster_, y, box.left, static_cast<long long>(box.left) + box.width - 1,
                        pixel, PenMode::pmCopy);
    }
}

} // namespace kol
