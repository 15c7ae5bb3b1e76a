"""The heads-up window on the virtual desktop: the toolbar pill at the top centre of the control display, the controls
revealed from the top edge and hidden again, clicks taken only by the controls, the settings backdrop, the flash and
toast of a screenshot, and a log free of QML warnings on each interface platform."""
import os
import re
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Probe, Quorvel, click_at, grab_region, key, run_tests, wait_until, xdotool)

WHITE = "#ffffff"
GREY = "#808080"
# The application window below the overlay: most of the control display, but not all of it (see Probe).
BELOW = (0, 0, 1920, 1040)
TOP_BAND = 200


def settings(home, *general):
    lines = ["firstRunDone=true", "confirmQuit=false", *general]
    return ("[general]\n" + "\n".join(lines) + "\n"
            f"[capture]\nsaveFolder={os.path.join(home, 'captures')}\nimageFormat=png\ncopyToClipboard=false\n")


def dark(pixel, limit=90):
    return max(pixel) < limit


def longest_dark_run(width, pixels, row, first=0, last=None):
    """(start, end) of the longest run of dark pixels on one row of a grab, end exclusive."""
    last = width if last is None else last
    best = (0, 0)
    start = None
    for x in range(first, last + 1):
        inside = x < last and dark(pixels[(row * width + x) * 3:(row * width + x) * 3 + 3])
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start > best[1] - best[0]:
                best = (start, x)
            start = None
    return best


def find_pill(top, height, left=0, minimum_width=300):
    """The widest dark band of one display's rows top..top+height over a white window: (x0, x1, y0, y1) in desktop
    coordinates, of the rows that carry it at full width, or None. The mode badge is narrower than the minimum."""
    width, _, pixels = grab_region(left, top, 1920, height)
    runs = [longest_dark_run(width, pixels, row) for row in range(height)]
    widest = max(runs, key=lambda r: r[1] - r[0])
    if widest[1] - widest[0] < minimum_width:
        return None
    rows = [row for row, run in enumerate(runs) if run == widest]
    return left + widest[0], left + widest[1], top + rows[0], top + rows[-1] + 1


def pill_at_top(left=0):
    return find_pill(0, TOP_BAND, left)


def assert_centred(pill, where, left=0):
    x0, x1, _, _ = pill
    assert abs((x0 + x1) / 2 - (left + 960)) <= 2, f"{where}: the pill spans x {x0}..{x1}, not centred on the display"


def test_pill_centred_at_the_top_of_the_control_display():
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        wait_until(lambda: pill_at_top() is not None, timeout=20, message="the toolbar pill at the top")
        pill = pill_at_top()
        assert_centred(pill, "defaults")
        assert pill[2] < 60, f"the pill starts {pill[2]} px below the top, not at the top edge"
        assert pill_at_top(1920) is None, "a toolbar on the secondary display"


def test_pill_follows_the_control_display_to_the_right():
    with Quorvel() as q, Probe(BELOW, WHITE), Probe((1920, 0, 1920, 1040), WHITE):
        q.write_settings(settings(q.home) + "[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\n")
        q.start()
        wait_until(lambda: pill_at_top(1920) is not None, timeout=20, message="the toolbar pill on the right display")
        assert_centred(pill_at_top(1920), "control display on the right", 1920)
        assert pill_at_top(0) is None, "a toolbar on the left display, which is not the control display"


