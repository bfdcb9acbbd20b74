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

void MainWindow::SurfaceMouseDown(QMouseEvent* event)
{
    Guarded([&] { PressOnPicture(event->button(), KeysOf(event), PointOf(event)); });
}

void MainWindow::SurfaceMouseMove(QMouseEvent* event)
{
    Guarded(
        [&] { MoveOverPicture(KeysOf(event), PointOf(event), event->globalPosition().toPoint()); });
}

void MainWindow::SurfaceMouseUp(QMouseEvent* event)
{
    Guarded([&] { ReleaseOnPicture(event->button(), KeysOf(event), PointOf(event)); });
}

void MainWindow::PressOnPicture(Qt::MouseButton button, Modifiers keys, Point p)
{
    const bool left = button == Qt::LeftButton;
    const bool right = button == Qt::RightButton;
    CancelNameEdit();
    if (PencilModeOn() && keys.ctrl && (left || right))
        TogglePencilMode();
    if (right && keys.alt) {
        TogglePencilMode();
        return;
    }
    if (right && view_.Zoomed() && !keys.ctrl && !keys.shift) {
        gesture_.panning = true;
        SetCursor(Cursor::kPan);
        return;
    }
    gesture_.panning = false;
    if (left && PencilModeOn()) {
        gesture_.pictureTouched = true;
        pencil_.BeginStroke(p, keys);
    }
    if (left && !keys.ctrl && !keys.alt && !PencilModeOn()) {
        gesture_.pictureTouched = true;
        // An outline left by pencil mode (switched off with Shift held) is
        // inverted picture; the fill must meet the picture's own outline.
        HideEraserOutline();
        colouring_.FillArea(p, keys.shift ? Replace::kYes : Replace::kNo);
    }
    if (right && !PencilModeOn() && (keys.ctrl || !view_.Zoomed())) {
        colouring_.PickColor(p, paletteMarks());
        return;
    }
    if (left && keys.ctrl && !keys.alt) {
        if (colouring_.BeginColorCopy(p, keys) == Touch::kTouched)
            gesture_.copyTouched = true;
    } else {
        colouring_.ResetCopiedColor();
    }
    ApplyBackgroundRule();
}

void MainWindow::MoveOverPicture(Modifiers keys, Point p, QPoint globalCursor)
{
    PromptMouseLeft();
    TakeFocusFromControls();
    const QPoint outer = globalCursor - frameGeometry().topLeft();
    gesture_.lastMouseX = p.x;
    gesture_.lastMouseY = p.y;
    if (PencilModeOn())
        SetCursor(Cursor::kPencil);
    if (!keys.shift && pencil_.EraserFrameShown())
        HideEraserOutline();
    const PencilMode mode = PencilModeOn() ? PencilMode::kOn : PencilMode::kOff;
    if (pencil_.StrokeMove(keys, mode, p) == Touch::kTouched)
        gesture_.pictureTouched = true;
    PanMove(outer);
    PaintPicture();
}

// A pan moves the offsets by the cursor's way since the previous move, so the
// picture follows the cursor. Positions of 3000 or more skip their axis.
void MainWindow::PanMove(QPoint outer)
{
    constexpr int kFarAway = 3000;
    const bool panning =
        gesture_.panning && view_.Zoomed() && gesture_.panLastX != -1 && gesture_.panLastY != -1;
    if (panning) {
        SetCursor(Cursor::kPan);
        if (outer.x() < kFarAway && gesture_.panLastX < kFarAway)
            view_.SetScrollX(view_.ScrollX() + (gesture_.panLastX - outer.x()));
        if (outer.y() < kFarAway && gesture_.panLastY < kFarAway)
            view_.SetScrollY(view_.ScrollY() + (gesture_.panLastY - outer.y()));
    }
    gesture_.panLastX = outer.x();
    gesture_.panLastY = outer.y();
}

