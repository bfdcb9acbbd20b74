#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

namespace kol {

// One bit per pixel of a raster, set for the pixels a fill has found. It is
// the fill's visited mark: the pixels themselves cannot carry it, since an
// area may already hold the fill colour. All bits are clear between
// operations; whoever sets bits clears them again. Columns and rows given
// must lie within the bits' size (the memory may be longer, so a column
// beyond it would not fault).
class VisitedBits {
public:
    // Gives the bits the raster's size, all clear. Keeps the memory when the
    // size is unchanged.
    void Resize(int width, int height);

    bool Test(int x, int y) const
    {
        assert(x >= 0 && x < width_);
        return (Row(y)[x >> 6] >> (x & 63)) & 1u;
    }

    // Sets columns left..right of row y.
    void SetRun(int y, int left, int right)
    {
        assert(left >= 0 && left <= right && right < width_);
        std::uint64_t* row = Row(y);
        const int first = left >> 6;
        const int last = right >> 6;
        if (first == last) {
            row[first] |= From(left & 63) & UpTo(right & 63);
            return;
        }
        row[first] |= From(left & 63);
        std::fill(row + first + 1, row + last, ~std::uint64_t{0});
        row[last] |= UpTo(right & 63);
    }

    // The words of row y, 64 columns each, bit x % 64 for column x.
    const std::uint64_t* RowWords(int y) const { return Row(y); }

    // Clears rows top..bottom inclusive.
    void ClearRows(int top, int bottom);

private:
    // Bits from..63 of a word, and bits 0..bit.
    static std::uint64_t From(int bit) { return ~std::uint64_t{0} << bit; }
    static std::uint64_t UpTo(int bit) { return ~std::uint64_t{0} >> (63 - bit); }

    const std::uint64_t* Row(int y) const
    {
        assert(y >= 0 && y < height_);
        return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    }
    std::uint64_t* Row(int y)
    {
        assert(y >= 0 && y < height_);
        return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    }

    std::vector<std::uint64_t> words_;
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
};

} // namespace kol
