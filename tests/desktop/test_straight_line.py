"""Straight lines under a window manager that takes Alt with a mouse press
for itself (openbox moves the window on Alt + left drag): an Alt pressed
after the button, before the mouse first moves, makes the stroke a line."""
import unittest

from desktop import DesktopTest, start_program
from main_window import BLACK, FRAME_GREY, MainWindow


class StraightLine(DesktopTest):
    def test_alt_pressed_after_the_button_draws_a_straight_line(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        # At x2 a line one picture pixel wide is two screen pixels wide.
        window.click_zoom()
        left, top, _, _ = window.picture_area()
        desktop.wait_for_pixel(left + 2, top + 2, FRAME_GREY)
        window.choose('Параметры', 'Down')  # "Режим "Карандаш""
        x, y = window.white_spot(desktop.screenshot(), radius=45)
        start, detour, end = (x - 40, y), (x, y + 40), (x + 40, y)

        desktop.move(*start)
        desktop.xdo('mousedown', 1)
        desktop.xdo('keydown', 'Alt_L')
        desktop.move(*detour)
        desktop.move(*end)
        desktop.xdo('mouseup', 1)
        desktop.xdo('keyup', 'Alt_L')
        desktop.move(x, y - 30)

        # The line runs straight from the press to the release; the detour
        # was only its rubber band. (Give or take a picture pixel, two screen
        # pixels at x2, for the rounding of the view.)
        def black_near(shot, px, py):
            return any(shot.pixel(px, py + d) == BLACK for d in range(-4, 5))

        shot = desktop.wait_for_screen('the line', lambda shot: black_near(shot, x, y))
        self.assertTrue(black_near(shot, x - 20, y))
        self.assertFalse(black_near(shot, x - 20, y + 20))
        self.assertFalse(black_near(shot, x + 20, y + 20))

if __name__ == '__main__':
    unittest.main()
