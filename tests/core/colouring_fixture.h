/*
 * Lets a test write a picture as text, act on one of its pixels and read back both the painting
 * and what the window was asked to do. Open fills the raster, lays out the view and paints the
 * surface, and At turns a picture pixel into the window point an operation takes. The fakes record
 * calls without acting on them, so Refresh repaints nothing and a test that needs a fresh surface
 * calls Repaint.
 */
#pragma once

#include "core/canvas.h"
#include "core/colouring.h"
#include "core/pencil.h"
#include "core/surface.h"
#include "core/view.h"
#include "pixel_picture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kol::test {

// Records what the operations ask of the window, in order.
class FakeHost : public ColouringHost {
public:
    void SetCursor(Cursor cursor) override { calls.push_back(CursorName(cursor)); }
    void Refresh() override { calls.push_back("Refresh"); }
    void ShowIndicatorColor(Colour c) override
    {
        calls.push_back("Indicator");
        indicator = c;
    }
    static std::string CursorName(Cursor cursor)
    {
        // In the order of the Cursor values, which index this table: a value put in between shifts
        // the names after it.
        static const char* const names[] = {"kNormal",  "kPencil", "kBusy", "kCarryColour",
                                            "kReplace", "kPick",   "kPan"};
        return names[static_cast<int>(cursor)];
    }

    std::vector<std::string> calls;
    Colour indicator = kNoColour;
};

// The palette's 18 square colours in search order, then 6 circles.
class FakePalette : public PaletteMarks {
public:
    FakePalette()
        : colours{0x000000FF, 0x00008CFF, 0x0000FFFF, 0x00008000, 0x00FF0000, 0x008B0000,
                  0x00D30094, 0x00CBC0FF, 0x0000FC7C, 0x00E6D8AD, 0x00D4FF7F, 0x002A2AA5,
                  0x00D3D3D3, 0x00808080, 0x00FFFFFF, 0x00010101, 0x000045FF, 0x0013458B,
                  kWhite,     kWhite,     kWhite,     kWhite,     kWhite,     kWhite}
    {
    }
    void ClearPaletteMarks() override
    {
        marked = -1;
        ++clears;
    }
    Colour EntryColour(int index) const override { return colours.at(index); }
    void MarkEntry(int index) override { marked = index; }

    std::array<Colour, kEntryCount> colours;
    // Starts at -2 so that a palette never touched differs from one whose marks were cleared, -1.
    int marked = -2;
    int clears = 0;
};

// A picture laid out at 100 window pixels per picture pixel, with the
// window surface painted from it, and a pencil whose previews the surface
// shows over it.
class ColouringTest : public testing::Test {
protected:
    static constexpr int kScale = 100;

    void Open(const std::vector<std::string>& rows)
    {
        picture.raster() = FromText(rows);
        const Size size{picture.raster().width(), picture.raster().height()};
        // The bars are added around the picture so that the fit comes out at kScale: 5 by 3 pixels
        // get 500 by 300 between them.
        const Size client{ViewGeometry::kLeftBar + ViewGeometry::kRightBar + size.width * kScale,
                          ViewGeometry::kTopBar + ViewGeometry::kBottomBar + size.height * kScale};
        view.Relayout(client, {0, 0}, size);
        view.FitPicture(size);
        surface.Resize(client);
        Repaint();
    }
    void Repaint()
    {
        surface.Clear();
        surface.PaintPicture(picture.raster(), view.PictureRect(), pencil.previews());
    }
    // Sets the brushes directly, not through SetSelectedColor, so that host.calls is still empty
    // when the tested operation starts.
    void Select(Colour c)
    {
        picture.setBrushColour(c);
        surface.canvas().setBrushColour(c);
    }
    // The window point at the middle of picture pixel (x, y).
    Point At(int x, int y) const
    {
        const Rect r = view.PictureRect();
        return {r.left + x * kScale + kScale / 2, r.top + y * kScale + kScale / 2};
    }
    std::vector<std::string> Shown() const { return ToText(picture.raster()); }

    Canvas picture;
    Surface surface;
    ViewGeometry view;
    FakeHost host;
    // These two come after the members they are built from, since members are constructed in the
    // order declared.
    Pencil pencil{picture, view};
    Colouring colouring{picture, surface, view, host};
};

} // namespace kol::test
