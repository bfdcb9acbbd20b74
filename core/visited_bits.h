#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace kol {

// One bit per pixel of a raster, set for the pixels a fill has painted. It
// is the fill's visited mark: the pixels themselves cannot carry it, since an
// area may already hold the fill colour. All bits are clear between
// operations; whoever sets bits clears them again. The searches run a word
// (64 columns) at a time; they are in the header because the fill calls them
// for every run.
class VisitedBits {
public:
    // Gives the bits the raster's size, all clear. Keeps the memory when the
    // size is unchanged.
    void Resize(int width, int height);

    bool Test(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1u; }

    // Sets columns left..right of row y.
    void SetRun(int y, int left, int right)
    {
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

    // The first column in from..end-1 whose bit is set (FirstSet) or clear
    // (FirstClear); end when there is none.
    int FirstSet(int y, int from, int end) const { return FirstWhere(y, from, end, 0); }
    int FirstClear(int y, int from, int end) const
    {
        return FirstWhere(y, from, end, ~std::uint64_t{0});
    }

    // The last column in floor+1..from whose bit is set; floor when there is none.
    int LastSet(int y, int from, int floor) const
    {
        if (from <= floor)
            return floor;
        const std::uint64_t* row = Row(y);
        int w = from >> 6;
        std::uint64_t bits = row[w] & UpTo(from & 63);
        const int firstWord = (floor + 1) >> 6;
        while (bits == 0) {
            if (--w < firstWord)
                return floor;
            bits = row[w];
        }
        return std::max(w * 64 + 63 - std::countl_zero(bits), floor);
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
        return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    }
    std::uint64_t* Row(int y) { return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_; }

    // The first column in from..end-1 whose bit, XOR-ed with flip, is set.
    int FirstWhere(int y, int from, int end, std::uint64_t flip) const
    {
        if (from >= end)
            return end;
        const std::uint64_t* row = Row(y);
        int w = from >> 6;
        std::uint64_t bits = (row[w] ^ flip) & From(from & 63);
        const int lastWord = (end - 1) >> 6;
        while (bits == 0) {
            if (++w > lastWord)
                return end;
            bits = row[w] ^ flip;
        }
        return std::min(w * 64 + std::countr_zero(bits), end);
    }

    std::vector<std::uint64_t> words_;
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
};

} // namespace kol
