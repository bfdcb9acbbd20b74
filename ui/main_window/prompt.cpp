// The colouring prompt panel as the main window uses it.
#include "ui/main_window/main_window.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>

namespace kol {

bool MainWindow::PromptShown() const
{
    return !overPicture.prompt->isHidden();
}

// F2: shows the prompt at the picture area's corner, or hides it.
void MainWindow::TogglePrompt()
{
    const bool show = !menus.prompt->isChecked();
    menus.prompt->setChecked(show);
    overPicture.prompt->setVisible(show);
    if (!show)
        return;
    const Rect area = view_.PictureArea();
    overPicture.prompt->setPromptPosition({area.left, area.top});
    const PromptLoadResult loaded = overPicture.prompt->LoadPromptPicture(session_.PromptSample());
    if (!loaded.ok)
        guardReport_(loaded.message);
}

// Every opening reloads the sample, shown or not; a failure stays quiet there.
void MainWindow::LoadPromptPicture()
{
    overPicture.prompt->LoadPromptPicture(session_.PromptSample());
}

bool MainWindow::IsPromptControl(const QWidget* control) const
{
    return control == overPicture.prompt || overPicture.prompt->isAncestorOf(control);
}

void MainWindow::PromptMouseMoved()
{
    EndGesture();
    modes_.SetCursorOverPrompt(true);
}

void MainWindow::PromptMouseLeft()
{
    overPicture.prompt->setPromptDragging(false);
    modes_.SetCursorOverPrompt(false);
}

} // namespace kol
