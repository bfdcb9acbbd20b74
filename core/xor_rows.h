#pragma once

#include "raster.h"

#include <cstdint>
#include <vector>

namespace kol {

// The difference between two rasters of one size as run-length coded XOR
// rows. Applying it to either raster gives the other, since XOR undoes itself.
//
// Layout, in 32-bit words: for every row that differs, the row number, the
// number of words that follow for the row, then segments of
//   skip, count, value         (count pixels XOR-ed with one value), or
//   skip, count | kLiteral, v1 .. vcount   (one value per pixel),
// where skip is the number of unchanged pixels before the segment.
namespace xor_rows {

inline constexpr std::uint32_t kLiteral = 0x80000000u;

// Appends the coded difference of `from` and `to` to `words` and makes
// `from` equal to `to`, row by row, in one pass.
void EncodeAndCopy(Raster& from, const Raster& to, std::vector<std::uint32_t>& words);

// XORs the coded difference into the raster.
void Apply(const std::vector<std::uint32_t>& words, Raster& raster);

} // namespace xor_rows
} // namespace kol
