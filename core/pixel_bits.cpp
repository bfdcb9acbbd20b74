#include "pixel_bits.h"

#include "fill_pixels.h"

#include <bit>
#include <cstddef>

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

// Bits from..to-1 of a word, 0 <= from < to <= 64.
std::uint64_t Between(int from, int to)
{
    const std::uint64_t below = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return below & (~std::uint64_t{0} << from);
}

// The colour bits of four pixels, each all ones or all zeros, for every
// value of four bits.
struct NibbleMasks {
    Pixel lanes[16][4];
    constexpr NibbleMasks() : lanes()
    {
        for (int n = 0; n < 16; ++n)
            for (int k = 0; k < 4; ++k)
                lanes[n][k] = (n >> k) & 1 ? ~Pixel{0} : 0;
    }
};
constexpr NibbleMasks kNibbleMasks;

// Whether the set bits of a word form at most two runs.
bool AtMostTwoRuns(std::uint64_t bits)
{
    std::uint64_t starts = bits & ~(bits << 1);
    starts &= starts - 1;
    starts &= starts - 1;
    return starts == 0;
}

// Paints `fill` over the runs of set bits of a word, one FillPixels each.
void PaintRuns(Pixel* p, std::uint64_t bits, Pixel fill)
{
    while (bits != 0) {
        const int from = std::countr_zero(bits);
        const std::uint64_t rest = ~(bits >> from);
        const int length = rest == 0 ? 64 - from : std::countr_zero(rest);
        FillPixels(p + from, static_cast<std::size_t>(length), fill);
        bits &= ~Between(from, from + length);
    }
}

// Paints `fill` over the 64 pixels from p whose bits are set, blended four
// pixels at a time without a branch for each pixel (the compiler makes each
// step a few vector instructions).
void BlendBits(Pixel* p, std::uint64_t bits, Pixel fill)
{
    for (int group = 0; group < 16; ++group) {
        const Pixel* mask = kNibbleMasks.lanes[(bits >> (4 * group)) & 15];
        Pixel* q = p + 4 * group;
        for (int k = 0; k < 4; ++k)
            q[k] = (q[k] & ~mask[k]) | (fill & mask[k]);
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

void PaintBitPixels(Pixel* p, std::uint64_t bits, int count, Pixel fill)
{
    if (bits == ~std::uint64_t{0}) {
        FillPixels(p, 64, fill);
    } else if (count < 64) {
        for (; bits != 0; bits &= bits - 1)
            p[std::countr_zero(bits)] = fill;
    } else if (AtMostTwoRuns(bits)) {
        PaintRuns(p, bits, fill);
    } else {
        BlendBits(p, bits, fill);
    }
}

} // namespace kol
