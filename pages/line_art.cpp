#include "pages/line_art.h"

#include "pages/area_room.h"
#include "pages/gap_closing.h"
#include "pages/leptonica_pix.h"
#include "pages/page_resolution.h"

#include <algorithm>
#include <cmath>
#include <leptonica/allheaders.h>

namespace kol {

namespace {

// The light of the paper changes slowly across a page, so the threshold maps
// are worked out on a copy of at most this many pixels and spread back.
constexpr long long kMapPixels = 700'000;
constexpr int kMaxMapReduction = 8;

int ShorterSide(QSize size)
{
    return std::min(size.width(), size.height());
}

int MapReduction(int width, int height)
{
    int reduction = 1;
    while (reduction<kMaxMapReduction&& static_cast<long long>(width / reduction) *
                     (height / reduction)>
               kMapPixels)
        reduction *= 2;
    return reduction;
}

PixPtr Reduced(Pix* grey, int reduction)
{
    PixPtr reduced(pixClone(grey));
    for (int r = 1; r < reduction; r *= 2)
        reduced.reset(pixScaleAreaMap2(reduced.get()));
    return reduced;
}

// Sauvola's factor k: a higher threshold lowers k, so that paler grey
// counts as ink.
float SauvolaFactor(int threshold)
{
    return 0.70f -
           0.0066f * static_cast<float>(std::clamp(threshold, kMinThreshold, kMaxThreshold));
}

// A pixel darker than this share of the brightest paper within half a page
// of it is ink, even inside a black area so large that Sauvola's window
// finds nothing but black to compare with.
float InkFloor(int threshold)
{
    return 0.25f + 0.003f * static_cast<float>(std::clamp(threshold, kMinThreshold, kMaxThreshold));
}

// The map spread back to width x height pixels: each value over a square
// of `factor` pixels, the odd rows and columns the reduction dropped taking
// the values of their neighbours.
PixPtr Expanded(Pix* map, int factor, int width, int height)
{
    PixPtr expanded(factor > 1 ? pixExpandReplicate(map, factor) : pixClone(map));
    if (pixGetWidth(expanded.get()) == width && pixGetHeight(expanded.get()) == height)
        return expanded;
    PixPtr sized(pixCreate(width, height, 8));
    pixRasterop(sized.get(), 0, 0, width, height, PIX_SRC, expanded.get(), 0, 0);
    const int ew = std::min(width, pixGetWidth(expanded.get()));
    const int eh = std::min(height, pixGetHeight(expanded.get()));
    for (int x = ew; x < width; ++x)
        pixRasterop(sized.get(), x, 0, 1, height, PIX_SRC, sized.get(), ew - 1, 0);
    for (int y = eh; y < height; ++y)
        pixRasterop(sized.get(), 0, y, width, 1, PIX_SRC, sized.get(), 0, eh - 1);
    return sized;
}

// The ink floor of every pixel of the reduced grey. The brightest paper
// changes slowly, so it is found on a copy reduced four times more.
PixPtr InkFloorMap(Pix* reduced, int threshold)
{
    const int width = pixGetWidth(reduced);
    const int height = pixGetHeight(reduced);
    int factor = 1;
    PixPtr coarse(pixClone(reduced));
    while (factor < 4 && std::min(pixGetWidth(coarse.get()), pixGetHeight(coarse.get())) >= 32) {
        coarse.reset(pixScaleAreaMap2(coarse.get()));
        factor *= 2;
    }
    // As wide as the page is short: the brightest paper within half a page.
    const int paperWindow =
        std::max(3, std::min(pixGetWidth(coarse.get()), pixGetHeight(coarse.get()))) | 1;
    PixPtr paper(pixDilateGray(coarse.get(), paperWindow, paperWindow));
    pixMultConstantGray(paper.get(), InkFloor(threshold));
    return Expanded(paper.get(), factor, width, height);
}

// The local threshold of every pixel of the reduced grey: the larger of
// Sauvola's threshold and the ink floor.
PixPtr ThresholdMap(Pix* reduced, int threshold, int reduction, int shorterSide)
{
    const int width = pixGetWidth(reduced);
    const int height = pixGetHeight(reduced);
    const int windowLimit = (std::min(width, height) - 3) / 2;
    const int halfWindow = std::min(windowLimit, std::max(4, shorterSide * 25 / 1000 / reduction));
    PixPtr floor = InkFloorMap(reduced, threshold);
    Pix* sauvola = nullptr;
    if (halfWindow < 2 || pixSauvolaBinarize(reduced, halfWindow, SauvolaFactor(threshold), 1,
                                             nullptr, nullptr, &sauvola, nullptr) != 0)
        return floor;
    const PixPtr local(sauvola);
    return PixPtr(pixMinOrMax(nullptr, local.get(), floor.get(), L_CHOOSE_MAX));
}

PixPtr Binarised(Pix* grey, int threshold)
{
    const int width = pixGetWidth(grey);
    const int height = pixGetHeight(grey);
    const int reduction = MapReduction(width, height);
    const PixPtr reduced = Reduced(grey, reduction);
    const PixPtr map = ThresholdMap(reduced.get(), threshold, reduction, std::min(width, height));
    const PixPtr full = Expanded(map.get(), reduction, width, height);
    return PixPtr(pixVarThresholdToBinary(grey, full.get()));
}

// Specks of ink that touch no line and are no larger than this either way
// are dust and noise; a dot drawn on purpose (an eye, a button) is larger.
constexpr double kDustMillimetres = 1.0;

void DropSpecks(PixPtr& lines, double dotsPerInch)
{
    const int speck =
        std::max(3, static_cast<int>(std::lround(kDustMillimetres * dotsPerInch / 25.4)));
    l_int32 changed = 0;
    lines.reset(pixSelectBySize(lines.get(), speck, speck, 8, L_SELECT_IF_EITHER, L_SELECT_IF_GT,
                                &changed));
}

// Paper enclosed by ink and no larger than this either way is a pinhole (JPEG
// noise in a black area, a sliver pinched shut between two lines), and so is
// a sliver nowhere wider: no child could colour it, so it becomes ink.
constexpr double kPinholeMillimetres = 0.5;

// Pinholes are among the paper too small to hit, which is little, so they
// are looked for there, piece by piece: a piece no larger than a pinhole
// either way, or one that holds no square a pixel wider (a sliver).
void FillPinholes(PixPtr& lines, Pix* cramped, double dotsPerInch)
{
    const int pinhole =
        std::max(2, static_cast<int>(std::lround(kPinholeMillimetres * dotsPerInch / 25.4)));
    PIXA* pieces = nullptr;
    BOXA* boxes = pixConnComp(cramped, &pieces, 4);
    boxaDestroy(&boxes);
    if (!pieces)
        return;
    const int count = pixaGetCount(pieces);
    for (int i = 0; i < count; ++i) {
        const PixPtr piece(pixaGetPix(pieces, i, L_CLONE));
        l_int32 x = 0;
        l_int32 y = 0;
        l_int32 w = 0;
        l_int32 h = 0;
        pixaGetBoxGeometry(pieces, i, &x, &y, &w, &h);
        bool fill = w <= pinhole && h <= pinhole;
        if (!fill) {
            // Bordered by paper's opposite, so that no square is found past
            // the piece's edge.
            const PixPtr bordered(pixAddBorder(piece.get(), 1, 0));
            const PixPtr wide(pixErodeBrick(nullptr, bordered.get(), pinhole + 1, pinhole + 1));
            l_int32 empty = 0;
            pixZero(wide.get(), &empty);
            fill = empty != 0;
        }
        if (fill)
            pixRasterop(lines.get(), x, y, w, h, PIX_PAINT, piece.get(), 0, 0);
    }
    pixaDestroy(&pieces);
}

// The parts of the lines that no 2 x 2 square of ink covers are one pixel
// thin; they are widened by a pixel, so that a fill that steps only sideways
// and up and down cannot pass between two of their pixels.
void WidenThinLines(PixPtr& lines)
{
    PixPtr thick(pixOpenBrick(nullptr, lines.get(), 2, 2));
    PixPtr thin(pixSubtract(nullptr, lines.get(), thick.get()));
    PixPtr widened(pixDilateBrick(nullptr, thin.get(), 2, 2));
    pixOr(lines.get(), lines.get(), widened.get());
}

} // namespace

int HitSide(QSize page)
{
    const double fit = std::min({1.0, static_cast<double>(kFirstFit.width()) / page.width(),
                                 static_cast<double>(kFirstFit.height()) / page.height()});
    return static_cast<int>(std::ceil(kSmallestHit / fit));
}

int DefaultGapWidth(QSize page)
{
    return std::max(2, static_cast<int>(std::lround(ShorterSide(page) * 0.01)));
}

int MaxGapWidth(QSize page)
{
    return std::max(4, ShorterSide(page) / 20);
}

QImage MakeLineArt(const QImage& page, const LineArtSettings& settings)
{
    if (page.isNull() || page.width() <= 0 || page.height() <= 0)
        return {};
    const PixPtr grey = InkGreyPixOf(page);
    if (!grey)
        return {};
    PixPtr lines = Binarised(grey.get(), settings.threshold);
    if (!lines)
        return {};
    const double dotsPerInch =
        settings.dotsPerInch > 0 ? settings.dotsPerInch : EstimatedDotsPerInch(page.size());
    DropSpecks(lines, dotsPerInch);
    WidenThinLines(lines);
    const int hitSide = HitSide(page.size());
    const PixPtr drawn(pixCopy(nullptr, lines.get()));
    CloseGaps(lines.get(), settings.gapWidth, hitSide);
    const PixPtr cramped = KeepRoomForAreas(drawn.get(), lines.get(), hitSide);
    FillPinholes(lines, cramped.get(), dotsPerInch);
    return MonoImageOf(lines.get());
}

} // namespace kol
