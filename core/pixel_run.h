#pragma once

#include "canvas.h"
#include "fill_pixels.h"
#include "raster.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace kol {

// Paints columns left..right (inclusive, already clipped) of one row in a pen mode.
inline void PaintRun(Pixel* row, int left, int right, Pixel pixel, PenMode mode)
{
    // A run given the wrong way round would be a count of billions of pixels.
    assert(left >= 0 && right >= left - 1);
    if (mode == PenMode::pmCopy) {
        FillPixels(row + left, static_cast<std::size_t>(right - left + 1), pixel);
        return;
    }
    // NOT (pen XOR pixel) on the colour bits; the top byte stays 0xFF.
    for (int x = left; x <= right; ++x)
        row[x] = kOpaque | ~(pixel ^ row[x]);
}

// Clips the run left..right of row y to the raster and paints it.
inline void PaintClippedRun(Raster& raster, long long y, long long left, long long right,
                            Pixel pixel, PenMode mode)
{
    if (y < 0 || y >= raster.height())
        return;
    left = std::max(left, 0LL);
    right = std::min(right, static_cast<long long>(raster.width()) - 1);
    if (left > right)
        return;
    PaintRun(raster.row(static_cast<int>(y)), static_cast<int>(left), static_cast<int>(right),
             pixel, mode);
}

} // namespace kol
