#include "pencil.h"

#include "map_to_picture.h"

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
    const Raster& raster = picture_.raster();
    return MapToPicture(p, view_.PictureRect(), {raster.width(), raster.height()});
}

Rect Pencil::EraserOutlineBox(Point p) const
{
    const int w = std::clamp(eraserWidth_, 1, kWidthList.back());
    const int r = (w - 1) / 2;
    const int e = w % 2;
    const Point c = HeldInRange(ToPicture(p));
    return {c.x - r, c.y - r, 2 * r + e, 2 * r + e};
}

// The outline is an ellipse with pen width 1, pen and brush in outline black,
// in pmNotXor: it inverts every pixel of the disc, and drawing it again at
// the same box puts them back.
void Pencil::DrawOutline(const Rect& box)
{
    picture_.setPenWidth(1);
    const PenMode mode = picture_.penMode();
    const Colour brush = picture_.brushColour();
    picture_.setPenMode(PenMode::pmNotXor);
    picture_.setBrushColour(kOutlineBlack);
    picture_.Ellipse(box.left, box.top, box.right(), box.bottom());
    picture_.setPenMode(mode);
    picture_.setBrushColour(brush);
}

void Pencil::DrawBand(const Band& band)
{
    const Colour pen = picture_.penColour();
    const PenMode mode = picture_.penMode();
    picture_.setPenColour(band.colour);
    picture_.setPenWidth(band.width);
    picture_.setPenMode(PenMode::pmNotXor);
    picture_.MoveTo(band.from);
    picture_.LineTo(band.to);
    picture_.setPenColour(pen);
    picture_.setPenMode(mode);
}

void Pencil::BeginStroke(Point p, Modifiers keys)
{
    pencilDown_ = true;
    strokeMoved_ = false;
    last_ = p;
    lineMode_ = keys.alt;
    bandShown_ = false;
    if (lineMode_)
        lineStart_ = lineEnd_ = p;
}

Touch Pencil::StrokeMove(Modifiers keys, PencilMode mode, Point p)
{
    const bool outlineWanted = keys.shift && mode == PencilMode::kOn && !keys.ctrl && !keys.alt &&
                               eraserWidth_ >= kOutlineMinWidth;
    // The old outline leaves the raster before the stroke step and the new one
    // enters after it, so the eraser paints clean pixels. An outline that
    // stays where it is (Shift with Ctrl or Alt) is lifted around the step too,
    // so that no stroke ever bakes it into the picture.
    const bool lifted = eraserFrameShown_;
    if (lifted)
        DrawOutline(eraserBox_);
    if (outlineWanted)
        eraserFrameShown_ = true;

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
        const Point a = ToPicture(last_);
        const Point b = ToPicture(p);
        if (!lineMode_) {
            const Colour pen = picture_.penColour();
            picture_.setPenWidth(width);
            picture_.setPenColour(colour);
            picture_.MoveTo(a);
            picture_.LineTo(b);
            picture_.setPenColour(pen);
        } else {
            if (bandShown_)
                DrawBand(band_);
            band_ = {ToPicture(lineStart_), b, colour, width};
            DrawBand(band_);
            bandShown_ = true;
            lineEnd_ = p;
        }
        last_ = p;
    }

    if (outlineWanted) {
        eraserFrame_ = p;
        eraserBox_ = EraserOutlineBox(p);
    }
    if (outlineWanted || lifted)
        DrawOutline(eraserBox_);
    return touch;
}

LineEnd Pencil::FinishLine(Modifiers keys, Point p)
{
    // The band comes out as it was drawn; the line then goes onto clean pixels.
    LiftPreviews();
    bandShown_ = false;
    LineEnd end = LineEnd::kCancelled;
    if (keys.alt) {
        const Colour pen = picture_.penColour();
        picture_.setPenColour(keys.shift ? kEraserColour : kPencilColour);
        picture_.setPenWidth(keys.shift ? eraserWidth_ : pencilWidth_);
        picture_.MoveTo(ToPicture(lineStart_));
        picture_.LineTo(ToPicture(p));
        picture_.setPenColour(pen);
        end = LineEnd::kCommitted;
    }
    PutBackPreviews();
    return end;
}

bool Pencil::HideEraserOutline()
{
    if (!eraserFrameShown_)
        return false;
    DrawOutline(eraserBox_);
    eraserFrameShown_ = false;
    return true;
}

bool Pencil::EndStroke()
{
    pencilDown_ = false;
    lineMode_ = false;
    if (!bandShown_)
        return false;
    LiftPreviews();
    bandShown_ = false;
    PutBackPreviews();
    return true;
}

bool Pencil::RemovePreviews()
{
    const bool shown = bandShown_ || eraserFrameShown_;
    LiftPreviews();
    bandShown_ = false;
    eraserFrameShown_ = false;
    return shown;
}

Colour Pencil::OwnColour(Point pixel)
{
    LiftPreviews();
    const Colour own = picture_.pixel(pixel.x, pixel.y);
    PutBackPreviews();
    return own;
}

// The outline is drawn over the band, so it comes out first and goes back last.
void Pencil::LiftPreviews()
{
    if (eraserFrameShown_)
        DrawOutline(eraserBox_);
    if (bandShown_)
        DrawBand(band_);
}

void Pencil::PutBackPreviews()
{
    if (bandShown_)
        DrawBand(band_);
    if (eraserFrameShown_)
        DrawOutline(eraserBox_);
}

} // namespace kol
