#include "raster.h"

#include "fill_pixels.h"

#include <algorithm>

namespace kol {

Raster::Raster(int width, int height, Colour fill)
{
    reset(width, height, fill);
}

void Raster::reset(int width, int height, Colour fill)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0)
        width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, ToPixel(fill));
}

void Raster::fill(Colour c)
{
    FillPixels(pixels_.data(), pixels_.size(), ToPixel(c));
}

} // namespace kol
