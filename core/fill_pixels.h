#pragma once

#include "colour.h"

#include <cstddef>

namespace kol {

// Writes one value over n pixels. Written in blocks of sixteen and four, which the
// compiler turns into vector stores; a plain loop or std::fill of 32-bit
// values stays one store per pixel.
inline void FillPixels(Pixel* p, std::size_t n, Pixel value)
{
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16)
        for (std::size_t k = 0; k < 16; ++k)
            p[i + k] = value;
    for (; i + 4 <= n; i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            p[i + k] = value;
    for (; i < n; ++i)
        p[i] = value;
}

} // namespace kol
