"""A child's first picture: the start, a fill seen on the screen, the zoom,
the next picture (which saves the coloured one), closing and the next start,
which brings the picture and its colouring back."""
import os
import unittest

from desktop import DesktopTest, read_gif, start_program, wait_for, wait_for_exit, wait_for_file
from main_window import FRAME_GREY, START_COLOUR, MainWindow, zoomed_mismatches

GUEST = 'Гость'


def colour_step_on_and_come_back(test, slow_disk=False):
    """The scenario, on a desktop of its own; gives the desktop."""
    desktop, folder = test.open_desktop()
    start_program(desktop, folder, slow_disk)
    window = MainWindow.first_start(desktop)
    first = window.file_name()
    test.assertRegex(first, r'\.gif$')

    spot = window.white_spot(desktop.screenshot())
    desktop.click(*spot)
    desktop.wait_for_pixel(*spot, START_COLOUR)

    # At x2 the picture's top-left corner sits at the picture area's,
    # inside the grey frame.
    window.click_zoom()
    left, top, _, _ = window.picture_area()
    desktop.wait_for_pixel(left + 2, top + 2, FRAME_GREY)
    zoomed = desktop.screenshot()

    # The next picture is on the screen at once; the coloured copy of the
    # picture left is written meanwhile.
    window.click_next()
    second = wait_for('the next picture', lambda: window.file_name() not in (first, None)
                      and window.file_name())
    _, _, coloured = read_gif(wait_for_file(os.path.join(folder.user_folder(GUEST), first)))
    test.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)
    test.assertEqual(zoomed_mismatches(window, zoomed, coloured), [])

    window.close_with_keyboard()
    test.assertEqual(wait_for_exit(desktop), 0)
    settings = folder.settings()
    test.assertIn('File=%s\r\n' % os.path.join(folder.user_folder(GUEST), second), settings)
    test.assertIn('Name=%s\r\n' % GUEST, settings)

    start_program(desktop, folder, slow_disk)
    window = MainWindow.first_start(desktop)
    test.assertEqual(window.file_name(), second)
    window.click_previous()
    window.wait_for_title(first)
    desktop.wait_for_pixel(*spot, START_COLOUR)
    window.choose('Файл', 'Up')  # "Выход", the last item
    test.assertEqual(wait_for_exit(desktop), 0)
    return desktop


class ColouringScenario(DesktopTest):
    def test_fill_zoom_next_close_and_come_back(self):
        colour_step_on_and_come_back(self)


if __name__ == '__main__':
    unittest.main()
