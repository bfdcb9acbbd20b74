"""The program on a slow disk: every sync to disk waits 100 ms, so the
coloured copy of the picture left reaches its name well after the next
picture is on the screen. Nothing waits for a write but what must: the
reading of that copy, and closing."""
import os
import unittest

from desktop import DesktopTest, read_gif, slow_syncs, start_program, wait_for, wait_for_exit
from main_window import START_COLOUR, MainWindow
from test_colouring import GUEST, colour_step_on_and_come_back


class SlowDisk(DesktopTest):
    def test_fill_next_close_and_come_back(self):
        desktop = colour_step_on_and_come_back(self, slow_disk=True)
        # The coloured copy, the settings and their folders at least.
        self.assertGreaterEqual(slow_syncs(desktop), 4)

    def test_closing_while_the_picture_left_is_written(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder, slow_disk=True)
        window = MainWindow.first_start(desktop)
        first = window.file_name()
        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        window.click_next()
        wait_for('the next picture', lambda: window.file_name() not in (first, None))

        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)
        _, _, coloured = read_gif(os.path.join(folder.user_folder(GUEST), first))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)


if __name__ == '__main__':
    unittest.main()
