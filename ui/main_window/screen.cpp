// Full screen, the menu lock and the hidden items of the File menu.
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_design.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace kol {

bool TForm1::FullScreenOn() const
{
    return ActionFullSc->isChecked();
}

// Full screen is the window's own full-screen state: frameless, over the
// desktop's panels. Leaving it gives a maximized window with its caption
// buttons whose restored size is the minimum, 800 x 600 outside.
void TForm1::ActionFullScExecute()
{
    const bool on = !ActionFullSc->isChecked();
    ActionFullSc->setChecked(on);
    if (on) {
        showFullScreen();
    } else {
        showNormal();
        resize(minimumSize());
        showMaximized();
    }
    PanelPrompt->RestorePromptPosition();
    PromptHold->start();
}

// Timer1 holds a full-screen window where the first tick found it full screen.
void TForm1::KeepFullScreenInPlace()
{
    if (!FullScreenOn() || !windowState().testFlag(Qt::WindowFullScreen))
        return;
    if (!maximizedPositionKnown_) {
        maximizedPosition_ = pos();
        maximizedPositionKnown_ = true;
    } else if (pos() != maximizedPosition_) {
        move(maximizedPosition_);
    }
}

bool TForm1::MenuLocked() const
{
    return CtrlM1->isVisible();
}

void TForm1::ActionMenuLockExecute()
{
    SetMenuLocked(!MenuLocked());
}

// A disabled menu takes its items' shortcuts with it (Ctrl+O, Ctrl+S, F1,
// F2); Ctrl+M lives on the window, so it keeps working while its item is hidden.
void TForm1::SetMenuLocked(bool locked)
{
    Afk1->menuAction()->setEnabled(!locked);
    ActionPencil->setEnabled(!locked);
    ActionFullSc->setEnabled(!locked);
    N6->menuAction()->setEnabled(!locked);
    CtrlM1->setVisible(locked);
    N12->setVisible(!locked);
}

// The two clean-up commands and their heading show only when the File menu
// is opened with Shift held.
void TForm1::Afk1Click()
{
    for (QAction* item : {N24, N25, ActionClearImg, ActionImgBlack})
        item->setVisible(ShiftHeld);
    ShiftHeld = false;
}

} // namespace kol
