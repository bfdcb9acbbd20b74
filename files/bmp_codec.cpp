/*
 * Converts between BMP bytes and rasters. DecodeBmp checks the header's claims and then tries
 * three decoders in turn: the 16-bit one, the plain one and at last Qt's. Encoding goes through a
 * QImage, either in colour or reduced to black and white, and EncodeImage turns that into bytes in
 * memory. Functions that return bytes report a bare reason on failure, while those that write a
 * file wrap an encoding failure in a message with the path.
 */
#include "files/bmp_codec.h"

#include "files/bmp16_decoding.h"
#include "files/bmp_header.h"
#include "files/bmp_plain_decoding.h"
#include "files/file_messages.h"
#include "files/raster_image.h"
#include "files/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <optional>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class BmpTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::BmpFiles)
};

// The BMP is made in memory, so that it is written in one checked piece.
std::optional<QByteArray> EncodeImage(const QImage& image, QString* error)
{
    // BMP rows are padded to a multiple of four bytes, hence the rounding in the reserved size: 5
    // pixels take 15 bytes, rounded up to 16.
    QByteArray bytes;
    // Room for a 24-bit file at once, so that the buffer never grows by copying.
    bytes.reserve(1024 + static_cast<qsizetype>((image.width() * 3 + 3) & ~3) * image.height());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        Fail(error, ImageWriterFailureReason(writer));
        return std::nullopt;
    }
    return bytes;
}

bool WriteImage(const QString& path, const QImage& image, QString* error)
{
    QString reason;
    // Encoding is complete before WriteWholeFile is called, so a picture that cannot be encoded
    // leaves the file at the path untouched.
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
        // A new QImage has undefined contents and the loop below only sets bits, so the whole
        // line, padding included, must start at 0, which is black in the colour table.
        std::fill(out, out + image.bytesPerLine(), 0);
        // Only pixels exactly equal to kOutlinePixel stay black; any other colour turns white. The
        // leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < raster.width(); ++x)
            if (in[x] != kOutlinePixel)
                out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return image;
}

} // namespace

int BmpBitsPerPixel(const QByteArray& data)
{
    // A header that cannot be parsed gives 0, for which BmpBitsConvertToBlackAndWhite answers
    // false.
    const std::optional<BmpHeader> header = ParseBmpHeader(data);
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
    const std::optional<BmpHeader> header = ParseBmpHeader(data);
    if (!header || header->width < 0) {
        Fail(error, DamagedPictureReason());
        return std::nullopt;
    }
    // A side of zero is told apart from damage so that the user gets the fitting message, and it
    // is settled before the size limit is looked at.
    if (header->width == 0 || header->height == 0) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    if (!PictureSizeAllowed(header->width, header->height, maxPixels)) {
        Fail(error, TooLargePictureReason(header->width, header->height));
        return std::nullopt;
    }
    if (!BmpPixelDataComplete(data, *header)) {
        Fail(error, BmpTexts::tr("файл BMP обрывается раньше конца рисунка"));
        return std::nullopt;
    }
    // DecodeBmp16 reads rows without bounds checks of its own, so this call must stay behind the
    // completeness check above.
    if (IsBmp16(*header))
        return DecodeBmp16(data, *header);
    // No result here is not an error: the picture simply goes on to Qt's reader.
    if (std::optional<Raster> plain = DecodePlainBmp(data, *header))
        return plain;

    // The limit is a static setting of QImageReader, so it holds for every reader in the process,
    // not just the one below.
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    // All checks above were made on the header's size, so an image of another size is refused as
    // damaged.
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

std::optional<QByteArray> EncodeBmp(const RasterLoan& pixels, QString* error)
{
    if (pixels.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    return EncodeImage(RasterView(pixels), error);
}

bool WriteBmpFile(const QString& path, const Raster& raster, QString* error)
{
    // EncodeImage does not test for an empty picture, so each public encoder does so before
    // building an image.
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
    // The bytes keep only outline or not outline, so the raster's other colours cannot be read
    // back from them.
    return EncodeImage(MonochromeImage(raster), error);
}

bool WriteMonochromeBmpFile(const QString& path, const Raster& raster, QString* error)
{
    if (raster.empty())
        return Fail(error, CannotWriteMessage(path, EmptyPictureReason()));
    return WriteImage(path, MonochromeImage(raster), error);
}

} // namespace kol
