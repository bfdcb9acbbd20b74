#pragma once

#include "core/raster.h"
#include "files/bmp_header.h"

#include <QByteArray>

#include <cstdint>

// BMP pictures of 16 bits per pixel. Qt widens a channel of 5 bits by
// shifting it (31 becomes 248, 63 of 6 bits 252), so the paper of a 16-bit
// template would not be white and opening would blacken the whole picture.
// Here every channel is widened by repeating its bits: 31 and 63 become 255,
// 0 stays 0, 16 of 5 bits becomes 132.
namespace kol {

// True for the 16-bit pictures decoded here: without compression (5-5-5) or
// with bit masks (5-5-5, 5-6-5 or any other), whatever the header's version.
bool IsBmp16(const BmpHeader& header);

// The picture of a header for which IsBmp16 holds and whose pixel data is
// complete (BmpPixelDataComplete). Bit masks that the header announces but
// that are missing, as in the 16-bit files ImageMagick 6 writes with bmp3:,
// are taken as 5-6-5 when some pixel uses the top bit, which 5-5-5 leaves
// unused, and as 5-5-5 otherwise.
Raster DecodeBmp16(const QByteArray& data, const BmpHeader& header);

// A channel value of `bits` bits (1 to 16) widened or narrowed to 8 bits.
int WidenChannel(std::uint32_t value, int bits);

} // namespace kol
