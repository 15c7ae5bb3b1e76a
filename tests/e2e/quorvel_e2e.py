"""Helpers for the end-to-end tests: start the real program on the virtual desktop with its own HOME and XDG
folders, wait for log lines, drive input with xdotool (XTEST), read pixels of a root-window grab, stop it.

The tests run inside scripts/virtual-desktop.sh (DISPLAY set, two 1920x1080 monitors LEFT and RIGHT, compositor,
window manager, tray). Each test file is a plain script: it calls run_tests(globals()) at the end.
"""
import contextlib
import ctypes
import os
import queue
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

BIN = os.environ.get("QUORVEL_BIN", "")
SOURCE_DIR = os.environ.get("QUORVEL_SOURCE_DIR", "")
BUILD_DIR = os.environ.get("QUORVEL_BUILD_DIR", "")

class Quorvel:
    """One run of the program with a fresh home. Use as a context manager."""

    def __init__(self, home=None, env=None, settings=None, first_run_done=True):
        """first_run_done: start past the first run (the welcome card covers the control display and takes every
        click until dismissed); a test of the first run passes False. A settings file that names firstRunDone
        keeps its value."""
        self.home = home or tempfile.mkdtemp(prefix="quorvel-e2e-")
        self.own_home = home is None
        self.extra_env = env or {}
        self.first_run_done = first_run_done
        self.proc = None
        os.makedirs(self.config_dir, exist_ok=True)
        if settings is not None:
            self.write_settings(settings)

    # Folders of this run
    @property
    def config_dir(self):
        return os.path.join(self.home, "config")

    @property
    def data_dir(self):
        return os.path.join(self.home, "data")

    @property
    def settings_path(self):
        return os.path.join(self.config_dir, "OndrelStudio", "Quorvel.conf")

    @property
    def log_path(self):
        return os.path.join(self.data_dir, "OndrelStudio", "Quorvel", "quorvel.log")

    def env(self):
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config_dir,
            "XDG_DATA_HOME": self.data_dir,
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            "QT_QPA_PLATFORM": "xcb",
            # The program logs when every window has drawn its first frame; start() waits for that.
            "QUORVEL_FRAME_STATS": "1",
        })
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        env.update(self.extra_env)
        return env

    def write_settings(self, text):
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        with open(self.settings_path, "w", encoding="utf-8") as f:
            f.write(text)

    def mark_first_run_done(self):
        try:
            text = self.read_settings()
            if re.search(r"^firstRunDone\s*=", text, re.M):
                return
            section = re.search(r"^\[%?general\][ \t]*$", text, re.M | re.I)
            if section:
                text = text[:section.end()] + "\nfirstRunDone=true" + text[section.end():]
            else:
                text += ("\n" if text and not text.endswith("\n") else "") + "[%General]\nfirstRunDone=true\n"
            self.write_settings(text)
        except OSError:
            pass  # a test that makes the settings folder unusable gets the first run

    def read_settings(self):
        try:
            with open(self.settings_path, encoding="utf-8") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    # Process
    def start(self, wait_started=True, args=()):
        if self.first_run_done:
            self.mark_first_run_done()
        mark = self.log_size()
        self.proc = subprocess.Popen([BIN, *args], env=self.env(), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        if wait_started:
            self.wait_log_after("Quorvel started.", mark, timeout=20)
            self.wait_drawn(mark)
        return self

    def wait_drawn(self, mark):
        """Waits until every window this run shows has drawn its first frame (logged after a log_size() mark): on a
        busy machine that can take seconds after the start-up line, and pixels judged before it show nothing."""
        if self.env().get("QUORVEL_FRAME_STATS") != "1":
            return
        # Without a compositing manager the windows stay unmapped, and there is nothing to wait for.
        unmapped = "OverlayWindowManager: no compositing manager is running"
        wait_until(lambda: any(line in self.log_after(mark) for line in ("FrameStats: every shown window drawn",
                                                                            unmapped)) or not self.running(),
                   timeout=30, interval=0.05, message="every window of the program drawn")

    def windows(self):
        """Every window of this run and the window manager frame around it: what pointer_window() reports when
        the program takes the pointer."""
        clients = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid)], capture_output=True,
                                 text=True).stdout.split()
        found = set()
        for client in clients:
            found.add(int(client))
            tree = subprocess.run(["xwininfo", "-tree", "-id", client], capture_output=True, text=True).stdout
            parent = re.search(r"Parent window id: (0x[0-9a-fA-F]+)", tree)
            if parent and "(the root window)" not in tree.split("Parent window id:")[1].splitlines()[0]:
                found.add(int(parent.group(1), 16))
        return found

    def hud_frame(self):
        """The frame of the heads-up window: the largest window of this run kept transient for another of its
        windows (the control display's overlay window; the record slot's small labels window is transient for the
        heads-up window)."""
        windows = visible_windows(self.proc.pid)
        found = []
        for window_id, (_, _, width, height) in windows.items():
            out = subprocess.run(["xprop", "-id", str(window_id), "WM_TRANSIENT_FOR"], capture_output=True,
                                 text=True).stdout
            owner = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
            if owner and int(owner.group(1), 16) in windows:
                found.append((width * height, window_id))
        if not found:
            raise AssertionError("no heads-up window among the program's windows")
        return frame_of(max(found)[1])

    def wait_takes_pointer(self, x, y, timeout=20, hud=None):
        """Moves the pointer to x, y, waits until a window of this run takes it there and returns that window:
        after a tool change the overlay stops letting the pointer through once the program has acted on the change,
        and the heads-up window takes the pointer over the controls once the program has seen it there. With the
        cursor tool the window taking it over the toolbar is the heads-up window's. With hud=False the heads-up
        window does not count (it keeps the pointer until the program has seen it leave the controls or a
        closing panel); with hud=True only it counts."""
        xdotool("mousemove", x, y)
        frame = self.hud_frame() if hud is not None else None

        def taken():
            window = pointer_window()
            if hud is True:
                return window == frame
            return window in self.windows() and (hud is None or window != frame)
        wait_until(taken, timeout=timeout, message=f"the program taking the pointer at {x},{y}")
        return pointer_window()

    def start_again(self, args=()):
        """Starts another run in the same home and returns once this run has written its start-up line: the log
        already holds the line of every earlier run, which start() would take for this one."""
        mark = self.log_size()
        self.start(wait_started=False, args=args)
        self.wait_log_after("Quorvel started.", mark, timeout=20)
        self.wait_drawn(mark)
        return self

    def run_second_copy(self, timeout=10):
        started = time.monotonic()
        code = subprocess.run([BIN], env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout).returncode
        return code, time.monotonic() - started

    def wait_log(self, text, timeout=10, count=1):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.log().count(text) >= count:
                return True
            if self.proc is not None and self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise AssertionError(f"log line {text!r} not seen within {timeout}s; log:\n{self.log()}")

    def log_size(self):
        """The log's length in bytes now: a mark for wait_log_after."""
        try:
            return os.path.getsize(self.log_path)
        except OSError:  # no log yet, or a test made its folder unusable
            return 0

    def log_after(self, mark):
        """What the log gained after a log_size() mark (all of it when the file was replaced by a shorter one)."""
        try:
            with open(self.log_path, "rb") as f:
                data = f.read()
        except OSError:
            return ""
        return (data[mark:] if len(data) >= mark else data).decode("utf-8", errors="replace")

    def wait_log_after(self, text, mark, timeout=10, count=1):
        """Waits for a log line written after a log_size() mark, so a line of an earlier run does not count."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.log_after(mark).count(text) >= count:
                return True
            if self.proc is not None and self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise AssertionError(f"log line {text!r} not written after byte {mark} within {timeout}s; log:\n{self.log()}")

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def stop(self, timeout=10):
        if self.proc is None:
            return None
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return self.proc.returncode

    def kill9(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)
        return False


# Input (XTEST through plain xdotool; never --window)

def xdotool(*args):
    """Runs the xdotool commands, chained as xdotool chains them. Each plain `mousemove X Y` among them moves the
    pointer with move_pointer() instead, in its place in the chain: xdotool warps the pointer, which a hand on the
    mouse never does."""
    args = [str(a) for a in args]
    chain = []
    i = 0
    while i < len(args):
        if args[i] == "mousemove" and i + 2 < len(args) and args[i + 1].isdigit() and args[i + 2].isdigit():
            if chain:
                subprocess.run(["xdotool", *chain], check=True)
                chain = []
            move_pointer(int(args[i + 1]), int(args[i + 2]))
            i += 3
        else:
            chain.append(args[i])
            i += 1
    if chain:
        subprocess.run(["xdotool", *chain], check=True)


_xtest = None
_xtest_lock = threading.Lock()


def _xtest_connection():
    """The harness's own Xlib connection and XTEST library, opened once; call with _xtest_lock held."""
    global _xtest
    if _xtest is None:
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        display = x11.XOpenDisplay(None)
        assert display, "cannot open the X display"
        _xtest = (x11, xtst, display)
    return _xtest


