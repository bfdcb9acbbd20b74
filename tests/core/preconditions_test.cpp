#include "core/area_labels.h"
#include "core/outline_bits.h"
#include "core/raster.h"
#include "core/row_workers.h"
#include "core/visited_bits.h"
#include "core/xor_rows.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

// The sanitizer builds are where the asserts of the preconditions are meant
// to run; a build type that defines NDEBUG must not take them out there.
TEST(Preconditions, AreCheckedInTheSanitizerBuilds)
{
#if defined(__SANITIZE_ADDRESS__) || defined(KOL_THREAD_SANITIZER)
#if defined(NDEBUG)
    ADD_FAILURE() << "NDEBUG is defined in a sanitizer build: the asserts are left out";
#endif
#else
    GTEST_SKIP() << "not a sanitizer build";
#endif
}

// Mistakes of a caller that the memory would not show, as every buffer may be
// longer than what it holds (a raster keeps its buffer when it shrinks): each
// ends the program at the assert instead of giving a wrong picture.
TEST(PreconditionsDeathTest, ACallersMistakeStopsTheProgram)
{
#if defined(NDEBUG)
    GTEST_SKIP() << "this build leaves the asserts out";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Mistake {
        const char* what;
        std::function<void()> make;
    };
    const Mistake mistakes[] = {
        {"a row past the end of a raster made smaller",
         [] {
             Raster raster(8, 8);
             raster.reset(8, 4);
             raster.row(6)[0] = 0;
         }},
        {"painting the areas into a raster of another size",
         [] {
             AreaLabels labels;
             labels.Build(Raster(64, 4), kNoColour);
             Raster smaller(64, 2);
             labels.PaintArea(smaller, labels.AreaAt(0, 0), kOutlineBlack);
         }},
        {"the area of an outline pixel",
         [] {
             Raster raster(6, 2);
             raster.setPixel(3, 0, kOutlineBlack);
             AreaLabels labels;
             labels.Build(raster, kNoColour);
             labels.AreaAt(3, 0);
         }},
        {"outline bits of another size than the raster labelled",
         [] {
             RowWorkers workers(0);
             OutlineBits outline;
             outline.Update(Raster(4, 4), workers);
             AreaLabels labels;
             labels.Build(Raster(8, 8), kNoColour, &outline);
         }},
        {"a run of visited bits past the width",
         [] {
             VisitedBits bits;
             bits.Resize(100, 2);
             bits.SetRun(0, 90, 127);
         }},
        {"a difference of wider rows applied to a narrower raster",
         [] {
             std::vector<Pixel> a(64), b(64);
             for (std::size_t i = 0; i < a.size(); ++i)
                 b[i] = static_cast<Pixel>(i * 2654435761u);
             xor_rows::Words difference;
             xor_rows::AppendRow(0, a.data(), b.data(), 64, difference);
             Raster narrower(32, 1);
             xor_rows::Apply(difference, narrower);
         }},
    };
    for (const Mistake& mistake : mistakes)
        EXPECT_DEATH(mistake.make(), "Assertion") << mistake.what;
#endif
}

} // namespace
} // namespace kol
