#pragma once

#include "raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kol {

// The undo and redo ring: 20 snapshots of the picture raster (size and
// pixels), with UndoIndex the slot of the state shown and RedoLimit the
// highest slot redo may reach. The snapshots are kept compact: one full copy
// of the slot at UndoIndex, and between neighbouring slots the XOR of the rows
// that differ, run-length coded (XOR takes a step in either direction). The
// ring never touches the selected colour.
class UndoRing {
public:
    static constexpr int kSlots = 20;

    // Forgets every snapshot: UndoIndex = RedoLimit = -1, both actions off.
    void Clear();
    // Opening a picture: UndoIndex = -1 (the next record then fills slot 0).
    void ResetUndoIndex() { undoIndex_ = -1; }

    // Takes a snapshot of the raster into the next slot; when the ring is
    // full the oldest one is dropped. The redo tail goes.
    void RecordUndoPicture(const Raster& raster);
    // Copies slot `index` into the raster; an index outside 0..19, or a slot
    // that holds no snapshot, does nothing.
    void RestoreUndoPicture(int index, Raster& raster);
    // The ring part of the two actions; the window then paints the picture.
    void Undo(Raster& raster);
    void Redo(Raster& raster);

    int UndoIndex() const { return undoIndex_; }
    int RedoLimit() const { return redoLimit_; }
    bool UndoEnabled() const { return undoEnabled_; }
    bool RedoEnabled() const { return redoEnabled_; }

    // Bytes the ring holds (buffers included).
    std::size_t MemoryBytes() const;

private:
    // The change between slot i and slot i + 1.
    struct Delta {
        int oldWidth = 0;
        int oldHeight = 0;
        int newWidth = 0;
        int newHeight = 0;
        // Same size: coded XOR rows. Else the two whole rasters' pixels.
        std::vector<std::uint32_t> words;
        std::vector<Pixel> oldPixels;
        std::vector<Pixel> newPixels;
    };

    void MoveShownTo(int index);
    void EncodeDelta(const Raster& next, Delta& delta);
    void ApplyDelta(const Delta& delta, bool forward);
    void DropOldest();

    Raster shown_; // the snapshot in slot shownIndex_
    int shownIndex_ = -1;
    int filled_ = 0;            // slots 0..filled_-1 hold snapshots
    std::vector<Delta> deltas_; // deltas_[i]: slot i to slot i + 1
    std::vector<Delta> spare_;  // dropped deltas, kept for their buffers
    int undoIndex_ = -1;
    int redoLimit_ = -1;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
};

} // namespace kol