def release_held_buttons():
    """Lets go of every mouse button still held on the desktop (a test that failed mid-press), so the next test's
    presses are not swallowed by a button that never came up."""
    with _xtest_lock:
        x11, xtst, display = _xtest_connection()
        root = ctypes.c_ulong()
        child = ctypes.c_ulong()
        coords = [ctypes.c_int() for _ in range(4)]
        mask = ctypes.c_uint()
        x11.XQueryPointer(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(child),
                          *(ctypes.byref(c) for c in coords), ctypes.byref(mask))
        for button in range(1, 6):
            if mask.value & (1 << (7 + button)):  # Button1Mask is 1 << 8
                xtst.XTestFakeButtonEvent(display, button, 0, 0)
        x11.XSync(display, 0)


def move_pointer(x, y):
    """Moves the pointer to x, y through XTEST, as a mouse moves it: the X server sends the raw motion events of a
    device, which is what wakes the program's watch of a resting pointer (a warp sends none). Returns once the X
    server has moved it."""
    with _xtest_lock:
        x11, xtst, display = _xtest_connection()
        # Screen -1: the screen the pointer is on; no delay.
        assert xtst.XTestFakeMotionEvent(display, -1, x, y, 0), "XTEST refused the move"
        x11.XSync(display, 0)


def press_watching(button, seen, watch=8.0, hold=0.25):
    """Presses a mouse button where the pointer is and lets it go after a person's click (`hold` seconds), calling
    `seen()` from the press on until it holds or `watch` seconds pass: an effect that starts at the press and lasts
    a moment is caught even by a loaded machine's slow grabs. True when it was seen."""
    xdotool("mousedown", button)
    pressed = time.monotonic()
    released = False
    shown = False
    while not shown and time.monotonic() - pressed < watch:
        if not released and time.monotonic() - pressed > hold:
            xdotool("mouseup", button)
            released = True
        shown = seen()
    if not released:
        xdotool("mouseup", button)
    return shown


