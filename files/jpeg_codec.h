#pragma once

#include "core/raster.h"
#include "files/picture_limits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// JPEG pictures through libjpeg (libjpeg-turbo), called directly.
namespace kol {

// The quality every JPEG is written with.
inline constexpr int kJpegQuality = 100;

// Decodes a baseline or progressive JPEG in colour, grey or CMYK, turned
// upright as its EXIF orientation says. Corrupt, truncated, empty or
// oversized data gives std::nullopt and a reason; the library's fatal errors
// come back here instead of ending the program.
std::optional<Raster> DecodeJpeg(const QByteArray& data, QString* error = nullptr,
                                 std::int64_t maxPixels = kMaxPicturePixels);

// Encodes the raster at quality 100 with the library's standard settings.
std::optional<QByteArray> EncodeJpeg(const Raster& raster, QString* error = nullptr);

// Writes EncodeJpeg's bytes through a temporary file that replaces path only
// when complete. On failure *error names the file.
bool WriteJpegFile(const QString& path, const Raster& raster, QString* error = nullptr);

} // namespace kol
