// Mouse gestures on the picture: fill, replacement, colour copy, pick, pencil,
// pan and the pencil-mode toggle, and the end of a gesture.
#include "ui/main_window/main_window.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace kol {
namespace {

Modifiers KeysOf(const QMouseEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

Point PointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

bool IsInside(const QWidget* widget, const QWidget* container)
{
    return container != nullptr && (widget == container || container->isAncestorOf(widget));
}

} // namespace

void TForm1::SurfaceMouseDown(QMouseEvent* event)
{
    Guarded([&] { FormMouseDown(event->button(), KeysOf(event), PointOf(event)); });
}

void TForm1::SurfaceMouseMove(QMouseEvent* event)
{
    Guarded(
        [&] { FormMouseMove(KeysOf(event), PointOf(event), event->globalPosition().toPoint()); });
}

void TForm1::SurfaceMouseUp(QMouseEvent* event)
{
    Guarded([&] { FormMouseUp(event->button(), KeysOf(event), PointOf(event)); });
}

void TForm1::FormMouseDown(Qt::MouseButton button, Modifiers keys, Point p)
{
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    gesture_.PictureTouched = false;
    CancelNameEdit();
    if (PencilModeOn() && keys.ctrl && (left || right))
        ActionPencilExecute();
    if (right && keys.alt) {
        ActionPencilExecute();
        return;
    }
    if (right && view_.Zoomed() && !keys.ctrl && !keys.shift) {
        gesture_.Panning = true;
        SetCursor(Cursor::crSizeAll);
        return;
    }
    gesture_.Panning = false;
    if (left && PencilModeOn()) {
        gesture_.PictureTouched = true;
        pencil_.BeginStroke(p, keys);
    }
    if (left && !keys.ctrl && !keys.alt && !PencilModeOn()) {
        gesture_.PictureTouched = true;
        colouring_.FillArea(p, keys.shift ? Replace::kYes : Replace::kNo);
    }
    if (right && !PencilModeOn() && (keys.ctrl || !view_.Zoomed())) {
        colouring_.PickColor(p, paletteMarks());
        return;
    }
    if (left && keys.ctrl && !keys.alt) {
        if (colouring_.BeginColorCopy(p, keys) == Touch::kTouched)
            gesture_.PictureTouched = true;
    } else {
        colouring_.ResetCopiedColor();
    }
    ApplyBackgroundRule();
}

void TForm1::FormMouseMove(Modifiers keys, Point p, QPoint globalCursor)
{
    PromptMouseLeft();
    TakeFocusFromControls();
    const QPoint outer = globalCursor - frameGeometry().topLeft();
    gesture_.LastMouseX = p.x;
    gesture_.LastMouseY = p.y;
    if (PencilModeOn())
        SetCursor(Cursor::crCross);
    if (!keys.shift && pencil_.EraserFrameShown())
        HideEraserOutline();
    const PencilMode mode = PencilModeOn() ? PencilMode::kOn : PencilMode::kOff;
    if (pencil_.StrokeMove(keys, mode, p) == Touch::kTouched)
        gesture_.PictureTouched = true;
    PanMove(outer);
    PaintPicture();
}

// A pan moves the offsets by the cursor's way since the previous move, so the
// picture follows the cursor. Positions of 3000 or more skip their axis.
void TForm1::PanMove(QPoint outer)
{
    constexpr int kFarAway = 3000;
    const bool panning =
        gesture_.Panning && view_.Zoomed() && gesture_.PanLastX != -1 && gesture_.PanLastY != -1;
    if (panning) {
        SetCursor(Cursor::crSizeAll);
        if (outer.x() < kFarAway && gesture_.PanLastX < kFarAway)
            view_.SetScrollX(view_.ScrollX() + (gesture_.PanLastX - outer.x()));
        if (outer.y() < kFarAway && gesture_.PanLastY < kFarAway)
            view_.SetScrollY(view_.ScrollY() + (gesture_.PanLastY - outer.y()));
    }
    gesture_.PanLastX = outer.x();
    gesture_.PanLastY = outer.y();
}

void TForm1::FormMouseUp(Qt::MouseButton button, Modifiers keys, Point p)
{
    if (pencil_.PencilDown() && pencil_.LineMode() &&
        pencil_.FinishLine(keys, p) == LineEnd::kCancelled)
        gesture_.PictureTouched = false;
    EndGesture();
    if (button == Qt::LeftButton && keys.ctrl && colouring_.CopiedColor() != kOutlineBlack &&
        colouring_.FinishColorCopy(p, keys) == CopyEnd::kStopped)
        return;
    PaintPicture();
    ApplyBackgroundRule();
    if (gesture_.PictureTouched)
        RecordUndoPicture();
}

void TForm1::EndGesture()
{
    gesture_.Panning = false;
    pencil_.EndStroke();
    HideEraserOutline();
    gesture_.PanLastX = -1;
    gesture_.PanLastY = -1;
    if (!PencilModeOn())
        SetCursor(Cursor::crDefault);
}

void TForm1::HideEraserOutline()
{
    if (pencil_.HideEraserOutline())
        PaintPicture();
}

// The eraser outline and the rubber band are drawn into the picture itself
// while they show. They come out before the picture is saved, replaced or
// stepped through the undo ring, so that they never stay in it.
void TForm1::RemovePreviews()
{
    const bool bandRemoved = pencil_.EndStroke();
    const bool outlineRemoved = pencil_.HideEraserOutline();
    if (bandRemoved || outlineRemoved)
        PaintPicture();
}

// A mouse move over a control around the picture ends the gesture. A pressed
// button keeps the moves on the client area, so the control is found by the
// point's position.
void TForm1::ControlMouseMove(QWidget* control)
{
    Guarded([&] {
        if (IsInside(control, SpeedButton3) || IsInside(control, SpeedButton4))
            view_.SetZoomAtCursor(false);
        if (IsPromptControl(control)) {
            PromptMouseMoved();
            return;
        }
        EndGesture();
    });
}

void TForm1::ControlMousePress(QWidget* control)
{
    Guarded([&] {
        if (control == Panel20)
            Image3Click();
    });
}

void TForm1::ActionPencilExecute()
{
    const bool on = LabelPencil->isHidden();
    for (QWidget* control : {static_cast<QWidget*>(LabelPencil), static_cast<QWidget*>(Label1),
                             static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2)})
        control->setVisible(on);
    ActionPencil->setChecked(on);
    if (!on)
        SetCursor(Cursor::crDefault);
}

bool TForm1::PencilModeOn() const
{
    return !LabelPencil->isHidden();
}

void TForm1::ComboBox1Change()
{
    pencil_.setPencilWidth(WidthAt(ComboBox1->currentIndex()));
    TakeFocusFromControls();
}

void TForm1::ComboBox2Change()
{
    pencil_.setEraserWidth(WidthAt(ComboBox2->currentIndex()));
    TakeFocusFromControls();
}

// No control of the window keeps the keyboard; the window itself takes the
// keys (and their shortcuts).
void TForm1::TakeFocusFromControls()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

} // namespace kol
