#include "flood_fill.h"

#include <algorithm>
#include <cstddef>

namespace kol {
namespace {

// While a pass runs, painted pixels carry the fill colour with the top byte
// cleared. Every stored pixel keeps the top byte 0xFF otherwise, so a marked
// pixel equals no colour, and "not outline black and not yet painted" is the
// single test p > kOutlinePixel.
constexpr Pixel kColourBits = 0x00FFFFFF;

}  // namespace

void MarkingBorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    if (!raster.contains(x, y))
        return;
    Pixel* const data = raster.data();
    const std::size_t width = static_cast<std::size_t>(raster.width());
    const Pixel marked = ToPixel(fill) & kColourBits;
    auto inside = [data, width](int px, int py) {
        return data[static_cast<std::size_t>(py) * width + px] > kOutlinePixel;
    };
    auto span = [data, width, marked, &scratch](int py, int left, int right) {
        Pixel* row = data + static_cast<std::size_t>(py) * width;
        std::fill(row + left, row + right + 1, marked);
        scratch.spans.push_back({py, left, right});
    };
    ScanlineFill(raster.width(), raster.height(), x, y, inside, span, scratch.stack);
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

void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch)
{
    scratch.spans.clear();
    MarkingBorderFill(raster, x, y, fill, scratch);
    RestoreMarkedSpans(raster, scratch);
}

}  // namespace kol
