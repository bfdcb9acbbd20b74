#include "files/jpeg_scans.h"

#include "files/picture_limits.h"

#include <algorithm>

namespace kol {

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

// Markers that stand alone, without a length: the restart markers, TEM and SOI.
bool StandsAlone(unsigned char marker)
{
    return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01;
}

// Where the coded data of a scan that begins at `at` ends: at the first
// marker that is neither a stuffed zero nor a restart marker.
std::size_t EndOfCodedData(const unsigned char* data, std::size_t size, std::size_t at)
{
    while (at + 1 < size) {
        if (data[at] != kMarkerPrefix) {
            ++at;
            continue;
        }
        const unsigned char next = data[at + 1];
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else if (next == kMarkerPrefix)
            ++at;
        else
            return at;
    }
    return size;
}

} // namespace

int MaxJpegScans(std::int64_t pixels)
{
    constexpr std::int64_t kScanPixels = kMaxJpegScansOfTheLargestPicture * kMaxPicturePixels;
    if (pixels <= 0)
        return kMaxJpegScans;
    return static_cast<int>(std::clamp<std::int64_t>(
        kScanPixels / pixels, kMaxJpegScansOfTheLargestPicture, kMaxJpegScans));
}

int CountJpegScans(const unsigned char* data, std::size_t size)
{
    int scans = 0;
    std::size_t at = 2; // after the start-of-image marker
    while (at + 1 < size) {
        // Between segments the decoder skips bytes that are no marker, and so does the count.
        if (data[at] != kMarkerPrefix || data[at + 1] == kMarkerPrefix) {
            ++at;
            continue;
        }
        const unsigned char marker = data[at + 1];
        if (marker == kEndOfImage)
            break;
        if (StandsAlone(marker) || marker == 0x00) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            break;
        const std::size_t length = std::size_t{data[at + 2]} << 8 | data[at + 3];
        at += 2 + std::max<std::size_t>(length, 2);
        if (marker == kStartOfScan) {
            ++scans;
            at = EndOfCodedData(data, size, at);
        }
    }
    return scans;
}

} // namespace kol
