#pragma once

#include "pages/leptonica_pix.h"

namespace kol {

// The paper of a 1-bit picture (1 = ink) that lies in areas too small to
// hit: no square of side x side pixels fits in them (give or take a pixel).
PixPtr CrampedPaper(Pix* ink, int side);

// Takes back the ink that closing gaps added (`closed` against `drawn`, both
// 1-bit pictures of one size, 1 = ink) wherever it cut a piece too small to
// hit (no square of hitSide pixels fits in it) off an area that is big
// enough: a join across a thin band, a closing that pinched the neck of a
// sliver. `closed` is changed in place; returns its cramped paper.
PixPtr KeepRoomForAreas(Pix* drawn, Pix* closed, int hitSide);

} // namespace kol
