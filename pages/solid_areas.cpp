#include "pages/solid_areas.h"

#include "pages/leptonica_pix.h"

#include <algorithm>
#include <leptonica/allheaders.h>

namespace kol {

bool HasSolidAreasNotDrawnBlack(const QImage& page, const QImage& lineArt)
{
    if (page.isNull() || lineArt.isNull() || page.size() != lineArt.size())
        return false;
    const PixPtr lines = PixOfMono(lineArt);
    // What stays of the ink once every line up to about 4 % of the page's
    // shorter side is taken away: outlines drawn thick and grey are lines
    // still, which a lower threshold would lose.
    const int brick = std::max(8, std::min(page.width(), page.height()) / 25);
    const PixPtr solid(pixOpenBrick(nullptr, lines.get(), brick, brick));
    l_int32 solidPixels = 0;
    if (!solid || pixCountPixels(solid.get(), &solidPixels, nullptr) != 0)
        return false;
    if (solidPixels < static_cast<long long>(page.width()) * page.height() / 200)
        return false;
    const PixPtr grey = InkGreyPixOf(page);
    l_float32 mean = 0;
    if (pixGetAverageMasked(grey.get(), solid.get(), 0, 0, 1, L_MEAN_ABSVAL, &mean) != 0)
        return false;
    // Black print reads below a quarter of white, scanned or photographed.
    return mean > 64;
}

} // namespace kol
