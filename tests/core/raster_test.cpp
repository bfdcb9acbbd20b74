/*
 * Checks what users of Raster rely on: exact colours, access outside the picture, the stored pixel
 * layout and the record of changed rows. TakeChangedRows is given the address of a reader, returns
 * the span of rows written since that reader last asked, and starts a new span for it. A reader
 * without a record gets the full span, and so does each reader after a change to the whole raster.
 */
#include "core/raster.h"

#include <gtest/gtest.h>
#include <initializer_list>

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
    // A width of 0 takes the height with it: the raster reports 0 by 0, not 0 by 5.
    Raster r(0, 5);
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(r.width(), 0);
    EXPECT_EQ(r.height(), 0);
    EXPECT_EQ(r.pixel(0, 0), kNoColour);
}

TEST(Raster, TellsEachReaderTheRowsWrittenSinceItLastAsked)
{
    // The addresses of these two identify the readers; both hold 0, so their values could not tell
    // them apart.
    const int surface = 0;
    const int ring = 0;
    Raster r(4, 6);
    EXPECT_EQ(r.TakeChangedRows(&surface), (RowSpan{0, 5})) << "a new raster is all changed";
    EXPECT_TRUE(r.TakeChangedRows(&surface).empty());

    r.setPixel(1, 4, kOutlineBlack);
    r.row(2)[0] = kOutlinePixel;
    // Column 9 is outside the raster, so row 0 stays out of the span. The span {2, 4} runs from
    // the lowest to the highest row written and includes row 3, which was not.
    r.setPixel(9, 0, kOutlineBlack);
    const Raster& asConst = r;
    EXPECT_EQ(asConst.row(0)[0], ToPixel(kWhite));
    EXPECT_EQ(asConst.pixel(0, 5), kWhite);
    EXPECT_EQ(r.TakeChangedRows(&surface), (RowSpan{2, 4})) << "only writes count";

    // A second reader has a record of its own: neither disturbs the other.
    EXPECT_EQ(r.TakeChangedRows(&ring), (RowSpan{0, 5})) << "it never asked";
    // The pixel is white already, yet the write counts.
    r.setPixel(0, 3, kWhite);
    EXPECT_EQ(r.TakeChangedRows(&ring), (RowSpan{3, 3}));
    r.setPixel(0, 1, kWhite);
    EXPECT_EQ(r.TakeChangedRows(&surface), (RowSpan{1, 3}));
    EXPECT_EQ(r.TakeChangedRows(&ring), (RowSpan{1, 1}));

    // Readers beyond the records kept push out the one unasked for longest,
    // which is then told everything.
    const int others[Raster::kReaders] = {};
    for (const int& other : others)
        r.TakeChangedRows(&other);
    r.setPixel(0, 2, kWhite);
    EXPECT_EQ(r.TakeChangedRows(&surface), (RowSpan{0, 5}));

    // Each of these counts as a change of every row. Asking for the writable data() is enough, as
    // writes through that pointer cannot be noticed later.
    for (auto change : std::initializer_list<void (*)(Raster&)>{
             [](Raster& x) { x.fill(kWhite); }, [](Raster& x) { x.reset(3, 2); },
             [](Raster& x) { static_cast<void>(x.data()); }, [](Raster& x) { x = Raster(4, 6); },
             [](Raster& x) { x.MarkAllChanged(); }}) {
        Raster changed(4, 6);
        changed.TakeChangedRows(&surface);
        changed.TakeChangedRows(&ring);
        change(changed);
        EXPECT_EQ(changed.TakeChangedRows(&surface), (RowSpan{0, changed.height() - 1}));
        EXPECT_EQ(changed.TakeChangedRows(&ring), (RowSpan{0, changed.height() - 1}));
    }
    Raster copy = r;
    EXPECT_EQ(copy.TakeChangedRows(&surface), (RowSpan{0, 5})) << "a copy is a new raster";
    EXPECT_EQ(copy, r) << "what changed is no part of equality";
}

} // namespace
} // namespace kol
