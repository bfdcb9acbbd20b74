"""The program speaks the desktop's language: English under an English
locale, Russian under a Russian one and under C, which names no language.
The captions of the main window and of help are read from the window
manager's view of them; the File menu is kept as a screenshot of its own
(languages-*-file-menu.png beside the test's output) for a person to look at."""
import os
import subprocess
import unittest

from desktop import ARTEFACTS, WAIT, DesktopTest, start_program, wait_for, wait_for_exit
from main_window import DESIGN_CLIENT, VERSION

VERSION_TEXT = r'v%d\.%d' % VERSION
LANGUAGES = {
    'en_GB.UTF-8': (r'^Kolorashka %s   -   file:  \S+\.gif   \(\d+ x \d+\)$' % VERSION_TEXT,
                    '^Help$'),
    'ru_RU.UTF-8': (r'^Колорашка %s   -   файл:  \S+\.gif   \(\d+ x \d+\)$' % VERSION_TEXT,
                    '^Справка$'),
    'C.UTF-8': (r'^Колорашка %s   -   файл:  \S+\.gif   \(\d+ x \d+\)$' % VERSION_TEXT,
                '^Справка$'),
}


class DesktopLanguage(DesktopTest):
    def check_language(self, language):
        caption, help_title = LANGUAGES[language]
        desktop, folder = self.open_desktop(environment={'LANG': language})
        start_program(desktop, folder)
        window = desktop.wait_for_window(caption)
        x, y, _, height = window.client()
        menu_height = height - DESIGN_CLIENT[1]

        # The File menu, the first title of the menu bar in either language.
        before = {w.id for w in desktop.program_windows()}
        desktop.click(x + 20, y + menu_height // 2)
        menu = wait_for('the File menu', lambda: next(
            (w for w in desktop.program_windows() if w.id not in before and w.viewable()), None))
        self.save_window(desktop, menu, language)
        desktop.key('Escape')
        wait_for('the menu to close', lambda: not menu.viewable())

        desktop.key('F1')
        help_window = desktop.wait_for_window(help_title)
        desktop.key('Escape')
        wait_for('help to close', lambda: not help_window.viewable())
        desktop.close_with_keyboard(window)
        self.assertEqual(wait_for_exit(desktop), 0)

    def save_window(self, desktop, window, language):
        """A picture of one window, as xwd takes it from the X server."""
        dump = subprocess.run(['xwd', '-id', window.id, '-silent'], env=desktop.env,
                              capture_output=True, check=True, timeout=WAIT).stdout
        picture = subprocess.run(['xwdtopnm'], input=dump, capture_output=True, check=True,
                                 timeout=WAIT).stdout
        path = os.path.join(ARTEFACTS, 'languages-%s-file-menu.png' % language.split('.')[0])
        with open(path, 'wb') as out:
            subprocess.run(['pnmtopng'], input=picture, stdout=out, stderr=subprocess.DEVNULL,
                           check=True, timeout=WAIT)
        print('the File menu: %s' % path)

    def test_english(self):
        self.check_language('en_GB.UTF-8')

    def test_russian(self):
        self.check_language('ru_RU.UTF-8')

    def test_c_locale_is_russian(self):
        self.check_language('C.UTF-8')


if __name__ == '__main__':
    unittest.main()
