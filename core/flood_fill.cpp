#include "flood_fill.h"

namespace kol {

void BorderFill(Raster&, int, int, Colour, FillScratch&) {}
void MarkingBorderFill(Raster&, int, int, Colour, FillScratch&) {}
void RestoreMarkedSpans(Raster&, FillScratch&) {}

}  // namespace kol
