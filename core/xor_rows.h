#pragma once

#include "colour.h"
#include "raster.h"
#include "row_workers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kol {

// The XOR of two rows of pixels, coded compactly. A change of a picture is
// mostly one colour poured over a set of pixels, scattered or not (a maze of
// one-pixel corridors, a comb of one-pixel stripes), so a row is coded as a
// mask of the pixels whose XOR is not zero plus the run-length coded XOR
// values of those pixels alone: one bit for an unchanged pixel, next to
// nothing for a run of changed ones however they are scattered. A row whose
// mask and values would take more words than the plain XOR values is kept
// plain, so no coded row is more than one word longer than the row.
//
// A coded row, in 32-bit words:
//   kMasked, then the summary (one bit for every mask word that is not zero,
//   ceil(mask words / 32) words), the mask words that are not zero (one bit a
//   pixel, pixel x in bit x % 32 of word x / 32), then the values of the set
//   bits in pixel order as entries: count, value (count equal values) or
//   count | kLiteral, v1 .. vcount;
//   or kPlain, then one XOR value a pixel.
// XOR undoes itself, so one coded row takes either of its two rows to the other.
namespace xor_rows {

using Words = std::vector<std::uint32_t>;

inline constexpr std::uint32_t kMasked = 0;
inline constexpr std::uint32_t kPlain = 1;
inline constexpr std::uint32_t kLiteral = 0x80000000u;

// Appends the coded XOR of a and b (width pixels each) to `out`; returns
// false, appending nothing, when the rows are equal.
bool AppendXor(const Pixel* a, const Pixel* b, int width, Words& out);
// The same for the XOR of a with one value (a picture row against white).
bool AppendXorWith(const Pixel* a, Pixel value, int width, Words& out);

// XORs the coded row of `count` words into `row` (width pixels).
void XorInto(const std::uint32_t* code, std::size_t count, Pixel* row, int width);

// Appends the coded XOR of two coded rows (count 0 stands for a row of
// zeros) to `out`, worked out from the codes alone, without the pixels:
// the same words as coding the XOR of the two rows they decode to. Returns
// false, appending nothing, when that XOR is zero.
bool AppendCombined(const std::uint32_t* a, std::size_t countA, const std::uint32_t* b,
                    std::size_t countB, int width, Words& out);

// Paints `fill` over the pixels of `row` whose bits are set (bit x % 64 of
// bits[x / 64]; none past the width) and appends the coded XOR of the row
// before and after to `out`: what a fill changed, coded while its pixels
// are at hand. Returns false, appending nothing, when no pixel changed.
bool PaintAndAppendXor(Pixel* row, const std::uint64_t* bits, int width, Pixel fill, Words& out);

// Pictures' differences: for every row that differs, the row number, the
// number of words of its coded row, then the coded row.
//
// Appends the difference of row y of a and b, if any, to `difference`.
void AppendRow(int y, const Pixel* a, const Pixel* b, int width, Words& difference);

// PaintAndAppendXor for row y of a picture, as a row of a difference.
void PaintRow(int y, Pixel* row, const std::uint64_t* bits, int width, Pixel fill,
              Words& difference);

// Calls rowFn(y, code, count) for every row of a difference, in order.
template <class RowFn> void ForEachRow(const Words& difference, RowFn rowFn)
{
    std::size_t i = 0;
    while (i + 2 <= difference.size()) {
        const std::size_t count = difference[i + 1];
        rowFn(static_cast<int>(difference[i]), difference.data() + i + 2, count);
        i += 2 + count;
    }
}

// XORs a difference into a raster of its size.
void Apply(const Words& difference, Raster& raster);

// Codes rows begin..end-1 of a difference side by side: part(first, last,
// words) appends the rows first..last-1 to words of its own, for stretches
// of at least minimumRows rows (at most 64 of them) shared among the
// workers, and the words are then appended to `difference` in row order:
// the same words as one part doing all the rows.
void AppendShared(RowWorkers& workers, int begin, int end, int minimumRows,
                  const std::function<void(int, int, Words&)>& part, Words& difference);

} // namespace xor_rows
} // namespace kol
