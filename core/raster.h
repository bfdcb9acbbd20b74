#pragma once

#include "colour.h"

#include <cstddef>
#include <vector>

namespace kol {

// A rectangle of pixels with exact 8-bit channels: whatever colour is
// written is read back unchanged. Origin at the top left, y grows downwards.
// Reads outside give kNoColour and writes outside do nothing.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Colour fill = kWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour pixel(int x, int y) const
    {
        return contains(x, y) ? ToColour(pixels_[Index(x, y)]) : kNoColour;
    }
    void setPixel(int x, int y, Colour c)
    {
        if (contains(x, y))
            pixels_[Index(x, y)] = ToPixel(c);
    }

    // Rows in the stored layout (see Pixel). Every stored pixel keeps its top
    // byte 0xFF between operations.
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    std::size_t pixelCount() const { return pixels_.size(); }
    std::size_t byteSize() const { return pixels_.size() * sizeof(Pixel); }
    // The bytes the pixel buffer holds, kept capacity included.
    std::size_t capacityBytes() const { return pixels_.capacity() * sizeof(Pixel); }

    // Gives the raster a new size filled with one colour. The buffer is kept
    // when it is big enough, so that repeated resizes do not fault in fresh pages.
    void reset(int width, int height, Colour fill = kWhite);
    void fill(Colour c);

    bool operator==(const Raster& other) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace kol
