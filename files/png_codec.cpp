/*
 * Encodes a raster to PNG bytes in memory and only then hands them to the whole-file writer, so an
 * encoding failure leaves the target path untouched.
 */
#include "files/png_codec.h"

#include "files/file_messages.h"
#include "files/raster_image.h"
#include "files/whole_file.h"

#include <QBuffer>
#include <QImageWriter>

namespace kol {

std::optional<QByteArray> EncodePng(const Raster& raster, QString* error)
{
    // RasterView gives a null image for an empty raster, so this case gets its own reason before a
    // writer is set up.
    if (raster.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The RGB32 view has no transparency, so the file holds 8-bit RGB.
    if (!writer.write(RasterView(raster))) {
        Fail(error, ImageWriterFailureReason(writer));
        return std::nullopt;
    }
    return bytes;
}

bool WritePngFile(const QString& path, const Raster& raster, QString* error)
{
    // EncodePng knows no path and reports a bare reason; it is kept apart from error so that the
    // message can join it with the path.
    QString reason;
    const std::optional<QByteArray> bytes = EncodePng(raster, &reason);
    if (!bytes)
        return Fail(error, CannotWriteMessage(path, reason));
    return WriteWholeFile(path, *bytes, error);
}

} // namespace kol
