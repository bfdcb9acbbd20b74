// The mouse on the picture handed on to the gesture controller (which decides
// what a press, a move and a release do), the end of a gesture at the
// controls around the picture.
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

MouseButton ButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        return MouseButton::kLeft;
    case Qt::RightButton:
        return MouseButton::kRight;
    case Qt::MiddleButton:
        return MouseButton::kMiddle;
    default:
        return MouseButton::kOther;
    }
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

// A press on the picture first ends a name edit; what it does then is the
// gesture controller's to decide. A picture left at a step comes back first
// when its write failed: the new one is not changed before that is known, so
// that no colouring is lost.
void MainWindow::SurfaceMouseDown(QMouseEvent* event)
{
    Guarded([&] {
        CancelNameEdit();
        if (!ShowOutcome(session_.SettleLeftPicture()))
            return;
        gestures_.Press(ButtonOf(event), KeysOf(event), modes_.pencilMode(), PointOf(event));
    });
}

// A move over the picture ends the prompt's drag and takes the keyboard from
// the controls; the pan follows the cursor measured from the window's outer
// corner.
void MainWindow::SurfaceMouseMove(QMouseEvent* event)
{
    Guarded([&] {
        PromptMouseLeft();
        TakeFocusFromControls();
        const QPoint outer = event->globalPosition().toPoint() - frameGeometry().topLeft();
        gestures_.Move(KeysOf(event), modes_.pencilMode(), PointOf(event), {outer.x(), outer.y()});
    });
}

void MainWindow::SurfaceMouseUp(QMouseEvent* event)
{
    Guarded([&] {
        gestures_.Release(ButtonOf(event), KeysOf(event), modes_.pencilMode(), PointOf(event));
    });
}

void MainWindow::EndGesture()
{
    gestures_.EndGesture(modes_.pencilMode());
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
    gestures_.HideEraserOutline();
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

// No control of the window keeps the keyboard; the window itself takes the
// keys (and their shortcuts).
void MainWindow::TakeFocusFromControls()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

} // namespace kol
