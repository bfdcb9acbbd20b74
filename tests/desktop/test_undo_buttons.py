"""Undo and redo on the top bar with real clicks: they light up exactly when
there is something to undo or to redo and step the picture back and forth,
redo answers Ctrl+Y and Ctrl+Shift+Z too, and the buttons go on working while
the menu is locked."""
import unittest

from desktop import DesktopTest, start_program, wait_for_exit
from main_window import REDO, START_COLOUR, UNDO, WHITE, MainWindow, centre, coloured_pixels

# An enabled button's orange face fills most of its 54 x 27 pixels.
LIT = 500


class UndoButtonsScenario(DesktopTest):
    def wait_for_buttons(self, undo, redo):
        """Waits until the screen shows the undo and the redo button lit or
        greyed as given."""
        def shown(shot):
            lit = [coloured_pixels(shot, self.window.top_bar_rect(design)) > LIT
                   for design in (UNDO, REDO)]
            return lit == [undo, redo]
        self.desktop.wait_for_screen('undo %s, redo %s' % (undo, redo), shown)

    def click(self, design):
        self.desktop.click(*centre(self.window.top_bar_rect(design)))

    def test_the_buttons_follow_the_history_and_step_through_it(self):
        self.desktop, folder = self.open_desktop()
        start_program(self.desktop, folder)
        self.window = MainWindow.first_start(self.desktop)
        self.wait_for_buttons(False, False)

        spot = self.window.white_spot(self.desktop.screenshot())
        self.desktop.click(*spot)
        self.desktop.wait_for_pixel(*spot, START_COLOUR)
        self.wait_for_buttons(True, False)

        self.click(UNDO)
        self.desktop.wait_for_pixel(*spot, WHITE)
        self.wait_for_buttons(False, True)
        # A greyed button does nothing (the pointer is already over it).
        self.desktop.xdo('click', 1)
        self.click(REDO)
        self.desktop.wait_for_pixel(*spot, START_COLOUR)
        self.wait_for_buttons(True, False)

        for redo in ('ctrl+y', 'ctrl+shift+z', 'ctrl+x'):
            self.desktop.key('ctrl+z')
            self.desktop.wait_for_pixel(*spot, WHITE)
            self.desktop.key(redo)
            self.desktop.wait_for_pixel(*spot, START_COLOUR)

        # The menu lock leaves the buttons working.
        self.desktop.key('ctrl+m')
        self.click(UNDO)
        self.desktop.wait_for_pixel(*spot, WHITE)
        self.click(REDO)
        self.desktop.wait_for_pixel(*spot, START_COLOUR)
        self.window.close_with_keyboard()
        self.assertEqual(wait_for_exit(self.desktop), 0)
        self.assertIn('MenuHide=1\r\n', folder.settings())


if __name__ == '__main__':
    unittest.main()
