"""The sizes and places of the windows as the window manager frames them:
outer sizes where the design gives outer sizes, and centred with the frame."""
import unittest

from desktop import SCREEN, DesktopTest, settle, start_program, wait_for
from main_window import MainWindow

PALETTE_DIALOG = '^Моя палитра$'
HELP = '^Справка$'
ABOUT = '^О программе$'


class WindowFrames(DesktopTest):
    def start(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        return desktop, MainWindow.first_start(desktop)

    def assertCentred(self, outer):
        x, y, width, height = outer
        self.assertAlmostEqual(x, (SCREEN[0] - width) / 2, delta=1, msg=outer)
        self.assertAlmostEqual(y, (SCREEN[1] - height) / 2, delta=1, msg=outer)

    def test_the_main_window_starts_centred(self):
        _, window = self.start()
        self.assertCentred(window.window.settled_outer())

    def test_after_full_screen_the_restored_window_is_800_by_600_outside(self):
        desktop, window = self.start()
        window.choose('Параметры', 'Down', 'Down', 'Down')  # full screen on
        wait_for('full screen', lambda: 'FULLSCREEN' in window.window.states())
        window.choose('Параметры', 'Down', 'Down', 'Down')  # and off again
        wait_for('a maximized window', lambda: 'MAXIMIZED' in window.window.states())
        settle(window.window.outer)
        x, y, width, _ = window.window.outer()
        top = window.window.frame_extents()[2]
        desktop.move(x + width // 2, y + top // 2)
        desktop.xdo('click', '--repeat', 2, '--delay', 100, 1)
        wait_for('a restored window', lambda: 'MAXIMIZED' not in window.window.states())
        self.assertEqual(window.window.settled_outer()[2:], (800, 600))

    def test_the_help_window_is_800_by_589_outside_and_centred(self):
        desktop, _ = self.start()
        desktop.key('F1')
        outer = desktop.wait_for_window(HELP).settled_outer()
        self.assertEqual(outer[2:], (800, 589))
        self.assertCentred(outer)

    def test_the_about_window_is_centred(self):
        desktop, window = self.start()
        window.choose('Справка', 'Up')
        about = desktop.wait_for_window(ABOUT)
        self.assertEqual(about.client()[2:], (358, 330))
        self.assertCentred(about.settled_outer())

    def test_the_palette_dialog_is_centred(self):
        desktop, window = self.start()
        desktop.click(*window.palette_circle(0), button=3)
        dialog = desktop.wait_for_window(PALETTE_DIALOG)
        self.assertEqual(dialog.client()[2:], (649, 215))
        self.assertCentred(dialog.settled_outer())


if __name__ == '__main__':
    unittest.main()
