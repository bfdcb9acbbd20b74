#pragma once

#include "core/raster.h"
#include "files/bmp_header.h"

#include <QByteArray>

#include <optional>

// The BMP pictures most templates are: uncompressed, 8 bits per pixel with a
// palette or 24 bits per pixel, read here straight into the raster. Qt would
// first make a picture of its own as big again and then have it copied,
// which at 4096 x 4096 is most of the time an opening takes.
namespace kol {

// The picture of a header whose pixel data is complete (BmpPixelDataComplete);
// empty when it is not of the plain kinds above, or its palette is not where
// the common writers put it, so that Qt reads it instead.
std::optional<Raster> DecodePlainBmp(const QByteArray& data, const BmpHeader& header);

} // namespace kol
