/*
 * Reads the BMP headers byte by byte into a BmpHeader and tells whether the pixel data behind them
 * is complete. ParseBmpHeader checks the length for each header form before it reads the fields,
 * and fills in the masks last. BmpPixelDataComplete then works from that header: it compares a
 * computed size for plain rows and walks the codes of run-length data. The small readers check no
 * bounds themselves, so each caller must do so first.
 */
#include "files/bmp_header.h"

#include <algorithm>
#include <cstdlib>

namespace kol {

namespace {

int LittleEndian16(const QByteArray& data, qsizetype at)
{
    return static_cast<unsigned char>(data[at]) | (static_cast<unsigned char>(data[at + 1]) << 8);
}

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at)
{
    // Both halves are made unsigned before the shift, so a high half of 0x8000 or more does not
    // run into a sign bit.
    return static_cast<std::uint32_t>(LittleEndian16(data, at)) |
           (static_cast<std::uint32_t>(LittleEndian16(data, at + 2)) << 16);
}

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Offset 54, the same for both layouts: longer headers hold the masks there as fields, and a
// 40-byte header is followed by them.
constexpr qsizetype kMasksAt = kFileHeaderSize + kInfoHeaderSize;
constexpr qsizetype kMasksSize = 3 * 4;

std::optional<BmpMasks> ParseMasks(const QByteArray& data, const BmpHeader& header)
{
    if (header.compression != kBmpBitFields && header.compression != kBmpAlphaBitFields)
        return std::nullopt;
    if (header.infoSize == kBmpOs2InfoSize)
        return std::nullopt;
    const bool inHeader = header.infoSize > kInfoHeaderSize;
    // After a 40-byte header the masks need bytes 54 to 65. If the pixels begin before 66, those
    // bytes are not all masks.
    if (!inHeader && header.pixelOffset < kMasksAt + kMasksSize)
        return std::nullopt;
    if (data.size() < kMasksAt + kMasksSize)
        return std::nullopt;
    const BmpMasks masks{LittleEndian32(data, kMasksAt), LittleEndian32(data, kMasksAt + 4),
                         LittleEndian32(data, kMasksAt + 8)};
    if (masks == BmpMasks{})
        return std::nullopt;
    return masks;
}

// Walks the run-length codes to their end-of-picture mark (or to the end of
// the last row, which some writers leave unmarked).
bool RunLengthDataComplete(const QByteArray& data, const BmpHeader& header)
{
    qsizetype at = header.pixelOffset;
    std::int64_t rows = 0;
    // Skips below may carry the position past the end of the data; the loop then stops and the
    // picture counts as incomplete.
    while (at + 1 < data.size()) {
        const int count = static_cast<unsigned char>(data[at]);
        const int code = static_cast<unsigned char>(data[at + 1]);
        at += 2;
        // A run is just this pair, a count and its value, with nothing more to skip.
        if (count > 0)
            continue;
        if (code == 0) {
            if (++rows >= header.height)
                return true;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            // A jump has two more bytes, the steps across and along the rows. The rows it passes
            // are not added to the count.
            at += 2;
        } else {
            // A literal run is padded to an even length: 5 pixels take 3 bytes in RLE4, padded to
            // 4, and 5 bytes in RLE8, padded to 6.
            const qsizetype bytes = header.compression == kBmpRle4 ? (code + 1) / 2 : code;
            at += bytes + (bytes & 1);
        }
    }
    return false;
}

} // namespace

std::optional<BmpHeader> ParseBmpHeader(const QByteArray& data)
{
    // 18 bytes reach just to the end of the info header's size field, which decides how the rest
    // is read.
    if (data.size() < kFileHeaderSize + 4 || !data.startsWith("BM"))
        return std::nullopt;
    BmpHeader header;
    header.pixelOffset = LittleEndian32(data, 10);
    header.infoSize = LittleEndian32(data, kFileHeaderSize);
    // This short header has unsigned 16-bit sizes and no compression field, so the defaults stand:
    // uncompressed, bottom row first, no masks.
    if (header.infoSize == kCoreHeaderSize) {
        if (data.size() < kFileHeaderSize + kCoreHeaderSize)
            return std::nullopt;
        header.width = LittleEndian16(data, 18);
        header.height = LittleEndian16(data, 20);
        header.bitsPerPixel = LittleEndian16(data, 24);
        return header;
    }
    // The Windows headers of every version, and the long OS/2 one.
    constexpr std::uint32_t kKnownSizes[] = {40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(kKnownSizes), std::end(kKnownSizes), header.infoSize) ==
            std::end(kKnownSizes) ||
        data.size() < kFileHeaderSize + static_cast<qsizetype>(header.infoSize))
        return std::nullopt;
    header.width = static_cast<std::int32_t>(LittleEndian32(data, 18));
    // Widened to 64 bits before the sign is removed, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const std::int64_t height = static_cast<std::int32_t>(LittleEndian32(data, 22));
    header.height = std::abs(height);
    header.topDown = height < 0;
    header.bitsPerPixel = LittleEndian16(data, 28);
    header.compression = LittleEndian32(data, 30);
    // Comes last, as ParseMasks reads the sizes, the pixel offset and the compression set above.
    header.masks = ParseMasks(data, header);
    return header;
}

std::int64_t BmpRowBytes(const BmpHeader& header)
{
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16 bytes.
    return (header.width * header.bitsPerPixel + 31) / 32 * 4;
}

bool BmpPixelDataComplete(const QByteArray& data, const BmpHeader& header)
{
    if (header.pixelOffset > static_cast<std::uint64_t>(data.size()))
        return false;
    if (header.compression == kBmpRle8 || header.compression == kBmpRle4)
        return RunLengthDataComplete(data, header);
    // The length of other compressions cannot be worked out here, so the decoder has to judge
    // them.
    if (header.compression != kBmpUncompressed && header.compression != kBmpBitFields &&
        header.compression != kBmpAlphaBitFields)
        return true;
    return header.pixelOffset + BmpRowBytes(header) * header.height <= data.size();
}

} // namespace kol
