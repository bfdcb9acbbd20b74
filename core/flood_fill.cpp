#include "flood_fill.h"

#include "pixel_run.h"
#include "pixel_search.h"

#include <algorithm>
#include <cstddef>

namespace kol {
namespace {

// The pixels that are not outline black and not yet painted by this fill or pass.
class BorderRegion {
public:
    BorderRegion(const Raster& raster, const VisitedBits& visited)
        : raster_(raster), visited_(visited), width_(raster.width())
    {
    }

    bool Inside(int x, int y) const
    {
        return raster_.row(y)[x] != kOutlinePixel && !visited_.Test(x, y);
    }
    // The ends of a run are searched a stretch of kStretch columns at a
    // time, visited bits first, then the pixels up to the first visited one,
    // so that neither search runs far beyond the end of the run.
    static constexpr int kStretch = 1024;

    int LeftEnd(int y, int x) const
    {
        const Pixel* row = raster_.row(y);
        int from = x - 1;
        while (from >= 0) {
            const int floor = std::max(from - kStretch, -1);
            const int visited = visited_.LastSet(y, from, floor);
            const int outline = FindPixelBackward(row, from, visited, kOutlinePixel);
            if (outline > visited || visited > floor)
                return std::max(outline, visited) + 1;
            from = floor;
        }
        return 0;
    }
    int RightEnd(int y, int x) const
    {
        const Pixel* row = raster_.row(y);
        int from = x + 1;
        while (from < width_) {
            const int end = std::min(from + kStretch, width_);
            const int visited = visited_.FirstSet(y, from, end);
            const int outline = FindPixel(row, from, visited, kOutlinePixel);
            if (outline < visited || visited < end)
                return std::min(outline, visited) - 1;
            from = end;
        }
        return width_ - 1;
    }
    int NextInside(int y, int x, int last) const
    {
        const Pixel* row = raster_.row(y);
        while (x <= last) {
            x = visited_.FirstClear(y, x, last + 1);
            if (x > last || row[x] != kOutlinePixel)
                return x;
            x = FindOtherPixel(row, x, last + 1, kOutlinePixel);
        }
        return last + 1;
    }

private:
    const Raster& raster_;
    const VisitedBits& visited_;
    int width_;
};

// Paints the area and marks it visited; returns the rows it reached.
std::pair<int, int> PaintArea(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    const Pixel pixel = ToPixel(fill);
    int top = y;
    int bottom = y;
    auto span = [&](int row, int left, int right) {
        FillPixels(raster.row(row) + left, static_cast<std::size_t>(right - left + 1), pixel);
        scratch.visited.SetRun(row, left, right);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    };
    ScanlineFill(raster.width(), raster.height(), x, y, BorderRegion(raster, scratch.visited), span,
                 scratch);
    return {top, bottom};
}

}  // namespace

void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (!raster.contains(x, y) || raster.row(y)[x] == kOutlinePixel)
        return;
    scratch.visited.Resize(raster.width(), raster.height());
    const auto [top, bottom] = PaintArea(raster, x, y, fill, scratch);
    scratch.visited.ClearRows(top, bottom);
}

void BeginFillPass(const Raster& raster, FillScratch& scratch)
{
    scratch.visited.Resize(raster.width(), raster.height());
}

void PassBorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (raster.contains(x, y))
        PaintArea(raster, x, y, fill, scratch);
}

void EndFillPass(const Raster& raster, FillScratch& scratch)
{
    scratch.visited.ClearRows(0, raster.height() - 1);
}

}  // namespace kol
