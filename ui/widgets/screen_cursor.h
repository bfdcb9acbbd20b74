#pragma once

#include "core/host.h"

namespace kol {

// The screen cursor: one application override cursor, or none for kNormal.
// The window owns one of these, so the shape in force can be asked for.
class ScreenCursor {
public:
    ScreenCursor() = default;
    ScreenCursor(const ScreenCursor&) = delete;
    ScreenCursor& operator=(const ScreenCursor&) = delete;
    ~ScreenCursor();

    Cursor shape() const { return shape_; }
    void Set(Cursor shape);

private:
    Cursor shape_ = Cursor::kNormal;
};

} // namespace kol
