#pragma once

#include "core/raster.h"
#include "files/picture_limits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// BMP pictures through Qt's image classes.
namespace kol {

// Qt refuses to decode images above 128 MiB unless told otherwise; the BMP
// decoder raises that bound to this many MiB, which holds an 8192 x 8192
// picture at 32 bits per pixel (our kMaxPicturePixels) with room to spare.
inline constexpr int kImageAllocationLimitMiB = 300;

// The bits per pixel that the BMP header states (1, 4, 8, 16, 24, 32, ...),
// read from the info header in both its Windows and its OS/2 form; 0 when
// the data is no BMP or too short to tell.
int BmpBitsPerPixel(const QByteArray& data);

// True for the pictures that opening makes black and white when they are
// templates: 4, 8 and 16 bits per pixel (both 16-bit layouts), not 1, 24, 32.
bool BmpBitsConvertToBlackAndWhite(int bitsPerPixel);

// Decodes a BMP of any depth Qt reads (1, 4, 8, 16, 24, 32 bits, RLE too).
// Corrupt, truncated, empty or oversized data gives std::nullopt and a reason.
std::optional<Raster> DecodeBmp(const QByteArray& data, QString* error = nullptr,
                                std::int64_t maxPixels = kMaxPicturePixels);

// The bytes of a 24-bit BMP of the raster.
std::optional<QByteArray> EncodeBmp(const Raster& raster, QString* error = nullptr);
// The same for lent pixels (see Raster::Lend).
std::optional<QByteArray> EncodeBmp(const RasterLoan& pixels, QString* error = nullptr);

// A 24-bit BMP of the raster, written through a temporary file that replaces
// path only when complete. On failure *error names the file.
bool WriteBmpFile(const QString& path, const Raster& raster, QString* error = nullptr);

// The bytes of a 1-bit BMP with the colours black and white: outline black
// 0x00000000 stays black, every other pixel is written white.
std::optional<QByteArray> EncodeMonochromeBmp(const Raster& raster, QString* error = nullptr);

// EncodeMonochromeBmp's bytes written through a temporary file that replaces
// path only when complete. On failure *error names the file.
bool WriteMonochromeBmpFile(const QString& path, const Raster& raster, QString* error = nullptr);

} // namespace kol
