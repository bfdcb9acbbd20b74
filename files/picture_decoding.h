#pragma once

#include "core/raster.h"
#include "files/picture_limits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a picture file of any kind the program opens.
namespace kol {

enum class PictureFormat { Bmp, Gif, Jpeg, Other };

// The format to read a file with: by its extension, with letter case ignored
// (".bmp", ".gif", ".jpg", ".jpeg"), else by the first bytes of the data.
// Other is any picture Qt can read (PNG, for example).
PictureFormat DetectPictureFormat(const QString& path, const QByteArray& data);

struct DecodedPicture {
    Raster raster;
    PictureFormat format = PictureFormat::Other;
    // The BMP header's bits per pixel; 0 for the other formats.
    int bmpBitsPerPixel = 0;
};

// Decodes data as DetectPictureFormat says. Failure gives a reason.
std::optional<DecodedPicture> DecodePicture(const QString& path, const QByteArray& data,
                                            QString* error = nullptr,
                                            std::int64_t maxPixels = kMaxPicturePixels);

// Reads and decodes a file. On failure *error names the file and the reason.
std::optional<DecodedPicture> ReadPictureFile(const QString& path, QString* error = nullptr);

} // namespace kol
