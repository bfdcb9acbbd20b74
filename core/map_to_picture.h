#pragma once

#include "geometry.h"

namespace kol {

// Maps a window client point to a picture pixel over the picture rectangle:
// px = trunc((raster width / rectangle width) * dx), the ratio taken first in
// floating point, truncated toward zero, not clamped; py likewise. Points
// outside the rectangle give pixels outside the raster. A rectangle without
// width or height maps every point to (-1, -1), outside every raster; results
// beyond the int range are held at its bounds.
Point MapToPicture(Point windowPoint, const Rect& pictureRect, Size raster);

} // namespace kol
