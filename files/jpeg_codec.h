#pragma once

#include "core/raster.h"
#include "files/picture_limits.h"

#include <QByteArray>
#include <QSize>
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

// Decodes as DecodeJpeg does, reduced while decoding to the smallest of the
// library's scales (1/8 to 8/8) at which the longer side still reaches
// longerSide, so that a scan of hundreds of millions of pixels takes the time
// and memory of a few million. The picture decoded must hold at most
// maxPixels; the file's whole picture may have sides of up to
// kMaxPictureSide. A progressive file, which the library holds whole while it
// decodes, is refused as too large beyond the library's memory bound.
// *wholeSize, when given, is the size of the whole picture, upright.
std::optional<Raster> DecodeJpegReduced(const QByteArray& data, int longerSide,
                                        QString* error = nullptr,
                                        std::int64_t maxPixels = kMaxPicturePixels,
                                        QSize* wholeSize = nullptr);

// Encodes the raster at quality 100 with the library's standard settings.
std::optional<QByteArray> EncodeJpeg(const Raster& raster, QString* error = nullptr);

// Writes EncodeJpeg's bytes through a temporary file that replaces path only
// when complete. On failure *error names the file.
bool WriteJpegFile(const QString& path, const Raster& raster, QString* error = nullptr);

} // namespace kol
