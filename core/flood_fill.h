#pragma once

#include "area_labels.h"
#include "outline_bits.h"
#include "raster.h"
#include "raster_change.h"
#include "visited_bits.h"

#include <vector>

namespace kol {

// One horizontal run of pixels of a fill: row y, columns left..right inclusive.
struct Span {
    int y = 0;
    int left = 0;
    int right = 0;
};

// Work memory of the fills, kept by the caller between fills so that
// repeated fills do not allocate: the seed lists, the visited bits and the
// outline bits of the picture filled last.
struct FillScratch {
    // A row to scan under (or over) a run of the row before it.
    struct Seed {
        int y;    // row to scan
        int left; // columns of the parent run, inclusive
        int right;
        int dy; // direction from the parent row to this row: +1 or -1
    };
    std::vector<Seed> waitingDown; // for the next downward sweep, last row first
    std::vector<Seed> waitingUp;   // for the next upward sweep, last row first
    std::vector<Seed> current;
    std::vector<Seed> next;
    VisitedBits visited;
    // The runs MarkingBorderFill painted, in the order it painted them.
    std::vector<Span> spans;
    // The labelling of all areas, for winding areas and the colour replacement.
    AreaLabels labels;
    OutlineBits outline;
    // What the last border fill wrote, for the undo ring.
    RasterChange change;
};

// How a scanline fill ended: done, or given up in an area so winding that
// labelling the whole picture is cheaper than following it run by run.
enum class FillEnd { kDone, kTooWinding };

// No bound on the runs of a scanline fill.
inline constexpr long long kAnyRuns = -1;

// The span (scanline) fill. Finds the 4-connected area around (x, y) within
// a width x height grid and calls span(y, left, right) once for every
// horizontal run of it. The area is what `region` says is inside; the caller
// keeps the visited mark, so that once span() has run for a run, no pixel of
// it is inside any more.
//
// The runs are found in sweeps, alternately down and up the rows: a sweep
// takes the rows in order and all runs of a row together, so that memory is
// read row after row however the area winds; a run that turns back against
// the sweep waits for the next sweep the other way. Seeds are kept in
// explicit lists, never on the call stack.
//
// A region answers, for row y:
//   bool Inside(int x, int y)
//   int LeftEnd(int y, int x)    x inside: the first column of its run
//   int RightEnd(int y, int x)   x inside: the last column of its run
//   int NextInside(int y, int x, int last)   the first inside column in
//                                x..last, or last + 1
// PixelTestRegion builds one from a test of single pixels.
//
// An area of short runs (a maze of narrow corridors) is followed depth first
// once the first sweeps have shown it; after windingRuns runs of that (unless
// kAnyRuns) the fill stops where it is and returns FillEnd::kTooWinding.
template <class Region, class SpanFn>
FillEnd ScanlineFill(int width, int height, int x, int y, const Region& region, SpanFn span,
                     FillScratch& scratch, long long windingRuns = kAnyRuns);

template <class InsideFn> class PixelTestRegion {
public:
    PixelTestRegion(int width, InsideFn inside) : width_(width), inside_(inside) {}

    bool Inside(int x, int y) const { return inside_(x, y); }
    int LeftEnd(int y, int x) const
    {
        while (x > 0 && inside_(x - 1, y))
            --x;
        return x;
    }
    int RightEnd(int y, int x) const
    {
        while (x + 1 < width_ && inside_(x + 1, y))
            ++x;
        return x;
    }
    int NextInside(int y, int x, int last) const
    {
        while (x <= last && !inside_(x, y))
            ++x;
        return x;
    }

private:
    int width_;
    InsideFn inside_;
};

// The border fill of the canvas: paints `fill` on every pixel 4-connected to
// (x, y) through pixels that are not outline black, whatever their colour,
// also those that already hold `fill`. A seed outside the raster or on
// outline black paints nothing.
//
// The area is found first among the outline bits and marked in the visited
// bits, without a pixel written; an area too winding for the scanline fill
// is left to the labelling of all areas instead. Then its rows are painted,
// shared among the row workers, and what changed is coded as it is painted
// into scratch.change, which the undo ring takes as its snapshot.
void BorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch);

// The same fill through the labelling of all areas of the picture alone: a
// bounded few passes over the whole picture, whatever the area's shape.
void BorderFillByLabels(Raster& raster, int x, int y, Colour fill, FillScratch& scratch);

// A border fill that keeps its mark in the pixels, for passes that take the
// areas of a picture one after another: it paints like BorderFill but leaves
// every painted pixel marked with its top byte cleared, so that it equals no
// colour and no later fill of the pass enters it (a pixel p is then marked or
// outline black exactly when p <= kOutlinePixel), and appends the painted runs
// to scratch.spans. RestoreMarkedSpans ends the pass: it gives the pixels of
// the listed runs their top byte back and empties the list.
void MarkingBorderFill(Raster& raster, int x, int y, Colour fill, FillScratch& scratch);
void RestoreMarkedSpans(Raster& raster, FillScratch& scratch);

// The pass of the colour replacement: paints `fill` on every area bounded by
// outline black that holds at least one pixel of `old`, each area once, also
// when the two colours are equal. Outline black or a colour no pixel can
// hold (kNoColour) as `old` paints nothing. The areas are labelled all at
// once in a pass down the rows, which also finds those that hold the old
// colour, and then painted in a second pass.
void FillAreasHolding(Raster& raster, Colour old, Colour fill, FillScratch& scratch);

} // namespace kol

#include "flood_fill_impl.h"
