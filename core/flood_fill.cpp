#include "flood_fill.h"

#include "pixel_run.h"
#include "pixel_search.h"

#include <algorithm>
#include <cstddef>
#include <functional>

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

    // A run's end is first looked for among its next few pixels, where the
    // short runs of narrow corridors end. Beyond them it is searched a
    // stretch at a time, visited bits first, then the pixels up to the first
    // visited one, so that neither search runs far beyond the end of the
    // run; the stretches start at one word of bits (64 columns) and double
    // up to kLongestStretch.
    int LeftEnd(int y, int x) const
    {
        const Pixel* row = raster_.row(y);
        for (int k = 0; k < kFewPixels; ++k, --x)
            if (x == 0 || !Inside(x - 1, y))
                return x;
        int from = x - 1;
        int stretch = 64;
        while (from >= 0) {
            const int floor = std::max(from - stretch, -1);
            const int visited = visited_.LastSet(y, from, floor);
            const int outline = FindPixelBackward(row, from, visited, kOutlinePixel);
            if (outline > visited || visited > floor)
                return std::max(outline, visited) + 1;
            from = floor;
            stretch = std::min(2 * stretch, kLongestStretch);
        }
        return 0;
    }
    int RightEnd(int y, int x) const
    {
        const Pixel* row = raster_.row(y);
        for (int k = 0; k < kFewPixels; ++k, ++x)
            if (x + 1 == width_ || !Inside(x + 1, y))
                return x;
        int from = x + 1;
        int stretch = 64;
        while (from < width_) {
            const int end = std::min(from + stretch, width_);
            const int visited = visited_.FirstSet(y, from, end);
            const int outline = FindPixel(row, from, visited, kOutlinePixel);
            if (outline < visited || visited < end)
                return std::min(outline, visited) - 1;
            from = end;
            stretch = std::min(2 * stretch, kLongestStretch);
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
    static constexpr int kFewPixels = 4;
    static constexpr int kLongestStretch = 1024;

    const Raster& raster_;
    const VisitedBits& visited_;
    int width_;
};

// Paints a run and marks it visited, keeping the rows reached.
class RunPainter {
public:
    RunPainter(Raster& raster, VisitedBits& visited, Colour fill)
        : raster_(raster), visited_(visited), pixel_(ToPixel(fill))
    {
    }
    void operator()(int row, int left, int right)
    {
        FillPixels(raster_.row(row) + left, static_cast<std::size_t>(right - left + 1), pixel_);
        visited_.SetRun(row, left, right);
        top_ = std::min(top_, row);
        bottom_ = std::max(bottom_, row);
    }
    void ClearMarks() const { visited_.ClearRows(top_, bottom_); }

private:
    Raster& raster_;
    VisitedBits& visited_;
    Pixel pixel_;
    int top_ = 1 << 30;
    int bottom_ = -1;
};

} // namespace

// Following a winding area costs a step of a few cache misses for each run,
// labelling the whole picture a few passes over it. After this many runs per
// pixel of the picture the labelling is cheaper however the area goes on,
// and a maze-like area the size of the picture pays about a fifth more for
// the runs followed before it.
constexpr long long kPixelsPerWindingRun = 128;

void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (!raster.contains(x, y) || raster.row(y)[x] == kOutlinePixel)
        return;
    scratch.visited.Resize(raster.width(), raster.height());
    RunPainter painter(raster, scratch.visited, fill);
    const long long windingRuns =
        static_cast<long long>(raster.pixelCount()) / kPixelsPerWindingRun;
    const FillEnd end =
        ScanlineFill(raster.width(), raster.height(), x, y, BorderRegion(raster, scratch.visited),
                     std::ref(painter), scratch, windingRuns);
    if (end == FillEnd::kTooWinding) {
        // The runs painted so far keep their visited bits, so they stay inside
        // also when the fill colour is outline black.
        scratch.labels.Build(raster, &scratch.visited, kNoColour);
        scratch.labels.PaintArea(raster, scratch.labels.AreaAt(x, y), fill);
    }
    painter.ClearMarks();
}

void BorderFillByLabels(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (!raster.contains(x, y) || raster.row(y)[x] == kOutlinePixel)
        return;
    scratch.labels.Build(raster, nullptr, kNoColour);
    scratch.labels.PaintArea(raster, scratch.labels.AreaAt(x, y), fill);
}

void MarkingBorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (!raster.contains(x, y))
        return;
    const Pixel marked = ToPixel(fill) & ~kOpaque;
    // Unmarked pixels keep the top byte 0xFF, so above outline black means
    // neither outline nor painted in this pass.
    auto inside = [&raster](int px, int py) { return raster.row(py)[px] > kOutlinePixel; };
    auto span = [&](int row, int left, int right) {
        FillPixels(raster.row(row) + left, static_cast<std::size_t>(right - left + 1), marked);
        scratch.spans.push_back({row, left, right});
    };
    ScanlineFill(raster.width(), raster.height(), x, y, PixelTestRegion(raster.width(), inside),
                 span, scratch);
}

void RestoreMarkedSpans(Raster& raster, FillScratch& scratch)
{
    for (const Span& s : scratch.spans) {
        Pixel* row = raster.row(s.y);
        for (int x = s.left; x <= s.right; ++x)
            row[x] |= kOpaque;
    }
    scratch.spans.clear();
}

void FillAreasHolding(Raster& raster, Colour old, Colour fill, FillScratch& scratch)
{
    if (old == kOutlineBlack || (old & 0xFF000000u) != 0 || raster.empty())
        return;
    // The visited bits are not needed here; they keep the raster's size, all
    // clear, as after every fill.
    scratch.visited.Resize(raster.width(), raster.height());
    scratch.labels.Build(raster, nullptr, old);
    scratch.labels.PaintMarkedAreas(raster, fill);
}

} // namespace kol