def key(combo):
    xdotool("key", combo)


def click_at(x, y, button=1, on=None):
    # Rest on the spot first, as a hand does: the overlay decides where it takes the mouse from where the pointer
    # is, a poll after the pointer moved, so a click sent in the same instant is judged against the old place.
    # With `on` (a window from pointer_window()), the click waits until that window takes the pointer there.
    xdotool("mousemove", x, y)
    time.sleep(0.3)
    if on is not None:
        wait_until(lambda: pointer_window() == on, timeout=20, message=f"the window {on} taking the pointer at {x},{y}")
    xdotool("click", button)


def drag(points, button=1, step_delay=0.03):
    x, y = points[0]
    xdotool("mousemove", x, y)
    time.sleep(0.1)
    xdotool("mousedown", button)
    for x, y in points[1:]:
        time.sleep(step_delay)
        xdotool("mousemove", x, y)
    time.sleep(0.1)
    xdotool("mouseup", button)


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

    def typed(self, timeout=5):
        """Whether a key press reaches this window within the timeout: it has the keyboard."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            line = self.readline(max(0.0, deadline - time.monotonic()))
            if line and line.startswith("key "):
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


class Probe:
    """An ordinary, focused window of another client (tests/tools/quorvel_probewindow) that reports the presses and
    keys it receives. Keep it smaller than a monitor: openbox lifts a focused window that fills one above the
    overlay."""

    def __init__(self, geometry, color="#20c040"):
        tool = os.path.join(BUILD_DIR, "tests", "quorvel_probewindow")
        self.proc = subprocess.Popen([tool, "--rect", ",".join(str(v) for v in geometry), "--color", color],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.lines = queue.Queue()
        line = self.proc.stdout.readline().split()
        assert line and line[0] == "SHOWN", f"probe window did not show: {line}"
        self.window_id = int(line[1])
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.split())

    def wait_line(self, kind, value=None, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                words = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            if words and words[0] == kind and (value is None or words[1:] == value):
                return words
        return None

    def drain(self):
        while not self.lines.empty():
            self.lines.get_nowait()

    def stroke(self, points, timeout=20):
        """Drags over the overlay with a drawing tool chosen. A press that still reaches this window (the overlay
        did not take the pointer yet) is drawn again until the overlay takes one. After a click on the controls,
        wait for the overlay first (Quorvel.wait_takes_pointer with hud=False): the heads-up window may still hold
        the pointer, and a press it takes reaches neither."""
        deadline = time.monotonic() + timeout
        while True:
            self.drain()
            drag(points)
            if self.wait_line("PRESS", timeout=1) is None:
                return
            assert time.monotonic() < deadline, f"the overlay never took the stroke at {points[0]}"

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=5)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


@contextlib.contextmanager
def every_core_busy():
    """Busy loops on every core and two more, for as long as the block runs; each is stopped by its own id."""
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range((os.cpu_count() or 1) + 2)]
    try:
        yield len(loops)
    finally:
        for loop in loops:
            loop.kill()
        for loop in loops:
            loop.wait(timeout=10)


@contextlib.contextmanager
def key_held_elsewhere(keysym, modifiers):
    """Another client (tests/x11keyclient) grabs a key combination for as long as the block runs; yields the
    client, whose output says "hotkey" each time the combination reaches it. keysym is hexadecimal text, modifiers
    the X modifier mask as text."""
    grabber = subprocess.Popen([os.path.join(BUILD_DIR, "tests", "x11keyclient"), "grab", keysym, modifiers],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        assert grabber.stdout.readline().strip() == "grabbed", "the other client could not grab the combination"
        yield grabber
    finally:
        grabber.stdin.close()
        grabber.wait(timeout=10)


def display_in_use(number):
    """Whether an X server holds display :number. A lock file left by a server that was killed does not count:
    a new server takes the number over."""
    try:
        with open(f"/tmp/.X{number}-lock", encoding="ascii", errors="replace") as f:
            pid = int(f.read().strip() or 0)
    except FileNotFoundError:
        return os.path.exists(f"/tmp/.X11-unix/X{number}") and _socket_answers(number)
    except ValueError:
        return True
    try:
        os.kill(pid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def _socket_answers(number):
    import socket
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as sock:
        try:
            sock.connect(f"/tmp/.X11-unix/X{number}")
            return True
        except OSError:
            return False


def frame_of(window_id):
    """The child of the root that holds a window: the window manager's frame, which pointer_window() reports."""
    while True:
        tree = subprocess.run(["xwininfo", "-id", str(window_id), "-tree"], capture_output=True, text=True).stdout
        parent = re.search(r"Parent window id: (0x[0-9a-fA-F]+)(.*)", tree)
        if not parent or "(the root window)" in parent.group(2):
            return window_id
        window_id = int(parent.group(1), 16)


