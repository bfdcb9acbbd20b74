#include "pencil.h"

#include "ellipse.h"
#include "map_to_picture.h"
#include "stroke.h"

#include <algorithm>

namespace kol {
namespace {

// Mapped points are held this far inside the int range, so that the outline
// box around them never overflows; such points are far outside any picture.
constexpr int kFarOutside = 1 << 30;

Point HeldInRange(Point p)
{
    return {std::clamp(p.x, -kFarOutside, kFarOutside), std::clamp(p.y, -kFarOutside, kFarOutside)};
}

} // namespace

int WidthAt(int listIndex)
{
    if (listIndex < 0 || listIndex >= static_cast<int>(kWidthList.size()))
        return kWidthList[0];
    return kWidthList[listIndex];
}

Point Pencil::ToPicture(Point p) const
{
    return MapToPicture(p, view_.PictureRect(), PictureSize());
}

Size Pencil::PictureSize() const
{
    return {picture_.raster().width(), picture_.raster().height()};
}

Rect Pencil::EraserOutlineBox(Point p) const
{
    const int w = std::clamp(eraserWidth_, 1, kWidthList.back());
    const int r = (w - 1) / 2;
    const int e = w % 2;
    const Point c = HeldInRange(ToPicture(p));
    return {c.x - r, c.y - r, 2 * r + e, 2 * r + e};
}

// The canvas keeps the width as last set; its pen colour is put back.
void Pencil::DrawSegment(Point from, Point to, Colour colour, int width)
{
    const Colour pen = picture_.penColour();
    picture_.setPenWidth(width);
    picture_.setPenColour(colour);
    picture_.MoveTo(from);
    picture_.LineTo(to);
    picture_.setPenColour(pen);
}

// The band inverts the pixels a line in outline black would paint. In white,
// the eraser's colour, inverting leaves every pixel as it is (NOT (white XOR
// pixel) is the pixel), so an eraser line shows no band.
void Pencil::ShowBand(Point to, Colour colour, int width)
{
    previews_.band = colour == kPencilColour
                         ? LineShape(ToPicture(lineStart_), to, width, PictureSize())
                         : PreviewShape{};
}

void Pencil::BeginStroke(Point p, Modifiers keys)
{
    pencilDown_ = true;
    strokeMoved_ = false;
    last_ = p;
    lineMode_ = keys.alt;
    previews_.band = {};
    if (lineMode_)
        lineStart_ = lineEnd_ = p;
}

Touch Pencil::StrokeMove(Modifiers keys, PencilMode mode, Point p)
{
    // An outline that is not wanted at this move (Shift with Ctrl or Alt)
    // stays where it is; one wanted comes to the cursor.
    const bool outlineWanted = keys.shift && mode == PencilMode::kOn && !keys.ctrl && !keys.alt &&
                               eraserWidth_ >= kOutlineMinWidth;
    Touch touch = Touch::kUnchanged;
    if (pencilDown_) {
        if (!strokeMoved_ && keys.alt && !lineMode_) {
            lineMode_ = true;
            lineStart_ = lineEnd_ = last_;
        }
        strokeMoved_ = true;
        touch = Touch::kTouched;
        const Colour colour = keys.shift ? kEraserColour : kPencilColour;
        const int width = keys.shift ? eraserWidth_ : pencilWidth_;
        if (!lineMode_) {
            DrawSegment(ToPicture(last_), ToPicture(p), colour, width);
        } else {
            ShowBand(ToPicture(p), colour, width);
            lineEnd_ = p;
        }
        last_ = p;
    }
    if (outlineWanted) {
        eraserFrameShown_ = true;
        eraserFrame_ = p;
        previews_.outline = EllipseShape(EraserOutlineBox(p), PictureSize());
    }
    return touch;
}

LineEnd Pencil::FinishLine(Modifiers keys, Point p)
{
    previews_.band = {};
    if (!keys.alt)
        return LineEnd::kCancelled;
    DrawSegment(ToPicture(lineStart_), ToPicture(p), keys.shift ? kEraserColour : kPencilColour,
                keys.shift ? eraserWidth_ : pencilWidth_);
    return LineEnd::kCommitted;
}

bool Pencil::HideEraserOutline()
{
    if (!eraserFrameShown_)
        return false;
    eraserFrameShown_ = false;
    previews_.outline = {};
    return true;
}

bool Pencil::EndStroke()
{
    pencilDown_ = false;
    lineMode_ = false;
    const bool bandShown = !previews_.band.empty();
    previews_.band = {};
    return bandShown;
}

} // namespace kol
