#include "cleanup.h"

namespace kol {

void ClearImg(Raster&) {}
void ImgBlack(Raster&) {}

}  // namespace kol
