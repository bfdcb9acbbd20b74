#include "core/row_workers.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace kol {
namespace {

// Every row is done exactly once, however the rows divide among the parts,
// with helpers and without.
TEST(RowWorkers, EveryRowIsDoneOnce)
{
    struct Case {
        int helpers, begin, end, minimumRows;
    };
    const Case cases[] = {{3, 0, 1018, 32}, {3, 5, 6, 32},   {3, 0, 31, 32},
                          {3, -7, 1000, 1}, {2, 0, 97, 10},  {0, 0, 500, 8},
                          {1, 3, 3, 4},     {3, 0, 4096, 0}, {3, 10, 2, 1}};
    for (const Case& c : cases) {
        RowWorkers workers(c.helpers);
        const int count = std::max(c.end - c.begin, 0);
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(count));
        for (int round = 0; round < 20; ++round) {
            workers.Run(c.begin, c.end, c.minimumRows, [&](int first, int end) {
                ASSERT_LE(c.begin, first);
                ASSERT_LE(end, c.end);
                for (int row = first; row < end; ++row)
                    ++done[static_cast<std::size_t>(row - c.begin)];
            });
        }
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(done[static_cast<std::size_t>(i)], 20)
                << "row " << c.begin + i << " of " << c.begin << ".." << c.end;
    }
}

TEST(RowWorkers, AnExceptionOfAPartReachesTheCallerAfterTheOtherParts)
{
    RowWorkers workers(3);
    std::atomic<int> rows{0};
    EXPECT_THROW(workers.Run(0, 640, 10,
                             [&](int first, int end) {
                                 rows += end - first;
                                 if (first == 320)
                                     throw std::runtime_error("part failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(rows, 640);
    // The workers go on after it.
    rows = 0;
    workers.Run(0, 640, 10, [&](int first, int end) { rows += end - first; });
    EXPECT_EQ(rows, 640);
}

// Work run by two threads at once (a preview made on a thread of its own
// while the window paints), and work run from inside a part: every row of
// each is done exactly once.
TEST(RowWorkers, WorkOfSeveralCallersAtOnceDoesEveryRowOnce)
{
    RowWorkers workers(3);
    constexpr int kRows = 1000;
    constexpr int kRounds = 200;
    auto caller = [&](std::vector<std::atomic<int>>& done, bool nested) {
        for (int round = 0; round < kRounds; ++round) {
            workers.Run(0, kRows, 8, [&](int first, int end) {
                for (int row = first; row < end; ++row)
                    ++done[static_cast<std::size_t>(row)];
                if (nested && first == 0)
                    workers.Run(0, kRows, 8, [&](int a, int b) {
                        for (int row = a; row < b; ++row)
                            ++done[static_cast<std::size_t>(row)];
                    });
            });
        }
    };
    std::vector<std::atomic<int>> first(kRows);
    std::vector<std::atomic<int>> second(kRows);
    std::thread other([&] { caller(second, false); });
    caller(first, true);
    other.join();
    for (int row = 0; row < kRows; ++row) {
        ASSERT_EQ(first[static_cast<std::size_t>(row)], 2 * kRounds) << "row " << row;
        ASSERT_EQ(second[static_cast<std::size_t>(row)], kRounds) << "row " << row;
    }
}

} // namespace
} // namespace kol