void MainWindow::ReleaseOnPicture(Qt::MouseButton button, Modifiers keys, Point p)
{
    if (pencil_.PencilDown() && pencil_.LineMode() &&
        pencil_.FinishLine(keys, p) == LineEnd::kCancelled)
        gesture_.pictureTouched = false;
    EndGesture();
    const bool stopped = CopyDropStopped(button, keys, p);
    const bool touched = gesture_.pictureTouched || gesture_.copyTouched;
    gesture_.pictureTouched = false;
    gesture_.copyTouched = false;
    if (stopped && !touched)
        return;
    PaintPicture();
    ApplyBackgroundRule();
    if (touched)
        RecordUndoPicture();
}

// A left release with Ctrl drops the copied colour, whatever the press was;
// true when the drop stopped on outline black. A drop touches the picture.
// One that stops paints nothing and takes back the copy press's touch, but
// what the gesture drew before it (a fill at the press, a stroke) stays to
// be recorded.
bool MainWindow::CopyDropStopped(Qt::MouseButton button, Modifiers keys, Point p)
{
    if (button != Qt::LeftButton || !keys.ctrl || colouring_.CopiedColor() == kOutlineBlack)
        return false;
    if (colouring_.FinishColorCopy(p, keys) == CopyEnd::kPainted) {
        gesture_.pictureTouched = true;
        return false;
    }
    gesture_.copyTouched = false;
    return true;
}

void MainWindow::EndGesture()
{
    gesture_.panning = false;
    pencil_.EndStroke();
    HideEraserOutline();
    gesture_.panLastX = -1;
    gesture_.panLastY = -1;
    if (!PencilModeOn())
        SetCursor(Cursor::kNormal);
}

// A modal window opened while a button is held (help by F1, the open
// dialog by Ctrl+O, an error box) takes the mouse, and the release never
// comes back: the gesture ends here. What it drew stays to be recorded.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked) {
        clientArea->ForgetPress();
        Guarded([this] { EndGesture(); });
    }
    return QMainWindow::event(event);
}

void MainWindow::HideEraserOutline()
{
    if (pencil_.HideEraserOutline())
        PaintPicture();
}

// The eraser outline and the rubber band are drawn into the picture itself
// while they show. They come out before the picture is saved, cleaned up or
// stepped through the undo ring, so that they never stay in it; a stroke in
// progress goes on, and its next move shows them again.
void MainWindow::RemovePreviews()
{
    if (pencil_.RemovePreviews())
        PaintPicture();
}

// A mouse move over a control around the picture ends the gesture. A pressed
// button keeps the moves on the client area, so the control is found by the
// point's position.
void MainWindow::ControlMouseMove(QWidget* control)
{
    Guarded([&] {
        if (IsInside(control, topBar.zoomOut) || IsInside(control, topBar.zoomIn))
            view_.SetZoomAtCursor(false);
        if (IsPromptControl(control)) {
            PromptMouseMoved();
            return;
        }
        EndGesture();
    });
}

// A press on the background of a bar ends a name edit, as one on the
// palette's background does.
void MainWindow::ControlMousePress(QWidget* control)
{
    Guarded([&] {
        if (control == topBar.panel || control == bars.left || control == bars.bottom)
            CancelNameEdit();
    });
}

void MainWindow::TogglePencilMode()
{
    const bool on = topBar.pencilLabel->isHidden();
    for (QWidget* control :
         {static_cast<QWidget*>(topBar.pencilLabel), static_cast<QWidget*>(topBar.eraserLabel),
          static_cast<QWidget*>(topBar.pencilWidths), static_cast<QWidget*>(topBar.eraserWidths)})
        control->setVisible(on);
    menus.pencilMode->setChecked(on);
    if (!on)
        SetCursor(Cursor::kNormal);
}

bool MainWindow::PencilModeOn() const
{
    return !topBar.pencilLabel->isHidden();
}

void MainWindow::ApplyPencilWidth()
{
    pencil_.setPencilWidth(WidthAt(topBar.pencilWidths->currentIndex()));
    TakeFocusFromControls();
}

void MainWindow::ApplyEraserWidth()
{
    pencil_.setEraserWidth(WidthAt(topBar.eraserWidths->currentIndex()));
    TakeFocusFromControls();
}

// No control of the window keeps the keyboard; the window itself takes the
// keys (and their shortcuts).
void MainWindow::TakeFocusFromControls()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

} // namespace kol
