#pragma once

#include "files/bmp_codec.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// A picture file read at the size it is wanted at, reduced while it is
// decoded where the format allows: JPEG by libjpeg's own scaling, PNG a row
// at a time; the kinds that only Qt reads (TIFF, WebP, big BMPs) are decoded
// whole in their own format, within a bound on memory, and reduced a band of
// rows at a time. So a scan of hundreds of millions of pixels is read within
// the memory of its reduced picture, or refused with the reason.
namespace kol {

struct ReducedReading {
    // The longer side of the picture read; smaller pictures keep their size.
    int longerSide = 0;
    // The most memory a picture may take while it is decoded whole.
    qint64 maxDecodedBytes = qint64{kImageAllocationLimitMiB} * 1024 * 1024;
};

// The picture in the data (its kind told by its first bytes, not by the
// name), opaque RGB32 with transparency drawn over white, fitted into a
// square of reading.longerSide; *wholeSize, when given, is the size of the
// whole picture, upright. nullopt with *reason (no file name) when it is
// damaged, too large, or of a kind that cannot be read.
std::optional<QImage> ReadReducedPicture(const QByteArray& data, const ReducedReading& reading,
                                         QString* reason, QSize* wholeSize = nullptr);

} // namespace kol
