#pragma once

#include "core/raster.h"

namespace kol::test {

// Pictures of fine line work, black outlines on white, that the tests and the
// benchmark colour. All are square, `side` pixels wide.

// Corridors one pixel wide between walls one pixel wide, carved as random
// depth-first mazes grown side by side from `areas` random cells, so that the
// picture holds that many areas, each winding through its own part.
Raster MazePicture(int side, int areas, unsigned seed);

// `bands` combs one above the other, each below a black line: a white row,
// then one-pixel black and white stripes down to the next band. The white of
// each band is one area.
Raster CombPicture(int side, int bands);

// Every pixel outline black with the given chance, else white.
Raster NoisePicture(int side, double black, unsigned seed);

// A square spiral of a black line one pixel wide with a white corridor one
// pixel wide winding between its turns.
Raster SpiralPicture(int side);

} // namespace kol::test
