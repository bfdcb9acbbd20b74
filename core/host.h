#pragma once

#include "colour.h"

namespace kol {

// The mouse cursor shapes that the colouring operations ask for.
enum class Cursor { kNormal, kPencil, kBusy, kCarryColour, kReplace, kPick, kPan };

// What the colouring operations need from the window around them. The core
// never sets cursors or repaints by itself; it asks the window through this.
class ColouringHost {
public:
    virtual ~ColouringHost() = default;

    // Sets the application-wide cursor.
    virtual void SetCursor(Cursor cursor) = 0;
    // Repaints the window at once (the platform's Refresh), so that a change
    // made just before a long loop is on screen while the loop runs.
    virtual void Refresh() = 0;
    // Fills the body of the cursor colour indicator with the colour.
    virtual void ShowIndicatorColor(Colour c) = 0;
};

} // namespace kol