def pointer_window():
    """The top-level window (or window manager frame) the X server delivers the pointer to, input shapes counted."""
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True).stdout
    m = re.search(r"WINDOW=(\d+)", out)
    return int(m.group(1)) if m else None


def active_window():
    out = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
    m = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
    return int(m.group(1), 16) if m else 0


# Pixels
def grab_root(path=None):
    """Grabs the composited root window into a PNG and returns its path."""
    path = path or tempfile.mktemp(suffix=".png", prefix="quorvel-grab-")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def pixel(png, x, y):
    """(r, g, b) of one pixel of a PNG file, read with ImageMagick."""
    out = subprocess.run(["convert", png, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],%[fx:int(255*p{{{x},{y}}}.g)],"
                          f"%[fx:int(255*p{{{x},{y}}}.b)]", "info:"], check=True, capture_output=True,
                         text=True).stdout.strip()
    r, g, b = (int(v) for v in out.split(","))
    return r, g, b


def wait_until(predicate, timeout=5, interval=0.05, message="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(interval)
    raise AssertionError(f"{message} did not hold within {timeout}s")



_xlib = None


def _x11():
    """libX11, a connection of the test's own and the root window."""
    global _xlib
    if _xlib is None:
        lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XGetImage.restype = ctypes.c_void_p
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.c_void_p]
        display = lib.XOpenDisplay(None)
        assert display, "cannot open the X display"
        _xlib = (lib, display, lib.XDefaultRootWindow(display))
    return _xlib


