/*
 * Allocates and clears the words behind the header's inline bit searches.
 */
#include "visited_bits.h"

namespace kol {

void VisitedBits::Resize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    // Rounds up: width 65 takes 2 words.
    wordsPerRow_ = (width + 63) / 64;
    words_.assign(static_cast<std::size_t>(wordsPerRow_) * height, 0);
}

void VisitedBits::ClearRows(int top, int bottom)
{
    if (top > bottom)
        return;
    // Rows are contiguous, so one fill spans them.
    std::fill(Row(top), Row(bottom) + wordsPerRow_, 0);
}

} // namespace kol
