// Start-up, the first activation, the timers of the start and the closing.
#include "files/program_folders.h"
#include "files/template_list.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/prompt_panel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace kol {

void TForm1::FormCreate()
{
    ProgramFolder = CurrentProgramFolder();
    CurrentFile.clear();
    Closing = false;
    ShiftHeld = false;
    CursorOverPrompt = false;
    PictureIndex = -1;
    PictureList = ScanTemplates(ImgFolder(ProgramFolder));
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
    PictureIndex = 0;
    SetSelectedColor(kStartColour);
    ReadFirstSettingsAndOpen();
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
    KeepFullScreenInPlace();
    if (deferredSettingsDone_)
        return;
    deferredSettingsDone_ = true;
    // After the one-time part the timer only keeps a full-screen window in
    // place, which does not need a tick every millisecond.
    Timer1->setInterval(300);
    ReadSecondSettings();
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

// Gives false when the window must stay open: the picture could not be saved.
bool TForm1::FormClose()
{
    if (Closing)
        return true;
    if (!ActionSaveExecute())
        return false;
    PanelPrompt->RestorePromptPosition();
    Closing = true;
    WriteSettings();
    RemoveWorkingCopy(ProgramFolder, UserName());
    return true;
}

void TForm1::ActionExitExecute()
{
    if (close())
        QCoreApplication::quit();
}

} // namespace kol
