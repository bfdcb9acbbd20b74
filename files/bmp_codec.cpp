#include "files/bmp_codec.h"

#include "files/file_messages.h"
#include "files/raster_image.h"
#include "files/whole_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kol {

namespace {

int LittleEndian16(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned char>(data[at]) | (static_cast<unsigned char>(data[at + 1]) << 8);
}

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at)
{
    return static_cast<std::uint32_t>(LittleEndian16(data, at)) |
           (static_cast<std::uint32_t>(LittleEndian16(data, at + 2)) << 16);
}

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

struct BmpHeader {
    std::uint32_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // without its sign: negative heights store rows top down
    int bitsPerPixel = 0;
    std::uint32_t compression = kUncompressed;
};

// The few fields of the file and info headers that tell how much pixel data
// follows, in the Windows form and in the OS/2 form with 16-bit sizes.
std::optional<BmpHeader> ParseHeader(const QByteArray& data)
{
    if (data.size() < kFileHeaderSize + 4 || !data.startsWith("BM"))
        return std::nullopt;
    BmpHeader header;
    header.pixelOffset = LittleEndian32(data, 10);
    const std::uint32_t infoSize = LittleEndian32(data, kFileHeaderSize);
    if (infoSize == kCoreHeaderSize) {
        if (data.size() < kFileHeaderSize + kCoreHeaderSize)
            return std::nullopt;
        header.width = LittleEndian16(data, 18);
        header.height = LittleEndian16(data, 20);
        header.bitsPerPixel = LittleEndian16(data, 24);
        return header;
    }
    // The Windows headers of every version, and the long OS/2 one.
    constexpr std::uint32_t kKnownSizes[] = {40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(kKnownSizes), std::end(kKnownSizes), infoSize) ==
            std::end(kKnownSizes) ||
        data.size() < kFileHeaderSize + static_cast<qsizetype>(infoSize))
        return std::nullopt;
    header.width = static_cast<std::int32_t>(LittleEndian32(data, 18));
    header.height =
        std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(LittleEndian32(data, 22))));
    header.bitsPerPixel = LittleEndian16(data, 28);
    header.compression = LittleEndian32(data, 30);
    return header;
}

// Walks the run-length codes to their end-of-picture mark (or to the end of
// the last row, which some writers leave unmarked).
bool RunLengthDataComplete(const QByteArray& data, const BmpHeader& header)
{
    qsizetype at = header.pixelOffset;
    std::int64_t rows = 0;
    while (at + 1 < data.size()) {
        const int count = static_cast<unsigned char>(data[at]);
        const int code = static_cast<unsigned char>(data[at + 1]);
        at += 2;
        if (count > 0)
            continue;
        if (code == 0) {
            if (++rows >= header.height)
                return true;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            at += 2;
        } else {
            const qsizetype bytes = header.compression == kRle4 ? (code + 1) / 2 : code;
            at += bytes + (bytes & 1);
        }
    }
    return false;
}

// Qt decodes what it finds and leaves the missing rows of a truncated file
// undefined, so a file whose pixel data ends early is refused here.
bool PixelDataComplete(const QByteArray& data, const BmpHeader& header)
{
    if (header.pixelOffset > static_cast<std::uint64_t>(data.size()))
        return false;
    if (header.compression == kRle8 || header.compression == kRle4)
        return RunLengthDataComplete(data, header);
    if (header.compression != kUncompressed && header.compression != kBitFields &&
        header.compression != kAlphaBitFields)
        return true;
    const std::int64_t rowBytes = (header.width * header.bitsPerPixel + 31) / 32 * 4;
    return header.pixelOffset + rowBytes * header.height <= data.size();
}

// The BMP is made in memory, so that it is written in one checked piece.
std::optional<QByteArray> EncodeImage(const QImage& image, QString* error)
{
    QByteArray bytes;
    // Room for a 24-bit file at once, so that the buffer never grows by copying.
    bytes.reserve(1024 + static_cast<qsizetype>((image.width() * 3 + 3) & ~3) * image.height());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        Fail(error, writer.errorString());
        return std::nullopt;
    }
    return bytes;
}

bool WriteImage(const QString& path, const QImage& image, QString* error)
{
    QString reason;
    const std::optional<QByteArray> bytes = EncodeImage(image, &reason);
    if (!bytes)
        return Fail(error, CannotWriteMessage(path, reason));
    return WriteWholeFile(path, *bytes, error);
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

} // namespace

int BmpBitsPerPixel(const QByteArray& data)
{
    const std::optional<BmpHeader> header = ParseHeader(data);
    return header ? header->bitsPerPixel : 0;
}

bool BmpBitsConvertToBlackAndWhite(int bitsPerPixel)
{
    return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16;
}

std::optional<Raster> DecodeBmp(const QByteArray& data, QString* error, std::int64_t maxPixels)
{
    // Our own look at the header first: Qt would decode a file that ends
    // early and leave its missing rows undefined.
    const std::optional<BmpHeader> header = ParseHeader(data);
    if (!header || header->width < 0) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    if (header->width == 0 || header->height == 0) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    if (!PictureSizeAllowed(header->width, header->height, maxPixels)) {
        Fail(error, TooLargePictureReason(header->width, header->height));
        return std::nullopt;
    }
    if (!PixelDataComplete(data, *header)) {
        Fail(error, QStringLiteral("файл BMP обрывается раньше конца рисунка"));
        return std::nullopt;
    }

    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() != header->width ||
        image.height() != header->height) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    return ToRaster(image);
}

std::optional<QByteArray> EncodeBmp(const Raster& raster, QString* error)
{
    if (raster.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    return EncodeImage(RasterView(raster), error);
}

bool WriteBmpFile(const QString& path, const Raster& raster, QString* error)
{
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteImage(path, RasterView(raster), error);
}

std::optional<QByteArray> EncodeMonochromeBmp(const Raster& raster, QString* error)
{
    if (raster.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    return EncodeImage(MonochromeImage(raster), error);
}

bool WriteMonochromeBmpFile(const QString& path, const Raster& raster, QString* error)
{
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteImage(path, MonochromeImage(raster), error);
}

} // namespace kol
