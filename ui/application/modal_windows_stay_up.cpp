#include "ui/application/modal_windows_stay_up.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kol {

bool ModalWindowsStayUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal() || !window->isMinimized())
        return false;
    // The window manager is still handling the minimising; the window comes
    // back once it has finished.
    QTimer::singleShot(0, window, [window] {
        if (!window->isVisible() || !window->isMinimized())
            return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
    return false;
}

} // namespace kol
