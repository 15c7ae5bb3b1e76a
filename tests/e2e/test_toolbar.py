"""The floating toolbar on the virtual desktop, used as a presenter would: its tools, swatches, size track, undo and
clear, the pause button, the capture menu and clicks between its buttons. Judged by the settings file,
the mode badge's dot, the pixels of the composited desktop, the files written and the process's exit."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Probe, Quorvel, click_at, drag, frame_of, grab_region, key, pointer_window, run_tests, visible_windows, wait_until,
    xdotool)

WHITE = "#ffffff"
GREY = "#808080"
BELOW = (0, 0, 1920, 1040)
TOP_BAND = 160

ACCENT = (233, 84, 32)
GREEN = (94, 194, 122)
MUTE = (107, 114, 128)
RED = (240, 93, 93)
YELLOW = (244, 194, 74)
SWATCH_COLOURS = [RED, YELLOW, GREEN, (93, 168, 240), (197, 123, 224), (236, 238, 242)]

# The toolbar's pixel metrics at the default interface scale (1.2): button width, swatch cell, spacing and the
# separator cell with its margins. Every place is reckoned from the red swatch, the easiest thing to find.
BUTTON = 38
SWATCH_STEP = 29
SEPARATOR_GAP = 5 + 9 + 5
TOOLS = ["cursor", "spotlight", "pen", "arrow", "rectangle", "circle", "highlighter"]


def settings(home, *general, extra=""):
    lines = ["firstRunDone=true", "confirmQuit=false", *general]
    return ("[general]\n" + "\n".join(lines) + "\n"
            f"[capture]\nsaveFolder={os.path.join(home, 'captures')}\nimageFormat=png\ncopyToClipboard=false\n"
            + extra)


def near(pixel, colour, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def count(region, colour, tolerance=30):
    width, height, pixels = region
    return sum(1 for i in range(width * height) if near(pixels[i * 3:i * 3 + 3], colour, tolerance))


def box(cx, cy, half_width, half_height):
    return grab_region(int(cx - half_width), int(cy - half_height), int(2 * half_width), int(2 * half_height))


def find_colour(colour, left, top, width, height, tolerance=20):
    """The centre of the pixels of one colour in a rectangle of the desktop, or None."""
    w, h, pixels = grab_region(left, top, width, height)
    xs, ys = [], []
    for i in range(w * h):
        if near(pixels[i * 3:i * 3 + 3], colour, tolerance):
            xs.append(i % w)
            ys.append(i // w)
    if len(xs) < 20:
        return None
    return left + (min(xs) + max(xs)) / 2, top + (min(ys) + max(ys)) / 2


class Toolbar:
    """Where the toolbar's controls lie now, found from the red swatch of the pill on one display."""

    def __init__(self, left=0, tolerance=20):
        red = find_colour(RED, left + 300, 0, 1320, TOP_BAND, tolerance)
        assert red is not None, "no toolbar (its red swatch) at the top of the display"
        self.rx, self.cy = red
        self.display_left = left

    def tool(self, name):
        return self.rx - 50 - (BUTTON + 5) * (6 - TOOLS.index(name)), self.cy

    def pause(self):
        return self.tool("cursor")[0] - BUTTON - SEPARATOR_GAP, self.cy

    def swatch(self, index):
        return self.rx + SWATCH_STEP * index, self.cy

    def track_left(self, brush):
        """The size track's left end; its preview dot before it grows with the brush (None: the spotlight's)."""
        preview = 17 if brush is None else round(1.2 * min(20, max(4, brush + 2)))
        return self.rx + 5 * SWATCH_STEP + 12 + SEPARATOR_GAP + 10 + preview + 10

    def undo(self, brush):
        return self.track_left(brush) + 84 + 10 + 46 + 10 + SEPARATOR_GAP + BUTTON / 2, self.cy

    def clear(self, brush):
        return self.undo(brush)[0] + BUTTON + 5, self.cy

    def capture(self, brush):
        return self.clear(brush)[0] + BUTTON / 2 + SEPARATOR_GAP + 26, self.cy

    @property
    def bottom(self):
        """The pill's lower edge: it is 50 pixels high, centred on the row of swatches."""
        return self.cy + 25


def toolbar(left=0, timeout=60, tolerance=20):
    found = []

    def look():
        try:
            found[:] = [Toolbar(left, tolerance)]
            return True
        except AssertionError:
            return False

    wait_until(look, timeout=timeout, message="the toolbar at the top of the display")
    return found[0]


def marked(point):
    """Whether a button carries the accent: its tinted icon and underline."""
    return count(box(point[0], point[1], 17, 17), ACCENT) > 15


def ringed(point):
    return count(box(point[0], point[1], 15, 15), ACCENT) > 30


