/*
 * Creates, copies, moves and refills a pixel buffer while other threads may be reading it on loan.
 * Lending counts a loan in a book shared by the raster and its tickets, and the last copy of a
 * ticket to go lowers the count and wakes a waiting change. Whatever replaces pixels here waits
 * for that count to reach zero first, then marks all rows changed for the readers that poll for
 * them.
 */
#include "raster.h"

#include "fill_pixels.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace kol {

Raster::Raster(int width, int height, Colour fill)
{
    reset(width, height, fill);
}

// Only size and pixels are copied: the new raster has no loans and no reader records, so each
// reader is first told that every row changed.
Raster::Raster(const Raster& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_)
{
}

// The loans of one raster's pixels: how many are out, and the wake-up for a
// change that waits for them.
struct RasterLoans {
    std::mutex mutex;
    std::condition_variable returned;
    int out = 0;
};

// One loan, shared by the copies of a RasterLoan; it is returned when the
// last of them lets it go.
struct RasterLoan::Ticket {
    explicit Ticket(std::shared_ptr<RasterLoans> book) : loans(std::move(book)) {}
    ~Ticket()
    {
        const std::lock_guard lock(loans->mutex);
        if (--loans->out == 0)
            loans->returned.notify_all();
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    // Keeps the book alive until the ticket is gone, even after the raster has dropped its own
    // pointer.
    std::shared_ptr<RasterLoans> loans;
};

void RasterLoan::Return()
{
    ticket_.reset();
    pixels_ = nullptr;
}

RasterLoan Raster::Lend()
{
    if (!loans_)
        loans_ = std::make_shared<RasterLoans>();
    {
        const std::lock_guard lock(loans_->mutex);
        ++loans_->out;
    }
    RasterLoan loan;
    loan.ticket_ = std::make_shared<RasterLoan::Ticket>(loans_);
    loan.pixels_ = pixels_.data();
    loan.width_ = width_;
    loan.height_ = height_;
    return loan;
}

void Raster::WaitForLoans()
{
    {
        std::unique_lock lock(loans_->mutex);
        loans_->returned.wait(lock, [this] { return loans_->out == 0; });
    }
    loans_.reset();
}

Raster::Raster(Raster&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)), loans_(std::move(other.loans_))
{
    other.pixels_.clear();
    other.MarkAllChanged();
}

Raster& Raster::operator=(const Raster& other)
{
    BeforeChange();
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    MarkAllChanged();
    return *this;
}

Raster& Raster::operator=(Raster&& other) noexcept
{
    BeforeChange();
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    // Borrowers still read the moved buffer, so this raster must now wait for them.
    loans_ = std::move(other.loans_);
    other.pixels_.clear();
    other.MarkAllChanged();
    MarkAllChanged();
    return *this;
}

void Raster::reset(int width, int height, Colour fill)
{
    BeforeChange();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // One zero side empties both, so 0 by 5 becomes 0 by 0.
    if (width_ == 0 || height_ == 0)
        width_ = height_ = 0;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, ToPixel(fill));
    MarkAllChanged();
}

void Raster::fill(Colour c)
{
    BeforeChange();
    FillPixels(pixels_.data(), pixels_.size(), ToPixel(c));
    MarkAllChanged();
}

// An unknown reader takes over the record with the smallest lastTaken: with 5, 2, 7 and 4, the
// second. Though const, this writes the records without a lock, so calls must not run side by
// side.
RowSpan Raster::TakeChangedRows(const void* reader) const
{
    Record* record = &records_[0];
    for (Record& r : records_) {
        if (r.reader == reader) {
            record = &r;
            break;
        }
        if (r.lastTaken < record->lastTaken)
            record = &r;
    }
    RowSpan rows = record->rows;
    if (record->reader != reader)
        rows = {0, INT_MAX};
    record->reader = reader;
    record->rows = {};
    record->lastTaken = ++takes_;
    // Clipping turns 0..INT_MAX into 0..9 at height 10, and an empty span stays empty.
    rows.top = std::max(rows.top, 0);
    rows.bottom = std::min(rows.bottom, height_ - 1);
    return rows;
}

} // namespace kol
