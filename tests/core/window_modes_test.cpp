#include "core/window_modes.h"

#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

// The modes with a listener that notes every change it is told of.
struct WatchedModes {
    WindowModes modes;
    std::vector<WindowMode> told;
    WatchedModes()
    {
        modes.SetListener([this](WindowMode changed) { told.push_back(changed); });
    }
};

// The window shows each change once, and a setting to what a mode already
// is shows nothing: the full-screen switch and the menu lock are not run
// again for it.
TEST(WindowModes, EachChangeIsToldOnceAndNoChangeNotAtAll)
{
    WatchedModes watched;
    WindowModes& modes = watched.modes;
    modes.SetPencilMode(PencilMode::kOff);
    modes.SetColourHint(true);
    modes.SetMenuLocked(false);
    modes.SetFullScreen(false);
    modes.SetPencilWidthIndex(0);
    modes.keys().shift = true;
    modes.SetCursorOverPrompt(true);
    EXPECT_TRUE(watched.told.empty());

    modes.TogglePencilMode();
    modes.SetColourHint(false);
    modes.SetMenuLocked(true);
    modes.SetFullScreen(true);
    modes.SetEraserWidthIndex(11);
    modes.SetMenuLocked(true);
    const std::vector<WindowMode> expected = {WindowMode::kPencil, WindowMode::kColourHint,
                                              WindowMode::kMenuLock, WindowMode::kFullScreen,
                                              WindowMode::kWidths};
    EXPECT_EQ(watched.told, expected);
    EXPECT_TRUE(modes.PencilOn());
    EXPECT_EQ(modes.eraserWidth(), 17);
}

// A stored width position outside the list chooses no entry, and the width
// is then the first of the list, 1.
TEST(WindowModes, AWidthPositionOutsideTheListChoosesNoEntry)
{
    struct Case {
        int position;
        int index;
        int width;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{15, 15, 71}, Case{16, -1, 1}, Case{-1, -1, 1},
                          Case{-7, -1, 1}, Case{12, 12, 23}}) {
        WindowModes modes;
        modes.SetPencilWidthIndex(c.position);
        EXPECT_EQ(modes.pencilWidthIndex(), c.index) << c.position;
        EXPECT_EQ(modes.pencilWidth(), c.width) << c.position;
    }
}

} // namespace
} // namespace kol
