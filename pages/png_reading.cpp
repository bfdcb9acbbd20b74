#include "pages/png_reading.h"

#include "files/exif_orientation.h"
#include "files/file_messages.h"
#include "files/picture_limits.h"
#include "files/raster_image.h"
#include "pages/box_reduction.h"
#include "pages/page_reasons.h"

#include <cstring>
#include <optional>
#include <png.h>
#include <vector>

namespace kol {
namespace {

enum class Failure { None, Damaged, TooMuchMemory };

// Everything the reading keeps lives here, outside the function that libpng
// may leave by a long jump on damaged data, so that all of it is freed.
struct Reading {
    const QByteArray* data = nullptr;
    qsizetype offset = 0;
    int longerSide = 0;
    qint64 maxDecodedBytes = 0;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    ExifOrientation orientation = ExifOrientation::kUpright;
    std::vector<png_byte> rows;
    std::vector<png_bytep> rowStarts;
    std::vector<QRgb> opaque;
    std::optional<BoxReduction> reduction;
    Failure failure = Failure::Damaged;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (reading->data->size() - reading->offset < static_cast<qsizetype>(length))
        png_error(png, "the data ends early");
    std::memcpy(out, reading->data->constData() + reading->offset, length);
    reading->offset += static_cast<qsizetype>(length);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

// Damage is told by the reason the caller gives, not on the terminal.
[[noreturn]] void JumpBack(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// libpng gives every picture as 8-bit B, G, R, A bytes, which is a QRgb in
// memory: palettes and grey widened, 16 bits cut to 8, a filler where there
// is no transparency.
void AskForBgra(png_structp png)
{
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
}

ExifOrientation OrientationOf(png_structp png, png_infop info)
{
    png_uint_32 size = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &size, &exif) == 0 || exif == nullptr)
        return ExifOrientation::kUpright;
    // The chunk holds what a JPEG's APP1 segment holds after its name.
    std::vector<unsigned char> segment = {'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), exif, exif + size);
    return ExifOrientationOf(segment.data(), segment.size());
}

void FeedRow(Reading& reading, const png_byte* row)
{
    OverWhite(reinterpret_cast<const QRgb*>(row), reading.opaque.data(),
              static_cast<int>(reading.width));
    reading.reduction->AddRow(reading.opaque.data());
}

// Holds no object with a destructor: libpng leaves it by a long jump.
bool Read(png_structp png, png_infop info, Reading* reading)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, reading, ReadBytes);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    reading->width = png_get_image_width(png, info);
    reading->height = png_get_image_height(png, info);
    reading->orientation = OrientationOf(png, info);
    AskForBgra(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = std::size_t{reading->width} * 4;
    if (png_get_rowbytes(png, info) != rowBytes)
        return false;

    const QSize source(static_cast<int>(reading->width), static_cast<int>(reading->height));
    reading->reduction.emplace(source, FittedSize(source, reading->longerSide));
    reading->opaque.resize(reading->width);
    if (passes == 1) {
        reading->rows.resize(rowBytes);
        for (png_uint_32 y = 0; y < reading->height; ++y) {
            png_read_row(png, reading->rows.data(), nullptr);
            FeedRow(*reading, reading->rows.data());
        }
        return true;
    }
    // An interlaced picture comes in seven passes over the whole of it.
    if (static_cast<qint64>(rowBytes * reading->height) > reading->maxDecodedBytes) {
        reading->failure = Failure::TooMuchMemory;
        return false;
    }
    reading->rows.resize(rowBytes * reading->height);
    reading->rowStarts.resize(reading->height);
    for (png_uint_32 y = 0; y < reading->height; ++y)
        reading->rowStarts[y] = reading->rows.data() + y * rowBytes;
    png_read_image(png, reading->rowStarts.data());
    for (png_uint_32 y = 0; y < reading->height; ++y)
        FeedRow(*reading, reading->rowStarts[y]);
    return true;
}

// The size in the header, read before libpng so that a side too large is
// told as such, not as damage.
void ReadHeaderSize(const QByteArray& data, Reading& reading)
{
    const auto bigEndian = [&](int at) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData()) + at;
        return png_uint_32{bytes[0]} << 24 | png_uint_32{bytes[1]} << 16 |
               png_uint_32{bytes[2]} << 8 | bytes[3];
    };
    if (data.size() >= 24) {
        reading.width = bigEndian(16);
        reading.height = bigEndian(20);
    }
}

} // namespace

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

std::optional<QImage> ReadPngReduced(const QByteArray& data, int longerSide, qint64 maxDecodedBytes,
                                     QString* reason, QSize* wholeSize)
{
    Reading reading;
    reading.data = &data;
    reading.longerSide = longerSide;
    reading.maxDecodedBytes = maxDecodedBytes;
    ReadHeaderSize(data, reading);
    if (reading.width > kMaxPictureSide || reading.height > kMaxPictureSide) {
        Fail(reason, TooLargeSideReason(reading.width, reading.height));
        return std::nullopt;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        Fail(reason, NotEnoughMemoryReason());
        return std::nullopt;
    }
    const bool read = Read(png, info, &reading);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        Fail(reason,
             reading.failure == Failure::TooMuchMemory
                 ? PageNeedsTooMuchMemoryReason(reading.width, reading.height, maxDecodedBytes)
                 : DamagedPictureReason());
        return std::nullopt;
    }
    QImage result = reading.reduction->Result();
    if (result.isNull()) {
        Fail(reason, NotEnoughMemoryReason());
        return std::nullopt;
    }
    const bool turned = reading.orientation >= ExifOrientation::kTransposed;
    if (wholeSize)
        *wholeSize = QSize(static_cast<int>(turned ? reading.height : reading.width),
                           static_cast<int>(turned ? reading.width : reading.height));
    if (reading.orientation == ExifOrientation::kUpright)
        return result;
    return ToQImage(TurnedUpright(ToRaster(result), reading.orientation));
}

} // namespace kol
