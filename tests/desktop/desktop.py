"""A real X desktop for the program: Xvfb with openbox in its default
configuration, the built program started by its launcher in a fresh program
folder, real input through xdotool and screenshots taken with xwd.

Every process started here is killed when its `with` block ends, whatever
happened inside; waits poll with a deadline instead of sleeping."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

SCREEN = (1280, 1024)
WAIT = 10.0  # seconds any single wait may take before the test fails
POLL = 0.05
# The title of the program's message boxes: the program's name alone.
MESSAGE_BOX = '^Колорашка$'

# Set by CTest: the launcher, the built program and the built pictures, and
# the library that slows syncs to disk down (slow_sync.c).
LAUNCHER = os.environ.get('KOL_LAUNCHER', '')
PROGRAM = os.environ.get('KOL_PROGRAM', '')
PICTURES = os.environ.get('KOL_PICTURES', '')
ARTEFACTS = os.environ.get('KOL_ARTEFACTS', tempfile.gettempdir())
SLOW_SYNC = os.environ.get('KOL_SLOW_SYNC', '')


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it gives something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout('waited %.0f s for %s' % (timeout, what))
        time.sleep(POLL)


def settle(probe, quiet=0.3, timeout=WAIT):
    """Waits until probe() gives the same value for `quiet` seconds (a window
    the window manager is still placing, a picture still being painted)."""
    deadline = time.monotonic() + timeout
    last, since = probe(), time.monotonic()
    while time.monotonic() - since < quiet:
        if time.monotonic() > deadline:
            raise Timeout('the screen did not settle: %r' % (last,))
        time.sleep(POLL)
        value = probe()
        if value != last:
            last, since = value, time.monotonic()
    return last


def _kill(process):
    """Ends the process group, asking first so that Xvfb takes its socket and
    lock file away; what does not end within two seconds is killed."""
    if process is None or process.poll() is not None:
        return
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sent)
        except ProcessLookupError:
            break
        try:
            process.wait(timeout=2)
            return
        except subprocess.TimeoutExpired:
            pass
    process.wait()


class Pixmap:
    """A binary PPM with 8-bit channels, as netpbm writes it: its size and its
    pixels as (r, g, b), read where they lie in the data."""

    HEADER = re.compile(rb'P6\s+(\d+)\s+(\d+)\s+255\s')

    def __init__(self, data):
        fields = self.HEADER.match(data)
        if fields is None:
            raise ValueError('not a PPM with 8-bit channels: %r' % data[:20])
        self.width, self.height = int(fields.group(1)), int(fields.group(2))
        self.data = data
        self.start = fields.end()

    def pixel(self, x, y):
        at = self.start + (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])

    def rows(self):
        return [[self.pixel(x, y) for x in range(self.width)] for y in range(self.height)]


class Screenshot(Pixmap):
    """The root window's pixels, xwd's dump as netpbm's xwdtopnm reads it."""

    def save_png(self, path):
        with open(path, 'wb') as out:
            subprocess.run(['pnmtopng'], input=self.data, stdout=out, stderr=subprocess.DEVNULL,
                           check=True, timeout=WAIT)


