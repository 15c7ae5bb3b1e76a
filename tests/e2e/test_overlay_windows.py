"""The overlay windows of the real program on the two-monitor desktop: they cover their displays, show the desktop
underneath, stay above a newly raised window, let clicks through with the cursor tool, follow the control display
and the pause switch, and go away cleanly at quit."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    BUILD_DIR, LEFT_GEOMETRY, RIGHT_GEOMETRY, Quorvel, frame_of, full_screen_windows, grab_root, pixel,
    pointer_window, run_tests, stacking_order, visible_windows, wait_until, xdotool)

PROBE = os.path.join(BUILD_DIR, "tests", "quorvel_probewindow")
# QSettings writes the group "general" as [%General]; a plain [General] means the keys of no group.
SETTINGS_DONE = "[%General]\nfirstRunDone=true\n"

# Inside the mode badge's pill at the default interface scale (badge at 24,24, 38 high), left of its dot.
BADGE_POINT = (30, 43)


class Probe:
    """A coloured window that reports the presses it receives."""

    def __init__(self, geometry, color):
        self.proc = subprocess.Popen([PROBE, "--rect", ",".join(str(v) for v in geometry), "--color", color],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        line = self.proc.stdout.readline().split()
        assert line and line[0] == "SHOWN", f"probe window did not show: {line}"
        self.window_id = int(line[1])
        self.presses = []

    def wait_press(self, timeout=5):
        import select
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.proc.stdout], [], [], 0.1)
            if ready:
                words = self.proc.stdout.readline().split()
                if words and words[0] == "PRESS":
                    self.presses.append(tuple(int(w) for w in words[1:]))
                    return self.presses[-1]
        return None

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=5)








def near(rgb, expected, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, expected))


def test_windows_cover_their_displays_and_show_the_desktop():
    left = Probe((300, 300, 600, 400), "#20c040")
    right = Probe((2220, 300, 600, 400), "#2040c0")
    try:
        with Quorvel(settings=SETTINGS_DONE) as q:
            q.start()
            # control window and heads-up window on the control display, one secondary window on the other
            wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY, RIGHT_GEOMETRY],
                       timeout=10, message=f"overlay windows at their displays")
            # a new window may show black until its first frame; after that the desktop shows through
            seen = {}

            def desktop_shows_through():
                png = grab_root()
                seen["left"], seen["right"] = pixel(png, 600, 500), pixel(png, 2520, 500)
                os.remove(png)
                return near(seen["left"], (0x20, 0xc0, 0x40)) and near(seen["right"], (0x20, 0x40, 0xc0))

            try:
                wait_until(desktop_shows_through, timeout=5, interval=0.2, message="desktop under the overlay")
            except AssertionError:
                raise AssertionError(f"pixels under the overlay windows: {seen}")
    finally:
        left.close()
        right.close()


def test_windows_stay_above_a_newly_raised_window():
    with Quorvel(settings=SETTINGS_DONE) as q:
        q.start()
        wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
        ours = [w for w, g in visible_windows(q.proc.pid).items() if g in (LEFT_GEOMETRY, RIGHT_GEOMETRY)]
        # a window raised over the badge's corner of the control display and one on the other display
        cover_left = Probe((0, 0, 500, 200), "#ff0000")
        cover_right = Probe((1920, 0, 500, 200), "#ff0000")
        try:
            def overlay_above(probe):
                order = stacking_order()
                if probe.window_id not in order:
                    return True
                below = order.index(probe.window_id)
                return all(order.index(wid) > below for wid in ours if wid in order)

            # The window manager restacks the new windows in its own time; the overlay must end up above them.
            wait_until(lambda: overlay_above(cover_left) and overlay_above(cover_right), timeout=30, interval=0.1,
                       message="overlay windows above the newly raised windows")
            # what the user sees: the badge is drawn over the raised red window
            seen = {}

            def badge_over_red():
                png = grab_root()
                try:
                    seen["badge"], seen["red"] = pixel(png, *BADGE_POINT), pixel(png, 400, 150)
                finally:
                    os.remove(png)
                return seen["badge"][0] < 150 and near(seen["red"], (255, 0, 0))

            try:
                wait_until(badge_over_red, timeout=30, interval=0.2, message="badge drawn over the raised window")
            except AssertionError:
                raise AssertionError(f"badge and raised window pixels: {seen}")
        finally:
            cover_left.close()
            cover_right.close()


def test_clicks_pass_through_with_the_cursor_tool():
    left = Probe((300, 300, 600, 400), "#20c040")
    right = Probe((2220, 300, 600, 400), "#2040c0")
    try:
        with Quorvel(settings=SETTINGS_DONE) as q:
            q.start()
            wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
            for probe, (x, y) in ((left, (600, 500)), (right, (2520, 500)), (left, (700, 600))):
                assert click_through(probe, x, y), f"the click at {(x, y)} did not reach the window below"
    finally:
        left.close()
        right.close()


def click_through(probe, x, y):
    """Clicks at x, y once the X server delivers the pointer there to the probe window: the heads-up window lets
    the pointer go once the program has seen it leave the controls (and after start-up's first input-shape
    update). A pointer that never reaches the window below fails."""
    xdotool("mousemove", x, y)
    frame = frame_of(probe.window_id)
    wait_until(lambda: pointer_window() == frame, timeout=30, interval=0.05,
               message=f"the pointer at {(x, y)} passing to the window below")
    xdotool("click", 1)
    return probe.wait_press(timeout=30) == (x, y, 1)


def click_badge_until(q, predicate, message, timeout=60):
    """Clicks the mode badge until the predicate holds. Each click waits until the heads-up window takes the pointer
    over the badge (once the program has seen it there); the window manager settles newly mapped windows in its
    own time, so a click in that moment may still pass to the window below. Each click gets a few seconds to show
    before the next."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        q.wait_takes_pointer(*BADGE_POINT, timeout=30, hud=True)
        xdotool("click", 1)
        try:
            wait_until(predicate, timeout=3, message=message)
            return
        except AssertionError:
            pass
    raise AssertionError(f"{message} did not hold within {timeout}s of clicks on the badge")


