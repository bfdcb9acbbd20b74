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

void TForm1::PaintPicture()
{
    if (surface_.PaintPicture(picture_.raster(), view_.PictureRect()) == Background::kChanged) {
        RepaintWindow();
        return;
    }
    RaiseIndicator();
    // Only what the surface painted again is shown again, and of that only
    // the part over the picture area, which the bars do not cover. A move over
    // an unchanged picture shows nothing new.
    const QRect changed = ToQRect(surface_.repainted()) & ToQRect(view_.PictureArea());
    if (!changed.isEmpty())
        ClientArea->update(changed);
}

// When the picture gives the window a new background, the window repaints
// itself in it; otherwise the cleared and painted surface is shown as it is.
void TForm1::ClearAndPaintPicture()
{
    if (surface_.ClearAndPaintPicture(picture_.raster(), view_.PictureRect(), *this) ==
        Background::kChanged) {
        RepaintWindow();
        return;
    }
    RaiseIndicator();
    ClientArea->update();
}

// The window repaints itself: its background in the background colour, then
// the picture.
void TForm1::RepaintWindow()
{
    surface_.Clear();
    surface_.PaintPicture(picture_.raster(), view_.PictureRect());
    RaiseIndicator();
    ClientArea->update();
}

bool TForm1::ApplyBackgroundRule()
{
    if (surface_.ApplyBackgroundRule(picture_.raster()) != Background::kChanged)
        return false;
    RepaintWindow();
    return true;
}

void TForm1::SurfaceResized()
{
    const QSize client = ClientArea->size();
    surface_.Resize({client.width(), client.height()});
    PlaceBars();
    if (PromptHold != nullptr && PromptHold->isActive()) {
        PanelPrompt->RestorePromptPosition();
        PromptHold->start();
    }
    FormResize();
}

void TForm1::SetPicture(Raster raster)
{
    RemovePreviews();
    picture_.raster() = std::move(raster);
}

void TForm1::SetSelectedColor(Colour c)
{
    kol::SetSelectedColor(picture_, surface_, *this, c);
}

void TForm1::SetCursor(Cursor cursor)
{
    cursor_.Set(cursor);
}

void TForm1::Refresh()
{
    RepaintWindow();
    ClientArea->repaint();
}

} // namespace kol
