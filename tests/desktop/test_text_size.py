"""A desktop with a larger text size (144 dpi, through the X resources or
through Qt's own variable) does not scale the design: the window keeps its
device pixels, and at x2 every picture pixel is two by two screen pixels."""
import os
import unittest

from desktop import DesktopTest, read_gif, start_program, wait_for_file
from main_window import DESIGN_CLIENT, FRAME_GREY, MainWindow, zoomed_mismatches


class LargerTextSize(DesktopTest):
    def check_design_in_device_pixels(self, **desktop_options):
        desktop, folder = self.open_desktop(**desktop_options)
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        self.assertEqual(window.window.client()[2], DESIGN_CLIENT[0])

        window.click_zoom()
        left, top, _, _ = window.picture_area()
        desktop.wait_for_pixel(left + 2, top + 2, FRAME_GREY)
        zoomed = desktop.screenshot()
        desktop.key('ctrl+s')
        saved = wait_for_file(os.path.join(folder.user_folder('Гость'), window.file_name()))
        _, _, picture = read_gif(saved)
        self.assertEqual(zoomed_mismatches(window, zoomed, picture), [])

    def test_xft_dpi(self):
        self.check_design_in_device_pixels(resources='Xft.dpi: 144\n')

    def test_qt_font_dpi(self):
        self.check_design_in_device_pixels(environment={'QT_FONT_DPI': '144'})


if __name__ == '__main__':
    unittest.main()
