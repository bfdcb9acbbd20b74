#include "xor_rows.h"

#include <cstring>

namespace kol::xor_rows {
namespace {

// Runs of at least this many equal XOR values are coded as one value.
constexpr int kMinRun = 3;

int RunLength(const Pixel* a, const Pixel* b, int x, int width)
{
    const Pixel v = a[x] ^ b[x];
    int end = x + 1;
    while (end < width && (a[end] ^ b[end]) == v)
        ++end;
    return end - x;
}

void EncodeRow(const Pixel* a, const Pixel* b, int width, std::vector<std::uint32_t>& words)
{
    int x = 0;
    while (x < width) {
        const int start = x;
        while (x < width && a[x] == b[x])
            ++x;
        if (x == width)
            break;
        const std::uint32_t skip = static_cast<std::uint32_t>(x - start);
        const int run = RunLength(a, b, x, width);
        if (run >= kMinRun) {
            words.insert(words.end(), {skip, static_cast<std::uint32_t>(run), a[x] ^ b[x]});
            x += run;
            continue;
        }
        // Literal values up to the next unchanged pixel or the next long run.
        const std::size_t head = words.size();
        words.insert(words.end(), {skip, 0});
        int count = 0;
        while (x < width && a[x] != b[x] && (count == 0 || RunLength(a, b, x, width) < kMinRun)) {
            words.push_back(a[x] ^ b[x]);
            ++x;
            ++count;
        }
        words[head + 1] = static_cast<std::uint32_t>(count) | kLiteral;
    }
}

} // namespace

void EncodeAndCopy(Raster& from, const Raster& to, std::vector<std::uint32_t>& words)
{
    const int width = from.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    for (int y = 0; y < from.height(); ++y) {
        Pixel* a = from.row(y);
        const Pixel* b = to.row(y);
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        const std::size_t head = words.size();
        words.insert(words.end(), {static_cast<std::uint32_t>(y), 0});
        EncodeRow(a, b, width, words);
        words[head + 1] = static_cast<std::uint32_t>(words.size() - head - 2);
        std::memcpy(a, b, rowBytes);
    }
}

void Apply(const std::vector<std::uint32_t>& words, Raster& raster)
{
    std::size_t i = 0;
    while (i + 2 <= words.size()) {
        Pixel* row = raster.row(static_cast<int>(words[i]));
        const std::size_t end = i + 2 + words[i + 1];
        i += 2;
        Pixel* p = row;
        while (i < end) {
            p += words[i];
            const std::uint32_t count = words[i + 1] & ~kLiteral;
            if (words[i + 1] & kLiteral) {
                for (std::uint32_t k = 0; k < count; ++k)
                    p[k] ^= words[i + 2 + k];
                i += 2 + count;
            } else {
                const std::uint32_t v = words[i + 2];
                for (std::uint32_t k = 0; k < count; ++k)
                    p[k] ^= v;
                i += 3;
            }
            p += count;
        }
    }
}

} // namespace kol::xor_rows
