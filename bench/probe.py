#!/usr/bin/python3
# bench/run's eyes on the display: an X client that watches a program's
# windows and reads their pixels, so that a time ends when something is on
# screen, not when the program or the window manager says so.
#
#   probe.py start LOG -- COMMAND...
#       Starts COMMAND (output to LOG) and prints "PID MAPPED_MS FRAME_MS":
#       the milliseconds until its main window is mapped, and until that
#       window's pixels are no longer the blank of one colour. The program
#       goes on running.
#   probe.py band PID SECONDS
#       Starts the countdown that PID's main window has set (Return, typed on
#       the window after a Shift) and prints "LATE ANSWER": the milliseconds
#       from the countdown's end to the first pixels of the band on screen
#       (the screen beside the main window, across the middle where the band
#       lies, is no longer the black of the root), and from the Return to the
#       main window's first changed pixels. The program ends an N-second
#       countdown N seconds after its start (it shows N at once); the end is
#       counted from the Return, which the program can only handle later. Its
#       clock starts when it handles the key, before it repaints: ANSWER is
#       what the user sees, not how late the key came.
#   probe.py dismiss PID
#       Clicks the band that PID shows away, as a user does: a click beside
#       the main window every quarter of a second until the band has gone
#       from the screen.
#   probe.py stop PID
#       Stops the countdown that PID's main window runs (Return again).
#   probe.py sound
#       Prints the sound driver SDL takes in this environment, and how many
#       outputs it finds: what the program gets when a sound is first needed.
#
# Every poll costs only a few round trips to the server: the program's
# windows are looked for among the window manager's clients, not through the
# whole tree of windows (hundreds with openbox, 40 ms a walk), and the band is
# seen on one pixel of the screen.
import ctypes
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.error import XError
from Xlib.ext import xtest

POLL_S = 0.001
MAIN_MIN_SIZE = (100, 50)
BLACK = b"\0\0\0"
KEY_SETTLE_S = 0.5
# The band takes a click only once its first 1.5 seconds are over.
CLICK_EVERY_S = 0.25
DISMISS_WAIT_MS = 10000
SDL_INIT_AUDIO = 0x10


