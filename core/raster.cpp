/*
 * Builds, copies and moves the pixel buffer, and tells each reader which rows changed since it
 * last asked. Replacing the contents marks every record as fully changed, while TakeChangedRows
 * empties just the record it hands out, so readers don't consume one another's changes.
 */
#include "raster.h"

#include "fill_pixels.h"

#include <algorithm>
#include <utility>

namespace kol {

Raster::Raster(int width, int height, Colour fill)
{
    reset(width, height, fill);
}

// The records are not copied: the new raster starts without readers, all rows counted as changed.
Raster::Raster(const Raster& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_)
{
}

Raster::Raster(Raster&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_))
{
    other.pixels_.clear();
    other.MarkAllChanged();
}

Raster& Raster::operator=(const Raster& other)
{
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    MarkAllChanged();
    return *this;
}

Raster& Raster::operator=(Raster&& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    other.MarkAllChanged();
    MarkAllChanged();
    return *this;
}

void Raster::reset(int width, int height, Colour fill)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0)
        width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, ToPixel(fill));
    MarkAllChanged();
}

void Raster::fill(Colour c)
{
    FillPixels(pixels_.data(), pixels_.size(), ToPixel(c));
    MarkAllChanged();
}

RowSpan Raster::TakeChangedRows(const void* reader) const
{
    Record* record = &records_[0];
    for (Record& r : records_) {
        if (r.reader == reader) {
            record = &r;
            break;
        }
        // Unused records have lastTaken 0, so they go before any reader is displaced.
        if (r.lastTaken < record->lastTaken)
            record = &r;
    }
    RowSpan rows = record->rows;
    // A record taken over describes another reader's rows, so the newcomer gets everything; at
    // height 100 the clipping below makes that 0..99.
    if (record->reader != reader)
        rows = {0, INT_MAX};
    record->reader = reader;
    record->rows = {};
    record->lastTaken = ++takes_;
    rows.top = std::max(rows.top, 0);
    rows.bottom = std::min(rows.bottom, height_ - 1);
    return rows;
}

} // namespace kol
