/*
 * The setters here compare, store, then report through Changed, so a listener reading the mode
 * back finds the new value, and one setting that same value again starts no endless recursion.
 */
#include "window_modes.h"

namespace kol {
namespace {

int ListPosition(int index)
{
    return index >= 0 && index < static_cast<int>(kWidthList.size()) ? index : -1;
}

} // namespace

void WindowModes::SetPencilMode(PencilMode mode)
{
    if (pencil_ == mode)
        return;
    pencil_ = mode;
    Changed(WindowMode::kPencil);
}

void WindowModes::TogglePencilMode()
{
    SetPencilMode(PencilOn() ? PencilMode::kOff : PencilMode::kOn);
}

void WindowModes::SetPencilWidthIndex(int index)
{
    SetWidthIndex(pencilWidthIndex_, index);
}

void WindowModes::SetEraserWidthIndex(int index)
{
    SetWidthIndex(eraserWidthIndex_, index);
}

void WindowModes::SetWidthIndex(int& width, int index)
{
    // Mapped before the comparison: with -1 stored, another bad index such as -7 also becomes -1
    // and reports nothing.
    index = ListPosition(index);
    if (width == index)
        return;
    width = index;
    // Pencil and eraser report alike, so the listener is not told which width changed.
    Changed(WindowMode::kWidths);
}

void WindowModes::SetColourHint(bool on)
{
    SetSwitch(colourHint_, on, WindowMode::kColourHint);
}

void WindowModes::SetMenuLocked(bool locked)
{
    SetSwitch(menuLocked_, locked, WindowMode::kMenuLock);
}

void WindowModes::SetFullScreen(bool on)
{
    SetSwitch(fullScreen_, on, WindowMode::kFullScreen);
}

void WindowModes::SetSwitch(bool& mode, bool value, WindowMode which)
{
    if (mode == value)
        return;
    mode = value;
    Changed(which);
}

void WindowModes::Changed(WindowMode which)
{
    // Calling an empty std::function throws, so without a listener the change is only stored.
    if (listener_)
        listener_(which);
}

} // namespace kol
