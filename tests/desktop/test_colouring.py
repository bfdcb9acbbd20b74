"""A child's first picture: the start, a fill seen on the screen, the zoom,
the next picture (which saves the coloured one), closing and the next start,
which brings the picture and its colouring back."""
import os
import unittest

from desktop import DesktopTest, read_gif, start_program, wait_for, wait_for_exit
from main_window import FRAME_GREY, START_COLOUR, MainWindow, zoomed_mismatches

GUEST = 'Гость'


class ColouringScenario(DesktopTest):
    def test_fill_zoom_next_close_and_come_back(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        first = window.file_name()
        self.assertRegex(first, r'\.gif$')

        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)

        # At x2 the picture's top-left corner sits at the picture area's,
        # inside the grey frame.
        window.click_zoom()
        left, top, _, _ = window.picture_area()
        desktop.wait_for_pixel(left + 2, top + 2, FRAME_GREY)
        zoomed = desktop.screenshot()

        window.click_next()
        second = wait_for('the next picture', lambda: window.file_name() not in (first, None)
                          and window.file_name())
        _, _, coloured = read_gif(os.path.join(folder.user_folder(GUEST), first))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)
        self.assertEqual(zoomed_mismatches(window, zoomed, coloured), [])

        desktop.key('alt+F4')
        self.assertEqual(wait_for_exit(desktop), 0)
        settings = folder.settings()
        self.assertIn('File=%s\r\n' % os.path.join(folder.user_folder(GUEST), second),
                      settings)
        self.assertIn('Name=%s\r\n' % GUEST, settings)

        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        self.assertEqual(window.file_name(), second)
        window.click_previous()
        window.wait_for_title(first)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        window.choose('Файл', 'Up')  # "Выход", the last item
        self.assertEqual(wait_for_exit(desktop), 0)


if __name__ == '__main__':
    unittest.main()
