"""A child types a name of their own: the pictures go to that name's folder,
and the next start comes back with the name and the colouring."""
import os
import unittest

from desktop import DesktopTest, read_gif, start_program, wait_for, wait_for_exit
from main_window import START_COLOUR, MainWindow

# Typed through xdotool, which types letters outside the keyboard map
# unreliably; the settings file holds it in Windows-1251 all the same.
NAME = 'Masha'


class UserNameScenario(DesktopTest):
    def test_a_new_name_keeps_its_pictures_across_starts(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        first = window.file_name()

        window.open_name_edit()
        desktop.key('ctrl+a')
        desktop.xdo('type', '--delay', '30', NAME)
        desktop.key('Return')
        wait_for('the folder of %s' % NAME, lambda: os.path.isdir(folder.user_folder(NAME)))

        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)
        self.assertIn('Name=%s\r\n' % NAME, folder.settings())
        _, _, coloured = read_gif(os.path.join(folder.user_folder(NAME), first))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)

        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        self.assertEqual(window.file_name(), first)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)
        self.assertIn('Name=%s\r\n' % NAME, folder.settings())


if __name__ == '__main__':
    unittest.main()
