"""Where things are in the program's main window, from the sizes of its
design: the bars around the picture area and the controls of the top bar.
The numbers are read from the program's own sources (core/view.h,
ui/main_window/window_design.h, the version in CMakeLists.txt), where each is
kept once."""
import os
import re

from desktop import wait_for

_TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')


def _source(path):
    with open(os.path.join(_TOP, path), encoding='utf-8') as text:
        return text.read()


def _numbers(text, pattern):
    found = re.search(pattern, text)
    if not found:
        raise AssertionError('no %r in the sources' % pattern)
    return tuple(int(n) for n in found.groups())


_VIEW = _source('core/view.h')
_DESIGN = _source('ui/main_window/window_design.h')


def _bar(name):
    return _numbers(_VIEW, r'\b%s = (\d+);' % name)[0]


def _control(name):
    return _numbers(_DESIGN, r'QRect %s\{(-?\d+), (-?\d+), (\d+), (\d+)\}' % name)


VERSION = _numbers(_source('CMakeLists.txt'), r'project\(Kolorashka VERSION (\d+)\.(\d+)')
TITLE = '^Колорашка v%d\\.%d' % VERSION
DESIGN_CLIENT = _numbers(_DESIGN, r'kDesignClient\((\d+), (\d+)\)')
TOP_BAR, BOTTOM_BAR, LEFT_BAR, RIGHT_BAR = (_bar(name) for name in (
    'kTopBar', 'kBottomBar', 'kLeftBar', 'kRightBar'))
PREVIOUS = _control('prevButton')
NEXT = _control('nextButton')
# The name is at least as wide as an empty one may be clicked.
USER_NAME = _control('userName')[:2] + (
    _numbers(_DESIGN, r'kUserNameMinimumWidth = (\d+);')[0], _control('userName')[3])
ZOOM = _control('zoomButton')  # kept at its distance to the bar's right edge
UNDO = _control('undoButton')
REDO = _control('redoButton')

# The middles of the menu bar's titles, from the window's left edge.
MENUS = {'Файл': 29, 'История': 93, 'Параметры': 180, 'Справка': 267}

START_COLOUR = (0, 128, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
FRAME_GREY = (128, 128, 128)


def centre(rect):
    x, y, w, h = rect
    return (x + w // 2, y + h // 2)


class MainWindow:
    def __init__(self, desktop, window, menu_height):
        self.desktop, self.window, self.menu_height = desktop, window, menu_height

    @classmethod
    def first_start(cls, desktop):
        """The main window of a start at its design size: the menu bar is
        what the window has above the design's client area."""
        window = desktop.wait_for_window(TITLE)
        return cls(desktop, window, window.client()[3] - DESIGN_CLIENT[1])

    def title(self):
        return self.window.name()

    def file_name(self):
        """The picture's file name as the title shows it."""
        found = re.search(r'файл:\s+(\S+)', self.title())
        return found.group(1) if found else None

    def client_area(self):
        """The window's area below the menu bar, on the screen."""
        x, y, w, h = self.window.client()
        return (x, y + self.menu_height, w, h - self.menu_height)

    def picture_area(self):
        x, y, w, h = self.client_area()
        return (x + LEFT_BAR, y + TOP_BAR, w - LEFT_BAR - RIGHT_BAR, h - TOP_BAR - BOTTOM_BAR)

    def top_bar_control(self, design, anchored_right=False):
        x, y, w, _ = self.client_area()
        left = w - (DESIGN_CLIENT[0] - design[0]) if anchored_right else design[0]
        return centre((x + left, y + design[1], design[2], design[3]))

    def top_bar_rect(self, design):
        """A control of the top bar's left part on the screen, as (x, y, w, h)."""
        x, y, _, _ = self.client_area()
        return (x + design[0], y + design[1], design[2], design[3])

    def palette_circle(self, index):
        """The middle of palette circle `index` (0 to 5) of the right bar."""
        x, y, w, _ = self.client_area()
        return centre((x + w - RIGHT_BAR + 164, y + TOP_BAR + 11 + 106 * index, 74, 74))

    def click_zoom(self):
        self.desktop.click(*self.top_bar_control(ZOOM, anchored_right=True))

    def click_next(self):
        self.desktop.click(*self.top_bar_control(NEXT))

    def click_previous(self):
        self.desktop.click(*self.top_bar_control(PREVIOUS))

    def click_for_popup(self, what, x, y):
        """Clicks at a point of the screen and waits for the window it opens
        (a menu, the list of names); gives that window."""
        before = {w.id for w in self.desktop.program_windows()}
        self.desktop.click(x, y)
        opened = []

        def shown():
            opened[:] = [w for w in self.desktop.program_windows()
                         if w.id not in before and w.viewable()]
            return bool(opened)
        wait_for(what, shown)
        return opened[0]

    def choose(self, menu, *keys):
        """Opens a menu of the menu bar with the mouse and picks its item
        with the keyboard: Down from the top, Up from the bottom."""
        x, y, _, _ = self.window.client()
        self.click_for_popup('the menu %r' % menu, x + MENUS[menu], y + self.menu_height // 2)
        self.desktop.key(*keys, 'Return')

    def open_name_list(self):
        """A click on the user name; gives the list of names it opens."""
        return self.click_for_popup('the list of names', *self.top_bar_control(USER_NAME))

    def open_name_edit(self):
        """The name edit, opened with "Новое имя...", the list's last item."""
        self.open_name_list()
        self.desktop.key('Up', 'Return')

    def close_with_keyboard(self):
        self.desktop.close_with_keyboard(self.window)

    def wait_for_title(self, text):
        return wait_for('a title with %r' % text, lambda: text in self.title())

    def white_spot(self, shot, radius=6):
        """A point inside the picture area, nearest to its centre, with white
        all around it: inside a white area of the picture, away from outlines."""
        x0, y0, w, h = self.picture_area()
        cx, cy = x0 + w // 2, y0 + h // 2
        for distance in range(0, min(w, h) // 2, 4):
            for x, y in ((cx + distance, cy), (cx - distance, cy), (cx, cy + distance),
                         (cx, cy - distance)):
                if all(shot.pixel(x + dx, y + dy) == WHITE for dx in range(-radius, radius + 1)
                       for dy in range(-radius, radius + 1)):
                    return (x, y)
        raise AssertionError('no white area near the middle of the picture')


def coloured_pixels(shot, rect):
    """How many pixels of a part of the screen are clearly coloured rather
    than grey: a disabled button's glyph is greyed, an enabled one is orange."""
    x0, y0, w, h = rect
    count = 0
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            r, g, b = shot.pixel(x, y)
            if max(r, g, b) - min(r, g, b) > 80:
                count += 1
    return count


def zoomed_mismatches(window, shot, picture):
    """The points of the picture area where a screenshot of the first zoom
    step (x2, scrolled to the top-left corner) does not show the picture's
    pixel at half its place, give or take one pixel of rounding. The
    picture starts inside the grey frame, 3 pixels from the area's corner."""
    left, top, width, height = window.picture_area()
    wrong = []
    for y in range(3, height - 3, 13):
        for x in range(3, width - 3, 13):
            near = {picture[(y - 3) // 2 + dy][(x - 3) // 2 + dx]
                    for dy in (-1, 0, 1) for dx in (-1, 0, 1)}
            if shot.pixel(left + x, top + y) not in near:
                wrong.append((x, y))
    return wrong
