#include "ui/application/app_message_filter.h"

#include "ui/main_window/main_window.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_dialog.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/prompt_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kol {
namespace {

constexpr int kNotch = 120;
constexpr int kMaxZoomLevel = 3;

// The widget under the cursor receives a wheel event first, marked as coming
// from the desktop; its parents then receive copies that are not, with a
// child under the point. An event sent by the program itself reaches only
// its receiver.
bool FirstWheelReceiver(QObject* watched, const QWheelEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    return event.spontaneous() || widget->childAt(event.position().toPoint()) == nullptr;
}

} // namespace

AppMessageFilter::AppMessageFilter(MainWindow& main, AboutWindow& about, PaletteDialog& palette,
                                   HelpWindow& help, QObject* parent)
    : QObject(parent), main_(main), about_(about), palette_(palette), help_(help)
{
}

// A popup menu, or a modal window that is none of the program's own: a file
// dialog, the system colour dialog, a message box.
bool AppMessageFilter::ForeignLoopActive() const
{
    if (QApplication::activePopupWidget() != nullptr)
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != &about_ && modal != &help_ && modal != &palette_;
}

bool AppMessageFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        MouseMove(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::KeyPress:
        KeyDown(watched, static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::KeyRelease:
        KeyUp(static_cast<const QKeyEvent&>(*event));
        break;
    case QEvent::Wheel:
        Wheel(watched, static_cast<const QWheelEvent&>(*event));
        break;
    case QEvent::Leave:
        // A pointer that leaves the window fast sends no move from outside
        // the picture; the desktop's leave hides the indicator instead of
        // leaving it standing over the picture.
        if (watched == &main_)
            main_.regions().overPicture.indicator->HideAndStop();
        break;
    default:
        break;
    }
    return false;
}

// The indicator follows the cursor over the picture and to the right of it;
// left of, above or below the picture it is hidden.
void AppMessageFilter::MouseMove(const QMouseEvent& event)
{
    const QPoint cursor = event.globalPosition().toPoint();
    const QRect picture = main_.PictureRectOnScreen();
    ColourIndicator& indicator = *main_.regions().overPicture.indicator;
    if (cursor.x() < picture.left() || cursor.y() < picture.top() ||
        cursor.y() >= picture.top() + picture.height())
        indicator.HideAndStop();
    else
        indicator.FollowCursor(cursor, cursor != lastCursor_);
    lastCursor_ = cursor;
}

void AppMessageFilter::KeyDown(QObject* watched, const QKeyEvent& event)
{
    const bool escape = event.key() == Qt::Key_Escape && FirstKeyReceiver(watched, event);
    KeysHeld& keys = main_.modes().keys();
    if (event.key() == Qt::Key_Shift)
        keys.shift = true;
    if (escape && main_.isVisible() && help_.isHidden() && palette_.isHidden() &&
        !ForeignLoopActive())
        main_.modes().SetPencilMode(PencilMode::kOff);
    if (help_.isVisible()) {
        if (escape)
            help_.reject();
        return;
    }
    if (event.key() == Qt::Key_Control && palette_.isHidden())
        keys.ctrl = true;
    if (event.key() == Qt::Key_Shift && palette_.isVisible())
        keys.dialogShift = true;
}

// A key press travels as one event from the focused widget to its parents
// (the window sees it before, as a window, not a widget). The press seen
// first at a widget is the one acted on; its release ends its travel.
bool AppMessageFilter::FirstKeyReceiver(QObject* watched, const QKeyEvent& event)
{
    if (qobject_cast<QWidget*>(watched) == nullptr || &event == travellingPress_)
        return false;
    travellingPress_ = &event;
    return true;
}

void AppMessageFilter::KeyUp(const QKeyEvent& event)
{
    travellingPress_ = nullptr;
    KeysHeld& keys = main_.modes().keys();
    if (event.key() == Qt::Key_Shift)
        keys.shift = false;
    if (event.key() == Qt::Key_Shift && palette_.isHidden())
        main_.HideEraserOutline();
    if (help_.isVisible())
        return;
    if (event.key() == Qt::Key_Control && palette_.isHidden())
        keys.ctrl = false;
    if (event.key() == Qt::Key_Shift && palette_.isVisible())
        keys.dialogShift = false;
}

// A notch is exactly 120 of vertical turn with no mouse button held and with
// either no key or Ctrl alone; anything else does nothing.
void AppMessageFilter::Wheel(QObject* watched, const QWheelEvent& event)
{
    if (help_.isVisible() || palette_.isVisible() || ForeignLoopActive() ||
        !FirstWheelReceiver(watched, event))
        return;
    if (event.buttons() != Qt::NoButton)
        return;
    const Qt::KeyboardModifiers keys = event.modifiers();
    const bool ctrl = keys == Qt::ControlModifier;
    if (keys != Qt::NoModifier && !ctrl)
        return;
    const int turn = event.angleDelta().y();
    if (turn != kNotch && turn != -kNotch)
        return;
    if (main_.regions().overPicture.prompt->isHidden())
        main_.modes().SetCursorOverPrompt(false);
    if (turn == kNotch)
        ForwardNotch();
    else
        BackNotch(ctrl);
}

void AppMessageFilter::ForwardNotch()
{
    const WindowModes& modes = main_.modes();
    if (modes.cursorOverPrompt()) {
        PromptPanel& prompt = *main_.regions().overPicture.prompt;
        if (prompt.sizeMode() == PromptSizeMode::Normal)
            prompt.Enlarge();
        return;
    }
    const bool pencil = modes.PencilOn();
    if (main_.view().Zoomed() && main_.view().ZoomLevel() < kMaxZoomLevel &&
        (pencil || modes.keys().ctrl))
        main_.ZoomStep(1);
    if (!main_.view().Zoomed()) {
        main_.SetZoomAtCursor(true);
        main_.ZoomIn();
    }
}

// Back with Ctrl steps out one level at a time; back without keys returns
// straight to fit outside pencil mode (unless Ctrl is down on the keyboard).
void AppMessageFilter::BackNotch(bool ctrl)
{
    const WindowModes& modes = main_.modes();
    if (modes.cursorOverPrompt()) {
        PromptPanel& prompt = *main_.regions().overPicture.prompt;
        if (prompt.sizeMode() == PromptSizeMode::Enlarged)
            prompt.Reduce();
        return;
    }
    const bool pencil = modes.PencilOn();
    const bool zoomed = main_.view().Zoomed();
    const bool straightToFit = !ctrl && !modes.keys().ctrl && !pencil;
    const int level = main_.view().ZoomLevel();
    if (zoomed && (level == 0 || straightToFit)) {
        main_.SetZoomAtCursor(true);
        main_.ReturnToFit();
        return;
    }
    if (level > 0 && level <= kMaxZoomLevel && (pencil || modes.keys().ctrl))
        main_.ZoomStep(0);
}

} // namespace kol
