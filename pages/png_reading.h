#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// PNG pictures read with libpng a row at a time and reduced as they come, so
// that a scan of any bit depth (16-bit ones among them, which Qt would hold
// at 8 bytes a pixel) takes the memory of its reduced picture only.
namespace kol {

bool IsPng(const QByteArray& data);

// The picture fitted into a square of longerSide (proportions kept, never
// enlarged), transparency drawn over white, turned upright as an eXIf chunk
// says. An interlaced picture is held whole at 4 bytes a pixel while it is
// read: it is refused as too large beyond maxDecodedBytes. nullopt with
// *reason for a damaged or too large picture.
// *wholeSize, when given, is the size of the whole picture, upright.
std::optional<QImage> ReadPngReduced(const QByteArray& data, int longerSide, qint64 maxDecodedBytes,
                                     QString* reason, QSize* wholeSize = nullptr);

} // namespace kol