def badge_state(left=0):
    """The mode badge's dot in the top left corner of the control display: "tool" (accent: cursor or spotlight),
    "drawing" (green) or "paused" (grey)."""
    region = grab_region(left + 20, 20, 120, 48)
    found = {name: count(region, colour, 18) for name, colour in (("tool", ACCENT), ("drawing", GREEN),
                                                                   ("paused", MUTE))}
    best = max(found, key=found.get)
    return best if found[best] >= 12 else None


def settings_value(q, section, name):
    in_section = False
    for line in q.read_settings().splitlines():
        line = line.strip()
        if line.startswith("["):
            in_section = line == f"[{section}]"
        elif in_section and line.startswith(name + "="):
            return line.split("=", 1)[1]
    return None


def hud_window(q):
    """The heads-up window itself (not its frame)."""
    frame = q.hud_frame()
    return next(w for w in visible_windows(q.proc.pid) if frame_of(w) == frame)


def reach_controls(q, x, y):
    """Moves the pointer onto a control and returns once the heads-up window takes the pointer there, with that
    window's frame. The program learns that the pointer arrived a poll later, and on a busy machine a press sent
    before then lands on whatever lies below: the probe window, or the overlay window while a drawing tool is
    chosen."""
    hud = q.hud_frame()
    xdotool("mousemove", int(x), int(y))
    wait_until(lambda: pointer_window() == hud, timeout=20,
               message=f"the heads-up window taking the pointer at {int(x)},{int(y)}")
    return hud


def click_control(q, point, button=1):
    """Clicks a control once the heads-up window takes the pointer there; returns that window's frame."""
    controls = reach_controls(q, *point)
    xdotool("click", button)
    return controls


def shade(x, y):
    return tuple(grab_region(x, y, 1, 1)[2][:3])


def test_default_toolbar_marks_the_cursor_tool_and_rings_the_default_colour():
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        assert abs(bar.swatch(0)[0] - 960) < 400, "the toolbar is not near the top centre"
        assert marked(bar.tool("cursor")), "the cursor tool is not marked"
        for name in TOOLS[1:]:
            assert not marked(bar.tool(name)), f"the {name} tool is marked at start"
        assert ringed(bar.swatch(1)), "the default colour (yellow) is not ringed"
        for index in (0, 2, 3, 4, 5):
            assert not ringed(bar.swatch(index)), f"swatch {index} is ringed at start"
        for index, colour in enumerate(SWATCH_COLOURS):
            x, y = bar.swatch(index)
            assert count(box(x, y, 5, 5), colour, 30) > 40, f"swatch {index} does not show {colour}"
        assert badge_state() == "tool", f"the mode badge shows {badge_state()}, not the cursor tool"


def test_each_tool_button_selects_its_tool():
    # The badge's dot tells drawing tools (green) from the pointer and spotlight (accent).
    expected_badge = {"cursor": "tool", "spotlight": "tool"}
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        for name in TOOLS[1:] + ["cursor"]:
            click_at(*bar.tool(name))
            wait_until(lambda: marked(bar.tool(name)), timeout=10, message=f"the {name} tool marked")
            others = [other for other in TOOLS if other != name and marked(bar.tool(other))]
            assert not others, f"after choosing {name}, {others} stay marked"
            want = expected_badge.get(name, "drawing")
            wait_until(lambda: badge_state() == want, timeout=10, message=f"the badge shows {want} for {name}")
        # The spotlight darkens the display away from the pointer.
        click_at(*bar.tool("spotlight"))
        xdotool("mousemove", 1500, 800)
        wait_until(lambda: max(shade(300, 600)) < 150, timeout=10, message="the spotlight darkens the display")
        click_at(*bar.tool("cursor"))
        wait_until(lambda: min(shade(300, 600)) > 240, timeout=10, message="the spotlight gone with the cursor tool")


def test_swatch_click_rings_it_and_colours_the_next_stroke():
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        for index in (3, 0):
            click_at(*bar.swatch(index))
            wait_until(lambda: ringed(bar.swatch(index)), timeout=10, message=f"swatch {index} ringed")
            assert not ringed(bar.swatch(1)), "the earlier colour stays ringed"
        click_control(q, bar.tool("pen"))
        wait_until(lambda: badge_state() == "drawing", timeout=10, message="the pen chosen")
        q.wait_takes_pointer(600, 500, hud=False)
        below.stroke([(600, 500), (700, 520), (800, 540), (900, 560)])
        wait_until(lambda: count(grab_region(580, 480, 340, 100), RED, 40) > 50, timeout=20,
                   message="a red stroke after choosing the red swatch")


TRACK = 84


