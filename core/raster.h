#pragma once

#include "colour.h"
#include "large_buffer.h"

#include <array>
#include <cassert>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kol {

// Rows top..bottom of a raster, inclusive; none when top > bottom.
struct RowSpan {
    int top = INT_MAX;
    int bottom = INT_MIN;

    bool empty() const { return top > bottom; }
    bool contains(int y) const { return y >= top && y <= bottom; }
    bool operator==(const RowSpan&) const = default;
};

class RasterLoan;
struct RasterLoans;

// A rectangle of pixels with exact 8-bit channels: whatever colour is
// written is read back unchanged. Origin at the top left, y grows downwards.
// Reads outside give kNoColour and writes outside do nothing.
//
// The raster keeps, for each of a few readers, the rows written since that
// reader last asked (see TakeChangedRows): every access that can write (the
// non-const row(), data(), setPixel, fill, reset, assignment) counts its rows
// as changed, so that no caller can forget to say what it changed.
//
// The pixels can be lent to a reader on another thread (see Lend); the same
// accesses, and the end of the raster, first wait for every loan to be
// returned.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Colour fill = kWhite);
    Raster(const Raster& other);
    Raster(Raster&& other) noexcept;
    Raster& operator=(const Raster& other);
    Raster& operator=(Raster&& other) noexcept;
    ~Raster() { BeforeChange(); }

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
        if (!contains(x, y))
            return;
        BeforeChange();
        MarkChanged(y, y);
        pixels_[Index(x, y)] = ToPixel(c);
    }

    // Rows in the stored layout (see Pixel), y within the raster: the buffer
    // may be longer than the picture, so a row beyond it would be read
    // without a fault. Every stored pixel keeps its top byte 0xFF between
    // operations.
    Pixel* row(int y)
    {
        assert(y >= 0 && y < height_);
        BeforeChange();
        MarkChanged(y, y);
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    const Pixel* row(int y) const
    {
        assert(y >= 0 && y < height_);
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    Pixel* data()
    {
        BeforeChange();
        MarkAllChanged();
        return pixels_.data();
    }
    const Pixel* data() const { return pixels_.data(); }
    // The pixels, for writing rows.top..rows.bottom (clipped) and no others:
    // those rows count as changed. Work that shares the rows among threads
    // takes the pointer once, since the other writing accesses keep their
    // records as they go and so cannot be called side by side.
    Pixel* WriteRows(RowSpan rows)
    {
        BeforeChange();
        if (!rows.empty())
            MarkChanged(rows.top, rows.bottom);
        return pixels_.data();
    }
    std::size_t pixelCount() const { return pixels_.size(); }
    std::size_t byteSize() const { return pixels_.size() * sizeof(Pixel); }
    // The bytes the pixel buffer holds, kept capacity included.
    std::size_t capacityBytes() const { return pixels_.capacity() * sizeof(Pixel); }

    // Gives the raster a new size filled with one colour. The buffer is kept
    // when it is big enough, so that repeated resizes do not fault in fresh pages.
    void reset(int width, int height, Colour fill = kWhite);
    void fill(Colour c);

    // Counts every row as changed, as if all of them had been written.
    void MarkAllChanged()
    {
        ++version_;
        for (Record& r : records_)
            r.rows = {0, INT_MAX};
    }

    // A number that grows with every access that can write, so that what
    // one operation says it wrote between two versions is known to be all
    // that was written then (see RasterChange). Copies and moves start
    // their own count; only the pair of a raster and its version tells.
    std::uint64_t version() const { return version_; }

    // The rows written since `reader` last took them (clipped to the raster),
    // and from now on none. A reader keeps something made from the raster
    // (the window surface what it drew, the undo ring its last snapshot); the
    // raster keeps a record for up to kReaders of them. A reader that never
    // took the rows, or whose record was given to a newer reader, is told
    // that every row changed. Taking them changes nothing else of the raster.
    RowSpan TakeChangedRows(const void* reader) const;

    static constexpr int kReaders = 4;

    // Whether the raster keeps a record for `reader`: whether the reader has
    // taken its rows from this very raster, since its making, and not lost
    // its record to newer readers since.
    bool Tracks(const void* reader) const
    {
        for (const Record& r : records_)
            if (r.reader == reader)
                return true;
        return false;
    }

    // Lends the pixels as they are now to a reader on another thread, such as
    // the write of a file, which then needs no copy of them. Until the loan
    // (and every other) is returned, whatever would change the pixels, give
    // them to another raster's place or free them waits for it; moving the
    // raster takes its loans along with the pixels.
    RasterLoan Lend();

    // Rasters are equal when their sizes and pixels are; what changed is no
    // part of it.
    bool operator==(const Raster& other) const
    {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    // Waits for the loans of the pixels, if any, before they change.
    void BeforeChange()
    {
        if (loans_)
            WaitForLoans();
    }
    void WaitForLoans();

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    void MarkChanged(int top, int bottom)
    {
        ++version_;
        for (Record& r : records_) {
            if (top < r.rows.top)
                r.rows.top = top;
            if (bottom > r.rows.bottom)
                r.rows.bottom = bottom;
        }
    }

    // What one reader has not yet been told; `lastTaken` orders the readers
    // so that a new one takes the record unused for longest.
    struct Record {
        const void* reader = nullptr;
        RowSpan rows{0, INT_MAX};
        unsigned long long lastTaken = 0;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, LargeBufferAllocator<Pixel>> pixels_;
    // What changed is the readers' business, not the picture's, so a reader
    // holding the raster const may take it.
    mutable std::array<Record, kReaders> records_;
    mutable unsigned long long takes_ = 0;
    std::uint64_t version_ = 0;
    // The loans not yet returned; null when the pixels were never lent since
    // they last changed.
    std::shared_ptr<RasterLoans> loans_;
};

// What a reader holds of a lent raster: its size and its pixels, in the stored
// layout, unchanged until the loan is returned. Copies share one loan, which
// is returned once every copy has been returned (Return) or has gone.
class RasterLoan {
public:
    RasterLoan() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_ == nullptr || width_ <= 0 || height_ <= 0; }
    // The pixels; null once this copy of the loan is returned.
    const Pixel* data() const { return pixels_; }
    const Pixel* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }

    // Gives the pixels back as far as this copy goes: once the last copy is
    // returned, the raster may change them again.
    void Return();

private:
    friend class Raster;
    struct Ticket;

    std::shared_ptr<Ticket> ticket_;
    const Pixel* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace kol
