// The colouring prompt panel as the main window sees it.
#include "main_window.h"

namespace kol {

bool TForm1::IsPromptControl(const QWidget*) const
{
    return false;
}

void TForm1::PromptMouseMoved()
{
    EndGesture();
}

void TForm1::PromptMouseLeft() {}

}  // namespace kol
