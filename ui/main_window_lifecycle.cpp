// Start-up, the first activation, the timers of the start and the closing.
#include "main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace kol {

void TForm1::FormCreate()
{
    Closing = false;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TForm1::FormShow()
{
    TimerFirstStart->stop();
    TimerFirstStart->start();
}

// The desktop reports an activation at every focus change, also after modal
// windows and file dialogs; the first activation's work runs once per run.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_)
        Guarded([this] { FormActivate(); });
}

void TForm1::FormActivate()
{
    if (activated_)
        return;
    activated_ = true;
}

void TForm1::Timer1Timer()
{
    // Without a window manager the window may be shown and never activated;
    // the first activation's work must still come before the settings below.
    if (!activated_) {
        if (!isVisible())
            return;
        FormActivate();
    }
}

void TForm1::TimerFirstStartTimer()
{
    TimerFirstStart->stop();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool closed = false;
    Guarded([&] { closed = FormClose(); });
    if (closed)
        event->accept();
    else
        event->ignore();
}

// Gives false when the window must stay open (the picture could not be saved).
bool TForm1::FormClose()
{
    Closing = true;
    return true;
}

void TForm1::ActionExitExecute()
{
    if (close())
        QCoreApplication::quit();
}

}  // namespace kol
