/*
 * Checks the two clean-ups that work on a raster in place: one keeps only outline black, the other
 * blackens whatever is not white. Letter pictures give the exact results, and a second run must
 * change nothing. A picture file with smoothed edges then tests both rules against each original
 * pixel.
 */
#include "core/cleanup.h"
#include "pixel_picture.h"

#include <gtest/gtest.h>

namespace kol::test {
namespace {

using Rows = std::vector<std::string>;

// A coloured picture: outlines, areas in several colours, palette black and
// grey pixels along the outline as anti-aliasing leaves them.
const Rows kColoured = {
    "rr#..#kk",
    "r-#gg#kk",
    "###-####",
    "bb#yy-..",
};

// The palette black "k" goes white along with the colours: only the exact outline colour counts,
// not how dark a pixel looks.
TEST(ClearImg, KeepsOnlyOutlineBlackAndMakesEverythingElseWhite)
{
    Raster raster = FromText(kColoured);
    ClearImg(raster);
    EXPECT_EQ(ToText(raster), (Rows{"..#..#..", "..#..#..", "###.####", "..#....."}));
    const Raster once = raster;
    ClearImg(raster);
    EXPECT_EQ(raster, once);
}

// There is no brightness limit here: the grey "-" turns black as well, and only exact white
// survives.
TEST(ImgBlack, TurnsEveryColourButWhiteIntoOutlineBlack)
{
    Raster raster = FromText(kColoured);
    ImgBlack(raster);
    EXPECT_EQ(ToText(raster), (Rows{"###..###", "########", "########", "######.."}));
    const Raster once = raster;
    ImgBlack(raster);
    EXPECT_EQ(raster, once);
}

TEST(Cleanup, BlackAndWhitePicturesStayAsTheyAre)
{
    const Raster original = FromText({"#..#", ".##.", "...."});
    Raster cleared = original;
    ClearImg(cleared);
    EXPECT_EQ(cleared, original);
    Raster blackened = original;
    ImgBlack(blackened);
    EXPECT_EQ(blackened, original);
    // An empty raster has nothing to compare; the calls just have to return.
    Raster empty;
    ClearImg(empty);
    ImgBlack(empty);
}

TEST(Cleanup, AntiAliasedPictureOfAnotherToolKeepsExactlyItsPureColours)
{
    const Raster original = ReadPlainPpm(std::string(KOL_CORE_FIXTURES) + "/outlines_smooth.ppm");
    Raster cleared = original;
    ClearImg(cleared);
    Raster blackened = original;
    ImgBlack(blackened);
    int grey = 0;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            const Colour c = original.pixel(x, y);
            // Counts the in-between colours, so that a picture of pure black and white could not
            // pass without testing anything.
            grey += c != kOutlineBlack && c != kWhite;
            EXPECT_EQ(cleared.pixel(x, y), c == kOutlineBlack ? kOutlineBlack : kWhite);
            EXPECT_EQ(blackened.pixel(x, y), c == kWhite ? kWhite : kOutlineBlack);
        }
    }
    EXPECT_GT(grey, 100) << "the picture has its anti-aliased and blue pixels";
}

} // namespace
} // namespace kol::test
