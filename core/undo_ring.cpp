#include "undo_ring.h"

#include "xor_rows.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kol {
namespace {

// Dropped deltas kept for their buffers, so that recording does not fault in
// fresh pages at every step.
constexpr std::size_t kMaxSpare = 2;

void CopyPixels(const Raster& from, std::vector<Pixel>& to)
{
    to.assign(from.data(), from.data() + from.pixelCount());
}

void LoadPixels(Raster& raster, int width, int height, const std::vector<Pixel>& pixels)
{
    raster.reset(width, height);
    if (!pixels.empty())
        std::memcpy(raster.data(), pixels.data(), raster.byteSize());
}

template <class T> std::size_t VectorBytes(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

} // namespace

void UndoRing::Clear()
{
    while (!deltas_.empty()) {
        if (spare_.size() < kMaxSpare)
            spare_.push_back(std::move(deltas_.back()));
        deltas_.pop_back();
    }
    shownIndex_ = -1;
    filled_ = 0;
    undoIndex_ = -1;
    redoLimit_ = -1;
    undoEnabled_ = false;
    redoEnabled_ = false;
}

void UndoRing::DropOldest()
{
    if (spare_.size() < kMaxSpare)
        spare_.push_back(std::move(deltas_.front()));
    deltas_.erase(deltas_.begin());
    --filled_;
    --shownIndex_;
}

void UndoRing::MoveShownTo(int index)
{
    while (shownIndex_ > index) {
        ApplyDelta(deltas_[shownIndex_ - 1], false);
        --shownIndex_;
    }
    while (shownIndex_ < index) {
        ApplyDelta(deltas_[shownIndex_], true);
        ++shownIndex_;
    }
}

void UndoRing::EncodeDelta(const Raster& next, Delta& delta)
{
    delta.oldWidth = shown_.width();
    delta.oldHeight = shown_.height();
    delta.newWidth = next.width();
    delta.newHeight = next.height();
    delta.words.clear();
    delta.oldPixels.clear();
    delta.newPixels.clear();
    if (delta.oldWidth == delta.newWidth && delta.oldHeight == delta.newHeight) {
        xor_rows::EncodeAndCopy(shown_, next, delta.words);
        return;
    }
    // A change of size keeps both pictures whole.
    CopyPixels(shown_, delta.oldPixels);
    CopyPixels(next, delta.newPixels);
    shown_ = next;
}

void UndoRing::ApplyDelta(const Delta& delta, bool forward)
{
    if (delta.oldWidth == delta.newWidth && delta.oldHeight == delta.newHeight) {
        xor_rows::Apply(delta.words, shown_);
        return;
    }
    if (forward)
        LoadPixels(shown_, delta.newWidth, delta.newHeight, delta.newPixels);
    else
        LoadPixels(shown_, delta.oldWidth, delta.oldHeight, delta.oldPixels);
}

void UndoRing::RecordUndoPicture(const Raster& raster)
{
    int slot;
    if (undoIndex_ >= kSlots - 1) {
        MoveShownTo(kSlots - 1);
        DropOldest();
        slot = kSlots - 1;
    } else {
        slot = undoIndex_ + 1;
    }
    if (slot > 0)
        MoveShownTo(slot - 1);
    // The redo tail above the new slot goes.
    while (static_cast<int>(deltas_.size()) > std::max(slot - 1, 0)) {
        if (spare_.size() < kMaxSpare)
            spare_.push_back(std::move(deltas_.back()));
        deltas_.pop_back();
    }
    if (slot == 0) {
        shown_ = raster;
    } else {
        Delta delta;
        if (!spare_.empty()) {
            delta = std::move(spare_.back());
            spare_.pop_back();
        }
        EncodeDelta(raster, delta);
        deltas_.push_back(std::move(delta));
    }
    shownIndex_ = slot;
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
    MoveShownTo(index);
    raster = shown_;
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
    std::size_t bytes = shown_.capacityBytes();
    for (const auto* list : {&deltas_, &spare_})
        for (const Delta& d : *list)
            bytes += VectorBytes(d.words) + VectorBytes(d.oldPixels) + VectorBytes(d.newPixels);
    return bytes;
}

} // namespace kol