class Window:
    """A top-level X window of the program: its client rectangle and the
    frame the window manager put around it."""

    def __init__(self, desktop, wid):
        self.desktop, self.id = desktop, wid

    def name(self):
        return self.desktop.run('xdotool', 'getwindowname', self.id, check=False).strip()

    def client(self):
        """(x, y, width, height) of the client area on the screen."""
        info = self.desktop.run('xwininfo', '-id', self.id)
        value = {key: int(number) for key, number in re.findall(
            r'^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s*(-?\d+)',
            info, re.M)}
        return (value['Absolute upper-left X'], value['Absolute upper-left Y'],
                value['Width'], value['Height'])

    def viewable(self):
        info = self.desktop.run('xwininfo', '-id', self.id, check=False)
        return 'Map State: IsViewable' in info

    def frame_extents(self):
        """(left, right, top, bottom) as the window manager reports them."""
        text = self.desktop.run('xprop', '-id', self.id, '_NET_FRAME_EXTENTS', check=False)
        numbers = re.findall(r'\d+', text.partition('=')[2])
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else None

    def outer(self):
        """(x, y, width, height) of the window with its frame."""
        x, y, w, h = self.client()
        left, right, top, bottom = self.frame_extents() or (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def states(self):
        return self.desktop.run('xprop', '-id', self.id, '_NET_WM_STATE', check=False)

    def settled_outer(self):
        """The outer rectangle once the window manager has framed the window
        and it stopped moving."""
        wait_for('the frame of window %s' % self.id, self.frame_extents)
        return settle(self.outer)


class Desktop:
    """Xvfb on a display number of its own, openbox, and the program."""

    def __init__(self, resources=None, environment=None, name='desktop'):
        self.resources = resources
        self.environment = environment or {}
        self.name = name
        self.processes = []
        self.program = None

    def __enter__(self):
        self.home = tempfile.mkdtemp(prefix='kol-desktop-')
        try:
            self._start_server()
            if self.resources:
                subprocess.run(['xrdb', '-merge'], input=self.resources.encode(),
                               env=self.env, check=True)
            self._prime_keyboard()
            self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, kind, error, trace):
        if kind is not None and getattr(self, 'env', None):
            self.save_screenshot('failed')
        for process in reversed(self.processes):
            _kill(process)
        shutil.rmtree(self.home, ignore_errors=True)
        return False

    def _spawn(self, command, **options):
        log = open(os.path.join(self.home, os.path.basename(command[0]) + '.log'), 'ab')
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **options)
        log.close()
        self.processes.append(process)
        return process

    def _start_server(self):
        read_end, write_end = os.pipe()
        self._spawn(['Xvfb', '-displayfd', str(write_end), '-screen', '0',
                     '%dx%dx24' % SCREEN, '-nolisten', 'tcp', '-noreset'],
                    pass_fds=[write_end])
        os.close(write_end)
        number = b''
        deadline = time.monotonic() + WAIT
        while not number.endswith(b'\n'):
            if time.monotonic() > deadline:
                raise Timeout('Xvfb gave no display number')
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError('Xvfb ended before it gave a display number')
            number += chunk
        os.close(read_end)
        runtime = os.path.join(self.home, 'runtime')
        os.mkdir(runtime, 0o700)
        self.env = {
            'PATH': os.environ.get('PATH', '/usr/bin:/bin'),
            'DISPLAY': ':' + number.decode().strip(),
            'HOME': self.home,
            'XDG_CONFIG_HOME': os.path.join(self.home, 'config'),
            'XDG_DATA_HOME': os.path.join(self.home, 'data'),
            'XDG_RUNTIME_DIR': runtime,
            'LANG': 'C.UTF-8',
            'QT_QPA_PLATFORM': 'xcb',
        }
        self.env.update(self.environment)

    def _prime_keyboard(self):
        """Sends one key before the window manager starts. The first key that
        xdotool sends makes the X server take the keyboard map of xdotool's
        device, and openbox answers that change by dropping and taking again
        every key it binds; a key pressed meanwhile (the F4 of an Alt+F4 sent
        as the first key) reaches the window instead. openbox reads the map
        already taken when it starts, and the map stays for the session."""
        self.run('xdotool', 'key', 'shift')

    def _start_window_manager(self):
        # With an empty home, openbox reads Debian's own /etc/xdg/openbox/rc.xml.
        self._spawn(['openbox'], env=self.env)
        wait_for('openbox', self._window_manager_started)

    def _window_manager_started(self):
        """Whether openbox has finished starting. It names its check window
        early in its start, but a window mapped before the end of the start
        stays unframed and unmapped until some later event reaches openbox
        (on a busy machine, for good). The last step of its start gives the
        input focus to the check window."""
        check = re.search(r'window id # (0x[0-9a-f]+)',
                          self.run('xprop', '-root', '_NET_SUPPORTING_WM_CHECK', check=False))
        focus = self.run('xdotool', 'getwindowfocus', '-f', check=False).strip()
        return check is not None and focus.isdigit() and int(focus) == int(check.group(1), 16)

    def run(self, *command, check=True):
        result = subprocess.run([str(part) for part in command], env=self.env,
                                capture_output=True, text=True, timeout=WAIT)
        if check and result.returncode != 0:
            raise RuntimeError('%s failed: %s' % (' '.join(map(str, command)), result.stderr))
        return result.stdout

    # Input: the real X events of a mouse and a keyboard.
    def xdo(self, *arguments):
        self.run('xdotool', *arguments)

    def move(self, x, y):
        # xdotool's --sync waits for the pointer to move, which it never does
        # when it is there already (a second click on the same button).
        where = self.run('xdotool', 'getmouselocation', '--shell')
        if re.search(r'^X=%d$' % x, where, re.M) and re.search(r'^Y=%d$' % y, where, re.M):
            return
        self.xdo('mousemove', '--sync', x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdo('click', button)

    def key(self, *keys):
        self.xdo('key', '--clearmodifiers', *keys)

    # The screen.
    def screenshot(self, window=None):
        """The whole screen, or the client area of one window in its own
        coordinates. On Xvfb with openbox a window mapped over another one
        reads black in a screenshot of the screen (a plain Qt program's
        dialog too), while its own pixels are right: a dialog is read by its
        id."""
        where = ['-id', str(window.id)] if window is not None else ['-root']
        dump = subprocess.run(['xwd', *where, '-silent'], env=self.env, capture_output=True,
                              check=True, timeout=WAIT).stdout
        # xwdtopnm gives 16-bit channels; pamdepth brings them back to 8 bits.
        wide = subprocess.run(['xwdtopnm'], input=dump, capture_output=True, check=True,
                              timeout=WAIT).stdout
        return Screenshot(subprocess.run(['pamdepth', '255'], input=wide, capture_output=True,
                                         check=True, timeout=WAIT).stdout)

    def save_screenshot(self, label):
        path = os.path.join(ARTEFACTS, '%s-%s.png' % (self.name, label))
        try:
            self.screenshot().save_png(path)
            print('screenshot: %s' % path)
        except Exception as failure:
            print('no screenshot: %s' % failure)

    def wait_for_screen(self, what, test, timeout=WAIT):
        """The first screenshot that passes test(screenshot)."""
        def probe():
            shot = self.screenshot()
            return shot if test(shot) else None
        return wait_for(what, probe, timeout)

    def wait_for_pixel(self, x, y, colour, timeout=WAIT):
        return self.wait_for_screen('%r at (%d, %d)' % (colour, x, y),
                                    lambda shot: shot.pixel(x, y) == colour, timeout)

    # Windows of the program.
    def program_windows(self, title=None):
        """The program's visible windows (menus included), or those whose
        title matches the regular expression `title`."""
        if self.program is None:
            return []
        found = self.run('xdotool', 'search', '--onlyvisible', '--pid', self.program.pid,
                         check=False)
        windows = [Window(self, wid) for wid in found.split()]
        if title is None:
            return windows
        return [window for window in windows if re.search(title, window.name())]

    def wait_for_window(self, title, timeout=WAIT):
        """The visible window of the program whose title matches `title` (a
        regular expression), once the window manager has framed it."""
        window = wait_for('a window titled %r' % title,
                          lambda: next(iter(self.program_windows(title)), None), timeout)
        window.settled_outer()
        return window

    def active_window(self):
        """The id of the window that the window manager names active."""
        found = re.search(r'window id # (0x[0-9a-f]+)',
                          self.run('xprop', '-root', '_NET_ACTIVE_WINDOW', check=False))
        return int(found.group(1), 16) if found else None

    def close_with_keyboard(self, window):
        """Alt+F4, which openbox gives to the active window, once `window`
        is that one."""
        wait_for('window %s to be active' % window.id,
                 lambda: self.active_window() == int(window.id))
        self.key('alt+F4')

    def wait_for_no_window(self, title, timeout=WAIT):
        wait_for('no window titled %r' % title, lambda: not self.program_windows(title), timeout)

    def clipboard(self):
        """The text on the clipboard, '' when there is none."""
        result = subprocess.run(['xclip', '-o', '-selection', 'clipboard'], env=self.env,
                                capture_output=True, timeout=WAIT)
        return result.stdout.decode('utf-8', 'replace') if result.returncode == 0 else ''

    def read_message_box(self, title=MESSAGE_BOX):
        """The text of the program's message box titled `title`, as a user
        takes it: Ctrl+C in the active box puts it on the clipboard (a text
        other than the one the clipboard held). The box stays open; Enter
        closes it (close_message_box)."""
        box = self.wait_for_window(title)
        wait_for('the message box to be active', lambda: self.active_window() == int(box.id))
        before = self.clipboard()
        self.key('ctrl+c')
        return wait_for('the message on the clipboard',
                        lambda: (text := self.clipboard()) != before and text)

    def close_message_box(self, title=MESSAGE_BOX):
        box = self.wait_for_window(title)
        wait_for('the message box to be active', lambda: self.active_window() == int(box.id))
        self.key('Return')
        self.wait_for_no_window(title)


class ProgramFolder:
    """A fresh program folder that the launcher fills from the built pictures
    on the first start, as it does for a new user."""

    def __init__(self, desktop):
        self.path = os.path.join(desktop.home, 'kolorashka')

    def user_folder(self, name):
        return os.path.join(self.path, name)

    def settings(self):
        with open(os.path.join(self.path, 'Img', 'sys.ini'), 'rb') as ini:
            return ini.read().decode('cp1251')


def start_program(desktop, folder, slow_disk=False):
    """Starts the program through its launcher; it runs until it ends by
    itself or the desktop is taken down. On a slow disk every sync to disk
    that the program makes waits 100 ms first; slow_syncs(desktop) counts
    them."""
    environment = dict(desktop.env, KOLORASHKA_PROGRAM=PROGRAM, KOLORASHKA_PICTURES=PICTURES,
                       KOLORASHKA_FOLDER=folder.path)
    if slow_disk:
        if not os.path.isfile(SLOW_SYNC):
            raise RuntimeError('the slow sync library is not built: %r' % SLOW_SYNC)
        environment.update(LD_PRELOAD=SLOW_SYNC, KOL_SLOW_SYNC_LOG=_slow_sync_log(desktop))
    desktop.program = desktop._spawn([LAUNCHER], env=environment)
    return desktop.program


def _slow_sync_log(desktop):
    return os.path.join(desktop.home, 'slow-syncs.log')


def slow_syncs(desktop):
    """How many syncs to disk the programs started on a slow disk have made."""
    try:
        with open(_slow_sync_log(desktop)) as log:
            return len(log.read().splitlines())
    except FileNotFoundError:
        return 0


def file_identity(path):
    """What tells one file at path from another one put there later, or
    None when there is none."""
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return (status.st_dev, status.st_ino, status.st_mtime_ns)


def wait_for_file(path, old=None, timeout=WAIT):
    """Waits until a file the program writes is at path (and is not the one
    whose file_identity was `old`) and returns path. The program writes a
    file under a name of its own and renames it into place once it is whole
    and synced, so a file found under its name is whole: it is what the
    program's next start would open."""
    wait_for('the file %s' % path, lambda: file_identity(path) not in (None, old), timeout)
    return path


def wait_for_exit(desktop, timeout=WAIT):
    wait_for('the program to end', lambda: desktop.program.poll() is not None, timeout)
    return desktop.program.returncode


def read_gif(path):
    """(width, height, rows) of a GIF as netpbm reads it (giftopnm gives a
    bitmap for a two-colour GIF, which ppmtoppm turns into colours)."""
    bitmap = subprocess.run(['giftopnm', path], capture_output=True, check=True).stdout
    picture = Pixmap(subprocess.run(['ppmtoppm'], input=bitmap, capture_output=True,
                                    check=True).stdout)
    return picture.width, picture.height, picture.rows()


class DesktopTest(unittest.TestCase):
    """A test on a desktop of its own, taken down at the end of the test."""

    def open_desktop(self, **options):
        options.setdefault('name', self.id().rpartition('.')[2])
        desktop = self.enterContext(Desktop(**options))
        self.addCleanup(self._screenshot_on_failure, desktop)
        return desktop, ProgramFolder(desktop)

    def _screenshot_on_failure(self, desktop):
        result = self._outcome.result
        if any(test is self for test, _ in result.failures + result.errors):
            desktop.save_screenshot('failed')
