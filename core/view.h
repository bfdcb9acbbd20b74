#pragma once

#include "geometry.h"

namespace kol {

// Whether the window is closing; resizes while it closes change nothing.
enum class Closing { kNo, kYes };

// The view geometry of the picture: the picture area (window client
// coordinates), the canvas box (relative to the area; the enlarged
// picture's whole extent when zoomed) and the picture box (relative
// to the canvas box; the picture scaled to fit the canvas box, centred), the
// pan offsets with their ranges, and the zoom state. Pure arithmetic with the
// program's truncation rules and 64-bit products; the window calls these and
// then repaints (ClearAndPaintPicture).
class ViewGeometry {
public:
    // The bars around the picture area: left, top, right (palette), bottom.
    static constexpr int kLeftBar = 15;
    static constexpr int kTopBar = 41;
    static constexpr int kRightBar = 253;
    static constexpr int kBottomBar = 15;

    // The picture area for a window client size: (15, 41, width - 268,
    // height - 56), sizes never below 0.
    static Rect AreaForClient(Size client);

    // The design layout, kept until the first opening: area (15, 41) 723 x 633,
    // canvas box (0, 0) filling it, picture box (20, 20) 631 x 606.
    ViewGeometry();

    Rect PictureArea() const { return area_; }
    Rect CanvasBox() const { return canvas_; }
    Rect PictureBox() const { return picture_; }
    // The picture box in window client coordinates: the sum of the three
    // boxes' left and top edges, the picture box's size.
    Rect PictureRect() const;
    Size NaturalSize() const { return natural_; }

    // Pan offsets, always 0 <= ScrollX <= MaxX and 0 <= ScrollY <= MaxY. A
    // value outside the range is held at the nearer bound; a change moves the
    // canvas box (left = -ScrollX, top = -ScrollY).
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }
    int MaxX() const { return maxX_; }
    int MaxY() const { return maxY_; }
    void SetScrollX(int x);
    void SetScrollY(int y);

    // Zoomed: the zoom-out button is shown; at fit the zoom-in button is.
    bool Zoomed() const { return zoomed_; }
    // Zoom steps beyond the first doubling, 0 to 3; the wheel changes it.
    int ZoomLevel() const { return zoomLevel_; }
    void SetZoomLevel(int level) { zoomLevel_ = level; }
    int SavedScrollX() const { return savedScrollX_; }
    int SavedScrollY() const { return savedScrollY_; }
    // True when the last change between fit and zoomed came from the wheel:
    // zoom steps then place the offsets by the cursor, else restore the saved ones.
    bool ZoomAtCursor() const { return zoomAtCursor_; }
    void SetZoomAtCursor(bool atCursor) { zoomAtCursor_ = atCursor; }

    // The opening's layout: takes the picture's natural size and fits the
    // picture box into the canvas box as it is (the zoom state is kept).
    void FitPicture(Size natural);
    // Gives the canvas box a size; the fit runs when the size changes.
    void SetCanvasSize(Size size);
    // The fit: the picture box scaled into the canvas box, centred, and the
    // pan ranges for the canvas box.
    void Refit();
    // Zoom in from fit to x2 (the zoom-in button). lastMouse is the window
    // point of the last mouse move, bitmap the picture raster's size.
    void ZoomIn(Point lastMouse, Size bitmap);
    // One further step while zoomed: direction 1 enlarges, 0 reduces. The
    // caller changes ZoomLevel.
    void ZoomStep(int direction, Point lastMouse, Size bitmap);
    // Back to fit (the zoom-out button): saves the offsets, measures the area
    // again from the window's client size, attaches the canvas box to it.
    void ReturnToFit(Size client);
    // The re-layout after the window's size changed; nothing while closing.
    // Zoomed: back to fit, then zoom in. At fit: zoom in, then back to fit.
    void Relayout(Size client, Point lastMouse, Size bitmap, Closing closing = Closing::kNo);

private:
    void SetCanvasWidth(int width);
    void SetCanvasHeight(int height);
    void UpdateRanges();
    void PlaceOffsets(Point lastMouse, Size bitmap, const Rect& before);

    Rect area_;
    Rect canvas_;
    Rect picture_;
    Size natural_;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int maxX_ = 0;
    int maxY_ = 0;
    bool zoomed_ = false;
    int zoomLevel_ = 0;
    int savedScrollX_ = 0;
    int savedScrollY_ = 0;
    bool zoomAtCursor_ = false;
};

} // namespace kol
