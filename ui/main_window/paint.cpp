// Painting the picture onto the window surface, and what the colouring core
// asks of the window (cursor, repaint, indicator).
#include "ui/main_window/main_window.h"
#include "ui/windows/prompt_panel.h"

#include <QTimer>

namespace kol {
namespace {

QRect ToQRect(const Rect& r)
{
    return {r.left, r.top, r.width, r.height};
}

} // namespace

void MainWindow::PaintPicture()
{
    // A picture that gives the window a new background (a fill of the area
    // at its corner) repaints the whole window at once, rather than first
    // the rows it changed and then everything again.
    if (surface_.ApplyBackgroundRule(picture_.raster()) == Background::kChanged) {
        RepaintWindow();
        return;
    }
    if (surface_.PaintPicture(picture_.raster(), view_.PictureRect(), gestures_.previews()) ==
        Background::kChanged) {
        RepaintWindow();
        return;
    }
    RaiseIndicator();
    // Only what the surface painted again is shown again, and of that only
    // the part over the picture area, which the bars do not cover. A move over
    // an unchanged picture shows nothing new.
    const QRect changed = ToQRect(surface_.repainted()) & ToQRect(view_.PictureArea());
    if (!changed.isEmpty())
        clientArea->update(changed);
}

// When the picture gives the window a new background, the window repaints
// itself in it; otherwise the cleared and painted surface is shown as it is.
void MainWindow::ClearAndPaintPicture()
{
    if (surface_.ClearAndPaintPicture(picture_.raster(), view_.PictureRect(), *this,
                                      gestures_.previews()) == Background::kChanged) {
        RepaintWindow();
        return;
    }
    RaiseIndicator();
    clientArea->update();
}

// The window repaints itself: its background in the background colour, then
// the picture.
void MainWindow::RepaintWindow()
{
    surface_.Clear();
    surface_.PaintPicture(picture_.raster(), view_.PictureRect(), gestures_.previews());
    RaiseIndicator();
    clientArea->update();
}

void MainWindow::ApplyBackgroundRule()
{
    if (surface_.ApplyBackgroundRule(picture_.raster()) == Background::kChanged)
        RepaintWindow();
}

void MainWindow::SurfaceResized()
{
    const QSize client = clientArea->size();
    surface_.Resize({client.width(), client.height()});
    PlaceBars();
    if (timers.promptHold != nullptr && timers.promptHold->isActive()) {
        overPicture.prompt->RestorePromptPosition();
        timers.promptHold->start();
    }
    Relayout();
}

void MainWindow::SetSelectedColor(Colour c)
{
    kol::SetSelectedColor(picture_, surface_, *this, c);
}

void MainWindow::SetCursor(Cursor cursor)
{
    cursor_.Set(cursor);
}

void MainWindow::Refresh()
{
    RepaintWindow();
    clientArea->repaint();
}

} // namespace kol
