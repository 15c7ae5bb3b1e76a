"""Click-through of the running program: with the pointer tool the overlay lets clicks reach the window below it,
the pen hotkey makes the control display take them, Esc lets them through again."""
import os
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BUILD_DIR, Quorvel, click_at, key, run_tests  # noqa: E402

FIRST_RUN_DONE = "[%general]\nfirstRunDone=true\nconfirmQuit=false\n"


class ClientBelow:
    """An ordinary window of another client that reports the mouse buttons pressed on it."""

    def __init__(self):
        self.proc = subprocess.Popen([os.path.join(BUILD_DIR, "tests", "x11keyclient"), "focus"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.buffer = b""
        self.geometry = None
        while self.geometry is None:
            line = self.readline(10)
            assert line is not None, "the client window did not report its place"
            if line.startswith("at "):
                self.geometry = tuple(int(v) for v in line.split()[1:5])

    def readline(self, timeout):
        """One line of the client's output, or None when none comes within the timeout (unbuffered reads, so a
        line never waits in a buffer that select cannot see)."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            ready, _, _ = select.select([self.proc.stdout], [], [], max(0.0, left))
            if not ready:
                return None
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode().strip()

    def drain(self):
        while self.readline(0.2) is not None:
            pass

    def clicked(self, timeout=1.5):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            line = self.readline(max(0.0, deadline - time.monotonic()))
            if line and line.startswith("button "):
                return True
        return False

    def wait_for_click_result(self, x, y, reaches, timeout=20):
        """Clicks at (x, y) until a click reaches this window (or, with reaches False, until one does not): a tool
        change from a hotkey takes effect when the program gets to it, which on a busy machine can take a while."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.drain()
            click_at(x, y)
            if self.clicked() == reaches:
                return True
        return False

    def centre(self):
        x, y, w, h = self.geometry
        return x + w // 2, y + h // 2

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


def test_pen_hotkey_takes_clicks_and_escape_gives_them_back():
    below = ClientBelow()
    try:
        x, y = below.centre()
        assert x < 1920, f"the client window must be on the control display, is at {below.geometry}"
        with Quorvel(settings=FIRST_RUN_DONE) as q:
            q.start()
            assert below.wait_for_click_result(x, y, reaches=True), \
                "with the pointer tool the click must reach the window below"
            key("alt+3")
            assert below.wait_for_click_result(x, y, reaches=False), \
                "with the pen the control display must take the click"
            # Once taken, clicks stay taken while the pen is the tool.
            below.drain()
            click_at(x, y)
            assert not below.clicked(), "with the pen every click must stay on the control display"
            key("Escape")
            assert below.wait_for_click_result(x, y, reaches=True), \
                "after Esc the click must reach the window below again"
    finally:
        below.close()


def test_a_first_start_does_not_take_the_control_display():
    below = ClientBelow()
    try:
        x, y = below.centre()
        with Quorvel() as q:
            q.start()
            assert below.wait_for_click_result(x, y, reaches=True), \
                "on a first start the click must still reach the window below"
            q.stop()
            assert "firstRunDone=true" in q.read_settings(), q.read_settings()
    finally:
        below.close()


run_tests(globals())
