#pragma once

#include "canvas.h"
#include "geometry.h"
#include "previews.h"
#include "raster.h"

namespace kol {

// A one-pixel Bresenham line from a towards b that leaves out b. Step i along
// the major axis (0 <= i < n) has the minor offset floor((2 i m + n) / (2 n)),
// n and m the major and minor distances. Clipped analytically: only the steps
// inside the raster are walked, whatever the end points.
void DrawThinLine(Raster& raster, Point a, Point b, Pixel pixel, PenMode mode);

// A stroke `width` pixels across with round ends: every pixel whose centre
// lies within width / 2 of the segment (for even widths the segment is moved
// by half a pixel up and left, so the stroke is exactly width pixels across).
// One covered run per row, computed from the capsule's shape, so each pixel
// is painted once and a long line costs one step per visible row.
void DrawWideLine(Raster& raster, Point a, Point b, int width, Pixel pixel, PenMode mode);

// The pixels that a line from a to b with this pen width paints on a raster
// of this size (Canvas::LineTo: thin up to width 1, wide beyond), as the
// shape of a rubber band shown over the picture.
PreviewShape LineShape(Point a, Point b, int width, Size raster);

} // namespace kol
