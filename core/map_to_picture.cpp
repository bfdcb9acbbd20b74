/*
 * Scales a window offset from the rectangle's corner by raster size over rectangle size,
 * separately for each axis, then converts the double to int with saturation.
 */
#include "map_to_picture.h"

#include <climits>

namespace kol {
namespace {

// Truncation toward zero, held inside the int range.
int TruncToInt(double v)
{
    // Written negated so that NaN also lands here; converting it would be undefined.
    if (!(v > static_cast<double>(INT_MIN)))
        return INT_MIN;
    if (!(v < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(v);
}

} // namespace

Point MapToPicture(Point windowPoint, const Rect& pictureRect, Size raster)
{
    if (pictureRect.width <= 0 || pictureRect.height <= 0)
        return {-1, -1};
    const double dx = static_cast<double>(windowPoint.x) - pictureRect.left;
    const double dy = static_cast<double>(windowPoint.y) - pictureRect.top;
    const double ratioX = static_cast<double>(raster.width) / pictureRect.width;
    const double ratioY = static_cast<double>(raster.height) / pictureRect.height;
    return {TruncToInt(ratioX * dx), TruncToInt(ratioY * dy)};
}

} // namespace kol
