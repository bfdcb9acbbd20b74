#pragma once

#include "flood_fill.h"
#include "geometry.h"
#include "raster.h"

#include <utility>

namespace kol {

// How a line or an ellipse combines with the pixels under it.
enum class PenMode {
    pmCopy,   // the pixel becomes the pen (or brush) colour
    pmNotXor, // the pixel becomes NOT (pen XOR pixel) on its colour bits
};

// A raster with the drawing state that the program's operations work with:
// brush, pen and pen position. Used for the picture and for the window surface.
// Everything is clipped to the raster; no coordinate, however far outside,
// reads or writes outside it. Every drawing operation touches each pixel at
// most once, so drawing a shape twice in pmNotXor gives the pixels back.
class Canvas {
public:
    Canvas() = default;
    explicit Canvas(Raster raster) : raster_(std::move(raster)) {}

    Raster& raster() { return raster_; }
    const Raster& raster() const { return raster_; }
    // The whole raster: (0, 0, width, height).
    Rect ClipRect() const { return {0, 0, raster_.width(), raster_.height()}; }

    Colour brushColour() const { return brush_; }
    void setBrushColour(Colour c) { brush_ = c; }
    Colour penColour() const { return pen_; }
    void setPenColour(Colour c) { pen_ = c; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int w) { penWidth_ = w; }
    PenMode penMode() const { return penMode_; }
    void setPenMode(PenMode m) { penMode_ = m; }
    Point penPos() const { return penPos_; }

    Colour pixel(int x, int y) const { return raster_.pixel(x, y); }
    void setPixel(int x, int y, Colour c) { raster_.setPixel(x, y, c); }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void MoveTo(Point p) { penPos_ = p; }
    // Draws from the pen position to (x, y) and moves the pen there. Width 1
    // (or less): a Bresenham line that leaves out its end point. Wider: a
    // stroke with round ends, penWidth pixels across, centred on the segment.
    void LineTo(int x, int y);
    void LineTo(Point p) { LineTo(p.x, p.y); }
    // The ellipse inscribed in the box from (x1, y1) inclusive to (x2, y2)
    // exclusive: its rim in the pen colour, its inside in the brush colour,
    // both in the pen mode.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The border fill at (x, y) with outline black as the border, painting the
    // brush colour.
    void FloodFill(int x, int y);
    // Fills the box (clipped) with the brush colour.
    void FillRect(const Rect& box);

    // The fill's work memory, for passes of many fills on this canvas.
    FillScratch& fillScratch() { return fillScratch_; }
    // What the last fill wrote, for the undo ring to take as its snapshot.
    RasterChange& lastFillChange() { return fillScratch_.change; }

private:
    Raster raster_;
    Colour brush_ = kWhite;
    Colour pen_ = kOutlineBlack;
    int penWidth_ = 1;
    PenMode penMode_ = PenMode::pmCopy;
    Point penPos_;
    FillScratch fillScratch_;
};

} // namespace kol