def test_clicks_on_the_pill_stay_and_clicks_elsewhere_pass():
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home))
        q.start()
        wait_until(lambda: pill_at_top() is not None, timeout=20, message="the toolbar pill at the top")
        x0, x1, y0, y1 = pill_at_top()
        # The pill's own padding at its left end and just inside its lower edge: no button there.
        for x, y in ((x0 + 4, (y0 + y1) // 2), ((x0 + x1) // 2, y1 - 2)):
            below.drain()
            click_at(x, y)
            assert below.wait_line("PRESS", timeout=1.5) is None, f"a click on the pill at {x},{y} went through"
        deadline = time.monotonic() + 20
        while True:
            below.drain()
            click_at(700, 600)
            if below.wait_line("PRESS", timeout=1.5):
                break
            assert time.monotonic() < deadline, "a click away from the controls never reached the window below"


def assert_every_click_reaches(below, point, where, clicks=4):
    """Nothing of the overlay lies there: not one of several clicks may stay with it."""
    for n in range(clicks):
        below.drain()
        click_at(*point)
        assert below.wait_line("PRESS", timeout=5), f"click {n + 1} {where} did not reach the window below"


def test_hidden_controls_reveal_at_the_top_edge():
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home, "overlayControlsAlwaysVisible=false"))
        xdotool("mousemove", 960, 600)
        q.start()
        assert pill_at_top() is None, "the controls show at start although they should wait for the top edge"
        # Hidden from the start, the toolbar's place at the top centre takes no click.
        assert_every_click_reaches(below, (960, 50), "at the top centre with the controls hidden from the start")
        assert pill_at_top() is None, "the clicks revealed the controls"

        # Touching the top edge slides them in.
        deadline = time.monotonic() + 20
        step = 0
        while pill_at_top() is None:
            assert time.monotonic() < deadline, "the controls did not appear from the top edge"
            xdotool("mousemove", 900 + step % 40, 3 + step % 10)
            step += 1
        wait_until(lambda: (pill_at_top() or (0, 0, 0, 0))[2] > 0 and pill_at_top()[3] > 20, timeout=10,
                   message="the pill slid fully in")
        pill = pill_at_top()
        assert_centred(pill, "revealed")

        # Leaving them hides them again.
        xdotool("mousemove", 960, 600)
        wait_until(lambda: pill_at_top() is None, timeout=10, message="the controls hid after the pointer left")

        # Hidden, the toolbar's place takes no click.
        x0, x1, y0, y1 = pill
        point = ((x0 + x1) // 2, max(y0 + 2, (y0 + y1) // 2))
        assert point[1] > 28, "the pill lies within the reveal strip; pick another point"
        assert_every_click_reaches(below, point, "where the toolbar lies hidden")
        assert pill_at_top() is None, "the clicks revealed the controls"


def test_settings_backdrop_dims_and_a_click_on_it_closes():
    spot = (1800, 900)
    with Quorvel() as q, Probe(BELOW, WHITE) as below:
        q.write_settings(settings(q.home))
        q.start()
        wait_until(lambda: pill_at_top() is not None, timeout=20, message="the toolbar pill at the top")

        def shade():
            _, _, pixels = grab_region(spot[0], spot[1], 1, 1)
            return tuple(pixels[:3])

        assert min(shade()) > 240, f"the window below shows white before the settings open, not {shade()}"
        key("F6")
        wait_until(lambda: 130 < max(shade()) < 220, timeout=20, message="the settings backdrop dims the display")
        below.drain()
        click_at(*spot)
        wait_until(lambda: min(shade()) > 240, timeout=20, message="a click on the backdrop closed the settings")
        assert below.wait_line("PRESS", timeout=1.5) is None, "the click on the backdrop reached the window below"


def toast_band():
    """The capture toast near the bottom centre, found as a dark band over the grey window below."""
    width, height, pixels = grab_region(0, 900, 1920, 130)
    runs = [longest_dark_run(width, pixels, row, 300, 1620) for row in range(height)]
    widest = max(runs, key=lambda r: r[1] - r[0])
    if widest[1] - widest[0] < 100:
        return None
    rows = [row for row, run in enumerate(runs) if run[1] - run[0] >= (widest[1] - widest[0]) * 0.9]
    return widest[0], widest[1], 900 + rows[0], 900 + rows[-1] + 1


class FlashWatch:
    """Samples one pixel of the control display over a grey window until stopped: a white flash lifts it."""

    def __init__(self, point):
        self.point = point
        self.brightest = 0
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _watch(self):
        while self.running:
            _, _, pixels = grab_region(self.point[0], self.point[1], 1, 1)
            self.brightest = max(self.brightest, min(pixels[:3]))

    def stop(self):
        self.running = False
        self.thread.join(timeout=10)


def file_pixel(path, x, y):
    import subprocess
    data = subprocess.run(["convert", path, "-crop", f"1x1+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    return tuple(data[-3:])


def test_screenshot_flashes_and_toasts_outside_the_file():
    with Quorvel() as q, Probe(BELOW, GREY):
        q.write_settings(settings(q.home))
        q.start()
        folder = os.path.join(q.home, "captures")
        wait_until(lambda: toast_band() is None, timeout=10, message="no toast before the screenshot")

        # The flash lasts a quarter of a second: a busy machine may sample past it, so take a few screenshots.
        flashed = False
        files = []
        for attempt in range(5):
            before = set(os.listdir(folder)) if os.path.isdir(folder) else set()
            watch = FlashWatch((300, 600))
            key("ctrl+shift+s")
            wait_until(lambda: os.path.isdir(folder) and set(os.listdir(folder)) - before, timeout=30,
                       message="screenshot written")
            wait_until(lambda: toast_band() is not None, timeout=10, message="the capture toast")
            watch.stop()
            files.append(os.path.join(folder, (set(os.listdir(folder)) - before).pop()))
            if watch.brightest > 170:
                flashed = True
                break
        assert flashed, "no white flash was seen over the display after a screenshot"

        x0, x1, y0, y1 = toast_band()
        assert abs((x0 + x1) / 2 - 960) <= 3, f"the toast spans x {x0}..{x1}, not centred"
        # Neither the toast nor the toolbar is in the picture: the grey window shows there.
        shot = files[-1]
        for x, y in (((x0 + x1) // 2, (y0 + y1) // 2), (x0 + 10, (y0 + y1) // 2), (960, 45)):
            assert all(abs(v - 128) <= 8 for v in file_pixel(shot, x, y)), \
                f"the screenshot holds an overlay control at {x},{y}: {file_pixel(shot, x, y)}"


QML_WARNING = re.compile(r"\[warning\].*(qrc:/|\.qml)")


def test_no_qml_warnings_on_any_interface_platform():
    for platform in (None, "windows", "macos"):
        env = {"QUORVEL_UI_PLATFORM": platform} if platform else {}
        with Quorvel(env=env) as q, Probe(BELOW, WHITE):
            q.write_settings(settings(q.home))
            q.start()
            wait_until(lambda: pill_at_top() is not None, timeout=20, message="the toolbar pill at the top")
            # Open and close the settings, so the panel of that platform and the backdrop are shown once.
            key("F6")
            wait_until(lambda: max(grab_region(1800, 900, 1, 1)[2][:3]) < 220, timeout=20,
                       message=f"the settings opened ({platform or 'native'})")
            click_at(1800, 900)
            wait_until(lambda: min(grab_region(1800, 900, 1, 1)[2][:3]) > 240, timeout=20,
                       message=f"the settings closed ({platform or 'native'})")
            q.stop()
            warnings = [line for line in q.log().splitlines() if QML_WARNING.search(line)]
            assert not warnings, f"QML warnings with {platform or 'the native platform'}:\n" + "\n".join(warnings)


run_tests(globals())
