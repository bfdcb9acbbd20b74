#pragma once

namespace kol {

// The application-wide cursor shapes the program shows, named as in its design.
enum class CursorShape { crDefault, crCross, crHourGlass, crDrag, crMultiDrag, crHelp, crSizeAll };

// The screen cursor: one application override cursor, or none for crDefault.
// The window owns one of these, so the shape in force can be asked for.
class ScreenCursor {
public:
    ScreenCursor() = default;
    ScreenCursor(const ScreenCursor&) = delete;
    ScreenCursor& operator=(const ScreenCursor&) = delete;
    ~ScreenCursor();

    CursorShape shape() const { return shape_; }
    void Set(CursorShape shape);

private:
    CursorShape shape_ = CursorShape::crDefault;
};

}  // namespace kol
