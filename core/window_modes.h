#pragma once

#include "keys_held.h"
#include "pencil.h"

#include <functional>

// The modes of the window, each kept in one place: pencil mode and the pencil
// and eraser widths, the colour hint, the menu lock, full screen, the keys
// held and whether the cursor is over the prompt. The widgets only show them
// and never hold them; whoever reads a mode asks here, not a widget.
namespace kol {

// A mode whose change the window shows.
enum class WindowMode { kPencil, kWidths, kColourHint, kMenuLock, kFullScreen };

class WindowModes {
public:
    // Called after a mode has changed, not when it is set to what it was, so
    // that the window shows the new state (and does what goes with it: the
    // full-screen switch, the menu items of the lock).
    using Listener = std::function<void(WindowMode changed)>;
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    PencilMode pencilMode() const { return pencil_; }
    bool PencilOn() const { return pencil_ == PencilMode::kOn; }
    void SetPencilMode(PencilMode mode);
    void TogglePencilMode();

    // The chosen entries of the pencil and eraser width lists, 0-based
    // positions in kWidthList. A position outside the list (a bad stored
    // setting) becomes -1, no entry chosen, and the width is then the first.
    int pencilWidthIndex() const { return pencilWidthIndex_; }
    int eraserWidthIndex() const { return eraserWidthIndex_; }
    void SetPencilWidthIndex(int index);
    void SetEraserWidthIndex(int index);
    int pencilWidth() const { return WidthAt(pencilWidthIndex_); }
    int eraserWidth() const { return WidthAt(eraserWidthIndex_); }

    // "Подсказывать цвет": whether the colour indicator may show.
    bool colourHint() const { return colourHint_; }
    void SetColourHint(bool on);
    bool menuLocked() const { return menuLocked_; }
    void SetMenuLocked(bool locked);
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);

    // The keys held, written by the application's filter and read when they
    // are needed; nobody is told of their changes.
    KeysHeld& keys() { return keys_; }
    const KeysHeld& keys() const { return keys_; }
    // The cursor is over the prompt panel: the wheel zooms the prompt then,
    // not the picture.
    bool cursorOverPrompt() const { return cursorOverPrompt_; }
    void SetCursorOverPrompt(bool over) { cursorOverPrompt_ = over; }

private:
    void SetSwitch(bool& mode, bool value, WindowMode which);
    void SetWidthIndex(int& width, int index);
    void Changed(WindowMode which);

    Listener listener_;
    PencilMode pencil_ = PencilMode::kOff;
    int pencilWidthIndex_ = 0;
    int eraserWidthIndex_ = 0;
    bool colourHint_ = true;
    bool menuLocked_ = false;
    bool fullScreen_ = false;
    KeysHeld keys_;
    bool cursorOverPrompt_ = false;
};

} // namespace kol
