"""The child's folder on a small file system that fills up: the colouring
survives a step to the next picture whose save cannot be written. The error
box says why, the coloured picture is back on the screen, and once there is
room again the same step keeps the colouring. The working copy, too big for
such a disk, is refused in the error box and loses nothing."""
import errno
import os
import subprocess
import unittest

from desktop import DesktopTest, read_gif, start_program, wait_for_exit, wait_for_file
from main_window import START_COLOUR, MainWindow

GUEST = 'Гость'
NO_ROOM = 'на диске нет места'


def mount_small_disk(test, folder, size='256k'):
    """A tmpfs of `size` on `folder` for the test's length; the test is
    skipped where mounting is not permitted (it needs root)."""
    os.makedirs(folder, exist_ok=True)
    mounted = subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=' + size, 'tmpfs', folder],
                             capture_output=True, text=True)
    if mounted.returncode != 0:
        test.skipTest('a small file system cannot be mounted here (mounting needs root): '
                      + mounted.stderr.strip())
    test.addCleanup(subprocess.run, ['umount', '-l', folder], capture_output=True)


def fill(path):
    """Writes zeros to path until the file system has no room left."""
    with open(path, 'wb', buffering=0) as filler:
        block = bytes(4096)
        try:
            while True:
                filler.write(block)
        except OSError as failure:
            if failure.errno != errno.ENOSPC:
                raise


class FullDiskScenario(DesktopTest):
    def assert_told(self, desktop, *words):
        message = desktop.read_message_box()
        for word in words:
            self.assertIn(word, message)
        desktop.close_message_box()

    def test_a_step_on_a_full_disk_brings_the_coloured_picture_back(self):
        desktop, folder = self.open_desktop()
        user_folder = folder.user_folder(GUEST)
        mount_small_disk(self, user_folder)
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        first = window.file_name()
        self.assert_told(desktop, 'TempFile.bmp', NO_ROOM)

        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)

        filler = os.path.join(user_folder, 'filler')
        fill(filler)
        window.click_next()
        self.assert_told(desktop, first, NO_ROOM)
        window.wait_for_title(first)
        desktop.wait_for_pixel(*spot, START_COLOUR)

        os.remove(filler)
        window.click_next()
        self.assert_told(desktop, 'TempFile.bmp', NO_ROOM)
        _, _, coloured = read_gif(wait_for_file(os.path.join(user_folder, first)))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 100)
        self.assertNotEqual(window.file_name(), first)

        window.close_with_keyboard()
        self.assertEqual(wait_for_exit(desktop), 0)


if __name__ == '__main__':
    unittest.main()
