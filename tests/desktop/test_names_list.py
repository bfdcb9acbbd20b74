"""The list of the children's names with real clicks: a click on the name
opens it below the name, and a click on a child's name switches to that
child's folder as typing the name does: the picture is saved for the child
before, and the new child's own copy of it opens."""
import os
import subprocess
import unittest

from desktop import ARTEFACTS, PICTURES, DesktopTest, read_gif, start_program, wait_for_exit, wait_for_file
from main_window import START_COLOUR, USER_NAME, MainWindow

GUEST = 'Гость'
CHILD = 'Маша'
# The colour ImageMagick gives every white pixel of the child's copy.
MAGENTA = (224, 32, 127)


def text_rows(shot):
    """The bands of rows of a menu's picture that hold dark pixels (the
    items' texts), as (top, bottom); thin lines (the separator) left out."""
    dark = [any(sum(shot.pixel(x, y)) < 200 for x in range(8, shot.width - 8, 2))
            for y in range(shot.height)]
    bands, top = [], None
    for y, inked in enumerate(dark + [False]):
        if inked and top is None:
            top = y
        elif not inked and top is not None:
            if y - top >= 6:
                bands.append((top, y - 1))
            top = None
    return bands


class NamesListScenario(DesktopTest):
    def test_choosing_a_child_switches_folders(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        first = window.file_name()
        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)

        # The child's own copy of the picture open, made by ImageMagick.
        template = os.path.join(PICTURES, os.path.splitext(first)[0] + '.bmp')
        if not os.path.exists(template):
            template = os.path.join(PICTURES, first)
        os.makedirs(folder.user_folder(CHILD))
        subprocess.run(['convert', template, '-fill', '#E0207F', '-opaque', 'white',
                        os.path.join(folder.user_folder(CHILD), first)], check=True)

        names = window.open_name_list()
        x, y, _, _ = names.client()
        name_x, name_y = window.top_bar_control(USER_NAME)
        self.assertGreater(y, name_y)
        shot = desktop.screenshot(names)
        shot.save_png(os.path.join(ARTEFACTS, 'names-list.png'))
        # The guest (ticked), the child, then "Новое имя...".
        rows = text_rows(shot)
        self.assertEqual(len(rows), 3, rows)
        top, bottom = rows[1]
        desktop.click(x + shot.width // 2, y + (top + bottom) // 2)
        desktop.wait_for_pixel(*spot, MAGENTA)

        _, _, saved = read_gif(wait_for_file(os.path.join(folder.user_folder(GUEST), first)))
        self.assertGreater(sum(row.count(START_COLOUR) for row in saved), 1000)
        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)
        settings = folder.settings()
        self.assertIn('Name=%s\r\n' % CHILD, settings)
        self.assertIn('File=%s\r\n' % os.path.join(folder.user_folder(CHILD), first), settings)


if __name__ == '__main__':
    unittest.main()
