#pragma once

namespace kol {

// The mouse button of a press or a release.
enum class MouseButton { kLeft, kRight, kMiddle, kOther };

// The modifier keys reported with a mouse event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Whether a gesture step changed, or may have changed, the picture. The window
// sets its pictureTouched flag on kTouched; the release then records an undo
// snapshot.
enum class Touch { kUnchanged, kTouched };

} // namespace kol
