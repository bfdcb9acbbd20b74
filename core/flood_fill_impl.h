#pragma once

// The template body of ScanlineFill; included by flood_fill.h only.

#include <utility>

namespace kol {
namespace fill_detail {

// Scans the row of one seed: reports every run under the parent run and
// hands on the seeds it makes, onward in the seed's direction or back
// against it. The parent run was maximal, so the pixels just beyond its ends
// are not inside: a run that reaches past an end looks back into the parent
// row from two pixels beyond it.
template <class Region, class SpanFn, class OnwardFn, class BackFn>
void ScanSeed(const FillScratch::Seed& seed, const Region& region, SpanFn& span, OnwardFn onward,
              BackFn back)
{
    const int row = seed.y;
    int cx = region.NextInside(row, seed.left, seed.right);
    while (cx <= seed.right) {
        const int a = cx == seed.left ? region.LeftEnd(row, cx) : cx;
        const int b = region.RightEnd(row, cx);
        span(row, a, b);
        onward(FillScratch::Seed{row + seed.dy, a, b, seed.dy});
        if (a < seed.left - 1)
            back(FillScratch::Seed{row - seed.dy, a, seed.left - 2, -seed.dy});
        if (b > seed.right + 1)
            back(FillScratch::Seed{row - seed.dy, seed.right + 2, b, -seed.dy});
        cx = region.NextInside(row, b + 2, seed.right);
    }
}

// One sweep in direction dy over the seeds waiting for it (last row first).
// Seeds that turn back are added to `opposite` in the order the next sweep
// the other way takes them from its end.
template <class Region, class SpanFn>
void Sweep(int height, const Region& region, SpanFn& span, std::vector<FillScratch::Seed>& waiting,
           std::vector<FillScratch::Seed>& opposite, FillScratch& scratch)
{
    auto inRange = [height](const FillScratch::Seed& s) { return s.y >= 0 && s.y < height; };
    auto onward = [&](const FillScratch::Seed& s) {
        if (inRange(s))
            scratch.next.push_back(s);
    };
    auto back = [&](const FillScratch::Seed& s) {
        if (inRange(s))
            opposite.push_back(s);
    };
    scratch.current.clear();
    while (!waiting.empty() || !scratch.current.empty()) {
        const int row = scratch.current.empty() ? waiting.back().y : scratch.current.front().y;
        while (!waiting.empty() && waiting.back().y == row) {
            scratch.current.push_back(waiting.back());
            waiting.pop_back();
        }
        scratch.next.clear();
        for (std::size_t i = 0; i < scratch.current.size(); ++i)
            ScanSeed(scratch.current[i], region, span, onward, back);
        std::swap(scratch.current, scratch.next);
    }
}

} // namespace fill_detail

template <class Region, class SpanFn>
FillEnd ScanlineFill(int width, int height, int x, int y, const Region& region, SpanFn span,
                     FillScratch& scratch, long long windingRuns)
{
    scratch.waitingDown.clear();
    scratch.waitingUp.clear();
    if (x < 0 || y < 0 || x >= width || y >= height || !region.Inside(x, y))
        return FillEnd::kDone;
    const int left = region.LeftEnd(y, x);
    const int right = region.RightEnd(y, x);
    span(y, left, right);
    if (y + 1 < height)
        scratch.waitingDown.push_back({y + 1, left, right, +1});
    if (y > 0)
        scratch.waitingUp.push_back({y - 1, left, right, -1});
    constexpr long long kSweepTrial = 4096;
    constexpr long long kShortRun = 16;
    long long runs = 0;
    long long pixels = 0;
    auto counted = [&](int row, int a, int b) {
        ++runs;
        pixels += b - a + 1;
        span(row, a, b);
    };
    while (!scratch.waitingDown.empty() || !scratch.waitingUp.empty()) {
        fill_detail::Sweep(height, region, counted, scratch.waitingDown, scratch.waitingUp,
                           scratch);
        fill_detail::Sweep(height, region, counted, scratch.waitingUp, scratch.waitingDown,
                           scratch);
        if (runs >= kSweepTrial && pixels < kShortRun * runs)
            break;
    }
    // Areas of short runs (a maze of narrow corridors) are followed depth
    // first instead: the path stays near where it was, and so does memory.
    std::vector<FillScratch::Seed>& stack = scratch.waitingDown;
    stack.insert(stack.end(), scratch.waitingUp.begin(), scratch.waitingUp.end());
    scratch.waitingUp.clear();
    auto push = [&](const FillScratch::Seed& s) {
        if (s.y >= 0 && s.y < height)
            stack.push_back(s);
    };
    long long windingLeft = windingRuns;
    auto countedWinding = [&](int row, int a, int b) {
        --windingLeft;
        span(row, a, b);
    };
    while (!stack.empty()) {
        if (windingRuns != kAnyRuns && windingLeft < 0) {
            stack.clear();
            return FillEnd::kTooWinding;
        }
        const FillScratch::Seed seed = stack.back();
        stack.pop_back();
        fill_detail::ScanSeed(seed, region, countedWinding, push, push);
    }
    return FillEnd::kDone;
}

} // namespace kol