def now_ms():
    return time.monotonic() * 1000


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.clients_atom = self.display.intern_atom("_NET_CLIENT_LIST")

    def windows_of(self, pid):
        """The viewable windows of a process that the window manager manages."""
        clients = self.root.get_full_property(self.clients_atom, X.AnyPropertyType)
        found = []
        for client in clients.value if clients else []:
            window = self.display.create_resource_object("window", client)
            try:
                owner = window.get_full_property(self.pid_atom, X.AnyPropertyType)
                if owner and owner.value[0] == pid and window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except XError:
                continue
        return found

    def window_of(self, pid, fits):
        for window in self.windows_of(pid):
            try:
                geometry = window.get_geometry()
            except XError:
                continue
            if fits(geometry.width, geometry.height):
                return window
        return None

    @staticmethod
    def pixels(window):
        """The window's pixels, and the bytes of each."""
        geometry = window.get_geometry()
        data = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        return data, len(data) // (geometry.width * geometry.height)

    @staticmethod
    def painted(window):
        """Whether the window shows more than one colour: a window mapped
        before its first frame shows only the blank under it."""
        try:
            pixels, step = Screen.pixels(window)
        except XError:
            return False
        return pixels != pixels[:step] * (len(pixels) // step)

    def frame_of(self, window):
        """The window's outer rectangle on the screen, its frame's if it has one."""
        outer = window
        while True:
            parent = outer.query_tree().parent
            if parent == self.root:
                break
            outer = parent
        geometry = outer.get_geometry()
        return geometry.x, geometry.y, geometry.width + 2 * geometry.border_width, geometry.height + 2 * geometry.border_width

    def pixel(self, x, y):
        return self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data[:3]


def is_main(width, height):
    return width >= MAIN_MIN_SIZE[0] and height >= MAIN_MIN_SIZE[1]


def wait_painted(screen, pid, fits, deadline_ms, on_mapped=lambda: None):
    """Polls until a window of pid that fits is mapped and painted; the time
    of the pixels, or None."""
    window = None
    while now_ms() < deadline_ms:
        if window is None:
            window = screen.window_of(pid, fits)
            if window is not None:
                on_mapped()
        if window is not None and screen.painted(window):
            return now_ms()
        time.sleep(POLL_S)
    return None


def start(log, command):
    screen = Screen()
    with open(log, "wb") as output:
        t0 = now_ms()
        child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
    mapped = []
    frame = wait_painted(screen, child.pid, is_main, t0 + 30000, lambda: mapped.append(now_ms()))
    if frame is None:
        print(f"probe: no frame from {command[0]}", file=sys.stderr)
        print(child.pid, "-", "-")
        return 1
    print(child.pid, round(mapped[0] - t0), round(frame - t0))
    return 0


def type_key(d, name):
    key = d.keysym_to_keycode(XK.string_to_keysym(name))
    xtest.fake_input(d, X.KeyPress, key)
    xtest.fake_input(d, X.KeyRelease, key)
    d.sync()


def main_window(screen, pid):
    main = screen.window_of(pid, is_main)
    if main is None:
        print(f"probe: no window of {pid}", file=sys.stderr)
    return main


def focus(screen, main):
    """Gives the main window the keyboard, ready for a Return."""
    main.set_input_focus(X.RevertToParent, X.CurrentTime)
    # Qt reads the keyboard's compose table at the first key: a Shift first,
    # which changes nothing, so that Return acts at once.
    type_key(screen.display, "Shift_L")
    time.sleep(KEY_SETTLE_S)


def beside_main(screen, main):
    """A point of the band's middle row that the main window leaves black."""
    d = screen.display
    width = d.screen().width_in_pixels
    left, _, outer_width, _ = screen.frame_of(main)
    x = 0 if left > 0 else min(left + outer_width, width - 1)
    return x, d.screen().height_in_pixels // 2


def band(pid, seconds):
    screen = Screen()
    main = main_window(screen, pid)
    if main is None:
        return 1
    d = screen.display
    focus(screen, main)
    x, y = beside_main(screen, main)
    if screen.pixel(x, y) != BLACK:
        print(f"probe: the screen at ({x}, {y}) is not black before the band", file=sys.stderr)
        return 1
    before, _ = screen.pixels(main)
    type_key(d, "Return")
    pressed = now_ms()
    end = pressed + seconds * 1000
    answer = None
    while now_ms() < end + 10000:
        if answer is None and screen.pixels(main)[0] != before:
            answer = now_ms() - pressed
        if screen.pixel(x, y) != BLACK:
            late = now_ms() - end
            print(round(late, 1), "-" if answer is None else round(answer, 1))
            return 0
        time.sleep(POLL_S)
    print(f"probe: no band from {pid}", file=sys.stderr)
    return 1


def dismiss(pid):
    screen = Screen()
    main = main_window(screen, pid)
    if main is None:
        return 1
    d = screen.display
    x, y = beside_main(screen, main)
    xtest.fake_input(d, X.MotionNotify, x=x, y=y)
    d.sync()
    deadline = now_ms() + DISMISS_WAIT_MS
    while now_ms() < deadline:
        if screen.pixel(x, y) == BLACK:
            return 0
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
        time.sleep(CLICK_EVERY_S)
    print(f"probe: the band of {pid} stays", file=sys.stderr)
    return 1


def stop(pid):
    screen = Screen()
    main = main_window(screen, pid)
    if main is None:
        return 1
    focus(screen, main)
    type_key(screen.display, "Return")
    return 0


def sound():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    sdl.SDL_GetCurrentAudioDriver.restype = ctypes.c_char_p
    if sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0:
        print("none 0")
        return 0
    print(sdl.SDL_GetCurrentAudioDriver().decode(), sdl.SDL_GetNumAudioDevices(0))
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO)
    return 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "start" and argv[3] == "--":
        return start(argv[2], argv[4:])
    if len(argv) == 4 and argv[1] == "band":
        return band(int(argv[2]), int(argv[3]))
    if len(argv) == 3 and argv[1] == "dismiss":
        return dismiss(int(argv[2]))
    if len(argv) == 3 and argv[1] == "stop":
        return stop(int(argv[2]))
    if len(argv) == 2 and argv[1] == "sound":
        return sound()
    print("usage: probe.py start LOG -- COMMAND... | band PID SECONDS | dismiss PID | stop PID | sound",
          file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
