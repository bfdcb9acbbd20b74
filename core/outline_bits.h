#pragma once

#include "raster.h"
#include "row_workers.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace kol {

// One bit per pixel of a raster, set where the pixel is outline black: the
// border of every fill. The bits are kept from one fill to the next and
// brought up to date from the rows that the raster says were written since,
// so that a fill finds its runs among bits, 64 columns at a time, without
// reading the picture again. Columns past the width count as outline.
class OutlineBits {
public:
    // Reads again the rows of the raster written since the last update (all
    // of them for another raster or another size), shared among the workers.
    void Update(const Raster& raster, RowWorkers& workers);
    // The rows written since the last update still hold outline black where
    // they did, and no other pixel became outline black: a fill of another
    // colour wrote them. They need not be read again.
    void KeepRowsWritten(const Raster& raster) { raster.TakeChangedRows(this); }

    // A number that changes whenever an update reads rows again, unique
    // among all outline bits: what was worked out from the bits at one
    // number still holds while they keep it.
    std::uint64_t generation() const { return generation_; }

    // The size of the raster last read.
    int width() const { return width_; }
    int height() const { return height_; }

    // The words of row y, 64 columns each, bit x % 64 for column x; y within
    // the size (the memory may be longer).
    const std::uint64_t* RowWords(int y) const
    {
        assert(y >= 0 && y < height_);
        return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_;
    }

private:
    std::uint64_t* Row(int y) { return words_.data() + static_cast<std::size_t>(y) * wordsPerRow_; }

    const Raster* raster_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    std::vector<std::uint64_t> words_;
    std::uint64_t generation_ = 0;
};

} // namespace kol
