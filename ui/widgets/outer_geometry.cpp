#include "ui/widgets/outer_geometry.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kol {
namespace {

QSize Extra(const QMargins& frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

} // namespace

OuterGeometry::OuterGeometry(QWidget& window, Wanted wanted)
    : QObject(&window), window_(window), wanted_(wanted)
{
    window_.installEventFilter(this);
    framePoll_.setInterval(kFramePollInterval);
    connect(&framePoll_, &QTimer::timeout, this, [this] { LookForFrame(); });
    if (wanted_.minimumSize)
        window_.setMinimumSize(*wanted_.minimumSize);
    if (wanted_.size)
        window_.resize(*wanted_.size);
}

bool OuterGeometry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Show) {
        // Where the frame is known before the window is mapped (a platform
        // without a window manager of its own), it is taken at once.
        if (const QMargins now = FrameNow(); !now.isNull())
            frame_ = now;
        const bool first = !shownBefore_;
        shownBefore_ = true;
        if (first || wanted_.centre == Centre::kAtEveryShow)
            Place(first);
        framePolls_ = 0;
        framePoll_.start();
    }
    return false;
}

// The window manager frames the window a moment after it is shown, and
// reports the frame a moment later still; until then the frame reads as none.
void OuterGeometry::LookForFrame()
{
    const QMargins frame = FrameNow();
    const bool framed = !frame.isNull();
    if (framed && frame != frame_) {
        frame_ = frame;
        Place(true);
    }
    if (framed || ++framePolls_ >= kFramePolls || !window_.isVisible())
        framePoll_.stop();
}

// The frame as the window manager reports it. While the window is being
// framed the sides can read as nonsense for a moment; those are not taken.
QMargins OuterGeometry::FrameNow() const
{
    const QWindow* handle = window_.windowHandle();
    if (handle == nullptr)
        return {};
    const QMargins frame = handle->frameMargins();
    const auto plausible = [](int side) { return side >= 0 && side <= kMostFrame; };
    if (!plausible(frame.left()) || !plausible(frame.top()) || !plausible(frame.right()) ||
        !plausible(frame.bottom()))
        return {};
    return frame;
}

// A maximized or full-screen window keeps its place; its minimum and the size
// it comes back to are still taken care of.
void OuterGeometry::Place(bool firstTime)
{
    const QSize extra = Extra(frame_);
    if (wanted_.minimumSize)
        window_.setMinimumSize(*wanted_.minimumSize - extra);
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (firstTime && wanted_.size)
        window_.resize(*wanted_.size - extra);
    const QScreen* screen = window_.screen();
    if (screen == nullptr)
        return;
    QRect outer(QPoint(), window_.size() + extra);
    outer.moveCenter(screen->availableGeometry().center());
    // The frame's place, by the frame the platform window reports now: the
    // widget's own idea of its frame may not have caught up yet.
    if (QWindow* handle = window_.windowHandle())
        handle->setFramePosition(outer.topLeft());
    else
        window_.move(outer.topLeft());
}

} // namespace kol
