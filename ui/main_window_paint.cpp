// Painting the picture onto the window surface, and what the colouring core
// asks of the window (cursor, repaint, indicator).
#include "main_window.h"
#include "prompt_panel.h"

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
    // The picture, its inset and its frame lie inside the picture rectangle;
    // only its visible part over the picture area has changed.
    ClientArea->update(ToQRect(view_.PictureRect()) & ToQRect(view_.PictureArea()));
}

void TForm1::ClearAndPaintPicture()
{
    surface_.ClearAndPaintPicture(picture_.raster(), view_.PictureRect(), *this);
    RepaintWindow();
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
