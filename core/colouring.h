#pragma once

#include "canvas.h"
#include "geometry.h"
#include "gesture.h"
#include "host.h"
#include "surface.h"
#include "view.h"

namespace kol {

// Whether a fill click also recolours every other area of the old colour
// (Shift held).
enum class Replace { kNo, kYes };

// How a colour copy's release ended.
enum class CopyEnd {
    kPainted, // the copied colour was dropped; the release goes on
    kStopped, // the release point shows outline black or lies outside the
              // picture shown: nothing was painted and the rest of the release
              // (repaint, background rule, snapshot) is skipped
};

// The palette entries as the pick searches them: the 18 squares of the fixed
// palette in their order on the panel (indices 0 to 17), then the six circles
// of the child's own colours (indices 18 to 23). The palette panel implements it.
class PaletteMarks {
public:
    static constexpr int kSquareCount = 18;
    static constexpr int kCircleCount = 6;
    static constexpr int kEntryCount = kSquareCount + kCircleCount;

    virtual ~PaletteMarks() = default;
    // Removes the mark of every square and circle.
    virtual void ClearPaletteMarks() = 0;
    // The colour of entry 0..23: a square's colour, a circle's brush colour.
    virtual Colour EntryColour(int index) const = 0;
    // Gives entry 0..23 the mark of a chosen entry of its kind.
    virtual void MarkEntry(int index) = 0;
};

// Recolours every area bounded by outline black that holds at least one pixel
// of oldColor entirely in newColor, other colours inside it included. One scan
// in memory order; each area is painted at most once, also when the two
// colours are equal. Outline black as the old colour does nothing. Shows the
// hourglass and repaints the window before the scan, the normal cursor after.
void ReplaceColor(Canvas& canvas, Colour oldColor, Colour newColor, ColouringHost& host);

// Makes c the selected colour: the picture's brush, then the surface's brush,
// then the indicator shows the surface's brush colour.
void SetSelectedColor(Canvas& picture, Surface& surface, ColouringHost& host, Colour c);

// The colouring gestures on the picture: fill, replacement, colour copy and
// pick. Points are window client points, mapped with the view's picture
// rectangle. The selected colour is the picture canvas's brush colour (and,
// equal to it, the surface's). None of them records an undo snapshot: the
// window does at the release.
//
// The copy and the pick take the colour the surface shows under the point,
// but where the surface shows a preview (the eraser outline, a rubber band)
// over the picture, they take the picture's own colour under it.
class Colouring {
public:
    Colouring(Canvas& picture, Surface& surface, const ViewGeometry& view, ColouringHost& host)
        : picture_(picture), surface_(surface), view_(view), host_(host)
    {
    }

    // Left click: fills the area under the point with the selected colour;
    // with Replace::kYes also every other area of the clicked pixel's colour.
    void FillArea(Point p, Replace replace);
    // Ctrl + left press: takes the displayed colour under the point as the
    // copied colour. The picture counts as touched.
    Touch BeginColorCopy(Point p, Modifiers keys);
    // Every other press: the copied colour becomes the selected colour.
    void ResetCopiedColor();
    // Ctrl + left release (while the copied colour is not outline black):
    // drops the copied colour on the area under the point; with Shift also on
    // every area of the displayed colour there. The picture counts as touched.
    // A point outside the picture shown (the picture rectangle within the
    // picture area, which the bars do not cover) paints nothing.
    CopyEnd FinishColorCopy(Point p, Modifiers keys);
    // Right press: the displayed colour under the point becomes the selected
    // colour and the first palette entry of that colour is marked.
    void PickColor(Point p, PaletteMarks& palette);

    Colour CopiedColor() const { return copiedColor_; }

private:
    Point ToPicture(Point p) const;
    bool OnPictureShown(Point p) const;
    Colour ColourUnder(Point p) const;

    Canvas& picture_;
    Surface& surface_;
    const ViewGeometry& view_;
    ColouringHost& host_;
    Colour copiedColor_ = 0;
};

} // namespace kol