def test_badge_pauses_and_pausing_hides_the_secondary_window():
    right = Probe((2220, 300, 600, 400), "#2040c0")
    try:
        with Quorvel(settings=SETTINGS_DONE) as q:
            q.start()
            wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
            click_badge_until(q, lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY],
                              "secondary window hidden while paused")
            click_badge_until(q, lambda: len(full_screen_windows(q.proc.pid)) == 3,
                              "secondary window back after resuming")
            # shown again, the secondary window still lets clicks through
            assert click_through(right, 2520, 500), "a click on the resumed secondary display was swallowed"
    finally:
        right.close()


def own_segments(pid):
    """The shared-memory segments the process made that exist now (the software rasteriser's back buffers)."""
    with open("/proc/sysvipc/shm", encoding="ascii") as f:
        rows = [line.split() for line in f.readlines()[1:]]
    return {row[1] for row in rows if len(row) > 4 and row[4] == str(pid)}


def test_windows_drawing_in_turn_keep_their_back_buffers():
    # With the spotlight following a moving pointer the control window draws every frame; key caps make the
    # heads-up window draw between them. Each window keeps its back buffer: no new one at each turn.
    with Quorvel(settings=SETTINGS_DONE) as q:
        q.start()
        xdotool("mousemove", 900, 500)
        xdotool("key", "alt+2")
        seen = set()

        def turns(seconds):
            started = time.monotonic()
            pressed = 0
            while time.monotonic() - started < seconds:
                t = time.monotonic() - started
                xdotool("mousemove", int(900 + 300 * (t % 1.0)), 500)
                if t > pressed * 0.7:
                    xdotool("key", "ctrl+shift+k")
                    pressed += 1
                seen.update(own_segments(q.proc.pid))

        turns(2)  # the buffers the windows keep from here on
        before = set(seen)
        turns(4)
        made = seen - before
        assert not made, f"{len(made)} new back buffers while the windows drew in turn"
        q.stop()


def test_control_display_on_the_right():
    settings = SETTINGS_DONE + "[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\n"
    with Quorvel(settings=settings) as q:
        q.start()
        wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, RIGHT_GEOMETRY, RIGHT_GEOMETRY],
                   timeout=10, message="control and heads-up windows on the right, a secondary on the left")


def test_quit_hides_the_windows_and_exits_cleanly():
    with Quorvel(settings=SETTINGS_DONE) as q:
        q.start()
        wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
        assert q.stop() == 0
        assert "OverlayWindowManager: destroyed HudWindow" in q.log(), q.log()


run_tests(globals())
