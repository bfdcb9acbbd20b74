"""One running program per program folder: a second start (a double click in
the desktop menu) brings the running window to the front and ends, so that no
second window writes its picture over the first one's colouring, also while
a slow disk is still writing the picture left; and a
program killed with kill -9 leaves a lock that the next start takes over,
removing the temporary files such a kill leaves."""
import os
import re
import signal
import unittest

from desktop import DesktopTest, read_gif, slow_syncs, start_program, wait_for, wait_for_exit
from main_window import START_COLOUR, MainWindow

GUEST = 'Гость'
LOCK = '.kolorashka.lock'


def stacking(desktop):
    """The managed windows from the bottom to the top, as the window manager
    stacks them."""
    text = desktop.run('xprop', '-root', '_NET_CLIENT_LIST_STACKING')
    return [int(number, 16) for number in re.findall(r'0x[0-9a-f]+', text)]


def active_window(desktop):
    text = desktop.run('xprop', '-root', '_NET_ACTIVE_WINDOW')
    found = re.search(r'0x[0-9a-f]+', text)
    return int(found.group(0), 16) if found else None


class OneProgramPerFolder(DesktopTest):
    def cover_with_another_program(self, desktop):
        """Another program's window over the picture, made active by a click
        on it, as a parent would leave the desktop."""
        desktop._spawn(['xlogo', '-geometry', '900x700+60+60'], env=desktop.env)
        found = wait_for('the other program\'s window', lambda: desktop.run(
            'xdotool', 'search', '--onlyvisible', '--class', 'xlogo', check=False).split())
        other = int(found[0])
        desktop.click(500, 450)
        wait_for('the other program active', lambda: active_window(desktop) == other)
        return other

    def second_start_raises_the_running_window(self, slow_disk):
        desktop, folder = self.open_desktop()
        first = start_program(desktop, folder, slow_disk)
        window = MainWindow.first_start(desktop)
        picture = window.file_name()
        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        # On to the next picture: the coloured one is written meanwhile,
        # slowly on a slow disk, while the second start comes.
        window.click_next()
        wait_for('the next picture', lambda: window.file_name() not in (picture, None))
        other = self.cover_with_another_program(desktop)
        self.assertEqual(stacking(desktop)[-1], other)

        start_program(desktop, folder)
        self.assertEqual(wait_for_exit(desktop), 0)
        desktop.program = first
        ours = int(window.window.id)
        wait_for('the running window active', lambda: active_window(desktop) == ours)
        wait_for('the running window on top', lambda: stacking(desktop)[-1] == ours)
        self.assertEqual(len(desktop.program_windows('^Колорашка')), 1)

        # The window has the keyboard: its menu's keys go to it ("Выход", the
        # last item of "Файл"). The colouring is kept: back on the picture it
        # shows, and its copy holds it.
        window.click_previous()
        window.wait_for_title(picture)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        window.choose('Файл', 'Up')
        self.assertEqual(wait_for_exit(desktop), 0)
        _, _, coloured = read_gif(os.path.join(folder.user_folder(GUEST), picture))
        self.assertGreater(sum(row.count(START_COLOUR) for row in coloured), 1000)
        self.assertFalse(os.path.exists(os.path.join(folder.path, LOCK)))
        return desktop

    def test_a_second_start_raises_the_running_window_and_ends(self):
        self.second_start_raises_the_running_window(slow_disk=False)

    def test_a_second_start_while_a_slow_disk_writes_hands_over_too(self):
        desktop = self.second_start_raises_the_running_window(slow_disk=True)
        self.assertGreaterEqual(slow_syncs(desktop), 1)

    def test_a_start_after_a_kill_takes_the_folder_over_and_its_leftovers_away(self):
        desktop, folder = self.open_desktop()
        killed = start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        spot = window.white_spot(desktop.screenshot())
        desktop.click(*spot)
        desktop.wait_for_pixel(*spot, START_COLOUR)
        # Killed while the coloured picture it left may still be written.
        picture = window.file_name()
        window.click_next()
        wait_for('the next picture', lambda: window.file_name() not in (picture, None))
        os.kill(killed.pid, signal.SIGKILL)
        killed.wait()
        lock = os.path.join(folder.path, LOCK)
        self.assertTrue(os.path.exists(lock))

        # What a kill in the middle of a save leaves, beside names that only
        # look like it and are the family's own.
        guest = folder.user_folder(GUEST)
        img = os.path.join(folder.path, 'Img')
        leftovers = [os.path.join(guest, '.kolorashka-3fa2c9.tmp'),
                     os.path.join(img, '.kolorashka-Zq81xK.part')]
        kept = [os.path.join(guest, 'kolorashka-3fa2c9.tmp'),
                os.path.join(guest, '.kolorashka-notes.tmp'),
                os.path.join(img, '.kolorashka-3fa2c9.tmp.bmp')]
        for path in leftovers + kept:
            with open(path, 'wb') as made:
                made.write(b'x' * 4096)

        restarted = start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        with open(lock) as held:
            self.assertEqual(held.readline().strip(), str(restarted.pid))
        self.assertEqual([path for path in leftovers if os.path.exists(path)], [])
        self.assertEqual([path for path in kept if not os.path.exists(path)], [])

        # The folder is held again: one more start hands over and ends.
        start_program(desktop, folder)
        self.assertEqual(wait_for_exit(desktop), 0)
        desktop.program = restarted
        window.choose('Файл', 'Up')
        self.assertEqual(wait_for_exit(desktop), 0)


if __name__ == '__main__':
    unittest.main()
