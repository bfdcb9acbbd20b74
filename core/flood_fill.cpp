#include "flood_fill.h"

#include "fill_pixels.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>

namespace kol {
namespace {

using Word = std::uint64_t;

// The pixels that are neither outline black nor visited by this fill, found
// among their bits, 64 columns at a time.
class BitRegion {
public:
    BitRegion(const OutlineBits& outline, const VisitedBits& visited, int width)
        : outline_(outline), visited_(visited), width_(width), words_((width + 63) / 64)
    {
    }

    bool Inside(int x, int y) const { return ((Blocked(y, x >> 6) >> (x & 63)) & 1) == 0; }

    int LeftEnd(int y, int x) const
    {
        int w = x >> 6;
        const int bit = x & 63;
        Word bits = bit == 0 ? 0 : Blocked(y, w) & (~Word{0} >> (64 - bit));
        while (bits == 0) {
            if (--w < 0)
                return 0;
            bits = Blocked(y, w);
        }
        return w * 64 + 64 - std::countl_zero(bits);
    }

    // Columns past the width are outline, so a run ends within the row.
    int RightEnd(int y, int x) const
    {
        int w = x >> 6;
        const int bit = x & 63;
        Word bits = bit == 63 ? 0 : Blocked(y, w) & (~Word{0} << (bit + 1));
        while (bits == 0) {
            if (++w >= words_)
                return width_ - 1;
            bits = Blocked(y, w);
        }
        return w * 64 + std::countr_zero(bits) - 1;
    }

    int NextInside(int y, int x, int last) const
    {
        if (x > last)
            return last + 1;
        int w = x >> 6;
        Word open = ~Blocked(y, w) & (~Word{0} << (x & 63));
        const int lastWord = last >> 6;
        while (open == 0) {
            if (++w > lastWord)
                return last + 1;
            open = ~Blocked(y, w);
        }
        return std::min(w * 64 + std::countr_zero(open), last + 1);
    }

private:
    Word Blocked(int y, int w) const { return outline_.RowWords(y)[w] | visited_.RowWords(y)[w]; }

    const OutlineBits& outline_;
    const VisitedBits& visited_;
    int width_;
    int words_;
};

// Marks the runs of the area found as visited, and keeps its rows and size.
class FoundArea {
public:
    explicit FoundArea(VisitedBits& visited) : visited_(visited) {}

    void operator()(int row, int left, int right)
    {
        visited_.SetRun(row, left, right);
        rows.top = std::min(rows.top, row);
        rows.bottom = std::max(rows.bottom, row);
        pixels += right - left + 1;
    }

    RowSpan rows;
    long long pixels = 0;

private:
    VisitedBits& visited_;
};

// Painted rows are shared among the row workers in parts of at least this
// many painted pixels, so that a small area is painted by the calling
// thread alone.
constexpr long long kPixelsPerPart = 65536;

// Paints the visited pixels of the rows found, clears their marks and codes
// what changed into the fill's change, the rows shared among the workers.
void PaintFound(Raster& raster, const FoundArea& found, Pixel fill, FillScratch& scratch,
                RowWorkers& workers)
{
    const RowSpan rows = found.rows;
    Pixel* const pixels = raster.WriteRows(rows);
    const auto width = static_cast<std::size_t>(raster.width());
    const long long count = rows.bottom - rows.top + 1;
    const long long parts = std::max(1LL, found.pixels / kPixelsPerPart);
    const int minimumRows = static_cast<int>(std::max(1LL, count / parts));
    VisitedBits& visited = scratch.visited;
    xor_rows::AppendShared(
        workers, rows.top, rows.bottom + 1, minimumRows,
        [&](int first, int end, xor_rows::Words& words) {
            for (int y = first; y < end; ++y) {
                xor_rows::PaintRow(y, pixels + static_cast<std::size_t>(y) * width,
                                   visited.RowWords(y), raster.width(), fill, words);
                visited.ClearRows(y, y);
            }
        },
        scratch.change.difference);
}

} // namespace

// Following a winding area costs a step among the bits for each run,
// labelling the whole picture a few passes over it. After this many runs per
// pixel of the picture the labelling is cheaper however the area goes on,
// and a maze-like area the size of the picture pays about a fifth more for
// the runs followed before it.
constexpr long long kPixelsPerWindingRun = 128;

void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    const Raster& picture = raster;
    if (!picture.contains(x, y) || picture.row(y)[x] == kOutlinePixel)
        return;
    RowWorkers& workers = RowWorkers::Shared();
    scratch.outline.Update(picture, workers);
    scratch.visited.Resize(raster.width(), raster.height());
    FoundArea found(scratch.visited);
    const long long windingRuns =
        static_cast<long long>(raster.pixelCount()) / kPixelsPerWindingRun;
    const FillEnd end = ScanlineFill(raster.width(), raster.height(), x, y,
                                     BitRegion(scratch.outline, scratch.visited, raster.width()),
                                     std::ref(found), scratch, windingRuns);
    RasterChange& change = scratch.change;
    change.raster = &raster;
    change.fromVersion = raster.version();
    change.difference.clear();
    if (end == FillEnd::kTooWinding) {
        scratch.visited.ClearRows(found.rows.top, found.rows.bottom);
        scratch.labels.Build(picture, kNoColour, &scratch.outline);
        scratch.labels.PaintArea(raster, scratch.labels.AreaAt(x, y), fill, &change.difference);
    } else {
        PaintFound(raster, found, ToPixel(fill), scratch, workers);
    }
    change.toVersion = raster.version();
    if (fill != kOutlineBlack)
        scratch.outline.KeepRowsWritten(picture);
}

void BorderFillByLabels(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    const Raster& picture = raster;
    if (!picture.contains(x, y) || picture.row(y)[x] == kOutlinePixel)
        return;
    scratch.outline.Update(picture, RowWorkers::Shared());
    scratch.labels.Build(picture, kNoColour, &scratch.outline);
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
    scratch.labels.Build(raster, old);
    scratch.labels.PaintMarkedAreas(raster, fill);
}

} // namespace kol
