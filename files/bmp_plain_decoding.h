#pragma once

#include "core/raster.h"
#include "files/bmp_header.h"
#include "files/whole_file.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The BMP pictures most templates are: uncompressed, 8 bits per pixel with a
// palette or 24 bits per pixel, read here straight into the raster. Qt would
// first make a picture of its own as big again and then have it copied,
// which at 4096 x 4096 is most of the time an opening takes.
namespace kol {

// Whether the header (parsed from head, the file's first bytes) is of the
// plain kinds above, with its palette in head where the common writers put
// it, ahead of the pixels. Others are left to Qt.
bool IsPlainBmp(const QByteArray& head, const BmpHeader& header);

// The picture of a plain BMP whose pixel data is complete
// (BmpPixelDataComplete); empty when it is not plain.
std::optional<Raster> DecodePlainBmp(const QByteArray& data, const BmpHeader& header);

// The picture of a plain BMP read from its file a piece at a time, so that
// the file is never held whole: head is what was read of the file first
// (all of its headers and palette), and the rest of the rows is read from
// file. Empty, with *error saying why, when the rows cannot all be read.
std::optional<Raster> ReadPlainBmp(const QByteArray& head, const BmpHeader& header,
                                   ReadableFile& file, QString* error);

} // namespace kol
