#pragma once

#include "colour.h"

#include <cstdint>

namespace kol {

// Searches along one row of pixels. They go by blocks of 64, then 16 pixels:
// a block is tested whole (a loop the compiler turns into vector compares)
// and searched pixel by pixel only when it holds a hit.
namespace pixel_search {

inline constexpr int kBlock = 16;

// All ones where the pixel is a hit, so that hits combine with a plain OR.
template <bool kEqual> std::uint32_t HitMask(Pixel p, Pixel value)
{
    return (p == value) == kEqual ? ~std::uint32_t{0} : 0;
}

template <bool kEqual> int Forward(const Pixel* row, int from, int end, Pixel value)
{
    int x = from;
    for (; x + 4 * kBlock <= end; x += 4 * kBlock) {
        std::uint32_t hit = 0;
        for (int k = 0; k < 4 * kBlock; ++k)
            hit |= HitMask<kEqual>(row[x + k], value);
        if (hit != 0)
            break;
    }
    for (; x + kBlock <= end; x += kBlock) {
        std::uint32_t hit = 0;
        for (int k = 0; k < kBlock; ++k)
            hit |= HitMask<kEqual>(row[x + k], value);
        if (hit != 0)
            break;
    }
    for (; x < end; ++x)
        if ((row[x] == value) == kEqual)
            return x;
    return end;
}

} // namespace pixel_search

// The first column in from..end-1 that holds value; end when there is none.
inline int FindPixel(const Pixel* row, int from, int end, Pixel value)
{
    return pixel_search::Forward<true>(row, from, end, value);
}

// The first column in from..end-1 that holds another value; end when there is none.
inline int FindOtherPixel(const Pixel* row, int from, int end, Pixel value)
{
    return pixel_search::Forward<false>(row, from, end, value);
}

// The last column in floor+1..from that holds value; floor when there is none.
inline int FindPixelBackward(const Pixel* row, int from, int floor, Pixel value)
{
    constexpr int kBlock = pixel_search::kBlock;
    int x = from;
    for (; x - 4 * kBlock >= floor; x -= 4 * kBlock) {
        std::uint32_t hit = 0;
        for (int k = 0; k < 4 * kBlock; ++k)
            hit |= pixel_search::HitMask<true>(row[x - k], value);
        if (hit != 0)
            break;
    }
    for (; x - kBlock >= floor; x -= kBlock) {
        std::uint32_t hit = 0;
        for (int k = 0; k < kBlock; ++k)
            hit |= pixel_search::HitMask<true>(row[x - k], value);
        if (hit != 0)
            break;
    }
    for (; x > floor; --x)
        if (row[x] == value)
            return x;
    return floor;
}

} // namespace kol
