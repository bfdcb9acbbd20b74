#pragma once

#include "core/large_buffer.h"
#include "core/raster.h"

#include <cstdint>
#include <vector>

// Turns a raster into palette indices for a GIF file.
namespace kol {

struct PaletteColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const PaletteColour&) const = default;
};

struct IndexedPicture {
    // At most 256 colours; its size is a power of two from 2 up, the entries
    // past the used ones are black and never referenced.
    std::vector<PaletteColour> palette;
    // One index per pixel, row by row.
    std::vector<std::uint8_t, LargeBufferAllocator<std::uint8_t>> indices;
    // True when every pixel kept its exact colour.
    bool exact = true;
};

// A picture of at most 256 colours keeps every colour exactly. A picture of
// more colours is reduced by median cut to 256. Outline black then keeps an
// entry of its own, and no other colour is ever given black, because a new
// black pixel would be a new outline that stops fills.
IndexedPicture IndexPicture(const Raster& raster);

} // namespace kol
