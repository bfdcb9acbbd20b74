#include "colouring.h"

#include "map_to_picture.h"

#include <optional>

namespace kol {
namespace {

// Colours read outside a raster or surface (kNoColour) have a top byte; no
// pixel can hold them, so they are never a colour to carry or to pick.
bool IsPictureColour(Colour c)
{
    // kNoColour fails this test, while white, 0x00FFFFFF, passes.
    return (c & 0xFF000000u) == 0;
}

} // namespace

void ReplaceColor(Canvas& canvas, Colour oldColor, Colour newColor, ColouringHost& host)
{
    if (oldColor == kOutlineBlack)
        return;
    host.SetCursor(Cursor::kBusy);
    host.Refresh();
    FillAreasHolding(canvas.raster(), oldColor, newColor, canvas.fillScratch());
    host.SetCursor(Cursor::kNormal);
}

void SetSelectedColor(Canvas& picture, Surface& surface, ColouringHost& host, Colour c)
{
    picture.setBrushColour(c);
    surface.canvas().setBrushColour(c);
    host.ShowIndicatorColor(surface.canvas().brushColour());
}

Point Colouring::ToPicture(Point p) const
{
    const Raster& raster = picture_.raster();
    return MapToPicture(p, view_.PictureRect(), {raster.width(), raster.height()});
}

bool Colouring::OnPictureShown(Point p) const
{
    return view_.PictureArea().contains(p) && view_.PictureRect().contains(p);
}

Colour Colouring::ColourUnder(Point p) const
{
    if (const std::optional<Point> pixel = surface_.PreviewPixelAt(p))
        return picture_.pixel(pixel->x, pixel->y);
    return surface_.DisplayedColour(p.x, p.y);
}

void Colouring::FillArea(Point p, Replace replace)
{
    if (replace == Replace::kYes)
        host_.SetCursor(Cursor::kReplace);
    const Point px = ToPicture(p);
    // The old colour has to be read before the fill overwrites it, because ReplaceColor searches
    // for it afterwards.
    const Colour seed = picture_.pixel(px.x, px.y);
    picture_.FloodFill(px.x, px.y);
    if (replace == Replace::kYes)
        ReplaceColor(picture_, seed, picture_.brushColour(), host_);
}

Touch Colouring::BeginColorCopy(Point p, Modifiers keys)
{
    host_.SetCursor(keys.shift ? Cursor::kReplace : Cursor::kCarryColour);
    copiedColor_ = ColourUnder(p);
    host_.ShowIndicatorColor(copiedColor_);
    return Touch::kTouched;
}

void Colouring::ResetCopiedColor()
{
    copiedColor_ = surface_.canvas().brushColour();
    host_.ShowIndicatorColor(copiedColor_);
}

CopyEnd Colouring::FinishColorCopy(Point p, Modifiers keys)
{
    const Point px = ToPicture(p);
    const Colour pictureBrush = picture_.brushColour();
    const Colour surfaceBrush = surface_.canvas().brushColour();
    auto restore = [&] {
        picture_.setBrushColour(pictureBrush);
        surface_.canvas().setBrushColour(surfaceBrush);
        host_.ShowIndicatorColor(surfaceBrush);
    };
    picture_.setBrushColour(copiedColor_);
    surface_.canvas().setBrushColour(copiedColor_);
    host_.ShowIndicatorColor(copiedColor_);
    const Colour target = ColourUnder(p);
    // A copied colour read outside the surface is no colour at all; dropping
    // it would paint white, so it stops like outline black does. So does a
    // drop outside the picture shown: over a bar the surface holds the
    // background colour, or a part of the enlarged picture that the bar
    // hides, and neither is an area the child aimed at.
    if (target == kOutlineBlack || !IsPictureColour(copiedColor_) || !OnPictureShown(p)) {
        restore();
        return CopyEnd::kStopped;
    }
    picture_.FloodFill(px.x, px.y);
    if (keys.shift)
        ReplaceColor(picture_, target, copiedColor_, host_);
    restore();
    return CopyEnd::kPainted;
}

void Colouring::PickColor(Point p, PaletteMarks& palette)
{
    const Colour c = ColourUnder(p);
    if (c == kOutlineBlack || !IsPictureColour(c))
        return;
    host_.SetCursor(Cursor::kPick);
    SetSelectedColor(picture_, surface_, host_, c);
    // Clearing before the search leaves no entry marked when the palette lacks the colour. If
    // entries 3 and 20 both hold it, entry 3 is marked and the search ends.
    palette.ClearPaletteMarks();
    for (int i = 0; i < PaletteMarks::kEntryCount; ++i) {
        if (palette.EntryColour(i) == c) {
            palette.MarkEntry(i);
            return;
        }
    }
}

} // namespace kol
