#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

// The headers of a BMP file as we read them ourselves, before any decoder
// sees the data.
namespace kol {

inline constexpr std::uint32_t kBmpUncompressed = 0; // BI_RGB
inline constexpr std::uint32_t kBmpRle8 = 1;
inline constexpr std::uint32_t kBmpRle4 = 2;
inline constexpr std::uint32_t kBmpBitFields = 3;      // BI_BITFIELDS
inline constexpr std::uint32_t kBmpAlphaBitFields = 6; // BI_ALPHABITFIELDS
// The long OS/2 info header, whose compression 3 is Huffman coding, not bit masks.
inline constexpr std::uint32_t kBmpOs2InfoSize = 64;

// The red, green and blue masks of a picture with bit masks.
using BmpMasks = std::array<std::uint32_t, 3>;

struct BmpHeader {
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // without its sign
    bool topDown = false;    // a negative height: the rows are stored top row first
    int bitsPerPixel = 0;
    std::uint32_t compression = kBmpUncompressed;
    // The masks of a picture with bit masks: in the header from 52 bytes on,
    // after a 40-byte header when the pixels begin behind them. Empty when
    // they are not where they belong, or are all zero.
    std::optional<BmpMasks> masks;
};

// The file and info headers, in the Windows form of every version and in
// both OS/2 forms; empty when the data is no BMP or its header is cut short.
std::optional<BmpHeader> ParseBmpHeader(const QByteArray& data);

// Whether the pixel data that the header promises is all there: every row,
// or for run-length data codes that reach the end of the picture.
bool BmpPixelDataComplete(const QByteArray& data, const BmpHeader& header);

// The bytes of one stored row of pixels, padding included.
std::int64_t BmpRowBytes(const BmpHeader& header);

} // namespace kol
