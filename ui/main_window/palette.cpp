// The palette panel and the cursor colour indicator as the main window uses them.
#include "ui/main_window/main_window.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_dialog.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"

#include <QAction>

namespace kol {

void TForm1::Panel3Click(PaletteSquare* square)
{
    if (PencilModeOn())
        ActionPencilExecute();
    Panel1->ClearPaletteMarks();
    Panel1->MarkSquare(square);
    SetSelectedColor(square->colour());
}

// The right button composes the circle's colour in the palette dialog; the
// left button, and the right one after OK, make the circle the selection.
void TForm1::Shape1MouseDown(PaletteCircle* circle, Qt::MouseButton button,
                             Qt::KeyboardModifiers keys)
{
    if (PencilModeOn())
        ActionPencilExecute();
    if (button == Qt::RightButton) {
        if (form2_ == nullptr)
            return;
        const bool startFromSelection =
            circle->colour() == kWhite || keys.testFlag(Qt::ShiftModifier);
        form2_->SetSliders(startFromSelection ? selectedColour() : circle->colour());
        if (RunModal(*form2_) != QDialog::Accepted)
            return;
        circle->setColour(form2_->currentColour());
        circle->setHint(form2_->CircleHint());
    } else if (button != Qt::LeftButton) {
        return;
    }
    Panel1->MarkCircle(circle);
    SetSelectedColor(circle->colour());
}

PaletteMarks& TForm1::paletteMarks()
{
    return *Panel1;
}

void TForm1::ShowIndicatorColor(Colour c)
{
    PanelVD->ShowIndicatorColor(c);
}

void TForm1::RaiseIndicator()
{
    PanelVD->raise();
}

void TForm1::TimerFirstStartTimer()
{
    TimerFirstStart->stop();
    ShowIndicatorColor(selectedColour());
}

} // namespace kol
