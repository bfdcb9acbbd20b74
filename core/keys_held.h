#pragma once

// The keys the application's filter sees held, for those who act on them
// later: the File menu, the wheel and the palette dialog. Each flag follows
// its own rule of when it is set and let go, as the filter keeps it.
namespace kol {

struct KeysHeld {
    // Shift, from its press to its release, anywhere in the program: the File
    // menu opened meanwhile shows its hidden items, and that opening lets the
    // flag go.
    bool shift = false;
    // Ctrl, pressed and let go while the palette dialog is not shown: the
    // wheel then steps the zoom one level at a time. Showing the palette
    // dialog lets it go.
    bool ctrl = false;
    // Shift, pressed and let go while the palette dialog is shown: moving a
    // slider then moves all three by the same amount. Showing the dialog lets
    // it go, so that a Shift held from before does not count.
    bool dialogShift = false;
};

} // namespace kol
