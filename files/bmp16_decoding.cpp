/*
 * Decodes 16-bit BMP pixels through a table that holds the finished pixel for each possible word.
 * DecodeBmp16 chooses the channel masks, has PixelsOfWords build the table from one Channel per
 * colour, and then needs a single lookup per pixel. ForEachStoredRow serves both the search for a
 * used top bit and the decoding, so both walk the rows alike.
 */
#include "files/bmp16_decoding.h"

#include <bit>
#include <cassert>
#include <vector>

namespace kol {

namespace {

constexpr BmpMasks k555{0x7C00, 0x03E0, 0x001F};
constexpr BmpMasks k565{0xF800, 0x07E0, 0x001F};

std::uint16_t WordAt(const QByteArray& data, qsizetype at)
{
    // BMP words are little-endian: bytes 00 7C give 0x7C00. The casts keep a byte of 0x80 or more
    // from being sign-extended where char is signed.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      (static_cast<unsigned char>(data[at + 1]) << 8));
}

template <typename EachRow> void ForEachStoredRow(const BmpHeader& header, EachRow eachRow)
{
    const std::int64_t rowBytes = BmpRowBytes(header);
    for (int stored = 0; stored < header.height; ++stored) {
        // Rows are stored bottom first unless the header says otherwise: at height 3 the first
        // stored row is row 2.
        const int y = header.topDown ? stored : static_cast<int>(header.height) - 1 - stored;
        eachRow(y, static_cast<qsizetype>(header.pixelOffset + stored * rowBytes));
    }
}

bool AnyPixelUsesTheTopBit(const QByteArray& data, const BmpHeader& header)
{
    bool found = false;
    ForEachStoredRow(header, [&](int, qsizetype at) {
        // The row walk cannot be stopped, so after a hit the remaining rows leave this loop at
        // once.
        for (int x = 0; x < header.width && !found; ++x)
            found = (WordAt(data, at + 2 * x) & 0x8000) != 0;
    });
    return found;
}

BmpMasks MasksOf(const QByteArray& data, const BmpHeader& header)
{
    if (header.compression == kBmpUncompressed)
        return k555;
    if (header.masks)
        return *header.masks;
    return AnyPixelUsesTheTopBit(data, header) ? k565 : k555;
}

// The 8-bit value of one channel for every value of its bits.
struct Channel {
    int shift = 0;
    std::uint32_t mask = 0;
    std::vector<std::uint8_t> levels;

    explicit Channel(std::uint32_t fullMask) : mask(fullMask & 0xFFFF)
    {
        // A colour without bits gets the single level 0, and of() then always looks up index 0.
        if (mask == 0) {
            levels.assign(1, 0);
            return;
        }
        shift = std::countr_zero(mask);
        const int bits = std::bit_width(mask >> shift);
        // The table reaches the largest value the mask can yield, so a mask with gaps stays inside
        // it too. For 0x07E0 the shift is 5 and there are 64 levels.
        levels.resize((mask >> shift) + 1);
        for (std::uint32_t value = 0; value < levels.size(); ++value)
            levels[value] = static_cast<std::uint8_t>(WidenChannel(value, bits));
    }

    Pixel of(std::uint16_t word) const { return levels[(word & mask) >> shift]; }
};

// The pixel of every 16-bit word.
std::vector<Pixel> PixelsOfWords(const BmpMasks& masks)
{
    const Channel red(masks[0]);
    const Channel green(masks[1]);
    const Channel blue(masks[2]);
    std::vector<Pixel> pixels(65536);
    for (std::uint32_t word = 0; word < pixels.size(); ++word) {
        const auto w = static_cast<std::uint16_t>(word);
        pixels[word] = kOpaque | red.of(w) << 16 | green.of(w) << 8 | blue.of(w);
    }
    return pixels;
}

} // namespace

bool IsBmp16(const BmpHeader& header)
{
    // In an OS/2 header the compression number of bit fields stands for another coding, hence the
    // test of the header size.
    return header.bitsPerPixel == 16 &&
           (header.compression == kBmpUncompressed ||
            ((header.compression == kBmpBitFields || header.compression == kBmpAlphaBitFields) &&
             header.infoSize != kBmpOs2InfoSize));
}

int WidenChannel(std::uint32_t value, int bits)
{
    if (bits >= 8)
        return static_cast<int>(value >> (bits - 8));
    // The bits repeated until they fill eight: 5 bits abcde become abcdeabc.
    std::uint32_t widened = 0;
    // For 16 of 5 bits the passes give 16, then 16 * 32 + 16 = 528 with 10 bits filled, and 528 >>
    // 2 is 132. bits must be at least 1, or the loop would not end.
    int filled = 0;
    while (filled < 8) {
        widened = widened << bits | value;
        filled += bits;
    }
    return static_cast<int>(widened >> (filled - 8));
}

Raster DecodeBmp16(const QByteArray& data, const BmpHeader& header)
{
    // Without these checks the rows would be read past the file's end.
    assert(IsBmp16(header) && BmpPixelDataComplete(data, header));
    // The table covers all 65536 words, so no word read from the file can index past it.
    const std::vector<Pixel> pixels = PixelsOfWords(MasksOf(data, header));
    Raster raster(static_cast<int>(header.width), static_cast<int>(header.height));
    ForEachStoredRow(header, [&](int y, qsizetype at) {
        Pixel* out = raster.row(y);
        for (int x = 0; x < header.width; ++x)
            out[x] = pixels[WordAt(data, at + 2 * x)];
    });
    return raster;
}

} // namespace kol
