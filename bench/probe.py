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
#       the window after a Shift) and prints the milliseconds from the
#       countdown's end to the first pixels of the band on screen. The program
#       ends an N-second countdown N - 1 seconds after its start (it shows
#       N - 1 at once).
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.error import XError
from Xlib.ext import xtest

POLL_S = 0.001
MAIN_MIN_SIZE = (100, 50)
BAND_HEIGHT = 200
KEY_SETTLE_S = 0.5


def now_ms():
    return time.monotonic() * 1000


class Screen:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")

    def windows_of(self, pid):
        """The viewable top-level windows of a process, under their frames."""
        found = []

        def walk(window, depth):
            try:
                children = window.query_tree().children
            except XError:
                return
            for child in children:
                try:
                    if child.get_attributes().map_state != X.IsViewable:
                        continue
                    owner = child.get_full_property(self.pid_atom, X.AnyPropertyType)
                except XError:
                    continue
                if owner and owner.value[0] == pid:
                    found.append(child)
                elif depth < 3:
                    walk(child, depth + 1)

        walk(self.root, 0)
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
    def painted(window):
        """Whether the window shows more than one colour: a window mapped
        before its first frame shows only the blank under it."""
        try:
            geometry = window.get_geometry()
            pixels = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
        except XError:
            return False
        step = len(pixels) // (geometry.width * geometry.height)
        return pixels != pixels[:step] * (len(pixels) // step)


def is_main(width, height):
    return width >= MAIN_MIN_SIZE[0] and height >= MAIN_MIN_SIZE[1] and height != BAND_HEIGHT


def is_band(width, height):
    return height == BAND_HEIGHT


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


def band(pid, seconds):
    screen = Screen()
    main = screen.window_of(pid, is_main)
    if main is None:
        print(f"probe: no window of {pid}", file=sys.stderr)
        return 1
    d = screen.display
    main.set_input_focus(X.RevertToParent, X.CurrentTime)
    # Qt reads the keyboard's compose table at the first key: a Shift first,
    # which changes nothing, so that Return starts the countdown at once.
    type_key(d, "Shift_L")
    time.sleep(KEY_SETTLE_S)
    type_key(d, "Return")
    end = now_ms() + (seconds - 1) * 1000
    shown = wait_painted(screen, pid, is_band, end + 10000)
    if shown is None:
        print(f"probe: no band from {pid}", file=sys.stderr)
        return 1
    print(round(shown - end))
    return 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "start" and argv[3] == "--":
        return start(argv[2], argv[4:])
    if len(argv) == 4 and argv[1] == "band":
        return band(int(argv[2]), int(argv[3]))
    print("usage: probe.py start LOG -- COMMAND... | band PID SECONDS", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
