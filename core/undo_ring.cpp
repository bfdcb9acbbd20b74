#include "undo_ring.h"

namespace kol {

void UndoRing::Clear() {}
void UndoRing::RecordUndoPicture(const Raster&) {}
void UndoRing::RestoreUndoPicture(int, Raster&) {}
void UndoRing::ActionUndoExecute(Raster&) {}
void UndoRing::ActionRedoExecute(Raster&) {}
std::size_t UndoRing::MemoryBytes() const { return 0; }
void UndoRing::MoveShownTo(int) {}
void UndoRing::EncodeDelta(const Raster&, Delta&) {}
void UndoRing::ApplyDelta(const Delta&, bool) {}
void UndoRing::DropOldest() {}

}  // namespace kol
