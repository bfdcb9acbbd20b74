"""A modal window that the window manager minimises (openbox lets dialogs be
minimised) comes back at once: the main window waits for it, and in full
screen there is no taskbar to bring it back from."""
import unittest

from desktop import DesktopTest, settle, start_program
from main_window import MainWindow


class MinimisedDialog(DesktopTest):
    def minimise_and_see_it_back(self, desktop, title):
        dialog = desktop.wait_for_window(title)
        desktop.xdo('windowminimize', dialog.id)
        # It may be back before the first look; it must be there and stay.
        shown = settle(lambda: dialog.viewable() and 'HIDDEN' not in dialog.states(), quiet=1.0)
        self.assertTrue(shown, '%s stayed minimised' % title)
        desktop.key('Escape')
        desktop.wait_for_no_window(title)

    def test_help_and_palette_dialog_come_back(self):
        desktop, folder = self.open_desktop()
        start_program(desktop, folder)
        window = MainWindow.first_start(desktop)
        desktop.key('F1')
        self.minimise_and_see_it_back(desktop, '^Справка$')
        desktop.click(*window.palette_circle(0), button=3)
        self.minimise_and_see_it_back(desktop, '^Моя палитра$')


if __name__ == '__main__':
    unittest.main()
