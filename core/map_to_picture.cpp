#include "map_to_picture.h"

namespace kol {

Point MapToPicture(Point, const Rect&, Size) { return {-1, -1}; }

}  // namespace kol
