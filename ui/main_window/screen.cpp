// Full screen, the menu lock and the hidden items of the File menu.
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_design.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace kol {

void MainWindow::ToggleFullScreen()
{
    modes_.SetFullScreen(!modes_.fullScreen());
}

// Full screen is the window's own full-screen state: frameless, over the
// desktop's panels. Leaving it gives a maximized window with its caption
// buttons whose restored size is the minimum, 800 x 600 outside.
void MainWindow::ShowFullScreen()
{
    const bool on = modes_.fullScreen();
    menus.fullScreen->setChecked(on);
    if (on) {
        showFullScreen();
    } else {
        showNormal();
        resize(minimumSize());
        showMaximized();
    }
    overPicture.prompt->RestorePromptPosition();
    timers.promptHold->start();
}

// The settle timer holds a full-screen window where its first tick found it.
void MainWindow::KeepFullScreenInPlace()
{
    if (!modes_.fullScreen() || !windowState().testFlag(Qt::WindowFullScreen))
        return;
    if (!state_.fullScreenPositionKnown) {
        state_.fullScreenPosition = pos();
        state_.fullScreenPositionKnown = true;
    } else if (pos() != state_.fullScreenPosition) {
        move(state_.fullScreenPosition);
    }
}

void MainWindow::ToggleMenuLock()
{
    modes_.SetMenuLocked(!modes_.menuLocked());
}

// A disabled menu takes its items' shortcuts with it (Ctrl+O, Ctrl+S, F1,
// F2); Ctrl+M lives on the window, so it keeps working while its item is hidden.
void MainWindow::ShowMenuLock()
{
    const bool locked = modes_.menuLocked();
    menus.fileMenu->menuAction()->setEnabled(!locked);
    menus.pencilMode->setEnabled(!locked);
    menus.fullScreen->setEnabled(!locked);
    menus.helpMenu->menuAction()->setEnabled(!locked);
    menus.unlockHint->setVisible(locked);
    menus.menuLockItem->setVisible(!locked);
}

// The two clean-up commands and their heading show only when the File menu
// is opened with Shift held.
void MainWindow::PrepareFileMenu()
{
    for (QAction* item :
         {menus.hiddenHeading, menus.hiddenSeparator, menus.clearColours, menus.coloursToBlack})
        item->setVisible(modes_.keys().shift);
    modes_.keys().shift = false;
}

} // namespace kol
