#pragma once

#include "canvas.h"
#include "geometry.h"
#include "gesture.h"
#include "previews.h"
#include "view.h"

#include <array>

namespace kol {

// The widths of the pencil and eraser lists, in list order.
inline constexpr std::array<int, 16> kWidthList = {1, 2,  3,  4,  5,  6,  7,  8,
                                                   9, 10, 11, 17, 23, 35, 53, 71};

// The width at a 0-based list position; a position outside the list (a bad
// stored setting) gives the first width, 1.
int WidthAt(int listIndex);

// Pencil mode as the window shows it (the pencil label of the top bar visible).
enum class PencilMode { kOff, kOn };

// How a straight line's release ended.
enum class LineEnd {
    kCommitted, // Alt still held: the line is drawn; the release records a snapshot
    kCancelled, // Alt let go: the band is removed; the picture no longer counts as touched
};

// Pencil mode's drawing on the picture: freehand strokes in outline black,
// the eraser in white while Shift is held, straight lines with an inverted
// rubber band while Alt is held, and the inverted eraser outline that follows
// the cursor. Points are window client points, mapped to picture pixels each
// time they are drawn. The band and the outline are previews shown over the
// picture (previews()), never drawn into it. The window repaints the picture
// after every move.
class Pencil {
public:
    static constexpr Colour kPencilColour = kOutlineBlack;
    static constexpr Colour kEraserColour = kWhite;
    // The eraser outline is shown from this eraser width on.
    static constexpr int kOutlineMinWidth = 5;

    Pencil(Canvas& picture, const ViewGeometry& view) : picture_(picture), view_(view) {}

    int pencilWidth() const { return pencilWidth_; }
    void setPencilWidth(int w) { pencilWidth_ = w; }
    int eraserWidth() const { return eraserWidth_; }
    void setEraserWidth(int w) { eraserWidth_ = w; }

    // Left press in pencil mode: a stroke starts; with Alt a straight line.
    // Draws nothing.
    void BeginStroke(Point p, Modifiers keys);
    // Every mouse move over the window surface: moves the eraser outline and,
    // while a stroke is in progress, draws its next step (kTouched). Alt held
    // at the first move of a stroke makes it a straight line from the press,
    // as if Alt had been held at the press: window managers that take Alt with
    // a press for moving windows never pass such a press on.
    Touch StrokeMove(Modifiers keys, PencilMode mode, Point p);
    // Release while a straight line is in progress: with Alt still held the
    // line is drawn from its start to the point, else it is cancelled. The
    // band goes either way.
    LineEnd FinishLine(Modifiers keys, Point p);
    // Takes the eraser outline away if it is shown; true when it did, and the
    // window then paints the picture.
    bool HideEraserOutline();
    // The end of a gesture: no stroke and no line in progress. A rubber band
    // still shown (the gesture ended before the release) goes, as a cancelled
    // line; true when one was shown, and the window then paints the picture.
    bool EndStroke();

    // What is shown over the picture now: the band and the outline.
    const Previews& previews() const { return previews_; }

    // The raster box of the eraser outline at a window point: r = (w - 1) / 2,
    // e = w % 2, from (px - r, py - r) to (px + r + e, py + r + e), exclusive.
    Rect EraserOutlineBox(Point p) const;

    bool PencilDown() const { return pencilDown_; }
    int PencilLastX() const { return last_.x; }
    int PencilLastY() const { return last_.y; }
    bool LineMode() const { return lineMode_; }
    int LineStartX() const { return lineStart_.x; }
    int LineStartY() const { return lineStart_.y; }
    int LineEndX() const { return lineEnd_.x; }
    int LineEndY() const { return lineEnd_.y; }
    bool EraserFrameShown() const { return eraserFrameShown_; }
    int EraserFrameX() const { return eraserFrame_.x; }
    int EraserFrameY() const { return eraserFrame_.y; }

private:
    Point ToPicture(Point p) const;
    Size PictureSize() const;
    void DrawSegment(Point from, Point to, Colour colour, int width);
    void ShowBand(Point to, Colour colour, int width);

    Canvas& picture_;
    const ViewGeometry& view_;
    int pencilWidth_ = 1;
    int eraserWidth_ = 1;
    bool pencilDown_ = false;
    // The stroke has had a move since its press.
    bool strokeMoved_ = false;
    Point last_;
    bool lineMode_ = false;
    Point lineStart_;
    Point lineEnd_;
    bool eraserFrameShown_ = false;
    Point eraserFrame_;
    Previews previews_;
};

} // namespace kol
