#include "files/picture_decoding.h"

#include "files/bmp_codec.h"
#include "files/bmp_header.h"
#include "files/bmp_plain_decoding.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/raster_image.h"
#include "files/whole_file.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <new>

namespace kol {

namespace {

PictureFormat FormatOfContent(const QByteArray& data)
{
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return PictureFormat::Gif;
    // The start-of-image marker and the first byte of the marker that follows it.
    if (data.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (data.startsWith("BM"))
        return PictureFormat::Bmp;
    return PictureFormat::Other;
}

std::optional<Raster> DecodeWithQt(const QByteArray& data, QString* error, std::int64_t maxPixels)
{
    // This limit is static in QImageReader and holds for the whole process, so setting it again on
    // each call changes nothing.
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A page scanned or photographed sideways shows upright, as a JPEG does.
    reader.setAutoTransform(true);
    // Qt takes this size from the header where the format allows it, before any pixels are
    // decoded. An invalid size means that it is not known yet; the check after reading then
    // decides.
    const QSize size = reader.size();
    if (size.isValid() && !PictureSizeAllowed(size.width(), size.height(), maxPixels)) {
        // A QSize with a zero side is still valid but empty, so 0 x 10 gets the empty reason,
        // while 9000 x 9000 (81,000,000 pixels against 67,108,864 by default) gets the too large
        // one.
        Fail(error, size.isEmpty() ? EmptyPictureReason()
                                   : TooLargePictureReason(size.width(), size.height()));
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull() ||
        !PictureSizeAllowed(image.width(), image.height(), maxPixels)) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    return ToRaster(image);
}

std::optional<DecodedPicture> DecodeByFormat(const QString& path, const QByteArray& data,
                                             QString* error, std::int64_t maxPixels)
{
    DecodedPicture decoded;
    decoded.format = DetectPictureFormat(path, data);
    std::optional<Raster> raster;
    switch (decoded.format) {
    case PictureFormat::Bmp:
        // Taken from the header here because the raster is full colour and no longer tells the
        // depth, which OpensAsBlackAndWhite needs later.
        decoded.bmpBitsPerPixel = BmpBitsPerPixel(data);
        raster = DecodeBmp(data, error, maxPixels);
        break;
    case PictureFormat::Gif:
        raster = DecodeGif(data, error, maxPixels);
        break;
    case PictureFormat::Jpeg:
        raster = DecodeJpeg(data, error, maxPixels);
        break;
    case PictureFormat::Other:
        raster = DecodeWithQt(data, error, maxPixels);
        break;
    }
    if (!raster)
        return std::nullopt;
    decoded.raster = std::move(*raster);
    return decoded;
}

} // namespace

PictureFormat DetectPictureFormat(const QString& path, const QByteArray& data)
{
    // The extension wins over the content: PNG data in a file named "a.bmp" goes to DecodeBmp and
    // not to Qt.
    const QString extension = ExtensionOf(path).toLower();
    if (extension == kBmpExtension)
        return PictureFormat::Bmp;
    if (extension == kGifExtension)
        return PictureFormat::Gif;
    if (extension == kJpgExtension || extension == QLatin1String(".jpeg"))
        return PictureFormat::Jpeg;
    return FormatOfContent(data);
}

std::optional<DecodedPicture> DecodePicture(const QString& path, const QByteArray& data,
                                            QString* error, std::int64_t maxPixels)
{
    // A picture within the size bound can still need more memory than there
    // is; that is a picture that cannot be opened, not the end of the program.
    try {
        return DecodeByFormat(path, data, error, maxPixels);
    } catch (const std::bad_alloc&) {
        Fail(error, NotEnoughMemoryReason());
        return std::nullopt;
    }
}

namespace {

// What is read of a file first: every header and palette of a BMP.
constexpr qsizetype kHeadBytes = 64 * 1024;

// A plain BMP within the bounds is read from its file a piece at a time
// (see ReadPlainBmp); true when it was, with the outcome in *decoded. Any
// other file, or a BMP that fails a check, is read whole and decoded as
// ever, so that it fails with the same reasons.
bool ReadInPieces(const QString& path, const QByteArray& head, ReadableFile& file,
                  std::optional<DecodedPicture>* decoded, QString* error)
{
    if (DetectPictureFormat(path, head) != PictureFormat::Bmp)
        return false;
    const std::optional<BmpHeader> header = ParseBmpHeader(head);
    if (!header || header->width <= 0 || header->height <= 0 ||
        !PictureSizeAllowed(header->width, header->height) || !IsPlainBmp(head, *header) ||
        header->pixelOffset + BmpRowBytes(*header) * header->height > file.size())
        return false;
    QString reason;
    std::optional<Raster> raster;
    try {
        raster = ReadPlainBmp(head, *header, file, &reason);
    } catch (const std::bad_alloc&) {
        reason = NotEnoughMemoryReason();
    }
    if (!raster) {
        Fail(error, reason.isEmpty() ? CannotOpenMessage(path, DamagedPictureReason()) : reason);
        decoded->reset();
        return true;
    }
    DecodedPicture picture;
    picture.raster = std::move(*raster);
    picture.format = PictureFormat::Bmp;
    picture.bmpBitsPerPixel = header->bitsPerPixel;
    *decoded = std::move(picture);
    return true;
}

} // namespace

std::optional<DecodedPicture> ReadPictureFile(const QString& path, QString* error)
{
    ReadableFile file(path, error, kMaxPictureFileBytes);
    if (!file.valid())
        return std::nullopt;
    QByteArray head(static_cast<qsizetype>(std::min<qint64>(file.size(), kHeadBytes)),
                    Qt::Uninitialized);
    const qsizetype read = file.Read(head.data(), head.size(), error);
    if (read < 0)
        return std::nullopt;
    head.truncate(read);
    std::optional<DecodedPicture> decoded;
    if (ReadInPieces(path, head, file, &decoded, error))
        return decoded;
    const std::optional<QByteArray> data = file.ReadRest(std::move(head), error);
    if (!data)
        return std::nullopt;
    QString reason;
    decoded = DecodePicture(path, *data, &reason);
    if (!decoded)
        Fail(error, CannotOpenMessage(path, reason));
    return decoded;
}

} // namespace kol
