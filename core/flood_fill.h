#pragma once

#include "raster.h"

#include <vector>

namespace kol {

// One horizontal run of pixels of a fill: row y, columns left..right inclusive.
struct Span {
    int y = 0;
    int left = 0;
    int right = 0;
};

// Work memory of the span fill, kept by the caller between fills so that
// repeated fills do not allocate. Holds nothing between calls that matters.
struct FillScratch {
    struct Seed {
        int y;       // row to scan
        int left;    // columns of the parent span, inclusive
        int right;
        int dy;      // direction from the parent row to this row: +1 or -1
    };
    std::vector<Seed> stack;
    std::vector<Span> spans;
};

// The span (scanline) fill. Finds the 4-connected area around (x, y) of the
// pixels for which inside(x, y) holds within a width x height grid and calls
// span(y, left, right) once for every horizontal run of it. The caller keeps
// the visited mark: after span() has run for a run, inside() must be false on
// every pixel of that run. Uses an explicit stack, never recursion.
template <class Inside, class SpanFn>
void ScanlineFill(int width, int height, int x, int y, Inside inside, SpanFn span,
                  std::vector<FillScratch::Seed>& stack);

// The border fill of the canvas: paints `fill` on every pixel 4-connected to
// (x, y) through pixels that are not outline black, whatever their colour,
// also those that already hold `fill`. A seed outside the raster or on
// outline black paints nothing.
void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch);

// The marking border fill for passes of several fills (the colour
// replacement). Paints like BorderFill but leaves the painted pixels marked
// (their top byte cleared), so that they no longer match any colour and no
// later fill of the pass enters them; appends the painted runs to
// scratch.spans. RestoreMarkedSpans ends the pass and must run before the
// raster is used otherwise.
void MarkingBorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch);
void RestoreMarkedSpans(Raster& raster, FillScratch& scratch);

}  // namespace kol

#include "flood_fill_impl.h"
