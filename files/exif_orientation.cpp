/*
 * Finds the orientation in a JPEG's EXIF segment and copies a raster so that it shows upright.
 * ExifOrientationOf walks the first TIFF directory through a TiffReader, which must learn the byte
 * order before it reads any number, and falls back to kUpright when something does not fit.
 * TurnedUpright turns the orientation into a start offset and two strides, so that one loop serves
 * all the turned cases.
 */
#include "files/exif_orientation.h"

#include <cstdint>
#include <cstring>

namespace kol {

namespace {

constexpr unsigned char kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kTiffHeaderSize = 8;
constexpr std::size_t kEntrySize = 12;

// The TIFF structure inside the segment, every read checked against its end.
class TiffReader {
public:
    TiffReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    bool ReadByteOrder()
    {
        if (size_ < kTiffHeaderSize)
            return false;
        if (data_[0] == 'I' && data_[1] == 'I')
            intel_ = true;
        else if (data_[0] == 'M' && data_[1] == 'M')
            intel_ = false;
        else
            return false;
        return Read16(2) == 42;
    }

    bool Fits(std::size_t offset, std::size_t length) const
    {
        // Testing offset first keeps size_ - offset from wrapping, while offset + length could
        // overflow for a huge offset. Read16 and Read32 check nothing themselves, so their callers
        // must ask here first.
        return offset <= size_ && length <= size_ - offset;
    }

    std::uint32_t Read16(std::size_t at) const
    {
        const std::uint32_t a = data_[at];
        const std::uint32_t b = data_[at + 1];
        return intel_ ? a | b << 8 : a << 8 | b;
    }

    std::uint32_t Read32(std::size_t at) const
    {
        return intel_ ? Read16(at) | Read16(at + 2) << 16 : Read16(at) << 16 | Read16(at + 2);
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    bool intel_ = false;
};

} // namespace

ExifOrientation ExifOrientationOf(const unsigned char* segment, std::size_t size)
{
    if (size < sizeof kExifHeader || std::memcmp(segment, kExifHeader, sizeof kExifHeader) != 0)
        return ExifOrientation::kUpright;
    TiffReader tiff(segment + sizeof kExifHeader, size - sizeof kExifHeader);
    if (!tiff.ReadByteOrder())
        return ExifOrientation::kUpright;
    // ReadByteOrder has made sure of the first 8 bytes, so this read needs no test of its own. The
    // offset counts from the byte-order mark, not from the start of the segment.
    const std::size_t directory = tiff.Read32(4);
    if (!tiff.Fits(directory, 2))
        return ExifOrientation::kUpright;
    const std::size_t entries = tiff.Read16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * kEntrySize;
        if (!tiff.Fits(entry, kEntrySize))
            break;
        if (tiff.Read16(entry) != kOrientationTag)
            continue;
        // An entry holds a 2-byte tag, a 2-byte type, a 4-byte count and a 4-byte value field. A
        // single short sits in the first two bytes of that field, hence the read at entry + 8.
        if (tiff.Read16(entry + 2) != kShortType || tiff.Read32(entry + 4) != 1)
            break;
        const std::uint32_t value = tiff.Read16(entry + 8);
        if (value >= 1 && value <= 8)
            return static_cast<ExifOrientation>(value);
        break;
    }
    return ExifOrientation::kUpright;
}

Raster TurnedUpright(const Raster& stored, ExifOrientation orientation)
{
    const std::ptrdiff_t w = stored.width();
    const std::ptrdiff_t h = stored.height();
    // The stored pixel of the upright one at (x, y) is at
    // first + x * stepX + y * stepY in the stored rows.
    std::ptrdiff_t first = 0, stepX = 1, stepY = w;
    switch (orientation) {
    case ExifOrientation::kUpright:
        return stored;
    case ExifOrientation::kMirrored:
        first = w - 1, stepX = -1, stepY = w;
        break;
    case ExifOrientation::kUpsideDown:
        first = (h - 1) * w + w - 1, stepX = -1, stepY = -w;
        break;
    case ExifOrientation::kMirroredUpsideDown:
        first = (h - 1) * w, stepX = 1, stepY = -w;
        break;
    case ExifOrientation::kTransposed:
        first = 0, stepX = w, stepY = 1;
        break;
    case ExifOrientation::kTurnedLeft:
        // With w = 3 and h = 2 this gives first = 3, stepX = -3 and stepY = 1, so the upright rows
        // read stored pixels 3, 0, then 4, 1, then 5, 2.
        first = (h - 1) * w, stepX = -w, stepY = 1;
        break;
    case ExifOrientation::kTransverse:
        first = (h - 1) * w + w - 1, stepX = -w, stepY = -1;
        break;
    case ExifOrientation::kTurnedRight:
        first = w - 1, stepX = w, stepY = -1;
        break;
    }
    // Relies on the enum's order: the values from kTransposed on are those that swap the sides.
    const bool swapsSides = orientation >= ExifOrientation::kTransposed;
    Raster upright(static_cast<int>(swapsSides ? h : w), static_cast<int>(swapsSides ? w : h));
    const Pixel* source = stored.data();
    for (int y = 0; y < upright.height(); ++y) {
        Pixel* row = upright.row(y);
        std::ptrdiff_t at = first + y * stepY;
        for (int x = 0; x < upright.width(); ++x, at += stepX)
            row[x] = source[at];
    }
    return upright;
}

} // namespace kol
