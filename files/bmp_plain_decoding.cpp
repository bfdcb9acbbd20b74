#include "files/bmp_plain_decoding.h"

#include <array>
#include <cassert>

namespace kol {

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Where the info header keeps the number of palette colours.
constexpr qsizetype kColoursUsedAt = kFileHeaderSize + 32;

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The palette of an 8-bit picture, with black for the entries it lacks (as
// a picture that uses them shows them); empty when the palette is not
// wholly in the file ahead of the pixels.
std::optional<std::array<Pixel, 256>> PaletteOf(const QByteArray& data, const BmpHeader& header)
{
    const bool core = header.infoSize == kCoreHeaderSize;
    const qsizetype entryBytes = core ? 3 : 4;
    std::uint32_t count = core ? 0 : LittleEndian32(data, kColoursUsedAt);
    if (count == 0)
        count = 256;
    if (count > 256)
        return std::nullopt;
    const qsizetype first = kFileHeaderSize + header.infoSize;
    const qsizetype end = first + entryBytes * count;
    if (end > data.size() || end > static_cast<qsizetype>(header.pixelOffset))
        return std::nullopt;
    std::array<Pixel, 256> palette;
    palette.fill(kOpaque);
    const auto* entry = reinterpret_cast<const unsigned char*>(data.constData()) + first;
    for (std::uint32_t i = 0; i < count; ++i, entry += entryBytes)
        palette[i] = kOpaque | entry[2] << 16 | entry[1] << 8 | entry[0];
    return palette;
}

// Calls eachRow(out, in) for every row of the picture, from its stored form.
template <typename EachRow>
void ForEachRow(const QByteArray& data, const BmpHeader& header, Raster& raster, EachRow eachRow)
{
    const auto rowBytes = static_cast<std::size_t>(BmpRowBytes(header));
    const auto* stored =
        reinterpret_cast<const unsigned char*>(data.constData()) + header.pixelOffset;
    const int height = raster.height();
    Pixel* pixels = raster.WriteRows({0, height - 1});
    for (int row = 0; row < height; ++row, stored += rowBytes) {
        const int y = header.topDown ? row : height - 1 - row;
        eachRow(pixels + static_cast<std::size_t>(y) * raster.width(), stored);
    }
}

bool KnownInfoHeader(std::uint32_t infoSize)
{
    // The Windows headers of every version; the long OS/2 one is left to Qt.
    return infoSize == kCoreHeaderSize ||
           (infoSize >= kInfoHeaderSize && infoSize != kBmpOs2InfoSize);
}

} // namespace

std::optional<Raster> DecodePlainBmp(const QByteArray& data, const BmpHeader& header)
{
    assert(BmpPixelDataComplete(data, header));
    if (header.compression != kBmpUncompressed || !KnownInfoHeader(header.infoSize) ||
        header.pixelOffset < kFileHeaderSize + header.infoSize)
        return std::nullopt;
    const int width = static_cast<int>(header.width);
    if (header.bitsPerPixel == 24) {
        Raster raster(width, static_cast<int>(header.height));
        ForEachRow(data, header, raster, [width](Pixel* out, const unsigned char* in) {
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = kOpaque | in[2] << 16 | in[1] << 8 | in[0];
        });
        return raster;
    }
    if (header.bitsPerPixel != 8)
        return std::nullopt;
    const std::optional<std::array<Pixel, 256>> palette = PaletteOf(data, header);
    if (!palette)
        return std::nullopt;
    Raster raster(width, static_cast<int>(header.height));
    ForEachRow(data, header, raster,
               [width, &colours = *palette](Pixel* out, const unsigned char* in) {
                   for (int x = 0; x < width; ++x)
                       out[x] = colours[in[x]];
               });
    return raster;
}

} // namespace kol
