#include "gesture_controller.h"

namespace kol {

GestureController::GestureController(Canvas& picture, Surface& surface, ViewGeometry& view,
                                     GestureHost& host)
    : view_(view), host_(host), colouring_(picture, surface, view, host), pencil_(picture, view)
{
}

PencilMode GestureController::Toggled(PencilMode mode)
{
    host_.TogglePencilMode();
    return mode == PencilMode::kOn ? PencilMode::kOff : PencilMode::kOn;
}

void GestureController::Press(MouseButton button, Modifiers keys, PencilMode mode, Point p)
{
    const bool left = button == MouseButton::kLeft;
    const bool right = button == MouseButton::kRight;
    if (mode == PencilMode::kOn && keys.ctrl && (left || right))
        mode = Toggled(mode);
    if (right && keys.alt) {
        Toggled(mode);
        return;
    }
    if (right && view_.Zoomed() && !keys.ctrl && !keys.shift) {
        panning_ = true;
        host_.SetCursor(Cursor::kPan);
        return;
    }
    panning_ = false;
    const bool pencil = mode == PencilMode::kOn;
    if (left && pencil) {
        pictureTouched_ = true;
        pencil_.BeginStroke(p, keys);
    }
    if (left && !keys.ctrl && !keys.alt && !pencil) {
        pictureTouched_ = true;
        // An outline left by pencil mode (switched off with Shift held) goes
        // with the first fill.
        HideEraserOutline();
        colouring_.FillArea(p, keys.shift ? Replace::kYes : Replace::kNo);
    }
    if (right && !pencil && (keys.ctrl || !view_.Zoomed())) {
        colouring_.PickColor(p, host_.paletteMarks());
        return;
    }
    if (left && keys.ctrl && !keys.alt) {
        if (colouring_.BeginColorCopy(p, keys) == Touch::kTouched)
            copyTouched_ = true;
    } else {
        colouring_.ResetCopiedColor();
    }
    host_.ApplyBackgroundRule();
}

void GestureController::Move(Modifiers keys, PencilMode mode, Point p, Point outer)
{
    lastMouse_ = p;
    if (mode == PencilMode::kOn)
        host_.SetCursor(Cursor::kPencil);
    if (!keys.shift)
        pencil_.HideEraserOutline();
    if (pencil_.StrokeMove(keys, mode, p) == Touch::kTouched)
        pictureTouched_ = true;
    PanMove(outer);
    host_.PaintPicture();
}

// A pan moves the offsets by the cursor's way since the previous move, so the
// picture follows the cursor. Positions of 3000 or more skip their axis.
void GestureController::PanMove(Point outer)
{
    constexpr int kFarAway = 3000;
    if (panning_ && view_.Zoomed() && panLast_.x != -1 && panLast_.y != -1) {
        host_.SetCursor(Cursor::kPan);
        if (outer.x < kFarAway && panLast_.x < kFarAway)
            view_.SetScrollX(view_.ScrollX() + (panLast_.x - outer.x));
        if (outer.y < kFarAway && panLast_.y < kFarAway)
            view_.SetScrollY(view_.ScrollY() + (panLast_.y - outer.y));
    }
    panLast_ = outer;
}

void GestureController::Release(MouseButton button, Modifiers keys, PencilMode mode, Point p)
{
    if (pencil_.PencilDown() && pencil_.LineMode() &&
        pencil_.FinishLine(keys, p) == LineEnd::kCancelled)
        pictureTouched_ = false;
    EndGesture(mode);
    const bool stopped = CopyDropStopped(button, keys, p);
    const bool touched = Touched();
    pictureTouched_ = false;
    copyTouched_ = false;
    if (stopped && !touched)
        return;
    host_.PaintPicture();
    host_.ApplyBackgroundRule();
    if (touched)
        host_.RecordUndoPicture();
}

// A left release with Ctrl drops the copied colour, whatever the press was;
// true when the drop stopped on outline black. A drop touches the picture.
// One that stops paints nothing and takes back the copy press's touch, but
// what the gesture drew before it (a fill at the press, a stroke) stays to
// be recorded.
bool GestureController::CopyDropStopped(MouseButton button, Modifiers keys, Point p)
{
    if (button != MouseButton::kLeft || !keys.ctrl || colouring_.CopiedColor() == kOutlineBlack)
        return false;
    if (colouring_.FinishColorCopy(p, keys) == CopyEnd::kPainted) {
        pictureTouched_ = true;
        return false;
    }
    copyTouched_ = false;
    return true;
}

void GestureController::EndGesture(PencilMode mode)
{
    panning_ = false;
    const bool bandGone = pencil_.EndStroke();
    const bool outlineGone = pencil_.HideEraserOutline();
    panLast_ = {-1, -1};
    if (mode == PencilMode::kOff)
        host_.SetCursor(Cursor::kNormal);
    if (bandGone || outlineGone)
        host_.PaintPicture();
}

void GestureController::HideEraserOutline()
{
    if (pencil_.HideEraserOutline())
        host_.PaintPicture();
}

void GestureController::PictureReplaced()
{
    pencil_.EndStroke();
    pencil_.HideEraserOutline();
    pictureTouched_ = false;
    copyTouched_ = false;
}

} // namespace kol
