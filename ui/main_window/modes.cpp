// The window's modes, kept in WindowModes, shown in its widgets as they
// change; pencil mode and the width lists here, full screen and the menu lock
// in screen.cpp.
#include "ui/main_window/main_window.h"
#include "ui/widgets/click_label.h"

#include <QAction>
#include <QComboBox>

namespace kol {

void MainWindow::ShowMode(WindowMode changed)
{
    switch (changed) {
    case WindowMode::kPencil:
        ShowPencilMode();
        break;
    case WindowMode::kWidths:
        ShowWidths();
        break;
    case WindowMode::kColourHint:
        menus.colourHint->setChecked(modes_.colourHint());
        break;
    case WindowMode::kMenuLock:
        ShowMenuLock();
        break;
    case WindowMode::kFullScreen:
        ShowFullScreen();
        break;
    }
}

// The two mode labels and the two width lists show only in pencil mode.
void MainWindow::ShowPencilMode()
{
    const bool on = modes_.PencilOn();
    for (QWidget* control :
         {static_cast<QWidget*>(topBar.pencilLabel), static_cast<QWidget*>(topBar.eraserLabel),
          static_cast<QWidget*>(topBar.pencilWidths), static_cast<QWidget*>(topBar.eraserWidths)})
        control->setVisible(on);
    menus.pencilMode->setChecked(on);
    if (!on)
        SetCursor(Cursor::kNormal);
}

void MainWindow::ShowWidths()
{
    topBar.pencilWidths->setCurrentIndex(modes_.pencilWidthIndex());
    topBar.eraserWidths->setCurrentIndex(modes_.eraserWidthIndex());
    gestures_.pencil().setPencilWidth(modes_.pencilWidth());
    gestures_.pencil().setEraserWidth(modes_.eraserWidth());
}

void MainWindow::TogglePencilMode()
{
    modes_.TogglePencilMode();
}

void MainWindow::ChoosePencilWidth(int index)
{
    modes_.SetPencilWidthIndex(index);
    TakeFocusFromControls();
}

void MainWindow::ChooseEraserWidth(int index)
{
    modes_.SetEraserWidthIndex(index);
    TakeFocusFromControls();
}

} // namespace kol
