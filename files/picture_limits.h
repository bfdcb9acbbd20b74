#pragma once

#include <cstdint>

namespace kol {

// The largest picture any decoder accepts, in pixels: 8192 x 8192, which as a
// full-colour raster takes 256 MiB. Pictures of 8000 x 8000 open; headers that
// promise more are refused before anything is allocated for them.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{8192} * 8192;

// No side may exceed this, whatever the other side is.
inline constexpr int kMaxPictureSide = 32767;

// Files larger than this are not read into memory at all.
inline constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{512} * 1024 * 1024;

constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height,
                                  std::int64_t maxPixels = kMaxPicturePixels)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= maxPixels;
}

} // namespace kol
