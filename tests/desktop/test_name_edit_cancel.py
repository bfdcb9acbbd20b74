"""A child starts typing a name and thinks better of it: after Esc, or a
click on a bar, the keys belong to the window again. Enter takes no name and
Ctrl+Z undoes the colouring."""
import os
import unittest

from desktop import DesktopTest, start_program, wait_for_exit
from main_window import LEFT_BAR, START_COLOUR, TOP_BAR, WHITE, MainWindow

GUEST = 'Гость'
TYPED = 'Vasya'


class NameEditCancelScenario(DesktopTest):
    def cancelled_edit_gives_the_keys_back(self, cancel):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)

        window.open_name_edit()
        desktop.key('ctrl+a')
        desktop.xdo('type', '--delay', '30', TYPED)
        cancel(desktop, window)
        desktop.key('Return')
        # Keys arrive in order: once Ctrl+Z has undone the fill, the Enter
        # before it has been handled too.
        desktop.key('ctrl+z')
        desktop.wait_for_pixel(*spot, WHITE)
        self.assertFalse(os.path.exists(folder.user_folder(TYPED)))
        desktop.key('ctrl+x')
        desktop.wait_for_pixel(*spot, START_COLOUR)

        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)
        self.assertIn('Name=%s\r\n' % GUEST, folder.settings())
        self.assertFalse(os.path.exists(folder.user_folder(TYPED)))

    def test_esc(self):
        self.cancelled_edit_gives_the_keys_back(lambda desktop, window: desktop.key('Escape'))

    def test_a_click_on_the_left_bar(self):
        def click_left_bar(desktop, window):
            x, y, _, _ = window.client_area()
            desktop.click(x + LEFT_BAR // 2, y + TOP_BAR + 100)
        self.cancelled_edit_gives_the_keys_back(click_left_bar)


if __name__ == '__main__':
    unittest.main()
