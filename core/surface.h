#pragma once

#include "canvas.h"
#include "geometry.h"
#include "host.h"
#include "previews.h"

#include <optional>
#include <vector>

namespace kol {

// Whether the background rule changed the window's background colour. On
// kChanged the window gives the canvas box the new colour and repaints its
// background.
enum class Background { kKept, kChanged };

// The window's client surface: a window-sized raster in the layout the screen
// paints from (Qt's RGB32), which the window blits unchanged, with its own
// canvas and the window's background colour. The picture is painted onto it;
// the pick and the colour copy read the displayed colour from it.
class Surface {
public:
    Surface() = default;

    // Gives the surface the window's client size, filled with the background
    // colour. Keeps the buffer when it is big enough.
    void Resize(Size client);
    Size size() const { return {canvas_.raster().width(), canvas_.raster().height()}; }

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    const Raster& raster() const { return canvas_.raster(); }

    // The window's background colour (the main window's Color), which the
    // canvas box always shares.
    Colour backgroundColour() const { return background_; }
    void setBackgroundColour(Colour c) { background_ = c; }

    // The colour shown at a window client point; kNoColour outside.
    Colour DisplayedColour(int x, int y) const { return canvas_.pixel(x, y); }
    // The picture pixel that the last PaintPicture showed at a window client
    // point; none on the frame, the background or off the surface.
    std::optional<Point> ShownPicturePixel(Point p) const;
    // The picture pixel shown at a window client point where the last
    // PaintPicture showed a preview over it; none elsewhere.
    std::optional<Point> PreviewPixelAt(Point p) const;

    // Paints the picture scaled (nearest neighbour) into the picture
    // rectangle inset by 3 on every side, applies the background rule and
    // draws the grey frame. Only the visible part is scaled; nothing outside
    // the surface is computed. A rectangle without width or height paints
    // nothing. The previews are shown over the picture: every surface pixel
    // that shows a picture pixel they cover is inverted. The window brings
    // the colour indicator to the front after it.
    //
    // What is still on the surface from the last paint stays: only the rows
    // of the picture written since then are scaled again, and the previews
    // are taken off and shown again where they changed, unless the picture,
    // its rectangle or its size changed, or the surface was written by
    // anything else (Clear, Resize, a canvas operation): then all of it is
    // painted again.
    Background PaintPicture(const Raster& picture, const Rect& pictureRect,
                            const Previews& previews = {});

    // The part of the surface that the last PaintPicture wrote, clipped to
    // the surface; empty when nothing had changed. The window shows it again.
    Rect repainted() const { return repainted_; }

    // Clears the whole surface to the background colour, shows the selected
    // colour (the surface's brush colour) in the indicator and paints the picture.
    Background ClearAndPaintPicture(const Raster& picture, const Rect& pictureRect,
                                    ColouringHost& host, const Previews& previews = {});

    // The background rule alone: when the picture's pixel (1, 1) differs from
    // the background colour, the background takes it. A picture too small to
    // have that pixel keeps the background.
    Background ApplyBackgroundRule(const Raster& picture);

    // Fills the whole surface with the background colour.
    void Clear();

private:
    // A stretch of visible columns that show one source column, or
    // consecutive ones from `source` on: the first of them (counted from the
    // first visible column) and how many.
    struct ColumnRun {
        int source;
        int start;
        int length;
    };

    // How the rows of one paint are written (see StretchDraw).
    enum class RowWay { kRuns, kCopies, kGather };

    // What the rows of one paint need: the picture and its box, the way its
    // rows are written, and the surface from the first visible column on.
    struct RowJob {
        const Raster& picture;
        const Rect& box;
        RowWay way;
        Pixel* surface;
        int surfaceWidth;
        int visible;
    };

    bool KeepsLastPaint(const Raster& picture, const Rect& pictureRect);
    void StretchDraw(const Raster& picture, const Rect& box, RowSpan sourceRows);
    void DrawRows(const RowJob& job, int first, int end) const;
    void MapColumns(int sourceWidth, const Rect& box, int firstColumn, int visible);
    void DrawEnlargedRow(const Pixel* in, Pixel* out, int visible) const;
    void GatherRows(const Pixel* const* ins, Pixel* const* outs, int rows, int visible) const;
    void DrawFrame(const Rect& box);
    void ShowPreviews(const Previews& previews, bool kept, RowSpan redrawn, const Rect& box,
                      Size picture);
    void InvertRows(RowSpan rows, const PreviewShape* const (&shapes)[4], RowSpan redrawn,
                    const Rect& box, Size picture);

    Canvas canvas_;
    Colour background_ = kWhite;
    std::vector<int> columnMap_;
    std::vector<ColumnRun> columnRuns_;
    // Stretches of visible columns that show consecutive source columns.
    std::vector<ColumnRun> copySpans_;
    int longestRun_ = 0;
    // What the last paint drew: which picture, where, at which size.
    const Raster* painted_ = nullptr;
    Rect paintedRect_;
    Size paintedSize_;
    Rect repainted_;
    // The previews the surface shows over the picture since the last paint.
    Previews shownPreviews_;
};

} // namespace kol
