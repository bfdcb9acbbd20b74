/*
 * Reduces a raster in place to two colours: ClearImg keeps outline black and whitens the rest,
 * while ImgBlack keeps exact white and blackens the rest.
 */
#include "cleanup.h"

namespace kol {
namespace {

constexpr Pixel kWhitePixel = ToPixel(kWhite);

} // namespace

void ClearImg(Raster& raster)
{
    Pixel* p = raster.data();
    const std::size_t n = raster.pixelCount();
    for (std::size_t i = 0; i < n; ++i)
        p[i] = p[i] == kOutlinePixel ? kOutlinePixel : kWhitePixel;
}

void ImgBlack(Raster& raster)
{
    Pixel* p = raster.data();
    const std::size_t n = raster.pixelCount();
    for (std::size_t i = 0; i < n; ++i)
        p[i] = p[i] == kWhitePixel ? kWhitePixel : kOutlinePixel;
}

} // namespace kol
