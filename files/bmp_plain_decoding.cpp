#include "files/bmp_plain_decoding.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <functional>

namespace kol {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Where the info header keeps the number of palette colours.
constexpr qsizetype kColoursUsedAt = kFileHeaderSize + 32;
// About a megabyte of a file's rows is read at once.
constexpr qsizetype kPieceBytes = qsizetype{1} << 20;

// The stored rows, one at a time in the order of the file: the next row's
// bytes, or null when the file ends before it.
using NextRow = std::function<const unsigned char*()>;

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct PaletteSpan {
    qsizetype first = 0;
    qsizetype entryBytes = 4;
    std::uint32_t count = 0;
};

// Where an 8-bit picture's palette lies; empty when it holds more than 256
// colours or is not wholly in head ahead of the pixels.
std::optional<PaletteSpan> PaletteSpanOf(const QByteArray& head, const BmpHeader& header)
{
    const bool core = header.infoSize == kCoreHeaderSize;
    PaletteSpan span;
    span.first = kFileHeaderSize + header.infoSize;
    span.entryBytes = core ? 3 : 4;
    span.count = core ? 0 : LittleEndian32(head, kColoursUsedAt);
    if (span.count == 0)
        span.count = 256;
    if (span.count > 256)
        return std::nullopt;
    const qsizetype end = span.first + span.entryBytes * span.count;
    if (end > head.size() || end > static_cast<qsizetype>(header.pixelOffset))
        return std::nullopt;
    return span;
}

// The palette, with black for the entries it lacks (as a picture that uses
// them shows them).
std::array<Pixel, 256> PaletteOf(const QByteArray& head, const PaletteSpan& span)
{
    std::array<Pixel, 256> palette;
    palette.fill(kOpaque);
    const auto* entry = reinterpret_cast<const unsigned char*>(head.constData()) + span.first;
    for (std::uint32_t i = 0; i < span.count; ++i, entry += span.entryBytes)
        palette[i] = kOpaque | entry[2] << 16 | entry[1] << 8 | entry[0];
    return palette;
}

bool KnownInfoHeader(std::uint32_t infoSize)
{
    // The Windows headers of every version; the long OS/2 one is left to Qt.
    return infoSize == kCoreHeaderSize ||
           (infoSize >= kInfoHeaderSize && infoSize != kBmpOs2InfoSize);
}

// Decodes every stored row into its place; empty when the rows end early.
template <typename CodeRow>
std::optional<Raster> DecodeRows(const BmpHeader& header, const NextRow& nextRow, CodeRow codeRow)
{
    Raster raster(static_cast<int>(header.width), static_cast<int>(header.height));
    const int height = raster.height();
    Pixel* pixels = raster.WriteRows({0, height - 1});
    for (int row = 0; row < height; ++row) {
        const unsigned char* stored = nextRow();
        if (stored == nullptr)
            return std::nullopt;
        const int y = header.topDown ? row : height - 1 - row;
        codeRow(pixels + static_cast<std::size_t>(y) * raster.width(), stored);
    }
    return raster;
}

std::optional<Raster> DecodeAnyPlain(const QByteArray& head, const BmpHeader& header,
                                     const NextRow& nextRow)
{
    const int width = static_cast<int>(header.width);
    if (header.bitsPerPixel == 24)
        return DecodeRows(header, nextRow, [width](Pixel* out, const unsigned char* in) {
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = kOpaque | in[2] << 16 | in[1] << 8 | in[0];
        });
    const std::array<Pixel, 256> colours = PaletteOf(head, *PaletteSpanOf(head, header));
    return DecodeRows(header, nextRow, [width, &colours](Pixel* out, const unsigned char* in) {
        for (int x = 0; x < width; ++x)
            out[x] = colours[in[x]];
    });
}

// The rows of a file read a piece at a time into one buffer, starting with
// the bytes of them that were read with the head.
class PieceReader {
public:
    PieceReader(const QByteArray& head, qsizetype pixelOffset, qsizetype rowBytes,
                ReadableFile& file)
        : file_(file), rowBytes_(rowBytes),
          buffer_(std::max(std::max(kPieceBytes / rowBytes, qsizetype{1}) * rowBytes, head.size()),
                  Qt::Uninitialized)
    {
        const qsizetype start = std::min(pixelOffset, head.size());
        end_ = head.size() - start;
        std::memcpy(buffer_.data(), head.constData() + start, static_cast<std::size_t>(end_));
        // Pixels beyond the head: the bytes between are skipped.
        skip_ = pixelOffset - start;
    }

    const unsigned char* Next()
    {
        if (end_ - at_ < rowBytes_ && !Refill())
            return nullptr;
        const auto* row = reinterpret_cast<const unsigned char*>(buffer_.constData()) + at_;
        at_ += rowBytes_;
        return row;
    }

    const QString& error() const { return error_; }

private:
    bool Refill()
    {
        const qsizetype kept = end_ - at_;
        std::memmove(buffer_.data(), buffer_.constData() + at_, static_cast<std::size_t>(kept));
        at_ = 0;
        end_ = kept;
        while (skip_ > 0) {
            char skipped[4096];
            const qsizetype read =
                file_.Read(skipped, std::min<qsizetype>(skip_, sizeof skipped), &error_);
            if (read <= 0)
                return false;
            skip_ -= read;
        }
        const qsizetype read = file_.Read(buffer_.data() + end_, buffer_.size() - end_, &error_);
        if (read < 0)
            return false;
        end_ += read;
        return end_ >= rowBytes_;
    }

    ReadableFile& file_;
    qsizetype rowBytes_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    qsizetype end_ = 0;
    qsizetype skip_ = 0;
    QString error_;
};

} // namespace

bool IsPlainBmp(const QByteArray& head, const BmpHeader& header)
{
    if (header.compression != kBmpUncompressed || !KnownInfoHeader(header.infoSize) ||
        header.pixelOffset < kFileHeaderSize + header.infoSize)
        return false;
    if (header.bitsPerPixel == 24)
        return true;
    return header.bitsPerPixel == 8 && PaletteSpanOf(head, header).has_value();
}

std::optional<Raster> DecodePlainBmp(const QByteArray& data, const BmpHeader& header)
{
    assert(BmpPixelDataComplete(data, header));
    if (!IsPlainBmp(data, header))
        return std::nullopt;
    const auto rowBytes = static_cast<std::size_t>(BmpRowBytes(header));
    const auto* stored =
        reinterpret_cast<const unsigned char*>(data.constData()) + header.pixelOffset;
    return DecodeAnyPlain(data, header, [&] {
        const unsigned char* row = stored;
        stored += rowBytes;
        return row;
    });
}

std::optional<Raster> ReadPlainBmp(const QByteArray& head, const BmpHeader& header,
                                   ReadableFile& file, QString* error)
{
    assert(IsPlainBmp(head, header));
    PieceReader reader(head, header.pixelOffset, BmpRowBytes(header), file);
    std::optional<Raster> raster = DecodeAnyPlain(head, header, [&] { return reader.Next(); });
    if (!raster && error != nullptr)
        *error = reader.error();
    return raster;
}

} // namespace kol
