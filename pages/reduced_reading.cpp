#include "pages/reduced_reading.h"

#include "files/file_messages.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/picture_limits.h"
#include "files/raster_image.h"
#include "pages/box_reduction.h"
#include "pages/page_reasons.h"
#include "pages/png_reading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMimeDatabase>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class ReducedReadingTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::ReducedReading)
};

constexpr std::int64_t kMaxSourcePixels = std::int64_t{kMaxPictureSide} * kMaxPictureSide;

bool IsJpeg(const QByteArray& data)
{
    return data.startsWith("\xFF\xD8\xFF");
}

bool IsGif(const QByteArray& data)
{
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

// A 16-bit BMP is read by the program's own decoder, which widens its 5-bit
// channels to full white as Qt does not.
bool Is16BitBmp(const QByteArray& data)
{
    return data.startsWith("BM") && BmpBitsPerPixel(data) == 16;
}

// The pixels a picture decoded whole in the program's raster may have.
std::int64_t RasterPixels(const ReducedReading& reading)
{
    return std::min<std::int64_t>(kMaxPicturePixels, reading.maxDecodedBytes / 4);
}

QImage Fitted(const QImage& picture, int longerSide)
{
    return ReducedImage(picture, FittedSize(picture.size(), longerSide));
}

// The raster fitted, in memory of its own: the raster goes. A raster that
// was already reduced while it was decoded is fitted by the size of the
// whole picture, so that its size does not depend on the decoder's steps.
std::optional<QImage> FittedRaster(const std::optional<Raster>& raster, int longerSide,
                                   QSize* whole)
{
    if (!raster)
        return std::nullopt;
    const QImage view = RasterView(*raster);
    if (!whole->isValid())
        *whole = view.size();
    const QSize fitted = FittedSize(*whole, longerSide).boundedTo(view.size());
    return fitted == view.size() ? view.copy() : ReducedImage(view, fitted);
}

// The rows of a GIF reduced as they come, top to bottom: only a row of the
// picture is held in full colour, never the whole of it.
class ReducedGifRows : public GifRows {
public:
    explicit ReducedGifRows(int longerSide) : longerSide_(longerSide) {}

    bool Start(int width, int height) override
    {
        size_ = QSize(width, height);
        row_.assign(static_cast<std::size_t>(width), 0);
        reduction_.emplace(size_, FittedSize(size_, longerSide_));
        return true;
    }
    Pixel* Row(int) override { return row_.data(); }
    void RowDone(int) override { reduction_->AddRow(row_.data()); }
    bool TopToBottom() const override { return true; }

    QSize size() const { return size_; }
    QImage Result() const { return reduction_ ? reduction_->Result() : QImage(); }

private:
    int longerSide_;
    QSize size_;
    std::vector<Pixel> row_;
    std::optional<BoxReduction> reduction_;
};

std::optional<QImage> ReadGifReduced(const QByteArray& data, const ReducedReading& reading,
                                     QString* reason, QSize* whole)
{
    ReducedGifRows rows(reading.longerSide);
    if (!ReadGifRows(data, rows, reason, RasterPixels(reading)))
        return std::nullopt;
    *whole = rows.size();
    return rows.Result();
}

// Why Qt has no reader for the data: a picture of a kind it does not know, or
// something that is no picture at all (or a damaged one).
QString NoReaderReason(const QByteArray& data)
{
    const QMimeType type = QMimeDatabase().mimeTypeForData(data);
    if (type.name().startsWith(QLatin1String("image/")))
        return UnsupportedKindReason();
    return DamagedPictureReason();
}

// The bits a pixel takes in the format Qt decodes into; 32 where Qt cannot
// tell before decoding.
int BitsPerPixel(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 32;
    return std::max(1, int{QImage::toPixelFormat(format).bitsPerPixel()});
}

std::optional<QImage> ReadWithQt(const QByteArray& data, const ReducedReading& reading,
                                 QString* reason, QSize* whole)
{
    QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A page scanned or photographed sideways shows upright.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        Fail(reason, NoReaderReason(data));
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty()) {
            Fail(reason, EmptyPictureReason());
            return std::nullopt;
        }
        if (!PictureSizeAllowed(size.width(), size.height(), kMaxSourcePixels)) {
            Fail(reason, TooLargeSideReason(size.width(), size.height()));
            return std::nullopt;
        }
        const qint64 bytes =
            qint64{size.width()} * size.height() * BitsPerPixel(reader.imageFormat()) / 8;
        if (bytes > reading.maxDecodedBytes) {
            Fail(reason, PageNeedsTooMuchMemoryReason(size.width(), size.height(),
                                                      reading.maxDecodedBytes));
            return std::nullopt;
        }
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        Fail(reason, DamagedPictureReason());
        return std::nullopt;
    }
    *whole = picture.size();
    QImage fitted = Fitted(picture, reading.longerSide);
    if (fitted.isNull())
        Fail(reason, NotEnoughMemoryReason());
    return fitted.isNull() ? std::nullopt : std::optional<QImage>(fitted);
}

std::optional<QImage> ReadByKind(const QByteArray& data, const ReducedReading& reading,
                                 QString* reason, QSize* whole)
{
    if (IsPng(data))
        return ReadPngReduced(data, reading.longerSide, reading.maxDecodedBytes, reason, whole);
    if (IsJpeg(data))
        return FittedRaster(
            DecodeJpegReduced(data, reading.longerSide, reason, RasterPixels(reading), whole),
            reading.longerSide, whole);
    if (IsGif(data))
        return ReadGifReduced(data, reading, reason, whole);
    if (Is16BitBmp(data))
        return FittedRaster(DecodeBmp(data, reason, RasterPixels(reading)), reading.longerSide,
                            whole);
    return ReadWithQt(data, reading, reason, whole);
}

} // namespace

std::optional<QImage> ReadReducedPicture(const QByteArray& data, const ReducedReading& reading,
                                         QString* reason, QSize* wholeSize)
{
    QSize whole;
    if (wholeSize == nullptr)
        wholeSize = &whole;
    *wholeSize = QSize();
    if (data.isEmpty()) {
        Fail(reason, ReducedReadingTexts::tr("файл пуст"));
        return std::nullopt;
    }
    // A picture within the bounds can still need more memory than there is;
    // that is a picture that cannot be read, not the end of the program.
    try {
        std::optional<QImage> picture = ReadByKind(data, reading, reason, wholeSize);
        if (picture && picture->isNull()) {
            Fail(reason, NotEnoughMemoryReason());
            return std::nullopt;
        }
        return picture;
    } catch (const std::bad_alloc&) {
        Fail(reason, NotEnoughMemoryReason());
        return std::nullopt;
    }
}

} // namespace kol
