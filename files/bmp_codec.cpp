#include "files/bmp_codec.h"

#include "files/file_messages.h"
#include "files/raster_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace kol {

namespace {

int LittleEndian16(const QByteArray& data, int at)
{
    return static_cast<unsigned char>(data[at]) | (static_cast<unsigned char>(data[at + 1]) << 8);
}

std::uint32_t LittleEndian32(const QByteArray& data, int at)
{
    return static_cast<std::uint32_t>(LittleEndian16(data, at)) |
           (static_cast<std::uint32_t>(LittleEndian16(data, at + 2)) << 16);
}

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;

bool WriteImage(const QString& path, const QImage& image, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    QImageWriter writer(&file, "bmp");
    if (!writer.write(image)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return Fail(error, CannotWriteMessage(path, reason));
    }
    if (!file.commit())
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    return true;
}

QImage MonochromeImage(const Raster& raster)
{
    QImage image(raster.width(), raster.height(), QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < raster.height(); ++y) {
        const Pixel* in = raster.row(y);
        uchar* out = image.scanLine(y);
        std::fill(out, out + image.bytesPerLine(), 0);
        for (int x = 0; x < raster.width(); ++x)
            if (in[x] != kOutlinePixel)
                out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return image;
}

}  // namespace

int BmpBitsPerPixel(const QByteArray& data)
{
    if (data.size() < kFileHeaderSize + 4 || !data.startsWith("BM"))
        return 0;
    const std::uint32_t headerSize = LittleEndian32(data, kFileHeaderSize);
    // The OS/2 core header keeps 16-bit sizes, so its bit count sits earlier.
    const int at = headerSize == kCoreHeaderSize ? kFileHeaderSize + 10 : kFileHeaderSize + 14;
    if (headerSize < kCoreHeaderSize || data.size() < at + 2)
        return 0;
    return LittleEndian16(data, at);
}

bool BmpBitsConvertToBlackAndWhite(int bitsPerPixel)
{
    return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16;
}

std::optional<Raster> DecodeBmp(const QByteArray& data, QString* error, std::int64_t maxPixels)
{
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    if (!size.isValid()) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    if (size.isEmpty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    if (!PictureSizeAllowed(size.width(), size.height(), maxPixels)) {
        Fail(error, TooLargePictureReason(size.width(), size.height()));
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    return ToRaster(image);
}

bool WriteBmpFile(const QString& path, const Raster& raster, QString* error)
{
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteImage(path, RasterView(raster), error);
}

bool WriteMonochromeBmpFile(const QString& path, const Raster& raster, QString* error)
{
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteImage(path, MonochromeImage(raster), error);
}

}  // namespace kol
