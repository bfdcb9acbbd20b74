#include "outline_bits.h"

#include "pixel_bits.h"

#include <algorithm>
#include <atomic>

namespace kol {
namespace {

std::atomic<std::uint64_t> lastGeneration{0};

// Rows are read in parts of at least this many pixels, so that a few rows
// are read by the calling thread alone.
constexpr int kPixelsPerPart = 32768;

} // namespace

void OutlineBits::Update(const Raster& raster, RowWorkers& workers)
{
    RowSpan rows = raster.TakeChangedRows(this);
    if (&raster != raster_ || raster.width() != width_ || raster.height() != height_) {
        raster_ = &raster;
        width_ = raster.width();
        height_ = raster.height();
        wordsPerRow_ = (width_ + 63) / 64;
        words_.resize(static_cast<std::size_t>(wordsPerRow_) * height_);
        rows = height_ > 0 ? RowSpan{0, height_ - 1} : RowSpan{};
    }
    if (rows.empty())
        return;
    generation_ = ++lastGeneration;
    const int minimumRows = std::max(1, kPixelsPerPart / std::max(width_, 1));
    const std::uint64_t past = width_ % 64 == 0 ? 0 : ~std::uint64_t{0} << (width_ % 64);
    workers.Run(rows.top, rows.bottom + 1, minimumRows, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            EqualPixelBits(raster.row(y), width_, kOutlinePixel, Row(y));
            Row(y)[wordsPerRow_ - 1] |= past;
        }
    });
}

} // namespace kol
