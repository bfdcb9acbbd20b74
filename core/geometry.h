#pragma once

namespace kol {

// A pixel position: a raster pixel or a window client point, y growing downwards.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// An integer box as the program keeps its layout boxes: left and top edges
// inclusive, right() and bottom() exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const
    {
        return p.x >= left && p.y >= top && p.x < right() && p.y < bottom();
    }
    Size size() const { return {width, height}; }

    bool operator==(const Rect&) const = default;
};

} // namespace kol
