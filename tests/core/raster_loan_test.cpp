// A raster lent to a reader on another thread keeps its pixels as they were
// for the reader until the loan comes back.
#include "core/raster.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>

namespace kol {
namespace {

struct WhatTheReaderSaw {
    bool changedWhileLent = true;
    Pixel firstPixel = 0;
};

// A reader holds `loan` while the calling thread runs `change` on the lent
// raster. The reader lets the change go ahead as far as it can before it looks
// at the pixels, then returns the loan; a change that does not wait for the
// loan is seen as done while the loan was out.
WhatTheReaderSaw ChangeWhileLent(RasterLoan loan, const std::function<void()>& change)
{
    std::atomic<bool> changing{false};
    std::atomic<bool> changed{false};
    WhatTheReaderSaw saw;
    std::thread reader([&] {
        while (!changing)
            std::this_thread::yield();
        for (int i = 0; i < 2000 && !changed; ++i)
            std::this_thread::yield();
        saw.changedWhileLent = changed;
        saw.firstPixel = loan.data()[0];
        loan.Return();
    });
    changing = true;
    change();
    changed = true;
    reader.join();
    return saw;
}

struct Change {
    const char* name;
    std::function<void(std::unique_ptr<Raster>&)> run;
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

class EveryChangeOfALentRaster : public testing::TestWithParam<Change> {};

TEST_P(EveryChangeOfALentRaster, WaitsForTheLoanAndTheReaderSeesThePixelsAsLent)
{
    auto raster = std::make_unique<Raster>(64, 48, kWhite);
    RasterLoan loan = raster->Lend();
    ASSERT_EQ(loan.width(), 64);
    ASSERT_EQ(loan.height(), 48);
    const WhatTheReaderSaw saw = ChangeWhileLent(std::move(loan), [&] { GetParam().run(raster); });
    EXPECT_FALSE(saw.changedWhileLent);
    EXPECT_EQ(saw.firstPixel, ToPixel(kWhite));
    if (raster) {
        EXPECT_EQ(raster->pixel(0, 0), kOutlineBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Raster, EveryChangeOfALentRaster,
    testing::Values(Change{"setPixel", [](auto& r) { r->setPixel(0, 0, kOutlineBlack); }},
                    Change{"row", [](auto& r) { r->row(0)[0] = ToPixel(kOutlineBlack); }},
                    Change{"data", [](auto& r) { r->data()[0] = ToPixel(kOutlineBlack); }},
                    Change{"WriteRows",
                           [](auto& r) {
                               r->WriteRows({0, 0})[0] = ToPixel(kOutlineBlack);
                           }},
                    Change{"fill", [](auto& r) { r->fill(kOutlineBlack); }},
                    Change{"reset", [](auto& r) { r->reset(8, 8, kOutlineBlack); }},
                    Change{"copy", [](auto& r) { *r = Raster(64, 48, kOutlineBlack); }},
                    Change{"move",
                           [](auto& r) {
                               Raster black(2, 2, kOutlineBlack);
                               *r = std::move(black);
                           }},
                    Change{"end", [](auto& r) { r.reset(); }}),
    [](const testing::TestParamInfo<Change>& test) { return test.param.name; });

// Moving the raster takes the loan along with the pixels: the new place waits
// for it, the old one is free at once.
TEST(RasterLoan, FollowsThePixelsWhenTheRasterMoves)
{
    auto raster = std::make_unique<Raster>(16, 16, kWhite);
    RasterLoan loan = raster->Lend();
    Raster moved = std::move(*raster);
    EXPECT_EQ(loan.data(), std::as_const(moved).data());
    raster->reset(16, 16, kOutlineBlack);
    raster.reset();
    const WhatTheReaderSaw saw =
        ChangeWhileLent(std::move(loan), [&] { moved.setPixel(0, 0, kOutlineBlack); });
    EXPECT_FALSE(saw.changedWhileLent);
    EXPECT_EQ(saw.firstPixel, ToPixel(kWhite));
}

// The loan is out while any copy of it is; every copy returned, or a loan
// never taken, changes wait for nothing.
TEST(RasterLoan, IsOutWhileAnyCopyIsAndBackWhenEveryCopyIs)
{
    Raster raster(4, 4, kWhite);
    RasterLoan first = raster.Lend();
    RasterLoan second = first;
    first.Return();
    EXPECT_EQ(first.data(), nullptr);
    const WhatTheReaderSaw saw =
        ChangeWhileLent(std::move(second), [&] { raster.setPixel(0, 0, kOutlineBlack); });
    EXPECT_FALSE(saw.changedWhileLent);
    raster.setPixel(1, 1, kOutlineBlack);
    RasterLoan again = raster.Lend();
    again.Return();
    raster.fill(kWhite);
    EXPECT_EQ(raster.pixel(1, 1), kWhite);
}

} // namespace
} // namespace kol