def track_start(bar):
    """The size track's left end, found from its pixels: the first long run of pixels on the pill's middle row,
    after the swatches, that differ from the pill's fill (the preview dot before it is at most 24 wide). The fill
    is sampled beside the last swatch, since the translucent pill shows what lies below it. Reckoned
    from the red swatch instead, it can be a pixel off: the centred parts round to whole pixels one way or the
    other as the toolbar's width changes with the preview dot, and one pixel is four units of the spotlight's
    radius."""
    left = int(bar.swatch(5)[0]) + 14
    width, _, pixels = grab_region(left, int(bar.cy), 300, 1)
    fill = tuple(pixels[:3])
    start = None
    for x in range(width + 1):
        inside = x < width and not near(pixels[x * 3:x * 3 + 3], fill, 4)
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start >= 60:
                assert abs(x - start - TRACK) <= 1, f"the size track is {x - start} pixels long, not {TRACK}"
                return left + start
            start = None
    raise AssertionError("no size track on the pill")


def test_size_track_sets_the_brush_size():
    # A press maps its place (pixels from the track's left end, of 84) over the whole track, between the bounds:
    # 1 to 32 for the brush, 60 to 400 for the spotlight's radius.
    cases = [("pen", 63, "drawing", "brushSize", "24"), ("pen", 22, "drawing", "brushSize", "9"),
             ("spotlight", 63, "spotlight", "radius", "315"), ("spotlight", 21, "spotlight", "radius", "145")]
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        for tool, offset, section, name, value in cases:
            controls = click_control(q, bar.tool(tool))
            wait_until(lambda: marked(bar.tool(tool)), timeout=10, message=f"the {tool} tool marked")
            xdotool("mousemove", 900, 700)
            bar = toolbar()
            click_at(track_start(bar) + offset, bar.cy, on=controls)
            wait_until(lambda: settings_value(q, section, name) == value, timeout=15,
                       message=f"{section}/{name}={value} after a press at {offset} px with the {tool}")
            bar = toolbar()
            xdotool("mousemove", 900, 700)


def test_undo_and_clear_remove_strokes():
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        controls = click_control(q, bar.tool("pen"))
        wait_until(lambda: badge_state() == "drawing", timeout=10, message="the pen chosen")

        def ink(top):
            return count(grab_region(580, top - 20, 340, 80), YELLOW, 40)

        for top in (400, 600):
            q.wait_takes_pointer(600, top, hud=False)
            below.stroke([(600, top), (700, top + 10), (800, top + 20), (900, top + 30)])
            wait_until(lambda: ink(top) > 50, timeout=20, message=f"a stroke at {top}")
        click_at(*bar.undo(5), on=controls)
        wait_until(lambda: ink(600) == 0, timeout=20, message="undo removed the last stroke")
        assert ink(400) > 50, "undo removed the earlier stroke too"
        click_at(*bar.clear(5), on=controls)
        wait_until(lambda: ink(400) == 0, timeout=20, message="clear removed every stroke")


def test_pause_button_quick_click_pauses_and_resumes():
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        click_at(*bar.pause())
        wait_until(lambda: badge_state() == "paused", timeout=10, message="the badge shows paused")
        assert not marked(bar.tool("cursor")), "a tool stays marked while paused"
        click_at(*bar.pause())
        wait_until(lambda: badge_state() == "tool", timeout=10, message="the badge shows the cursor tool again")
        wait_until(lambda: marked(bar.tool("cursor")), timeout=10, message="the cursor tool marked again")


def test_clicks_between_buttons_stay_and_clicks_elsewhere_pass():
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        # Gaps between neighbouring buttons, between swatches and beside a separator.
        gaps = [(bar.tool("spotlight")[0] + BUTTON / 2 + 2, bar.cy), (bar.swatch(2)[0] + 14, bar.cy),
                (bar.tool("cursor")[0] - BUTTON / 2 - 9, bar.cy), (bar.swatch(0)[0] - 14, bar.cy)]
        for x, y in gaps:
            below.drain()
            click_at(int(x), int(y))
            assert below.wait_line("PRESS", timeout=1.5) is None, f"a click between buttons at {x},{y} went through"
        assert marked(bar.tool("cursor")), "a click between buttons changed the tool"
        for point in ((700, 600), (1700, 300), (bar.swatch(0)[0], bar.bottom + 60)):
            deadline = time.monotonic() + 20
            while True:
                below.drain()
                click_at(*(int(v) for v in point))
                if below.wait_line("PRESS", timeout=1.5):
                    break
                assert time.monotonic() < deadline, f"a click at {point} never reached the window below"