def input_grabbed():
    """Whether another client holds the pointer or the keyboard (an open window manager menu does): hotkeys and
    clicks do not reach the program then."""
    lib, display, root = _x11()
    lib.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                                 ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    lib.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_ulong]
    lib.XUngrabPointer.argtypes = lib.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    pointer = lib.XGrabPointer(display, root, 0, 0, 1, 1, 0, 0, 0)  # GrabModeAsync, no confinement or cursor
    keyboard = lib.XGrabKeyboard(display, root, 0, 1, 1, 0)
    if pointer == 0:
        lib.XUngrabPointer(display, 0)
    if keyboard == 0:
        lib.XUngrabKeyboard(display, 0)
    lib.XSync(display, 0)
    return pointer != 0 or keyboard != 0


def close_menus():
    """Closes a window manager menu a click on the desktop opened, so the next test's hotkeys reach the program."""
    deadline = time.monotonic() + 10
    while input_grabbed():
        assert time.monotonic() < deadline, "something keeps the pointer or the keyboard grabbed"
        key("Escape")
        time.sleep(0.2)


def grab_region(x, y, width, height):
    """A rectangle of the composited root window as (width, height, RGB bytes), read straight from the X server:
    far quicker than a whole grab, so short-lived pictures (a flash, a toast) are caught on a busy machine."""
    lib, display, root = _x11()

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                    ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                    ("bits_per_pixel", ctypes.c_int)]

    all_planes, z_pixmap = 0xFFFFFFFF, 2
    pointer = lib.XGetImage(display, root, x, y, width, height, all_planes, z_pixmap)
    assert pointer, f"XGetImage of {width}x{height}+{x}+{y} failed"
    try:
        image = XImage.from_address(pointer)
        assert image.bits_per_pixel == 32, f"unexpected {image.bits_per_pixel} bits per pixel"
        raw = ctypes.string_at(image.data, image.bytes_per_line * height)
        rgb = bytearray(width * height * 3)
        for row in range(height):
            line = raw[row * image.bytes_per_line:row * image.bytes_per_line + width * 4]
            # Little-endian 32-bit pixels: blue, green, red, unused.
            rgb[row * width * 3 + 0:(row + 1) * width * 3:3] = line[2::4]
            rgb[row * width * 3 + 1:(row + 1) * width * 3:3] = line[1::4]
            rgb[row * width * 3 + 2:(row + 1) * width * 3:3] = line[0::4]
        return width, height, bytes(rgb)
    finally:
        lib.XDestroyImage(ctypes.c_void_p(pointer))

# The toolbar's red swatch (the second of the pen colours), as the compositor shows it.
TOOLBAR_RED = (240, 93, 93)


def colour_near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def count_colour(region, colour, tolerance=30):
    """How many pixels of a grab_region() result lie within the tolerance of the colour."""
    width, height, pixels = region
    return sum(1 for i in range(width * height) if colour_near(pixels[i * 3:i * 3 + 3], colour, tolerance))


