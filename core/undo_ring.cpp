#include "undo_ring.h"

#include "fill_pixels.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace kol {
namespace {

// The base codes each row as its XOR with outline black: a mask of the pixels
// that are not outline, and their colours in order. Coloured areas are runs
// of one colour between the outlines however finely the outlines cut them
// (the teeth of a comb, the walls of a maze), so the colours take a few runs.
constexpr Pixel kBaseKey = kOutlinePixel;

// Room a coded row or a delta may keep beyond its words, so that the ring's
// bound of 20 pictures holds for what it holds, not only for what it uses.
constexpr std::size_t kSlack = 16;

// A change of more rows than this is coded in stretches of at least as many
// rows shared among the row workers, and so are the rows of a delta that
// the base and the raster step over.
constexpr int kStretchRows = 16;

void Shrink(xor_rows::Words& words)
{
    if (words.capacity() > words.size() + kSlack)
        words.shrink_to_fit();
}

template <class T> std::size_t VectorBytes(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

RowSpan Union(RowSpan a, RowSpan b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

RowSpan AllRows(int height)
{
    return height > 0 ? RowSpan{0, height - 1} : RowSpan{};
}

} // namespace

void UndoRing::Clear()
{
    DropDeltasFrom(0);
    base_ = {};
    baseIndex_ = -1;
    filled_ = 0;
    synced_ = nullptr;
    unsynced_ = {};
    undoIndex_ = -1;
    redoLimit_ = -1;
    undoEnabled_ = false;
    redoEnabled_ = false;
}

void UndoRing::DropDeltasFrom(int first)
{
    deltas_.resize(std::min(deltas_.size(), static_cast<std::size_t>(std::max(first, 0))));
}

void UndoRing::DropOldest()
{
    deltas_.erase(deltas_.begin());
    --filled_;
    --baseIndex_;
}

void UndoRing::DecodeBaseRow(int y, Pixel* out) const
{
    FillPixels(out, static_cast<std::size_t>(base_.width), kBaseKey);
    const xor_rows::Words& code = base_.rows[y];
    xor_rows::XorInto(code.data(), code.size(), out, base_.width);
}

void UndoRing::EncodeBaseRow(int y, const Pixel* row, xor_rows::Words& code)
{
    code.clear();
    xor_rows::AppendXorWith(row, kBaseKey, base_.width, code);
    xor_rows::Words& stored = base_.rows[y];
    stored.assign(code.begin(), code.end());
    // A row that once held much (a photograph's) does not keep its room.
    Shrink(stored);
}

// The base steps over one delta, either way: XOR takes it to the other side.
// The raster synced with the base does not follow; its rows are remembered.
void UndoRing::StepBase(Delta& delta)
{
    if (delta.resized) {
        std::swap(base_, delta.other);
        unsynced_ = {0, INT_MAX};
        return;
    }
    ForEachRowShared(delta.rows,
                     [&](int y, const std::uint32_t* code, std::size_t count,
                         xor_rows::Words& out) { CombineBaseRow(y, code, count, out); });
    unsynced_ = Union(unsynced_, IndexRows(delta.rows));
}

// Notes where each row of the difference starts; returns the rows from the
// first to the last.
RowSpan UndoRing::IndexRows(const xor_rows::Words& difference)
{
    rowStarts_.clear();
    RowSpan rows;
    xor_rows::ForEachRow(difference, [&](int y, const std::uint32_t* code, std::size_t) {
        rowStarts_.push_back(static_cast<std::size_t>(code - difference.data()));
        rows = Union(rows, {y, y});
    });
    return rows;
}

// Calls rowFn(y, code, count, words) for every row of the difference, the
// rows shared among the row workers, each part with words of its own to
// work in. rowFn writes only what belongs to its row.
template <class RowFn>
void UndoRing::ForEachRowShared(const xor_rows::Words& difference, RowFn rowFn)
{
    IndexRows(difference);
    Workers().Run(0, static_cast<int>(rowStarts_.size()), kStretchRows, [&](int first, int end) {
        xor_rows::Words words;
        for (int i = first; i < end; ++i) {
            const std::size_t start = rowStarts_[static_cast<std::size_t>(i)];
            rowFn(static_cast<int>(difference[start - 2]), difference.data() + start,
                  difference[start - 1], words);
        }
    });
}

// The base row y moves by the coded row: its new code is worked out from
// the two codes, without the pixels.
void UndoRing::CombineBaseRow(int y, const std::uint32_t* code, std::size_t count,
                              xor_rows::Words& out)
{
    xor_rows::Words& stored = base_.rows[static_cast<std::size_t>(y)];
    out.clear();
    xor_rows::AppendCombined(stored.data(), stored.size(), code, count, base_.width, out);
    stored.assign(out.begin(), out.end());
    Shrink(stored);
}

void UndoRing::MoveBaseTo(int index)
{
    while (baseIndex_ > index) {
        StepBase(deltas_[baseIndex_ - 1]);
        --baseIndex_;
    }
    while (baseIndex_ < index) {
        StepBase(deltas_[baseIndex_]);
        ++baseIndex_;
    }
}

bool UndoRing::StepsAcrossResize(int index) const
{
    const int low = std::min(baseIndex_, index);
    const int high = std::max(baseIndex_, index);
    for (int i = low; i < high; ++i)
        if (deltas_[i].resized)
            return true;
    return false;
}

// The base and a raster that holds its picture step together: each delta is
// XORed into the raster's rows, and the base rows move by the same codes.
void UndoRing::StepBaseAndRaster(int index, Raster& raster)
{
    auto step = [&](const Delta& delta) {
        Pixel* const pixels = raster.WriteRows(IndexRows(delta.rows));
        const auto width = static_cast<std::size_t>(base_.width);
        ForEachRowShared(delta.rows, [&](int y, const std::uint32_t* code, std::size_t count,
                                         xor_rows::Words& out) {
            xor_rows::XorInto(code, count, pixels + static_cast<std::size_t>(y) * width,
                              base_.width);
            CombineBaseRow(y, code, count, out);
        });
    };
    while (baseIndex_ > index)
        step(deltas_[--baseIndex_]);
    while (baseIndex_ < index)
        step(deltas_[baseIndex_++]);
}

// Whether the change tells everything written into the raster since the
// ring last saw it, when the raster held the base's picture.
bool UndoRing::Covers(const Raster& raster, const RasterChange* known) const
{
    return known != nullptr && &raster == synced_ && raster.Tracks(this) && unsynced_.empty() &&
           raster.width() == base_.width && raster.height() == base_.height &&
           known->Covers(raster, syncedVersion_);
}

// The rows where the raster may differ from the base: those it wrote since
// it was synced and those the base moved on; all of them for another raster.
RowSpan UndoRing::UnsyncedRows(const Raster& raster)
{
    const RowSpan written = raster.TakeChangedRows(this);
    if (&raster != synced_ || raster.width() != base_.width || raster.height() != base_.height)
        return AllRows(raster.height());
    const RowSpan rows = Union(written, unsynced_);
    if (rows.empty())
        return rows;
    return {std::max(rows.top, 0), std::min(rows.bottom, raster.height() - 1)};
}

void UndoRing::WriteBaseRows(Raster& raster, RowSpan rows)
{
    if (raster.width() != base_.width || raster.height() != base_.height) {
        raster.reset(base_.width, base_.height);
        rows = AllRows(base_.height);
    }
    const int bottom = std::min(rows.bottom, base_.height - 1);
    for (int y = std::max(rows.top, 0); y <= bottom; ++y)
        DecodeBaseRow(y, raster.row(y));
}

void UndoRing::TakeWhole(const Raster& raster)
{
    base_.width = raster.width();
    base_.height = raster.height();
    base_.rows.resize(static_cast<std::size_t>(base_.height));
    // Each row is coded by itself, so the rows are shared among the workers.
    Workers().Run(0, base_.height, kStretchRows, [&](int first, int end) {
        xor_rows::Words code;
        for (int y = first; y < end; ++y)
            EncodeBaseRow(y, raster.row(y), code);
    });
}

// The delta from the base to the raster, over the rows that may differ; the
// base then holds the raster's picture.
void UndoRing::EncodeRecord(const Raster& raster, RowSpan rows, Delta& delta)
{
    if (raster.width() != base_.width || raster.height() != base_.height) {
        delta.resized = true;
        delta.other = std::move(base_);
        base_ = {};
        TakeWhole(raster);
        return;
    }
    EncodeRowsShared(raster, rows, delta.rows);
}

// Rows are independent, so a large change is coded in stretches of rows side
// by side (see xor_rows::AppendShared).
void UndoRing::EncodeRowsShared(const Raster& raster, RowSpan rows, xor_rows::Words& out)
{
    if (rows.empty())
        return;
    xor_rows::AppendShared(
        Workers(), rows.top, rows.bottom + 1, kStretchRows,
        [&](int first, int end, xor_rows::Words& words) {
            std::vector<Pixel> scratch;
            xor_rows::Words code;
            EncodeRows(raster, {first, end - 1}, scratch, code, words);
        },
        out);
}

// Appends the delta of rows `rows` to `out` and codes the base rows anew
// where they changed. Writes only those base rows and its own buffers.
void UndoRing::EncodeRows(const Raster& raster, RowSpan rows, std::vector<Pixel>& scratch,
                          xor_rows::Words& code, xor_rows::Words& out)
{
    scratch.resize(static_cast<std::size_t>(base_.width));
    for (int y = rows.top; y <= rows.bottom; ++y) {
        const Pixel* now = raster.row(y);
        DecodeBaseRow(y, scratch.data());
        const std::size_t before = out.size();
        xor_rows::AppendRow(y, scratch.data(), now, base_.width, out);
        if (out.size() != before)
            EncodeBaseRow(y, now, code);
    }
}

void UndoRing::RecordUndoPicture(const Raster& raster, RasterChange* known)
{
    int slot;
    if (undoIndex_ >= kSlots - 1) {
        MoveBaseTo(kSlots - 1);
        DropOldest();
        slot = kSlots - 1;
    } else {
        slot = undoIndex_ + 1;
    }
    if (slot == 0) {
        DropDeltasFrom(0);
        raster.TakeChangedRows(this);
        TakeWhole(raster);
    } else {
        MoveBaseTo(slot - 1);
        // The redo tail above the new slot goes.
        DropDeltasFrom(slot - 1);
        const bool covered = Covers(raster, known);
        const RowSpan rows = UnsyncedRows(raster);
        Delta delta;
        if (covered) {
            delta.rows = std::move(known->difference);
            known->Forget();
            StepBase(delta);
        } else {
            EncodeRecord(raster, rows, delta);
        }
        Shrink(delta.rows);
        deltas_.push_back(std::move(delta));
    }
    synced_ = &raster;
    syncedVersion_ = raster.version();
    unsynced_ = {};
    baseIndex_ = slot;
    filled_ = slot + 1;
    undoIndex_ = slot;
    redoLimit_ = slot;
    undoEnabled_ = undoIndex_ > 0;
    redoEnabled_ = false;
}

void UndoRing::RestoreUndoPicture(int index, Raster& raster)
{
    if (index < 0 || index >= kSlots || index >= filled_)
        return;
    const RowSpan rows = UnsyncedRows(raster);
    if (rows.empty() && !StepsAcrossResize(index)) {
        StepBaseAndRaster(index, raster);
    } else {
        MoveBaseTo(index);
        WriteBaseRows(raster, Union(rows, unsynced_));
    }
    // The ring's own writes are no change to it.
    raster.TakeChangedRows(this);
    synced_ = &raster;
    syncedVersion_ = raster.version();
    unsynced_ = {};
}

void UndoRing::Undo(Raster& raster)
{
    if (undoIndex_ >= 0)
        --undoIndex_;
    RestoreUndoPicture(undoIndex_, raster);
    if (undoIndex_ <= 0)
        undoEnabled_ = false;
    redoEnabled_ = true;
}

void UndoRing::Redo(Raster& raster)
{
    if (undoIndex_ < redoLimit_)
        ++undoIndex_;
    RestoreUndoPicture(undoIndex_, raster);
    if (undoIndex_ == redoLimit_)
        redoEnabled_ = false;
    undoEnabled_ = true;
}

std::size_t UndoRing::MemoryBytes() const
{
    auto pictureBytes = [](const CodedPicture& p) {
        std::size_t bytes = VectorBytes(p.rows);
        for (const xor_rows::Words& row : p.rows)
            bytes += VectorBytes(row);
        return bytes;
    };
    std::size_t bytes = pictureBytes(base_) + VectorBytes(scratch_) + VectorBytes(code_);
    for (const Delta& d : deltas_)
        bytes += VectorBytes(d.rows) + pictureBytes(d.other);
    return bytes;
}

} // namespace kol
