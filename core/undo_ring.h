#pragma once

#include "raster.h"
#include "raster_change.h"
#include "row_workers.h"
#include "xor_rows.h"

#include <cstddef>
#include <vector>

namespace kol {

// The undo and redo ring: 20 snapshots of the picture raster (size and
// pixels), with UndoIndex the slot of the state shown and RedoLimit the
// highest slot redo may reach. The ring never touches the selected colour.
//
// The snapshots are kept compact. The ring holds one of them, its base,
// coded row by row as the XOR with outline black (so a line drawing,
// coloured or not, takes about a bit a pixel), and between neighbouring
// slots the XOR of the rows that differ (see xor_rows.h); XOR takes a step
// in either direction. The raster the window shows holds the base's picture
// itself once a record or a restore has passed it, so a record compares only
// the rows that the raster says were written since, and a restore writes
// only the rows that differ. A change whose rows were coded as it was
// written (a fill's, see RasterChange) is taken as it is, and the base rows
// are then worked out from their codes alone, as they are by undo and redo.
class UndoRing {
public:
    static constexpr int kSlots = 20;

    // The ring shares the coding of large changes among the program's row
    // workers, or among `workers`.
    UndoRing() = default;
    explicit UndoRing(RowWorkers& workers) : workers_(&workers) {}

    // Forgets every snapshot: UndoIndex = RedoLimit = -1, both actions off.
    void Clear();
    // Opening a picture: UndoIndex = -1 (the next record then fills slot 0).
    void ResetUndoIndex() { undoIndex_ = -1; }

    // Takes a snapshot of the raster into the next slot; when the ring is
    // full the oldest one is dropped. The redo tail goes. When `known` tells
    // everything written into the raster since the ring last saw it, its
    // difference is taken (and `known` left empty) instead of comparing rows.
    void RecordUndoPicture(const Raster& raster, RasterChange* known = nullptr);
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
    // A picture coded row by row, each row as its XOR with outline black.
    struct CodedPicture {
        int width = 0;
        int height = 0;
        std::vector<xor_rows::Words> rows;
    };

    // The change between slot i and slot i + 1: the coded XOR rows, or, when
    // the size changed, the whole picture of the slot on the other side of
    // the base (swapped with the base at each step across it).
    struct Delta {
        bool resized = false;
        xor_rows::Words rows;
        CodedPicture other;
    };

    void DropDeltasFrom(int first);
    void DropOldest();
    void MoveBaseTo(int index);
    void StepBase(Delta& delta);
    bool StepsAcrossResize(int index) const;
    void StepBaseAndRaster(int index, Raster& raster);
    bool Covers(const Raster& raster, const RasterChange* known) const;
    RowSpan IndexRows(const xor_rows::Words& difference);
    template <class RowFn> void ForEachRowShared(const xor_rows::Words& difference, RowFn rowFn);
    void CombineBaseRow(int y, const std::uint32_t* code, std::size_t count, xor_rows::Words& out);
    void WriteBaseRows(Raster& raster, RowSpan rows);
    RowSpan UnsyncedRows(const Raster& raster);
    void TakeWhole(const Raster& raster);
    void EncodeRecord(const Raster& raster, RowSpan rows, Delta& delta);
    void EncodeRowsShared(const Raster& raster, RowSpan rows, xor_rows::Words& out);
    void EncodeRows(const Raster& raster, RowSpan rows, std::vector<Pixel>& scratch,
                    xor_rows::Words& code, xor_rows::Words& out);
    void DecodeBaseRow(int y, Pixel* out) const;
    void EncodeBaseRow(int y, const Pixel* row, xor_rows::Words& code);
    RowWorkers& Workers() const { return workers_ != nullptr ? *workers_ : RowWorkers::Shared(); }

    CodedPicture base_; // the snapshot in slot baseIndex_
    int baseIndex_ = -1;
    int filled_ = 0;            // slots 0..filled_-1 hold snapshots
    std::vector<Delta> deltas_; // deltas_[i]: slot i to slot i + 1
    // The raster that last took or gave the base's picture, and the rows
    // where the base has moved since without it.
    const Raster* synced_ = nullptr;
    std::uint64_t syncedVersion_ = 0;
    RowSpan unsynced_;
    // Where each row of a difference starts, for sharing its rows.
    std::vector<std::size_t> rowStarts_;
    std::vector<Pixel> scratch_;
    xor_rows::Words code_;
    RowWorkers* workers_ = nullptr; // the shared ones when null
    int undoIndex_ = -1;
    int redoLimit_ = -1;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
};

} // namespace kol
