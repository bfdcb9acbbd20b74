#pragma once

#include "canvas.h"
#include "geometry.h"
#include "previews.h"
#include "raster.h"

namespace kol {

// The ellipse inscribed in the box from (x1, y1) inclusive to (x2, y2)
// exclusive: every pixel whose centre lies inside it is painted once, the
// rim (pixels with a 4-neighbour outside the ellipse) with `pen` and the rest
// with `brush`. A box without width or height paints nothing; a reversed box
// is turned round.
void DrawEllipse(Raster& raster, int x1, int y1, int x2, int y2, Pixel pen, Pixel brush,
                 PenMode mode);

// The pixels that DrawEllipse paints for this box (right and bottom
// exclusive) on a raster of this size, rim and inside alike: the shape of the
// eraser outline shown over the picture.
PreviewShape EllipseShape(const Rect& box, Size raster);

} // namespace kol