def red_swatch(timeout=60):
    """The centre of the toolbar's red swatch at the top of the control display, once it shows."""
    found = []

    def look():
        left, top, width, height = 300, 0, 1320, 200
        w, h, pixels = grab_region(left, top, width, height)
        xs, ys = [], []
        for i in range(w * h):
            if colour_near(pixels[i * 3:i * 3 + 3], TOOLBAR_RED, 20):
                xs.append(i % w)
                ys.append(i // w)
        if len(xs) < 20:
            return False
        found[:] = [(left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2)]
        return True

    wait_until(look, timeout=timeout, message="the toolbar's red swatch at the top of the display")
    return found[0]


LEFT_GEOMETRY = (0, 0, 1920, 1080)
RIGHT_GEOMETRY = (1920, 0, 1920, 1080)


def visible_windows(pid):
    """(x, y, width, height) of every mapped window of the process, from the window manager's point of view."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                         text=True).stdout.split()
    windows = {}
    for wid in out:
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        fields = {}
        for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Map State"):
            m = re.search(rf"{name}:\s+(\S+)", info)
            fields[name] = m.group(1) if m else ""
        if fields["Map State"] == "IsViewable":
            windows[int(wid)] = tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                                "Width", "Height"))
    return windows


def full_screen_windows(pid):
    """The geometries of the process's mapped windows that cover a whole monitor of the virtual desktop, sorted."""
    return sorted(g for g in visible_windows(pid).values() if g in (LEFT_GEOMETRY, RIGHT_GEOMETRY))


def stacking_order():
    """Client windows from bottom to top, as the window manager keeps them."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True).stdout
    return [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", out)]


def mount_tmpfs(size):
    """A new folder with a tmpfs of the given size mounted on it. A test that needs one fails where mounting is not
    allowed: the test command runs as root, as on a fresh machine."""
    if os.geteuid() != 0:
        raise AssertionError("mounting a tmpfs needs root; run the tests as root")
    disk = tempfile.mkdtemp(prefix="quorvel-full-")
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", disk], capture_output=True,
                             text=True)
    if mounted.returncode != 0:
        os.rmdir(disk)
        raise AssertionError(f"cannot mount a tmpfs: {mounted.stderr.strip()}")
    return disk


@contextlib.contextmanager
def full_disk(test_name, subfolder):
    """A small tmpfs filled to the last byte, with an empty folder in it: yields the folder's path."""
    disk = mount_tmpfs("256k")
    try:
        folder = os.path.join(disk, subfolder)
        os.makedirs(folder)
        with open(os.path.join(disk, "filler"), "wb", buffering=0) as filler:
            for block in (b"f" * 4096, b"f"):
                try:
                    while filler.write(block):
                        pass
                except OSError:
                    pass
        yield folder
    finally:
        subprocess.run(["umount", disk], check=False)
        shutil.rmtree(disk, ignore_errors=True)


@contextlib.contextmanager
def session_bus():
    """A private session bus for one test: services started on it (at-spi2-core's launcher starts the accessibility
    bus on demand) are found there and nowhere else. Yields the address; afterwards stops the bus and everything it
    started."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()
    try:
        assert address, "dbus-daemon printed no address"
        yield address
    finally:
        def descendants(pid):
            out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True).stdout
            children = [int(p) for p in out.split()]
            return children + [d for c in children for d in descendants(c)]

        started = descendants(daemon.pid)
        for pid in reversed(started):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM)
        daemon.terminate()
        daemon.wait(timeout=10)
        # The launcher announces its bus on the root window; a dead address there would mislead later programs.
        subprocess.run(["xprop", "-root", "-remove", "AT_SPI_BUS"], check=False, capture_output=True)


def run_tests(namespace):
    """Runs every function named test_* of the module in order; prints a summary line for ctest."""
    tests = [(name, fn) for name, fn in namespace.items() if name.startswith("test_") and callable(fn)]
    # Names on the command line run only those tests, for looking into one by hand.
    if sys.argv[1:]:
        tests = [(name, fn) for name, fn in tests if name in sys.argv[1:]]
    failed = 0
    for name, fn in tests:
        try:
            fn()
            print(f"PASS {name}", flush=True)
        except Exception:  # noqa: BLE001 - report every failure and go on
            failed += 1
            print(f"FAIL {name}", flush=True)
            traceback.print_exc()
        finally:
            release_held_buttons()
    print(f"{len(tests) - failed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)
