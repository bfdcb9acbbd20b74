// The palette panel and the cursor colour indicator as the main window uses them.
#include "main_window.h"

namespace kol {
namespace {

// Until the palette panel is placed there is no entry to mark.
class NoPaletteMarks final : public PaletteMarks {
public:
    void ClearPaletteMarks() override {}
    Colour EntryColour(int) const override { return kNoColour; }
    void MarkEntry(int) override {}
};

}  // namespace

PaletteMarks& TForm1::paletteMarks()
{
    static NoPaletteMarks none;
    return none;
}

void TForm1::ShowIndicatorColor(Colour) {}

void TForm1::RaiseIndicator() {}

}  // namespace kol
