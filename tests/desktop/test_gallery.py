""""Мои картинки" with real clicks: the button opens the gallery, a coloured
copy another tool made is shown coloured and so is the picture on the
screen, a click on a picture opens it and saves the one left, and a save
that cannot be made keeps the picture."""
import os
import subprocess
import unittest

from desktop import (ARTEFACTS, DesktopTest, PICTURES, read_gif, start_program, wait_for, wait_for_exit,
                     wait_for_file)
from main_window import START_COLOUR, MainWindow, centre, _control

GUEST = 'Гость'
GALLERY = _control('galleryButton')
GALLERY_TITLE = '^Мои картинки$'
# The colour ImageMagick gives every white pixel of the coloured copy; no
# colour of the palette.
MAGENTA = (224, 32, 127)


def near(pixel, colour, within=6):
    return all(abs(a - b) <= within for a, b in zip(pixel, colour))


def spots_of(shot, colour, rect=None):
    """The pixels of a screenshot (or of a part of it) near a colour, every
    other row and column."""
    x0, y0, w, h = rect or (0, 0, shot.width, shot.height)
    return [(x, y) for y in range(y0, y0 + h, 2) for x in range(x0, x0 + w, 2)
            if near(shot.pixel(x, y), colour)]


def middle(points):
    xs = sorted(x for x, _ in points)
    ys = sorted(y for _, y in points)
    return xs[len(xs) // 2], ys[len(ys) // 2]


class GalleryScenario(DesktopTest):
    def open_gallery(self):
        self.desktop.click(*centre(self.window.top_bar_rect(GALLERY)))
        return self.desktop.wait_for_window(GALLERY_TITLE)

    def gallery_shot(self, gallery, what, test):
        """The first picture of the gallery's window that passes test."""
        def probe():
            shot = self.desktop.screenshot(gallery)
            return shot if test(shot) else None
        return wait_for(what, probe)

    def click_in(self, gallery, point):
        x, y, _, _ = gallery.client()
        self.desktop.click(x + point[0], y + point[1])
        self.desktop.wait_for_no_window(GALLERY_TITLE)

    def test_the_gallery_shows_opens_and_saves(self):
        self.desktop, folder = self.open_desktop()
        start_program(self.desktop, folder)
        self.window = MainWindow.first_start(self.desktop)
        first = self.window.file_name()
        spot = self.window.white_spot(self.desktop.screenshot())
        self.desktop.click(*spot)
        self.desktop.wait_for_pixel(*spot, START_COLOUR)

        # Another template, coloured by ImageMagick into the child's folder.
        other = sorted(name for name in os.listdir(PICTURES) if name.endswith('.gif')
                       and name != first)[-1]
        os.makedirs(folder.user_folder(GUEST), exist_ok=True)
        subprocess.run(['convert', os.path.join(PICTURES, other), '-fill', '#E0207F', '-opaque',
                        'white', os.path.join(folder.user_folder(GUEST), other)], check=True)

        gallery = self.open_gallery()
        shot = self.gallery_shot(
            gallery, 'the coloured copy and the picture on the screen in the gallery',
            lambda shot: len(spots_of(shot, MAGENTA)) > 500
            and len(spots_of(shot, START_COLOUR)) > 20)
        shot.save_png(os.path.join(ARTEFACTS, 'gallery-shown.png'))

        # A click on the coloured copy opens it; the picture left is saved.
        self.click_in(gallery, middle(spots_of(shot, MAGENTA)))
        self.window.wait_for_title(other)
        _, _, coloured = read_gif(wait_for_file(os.path.join(folder.user_folder(GUEST), first)))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)

        # The copy of the picture open now cannot be written: a folder stands
        # in its place. The choice stops with the reason, and the picture
        # stays, coloured as it is.
        target = os.path.join(folder.user_folder(GUEST), other)
        os.remove(target)
        os.mkdir(target)
        gallery = self.open_gallery()
        shot = self.gallery_shot(gallery, 'the gallery filled in',
                                 lambda shot: len(spots_of(shot, START_COLOUR)) > 500)
        self.click_in(gallery, middle(spots_of(shot, START_COLOUR)))
        message = self.desktop.read_message_box()
        self.assertIn(other, message)
        self.desktop.close_message_box()
        self.assertIn(other, self.window.title())
        self.assertGreater(
            len(spots_of(self.desktop.screenshot(), MAGENTA, self.window.picture_area())), 1000)

        os.rmdir(target)
        self.window.close_with_keyboard()
        self.assertEqual(wait_for_exit(self.desktop), 0)
        self.assertTrue(os.path.isfile(target))


if __name__ == '__main__':
    unittest.main()