def toast_band():
    """The capture toast near the bottom centre: a dark band over the white window below, or None."""
    width, height, pixels = grab_region(300, 900, 1320, 130)
    rows = []
    for row in range(height):
        dark = sum(1 for x in range(0, width, 4) if max(pixels[(row * width + x) * 3:(row * width + x) * 3 + 3]) < 90)
        if dark * 4 >= 100:
            rows.append(row)
    return (900 + rows[0], 900 + rows[-1] + 1) if rows else None


class FlashWatch:
    """Samples one pixel of the control display over a grey window until stopped: a white flash lifts it."""

    def __init__(self, point):
        import threading
        self.point = point
        self.brightest = 0
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            self.brightest = max(self.brightest, min(shade(*self.point)))

    def stop(self):
        self.running = False
        self.thread.join(timeout=10)


def file_pixel(path, x, y):
    import subprocess
    data = subprocess.run(["convert", path, "-crop", f"1x1+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    return tuple(data[-3:])


def file_size(path):
    import subprocess
    out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    return tuple(int(v) for v in out.split())


def capture_row(bar, row):
    """Centre of a row of the capture menu, which hangs below the pill's right end: Rectangle, Window, Full screen."""
    return bar.capture(5)[0] - 99, bar.bottom + 7 + 14 + 43 * row + 21


def open_capture_menu(bar):
    """Clicks the capture button until its menu shows: a click while the toolbar comes back may fall on nothing."""
    for attempt in range(3):
        click_at(*bar.capture(5))
        try:
            wait_until(lambda: max(shade(*(int(v) for v in capture_row(bar, 2)))) < 90, timeout=10,
                       message="the capture menu opened")
            return
        except AssertionError:
            if attempt == 2:
                raise


def captures(q):
    folder = os.path.join(q.home, "captures")
    return set(os.listdir(folder)) if os.path.isdir(folder) else set()


def snip(q, bar, row, select=None):
    """Chooses a capture menu row (and drags the selection) until a file comes with the flash seen; returns the
    new file's path. The flash is short: a busy machine may sample past it, so a few tries are allowed."""
    for attempt in range(4):
        before = captures(q)
        open_capture_menu(bar)
        click_at(*(int(v) for v in capture_row(bar, row)))
        watch = FlashWatch((300, 980))
        if select:
            wait_until(lambda: max(shade(100, 100)) < 200, timeout=10, message="the region selection dims the display")
            drag(select)
        wait_until(lambda: captures(q) - before, timeout=30, message="the screenshot file")
        wait_until(lambda: toast_band() is not None, timeout=10, message="the capture toast")
        watch.stop()
        path = os.path.join(q.home, "captures", (captures(q) - before).pop())
        if watch.brightest > 170:
            return path
        wait_until(lambda: toast_band() is None, timeout=20, message="the toast gone before the next try")
    raise AssertionError("no white flash was seen over the display after a snip")


def test_capture_menu_snips_write_files_without_the_controls():
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        shot = snip(q, bar, 2)
        assert file_size(shot) == (1920, 1080), f"the full screen snip is {file_size(shot)}"
        top, bottom = toast_band()
        for x, y in ((960, (top + bottom) // 2), (int(bar.swatch(0)[0]), int(bar.cy)),
                     (int(bar.tool("cursor")[0]), int(bar.cy))):
            assert min(file_pixel(shot, x, y)) > 240, f"the full screen snip holds a control at {x},{y}"
        wait_until(lambda: toast_band() is None, timeout=20, message="the toast gone")

        bar = toolbar()
        shot = snip(q, bar, 0, select=[(400, 30), (700, 300), (1000, 1030)])
        assert file_size(shot) == (600, 1000), f"the rectangle snip is {file_size(shot)}"
        for x, y in ((560 - 400, int(bar.cy) - 30), (960 - 400, 950 - 30)):
            assert min(file_pixel(shot, x, y)) > 240, f"the rectangle snip holds a control at {x},{y}"


def test_region_selection_cancels_by_plain_click_or_escape():
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        for how in ("click", "escape"):
            bar = toolbar()
            open_capture_menu(bar)
            click_at(*(int(v) for v in capture_row(bar, 0)))
            wait_until(lambda: max(shade(100, 100)) < 200, timeout=10, message="the region selection dims the display")
            if how == "click":
                click_at(700, 600)
            else:
                key("Escape")
            wait_until(lambda: min(shade(100, 100)) > 240, timeout=10, message=f"the selection ended ({how})")
            toolbar(timeout=10)
            # Give a toast every chance to show: it would come within the capture's own delay.
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                assert toast_band() is None, f"a toast after cancelling by {how}"
            assert not captures(q), f"a file after cancelling by {how}"
            assert badge_state() == "tool", f"the overlay is not back after cancelling by {how}"


if __name__ == "__main__":
    run_tests(globals())
