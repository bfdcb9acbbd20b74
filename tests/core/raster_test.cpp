#include "core/raster.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(Raster, ReadsBackEveryColourExactly)
{
    Raster r(3, 2);
    const Colour colours[] = {kOutlineBlack, kPaletteBlack, 0x00123456,
                              0x00FEDCBA,    kWhite,        0x00000001};
    for (Colour c : colours) {
        r.setPixel(2, 1, c);
        EXPECT_EQ(r.pixel(2, 1), c);
    }
}

TEST(Raster, OutsideReadsNoColourAndWritesNothing)
{
    Raster r(2, 2, kWhite);
    const Raster before = r;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {-100000, 100000}}) {
        EXPECT_EQ(r.pixel(x, y), kNoColour);
        r.setPixel(x, y, kOutlineBlack);
    }
    EXPECT_EQ(r, before);
}

TEST(Raster, StoresThePaintingLayout)
{
    Raster r(1, 1);
    r.setPixel(0, 0, MakeColour(0x11, 0x22, 0x33));
    EXPECT_EQ(r.row(0)[0], 0xFF112233u);
}

TEST(Raster, ZeroSizeIsEmpty)
{
    Raster r(0, 5);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(r.width(), 0);
    EXPECT_EQ(r.height(), 0);
    EXPECT_EQ(r.pixel(0, 0), kNoColour);
}

} // namespace
} // namespace kol
