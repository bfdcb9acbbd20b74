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

// Paints `fill` over the pixels p[0..count-1] (count at most 64) whose bits
// are set (bit k for p[k]), by the cheapest way for the word: one store a
// pixel for few of them, runs for one or two stretches, a blend for many.
void PaintBitPixels(Pixel* p, std::uint64_t bits, int count, Pixel fill);

} // namespace kol
