#pragma once

#include "colour.h"

#include <cstdint>

namespace kol {

// Sets bit x of bits[x / 64] (bit x % 64) for every column x of the row that
// holds `value`, and clears the others. Bits past the width are clear.
// Runs about as fast as memory can be read.
void EqualPixelBits(const Pixel* row, int width, Pixel value, std::uint64_t* bits);

// The same for two values in one pass over the row.
void EqualPixelBits(const Pixel* row, int width, Pixel first, std::uint64_t* firstBits,
                    Pixel second, std::uint64_t* secondBits);

} // namespace kol
