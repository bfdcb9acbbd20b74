#include "pages/area_room.h"

#include <leptonica/allheaders.h>

namespace kol {

namespace {

bool IsEmpty(Pix* pix)
{
    l_int32 empty = 1;
    pixZero(pix, &empty);
    return empty != 0;
}

// Where a square of side x side pixels of paper fits. On a large page (a
// large square) it is looked for on a copy of half the size whose cells are
// paper only where all four pixels are: that finds the squares at even
// places and a pixel or two smaller, in a quarter of the time.
PixPtr PlacesASquareFits(Pix* paper, int side)
{
    if (side < 16)
        return PixPtr(pixErodeBrick(nullptr, paper, side, side));
    const PixPtr half(pixReduceRankBinary2(paper, 4, nullptr));
    const int cells = (side - 1) / 2;
    const PixPtr fits(pixErodeCompBrick(nullptr, half.get(), cells, cells));
    const PixPtr back(pixExpandBinaryPower2(fits.get(), 2));
    // The expanded copy may be a column or a row larger than the page.
    return PixPtr(pixAnd(nullptr, paper, back.get()));
}

// The paper of the areas that hold such a square: grown back, within the
// paper, from the places it fits.
PixPtr RoomyPaper(Pix* paper, int side)
{
    const PixPtr fits = PlacesASquareFits(paper, side);
    return PixPtr(pixSeedfillBinary(nullptr, fits.get(), paper, 4));
}

PixPtr CrampedPaperOf(Pix* paper, int side)
{
    const PixPtr roomy = RoomyPaper(paper, side);
    return PixPtr(pixSubtract(nullptr, paper, roomy.get()));
}

} // namespace

PixPtr CrampedPaper(Pix* ink, int side)
{
    const PixPtr paper(pixInvert(nullptr, ink));
    return CrampedPaperOf(paper.get(), side);
}

PixPtr KeepRoomForAreas(Pix* drawn, Pix* closed, int hitSide)
{
    const PixPtr paperBefore(pixInvert(nullptr, drawn));
    // Taking ink back joins pieces again, and what they join may still be
    // too small; a few rounds settle it.
    for (int round = 0;; ++round) {
        const PixPtr paper(pixInvert(nullptr, closed));
        PixPtr cramped = CrampedPaperOf(paper.get(), hitSide);
        const PixPtr added(pixSubtract(nullptr, closed, drawn));
        if (round == 3 || IsEmpty(added.get()))
            return cramped;
        // The added ink beside cramped paper: if there is none, nothing was
        // cut off.
        const PixPtr aroundCramped(pixDilateBrick(nullptr, cramped.get(), 3, 3));
        const PixPtr besideCramped(pixAnd(nullptr, aroundCramped.get(), added.get()));
        if (IsEmpty(besideCramped.get()))
            return cramped;
        // The cramped pieces that the paper before joined to an area that
        // is roomy still: cut off from it.
        const PixPtr roomy(pixSubtract(nullptr, paper.get(), cramped.get()));
        const PixPtr joinedBefore(pixSeedfillBinary(nullptr, roomy.get(), paperBefore.get(), 4));
        const PixPtr cutOff(pixAnd(nullptr, cramped.get(), joinedBefore.get()));
        // The added ink beside them, and all ink added with it in one stroke.
        const PixPtr aroundCutOff(pixDilateBrick(nullptr, cutOff.get(), 3, 3));
        const PixPtr touching(pixAnd(nullptr, aroundCutOff.get(), added.get()));
        if (IsEmpty(touching.get()))
            return cramped;
        const PixPtr takeBack(pixSeedfillBinary(nullptr, touching.get(), added.get(), 8));
        pixSubtract(closed, closed, takeBack.get());
    }
}

} // namespace kol
