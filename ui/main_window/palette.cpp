// The palette panel and the cursor colour indicator as the main window uses them.
#include "ui/main_window/main_window.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_dialog.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"

#include <QAction>

namespace kol {

void MainWindow::SelectSquare(PaletteSquare* square)
{
    if (PencilModeOn())
        TogglePencilMode();
    bars.palette->ClearPaletteMarks();
    bars.palette->MarkSquare(square);
    SetSelectedColor(square->colour());
}

// The right button composes the circle's colour in the palette dialog; the
// left button, and the right one after OK, make the circle the selection.
void MainWindow::ChooseCircle(PaletteCircle* circle, Qt::MouseButton button,
                              Qt::KeyboardModifiers keys)
{
    if (PencilModeOn())
        TogglePencilMode();
    if (button == Qt::RightButton) {
        if (paletteDialog_ == nullptr)
            return;
        const bool startFromSelection =
            circle->colour() == kWhite || keys.testFlag(Qt::ShiftModifier);
        paletteDialog_->SetSliders(startFromSelection ? session_.selectedColour()
                                                      : circle->colour());
        if (RunModal(*paletteDialog_) != QDialog::Accepted)
            return;
        circle->setColour(paletteDialog_->currentColour());
        circle->setHint(paletteDialog_->CircleHint());
    } else if (button != Qt::LeftButton) {
        return;
    }
    bars.palette->MarkCircle(circle);
    SetSelectedColor(circle->colour());
}

PaletteMarks& MainWindow::paletteMarks()
{
    return *bars.palette;
}

void MainWindow::ShowIndicatorColor(Colour c)
{
    overPicture.indicator->ShowIndicatorColor(c);
}

void MainWindow::RaiseIndicator()
{
    overPicture.indicator->raise();
}

void MainWindow::PaintIndicatorAfterShow()
{
    timers.indicatorDelay->stop();
    ShowIndicatorColor(session_.selectedColour());
}

} // namespace kol
