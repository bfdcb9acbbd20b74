// The colouring prompt panel as the main window uses it.
#include "files/prompt_sample.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>

namespace kol {

bool TForm1::PromptShown() const
{
    return !PanelPrompt->isHidden();
}

bool TForm1::PromptEnlargeShown() const
{
    return PanelPrompt->sizeMode() == PromptSizeMode::Normal;
}

bool TForm1::PromptReduceShown() const
{
    return PanelPrompt->sizeMode() == PromptSizeMode::Enlarged;
}

// F2: shows the prompt at the picture area's corner, or hides it.
void TForm1::ActionPromptExecute()
{
    const bool show = !ActionPrompt->isChecked();
    ActionPrompt->setChecked(show);
    PanelPrompt->setVisible(show);
    if (!show)
        return;
    const Rect area = view_.PictureArea();
    PanelPrompt->setPromptPosition({area.left, area.top});
    const PromptLoadResult loaded =
        PanelPrompt->LoadPromptPicture(PromptSamplePath(CurrentFile, ProgramFolder));
    if (!loaded.ok)
        guardReport_(loaded.message);
}

// Every opening reloads the sample, shown or not; a failure stays quiet there.
void TForm1::LoadPromptPicture()
{
    PanelPrompt->LoadPromptPicture(PromptSamplePath(CurrentFile, ProgramFolder));
}

void TForm1::PromptEnlarge()
{
    PanelPrompt->SpeedButton6Click();
}

void TForm1::PromptReduce()
{
    PanelPrompt->SpeedButton7Click();
}

bool TForm1::IsPromptControl(const QWidget* control) const
{
    return control == PanelPrompt || PanelPrompt->isAncestorOf(control);
}

void TForm1::PromptMouseMoved()
{
    EndGesture();
    CursorOverPrompt = true;
}

void TForm1::PromptMouseLeft()
{
    PanelPrompt->setPromptDragging(false);
    CursorOverPrompt = false;
}

} // namespace kol
