"""The first picture's scenario on a slow disk: every sync to disk waits
100 ms, so the coloured copy of the picture left reaches its name well after
the next picture is on the screen, and closing waits for the writes still
running."""
import unittest

from desktop import DesktopTest, slow_syncs
from test_colouring import colour_step_on_and_come_back


class SlowDiskScenario(DesktopTest):
    def test_fill_next_close_and_come_back_on_a_slow_disk(self):
        desktop = colour_step_on_and_come_back(self, slow_disk=True)
        # The coloured copy, the settings and their folders at least.
        self.assertGreaterEqual(slow_syncs(desktop), 4)


if __name__ == '__main__':
    unittest.main()
