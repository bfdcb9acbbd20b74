// Start-up, the first activation, the timers of the start and the closing.
#include "ui/main_window/main_window.h"
#include "ui/windows/prompt_panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace kol {

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Guarded([this] { RestartIndicatorDelay(); });
}

void MainWindow::RestartIndicatorDelay()
{
    timers.indicatorDelay->stop();
    timers.indicatorDelay->start();
}

// The desktop reports an activation at every focus change, also after modal
// windows and file dialogs; the first activation's work runs once per run.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !state_.activated)
        Guarded([this] { RunFirstActivation(); });
}

void MainWindow::RunFirstActivation()
{
    if (state_.activated)
        return;
    state_.activated = true;
    SetSelectedColor(kStartColour);
    ReadFirstSettingsAndOpen();
}

void MainWindow::Settle()
{
    // Without a window manager the window may be shown and never activated;
    // the first activation's work must still come before the settings below.
    if (!state_.activated) {
        if (!isVisible())
            return;
        RunFirstActivation();
    }
    KeepFullScreenInPlace();
    if (state_.settled)
        return;
    state_.settled = true;
    // After the one-time part the timer only keeps a full-screen window in
    // place, which does not need a tick every millisecond.
    timers.settle->setInterval(300);
    ReadSecondSettings();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool closed = false;
    Guarded([&] { closed = PrepareToClose(); });
    if (closed)
        event->accept();
    else
        event->ignore();
}

// Gives false when the window must stay open: the picture could not be saved
// and the user chose to stay. Leaving without the save is always offered, so
// that a folder that cannot be written never keeps the window open.
bool MainWindow::PrepareToClose()
{
    if (state_.closing)
        return true;
    QString error;
    if (!SaveQuietly(&error) && !hooks_.closeWithoutSaving(error))
        return false;
    overPicture.prompt->RestorePromptPosition();
    state_.closing = true;
    WriteSettings();
    ShowOutcome(session_.Close());
    return true;
}

void MainWindow::Exit()
{
    if (close())
        QCoreApplication::quit();
}

} // namespace kol
