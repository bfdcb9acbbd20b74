#pragma once

// The template body of ScanlineFill; included by flood_fill.h only.

namespace kol {

template <class Inside, class SpanFn>
void ScanlineFill(int width, int height, int x, int y, Inside inside, SpanFn span,
                  std::vector<FillScratch::Seed>& stack)
{
    if (x < 0 || y < 0 || x >= width || y >= height || !inside(x, y))
        return;
    int left = x;
    while (left > 0 && inside(left - 1, y))
        --left;
    int right = x;
    while (right + 1 < width && inside(right + 1, y))
        ++right;
    span(y, left, right);
    stack.clear();
    stack.push_back({y + 1, left, right, +1});
    stack.push_back({y - 1, left, right, -1});

    while (!stack.empty()) {
        const FillScratch::Seed seed = stack.back();
        stack.pop_back();
        const int row = seed.y;
        if (row < 0 || row >= height)
            continue;
        int cx = seed.left;
        // A run that starts at the parent's left end may reach further left.
        if (inside(cx, row)) {
            int a = cx;
            while (a > 0 && inside(a - 1, row))
                --a;
            int b = cx;
            while (b + 1 < width && inside(b + 1, row))
                ++b;
            span(row, a, b);
            stack.push_back({row + seed.dy, a, b, seed.dy});
            if (a < seed.left - 1)
                stack.push_back({row - seed.dy, a, seed.left - 2, -seed.dy});
            if (b > seed.right + 1)
                stack.push_back({row - seed.dy, seed.right + 2, b, -seed.dy});
            cx = b + 2;
        } else {
            ++cx;
        }
        while (cx <= seed.right) {
            if (!inside(cx, row)) {
                ++cx;
                continue;
            }
            int b = cx;
            while (b + 1 < width && inside(b + 1, row))
                ++b;
            span(row, cx, b);
            stack.push_back({row + seed.dy, cx, b, seed.dy});
            if (b > seed.right + 1)
                stack.push_back({row - seed.dy, seed.right + 2, b, -seed.dy});
            cx = b + 2;
        }
    }
}

}  // namespace kol
