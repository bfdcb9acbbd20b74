#include "pixel_bits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kol {
namespace {

#if defined(__SSE2__)
// The comparisons of 16 pixels with one value as 16 bits. The vector
// compares are packed down to one byte a pixel and gathered in one step.
unsigned EqualSixteen(const __m128i* p, __m128i value)
{
    const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(p), value);
    const __m128i b = _mm_cmpeq_epi32(_mm_loadu_si128(p + 1), value);
    const __m128i c = _mm_cmpeq_epi32(_mm_loadu_si128(p + 2), value);
    const __m128i d = _mm_cmpeq_epi32(_mm_loadu_si128(p + 3), value);
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
    return static_cast<unsigned>(_mm_movemask_epi8(bytes));
}
#endif

// The comparisons of 64 pixels with each of the values, a word for each.
// With SSE2 (every x86-64 has it) 16 pixels at a time; elsewhere one by one.
template <int kValues>
void EqualWord(const Pixel* p, const Pixel (&values)[kValues], std::uint64_t (&bits)[kValues])
{
#if defined(__SSE2__)
    __m128i wanted[kValues];
    for (int v = 0; v < kValues; ++v) {
        wanted[v] = _mm_set1_epi32(static_cast<int>(values[v]));
        bits[v] = 0;
    }
    for (int k = 0; k < 4; ++k) {
        const __m128i* q = reinterpret_cast<const __m128i*>(p + 16 * k);
        for (int v = 0; v < kValues; ++v)
            bits[v] |= static_cast<std::uint64_t>(EqualSixteen(q, wanted[v])) << (16 * k);
    }
#else
    for (int v = 0; v < kValues; ++v) {
        bits[v] = 0;
        for (int k = 0; k < 64; ++k)
            bits[v] |= static_cast<std::uint64_t>(p[k] == values[v]) << k;
    }
#endif
}

template <int kValues>
void EqualBits(const Pixel* row, int width, const Pixel (&values)[kValues],
               std::uint64_t* const (&out)[kValues])
{
    const int whole = width / 64;
    std::uint64_t bits[kValues];
    for (int w = 0; w < whole; ++w) {
        EqualWord(row + 64 * w, values, bits);
        for (int v = 0; v < kValues; ++v)
            out[v][w] = bits[v];
    }
    if (whole * 64 == width)
        return;
    for (int v = 0; v < kValues; ++v) {
        std::uint64_t last = 0;
        for (int x = whole * 64; x < width; ++x)
            last |= static_cast<std::uint64_t>(row[x] == values[v]) << (x - whole * 64);
        out[v][whole] = last;
    }
}

} // namespace

void EqualPixelBits(const Pixel* row, int width, Pixel value, std::uint64_t* bits)
{
    const Pixel values[1] = {value};
    std::uint64_t* const out[1] = {bits};
    EqualBits(row, width, values, out);
}

void EqualPixelBits(const Pixel* row, int width, Pixel first, std::uint64_t* firstBits,
                    Pixel second, std::uint64_t* secondBits)
{
    const Pixel values[2] = {first, second};
    std::uint64_t* const out[2] = {firstBits, secondBits};
    EqualBits(row, width, values, out);
}

} // namespace kol
