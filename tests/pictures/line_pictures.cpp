/*
 * Draws square pictures of dense one-pixel detail. The maze starts all black and is carved in
 * white, while the other three start from a blank raster and draw the black. The maze and the
 * noise depend on a seed, the comb and the spiral on their sizes alone.
 */
#include "line_pictures.h"

#include "core/geometry.h"

#include <random>
#include <vector>

namespace kol::test {

Raster MazePicture(int side, int areas, unsigned seed)
{
    // Cell (x, y) lies at pixel (2x + 1, 2y + 1), with walls on the even rows and columns. A side
    // of 21 gives 10 cells at pixels 1 to 19; an even side leaves one extra black row and column.
    const int cells = (side - 1) / 2;
    Raster raster(side, side, kOutlineBlack);
    std::vector<int> owner(static_cast<std::size_t>(cells) * cells, -1);
    std::vector<std::vector<Point>> stacks(static_cast<std::size_t>(areas));
    std::mt19937 random(seed);
    auto open = [&](Point cell) { raster.setPixel(2 * cell.x + 1, 2 * cell.y + 1, kWhite); };
    for (int a = 0; a < areas; ++a) {
        Point root;
        // Draws again until the cell is free, so `areas` must not exceed cells * cells or this
        // never ends.
        do
            root = {static_cast<int>(random() % cells), static_cast<int>(random() % cells)};
        while (owner[root.y * cells + root.x] >= 0);
        owner[root.y * cells + root.x] = a;
        open(root);
        stacks[a].push_back(root);
    }
    // The mazes grow one step each in turn, so that they share the picture.
    for (bool growing = true; growing;) {
        growing = false;
        for (int a = 0; a < areas; ++a) {
            std::vector<Point>& stack = stacks[a];
            if (stack.empty())
                continue;
            growing = true;
            const Point c = stack.back();
            Point next[4];
            int count = 0;
            for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
                const Point n{c.x + d.x, c.y + d.y};
                // A cell owned by any area is refused, its own included, so the corridors form no
                // loops and two areas never join.
                if (n.x >= 0 && n.y >= 0 && n.x < cells && n.y < cells &&
                    owner[n.y * cells + n.x] < 0)
                    next[count++] = n;
            }
            // A dead end steps back one cell and uses up this area's turn. An empty stack means
            // that the area is finished.
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const Point n = next[random() % count];
            owner[n.y * cells + n.x] = a;
            // Opens the wall halfway between the two cells. From cell x 3 to 4 the pixels are 7
            // and 9, and 3 + 4 + 1 = 8.
            raster.setPixel(c.x + n.x + 1, c.y + n.y + 1, kWhite);
            open(n);
            stack.push_back(n);
        }
    }
    return raster;
}

Raster CombPicture(int side, int bands)
{
    Raster raster(side, side);
    // `bands` must be from 1 to `side`, or the height is zero and the modulo below fails.
    const int height = side / bands;
    for (int y = 0; y < side; ++y) {
        Pixel* row = raster.row(y);
        // Row 0 is the black line and row 1 stays white, joining the white even columns below it
        // into one area.
        const int inBand = y % height;
        for (int x = 0; x < side; ++x)
            if (inBand == 0 || (inBand > 1 && x % 2 == 1))
                row[x] = kOutlinePixel;
    }
    return raster;
}

Raster NoisePicture(int side, double black, unsigned seed)
{
    Raster raster(side, side);
    std::mt19937 random(seed);
    // The same seed repeats the picture with the same standard library; how the distribution uses
    // the engine is left to the library.
    std::bernoulli_distribution outline(black);
    for (int y = 0; y < side; ++y) {
        Pixel* row = raster.row(y);
        for (int x = 0; x < side; ++x)
            if (outline(random))
                row[x] = kOutlinePixel;
    }
    return raster;
}

Raster SpiralPicture(int side)
{
    Raster raster(side, side);
    // The line turns inwards, two pixels nearer the middle at each turn.
    int left = 0;
    int top = 0;
    int right = side - 1;
    int bottom = side - 1;
    auto line = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
                raster.setPixel(x, y, kOutlineBlack);
    };
    while (left + 2 <= right && top + 2 <= bottom) {
        line(left, top, right, top);
        line(right, top, right, bottom);
        line(right, bottom, left, bottom);
        // Stops two pixels short of the top, so the turn does not close and the corridor can pass.
        // The short line after it leads to the corner where the next turn starts: from (0, 2) to
        // (2, 2) after the first.
        line(left, bottom, left, top + 2);
        line(left, top + 2, left + 2, top + 2);
        left += 2;
        top += 2;
        right -= 2;
        bottom -= 2;
    }
    return raster;
}

} // namespace kol::test
