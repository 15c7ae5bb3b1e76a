"""The tray icon and its menu on the virtual desktop's tray host, and a start without any tray."""
import configparser
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, grab_root, pixel, run_tests, wait_until, xdotool  # noqa: E402

# Past the first run, so the heads-up window does not take every click. The overlay covers only the right-hand
# display here, so the tray host on the left-hand one is not under an overlay window: on this window manager the
# frame of an overlay window still takes the clicks that the window itself lets through.
SETTINGS = ("[%general]\nfirstRunDone=true\n"
            "[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\nenabledIds=nm_RIGHT_1920x0\n"
            "knownIds=nm_LEFT_0x0, nm_RIGHT_1920x0\n")
NO_QUIT_CONFIRMATION = SETTINGS.replace("firstRunDone=true\n", "firstRunDone=true\nconfirmQuit=false\n")
SHOTS = tempfile.TemporaryDirectory(prefix="quorvel-tray-")
SEPARATOR = (0x2A, 0x31, 0x3C)
KNOB = (255, 255, 255)
DOT_ON = (0x5E, 0xC2, 0x7A)
DOT_PAUSED = (0x6B, 0x72, 0x80)


def shot():
    return grab_root(os.path.join(SHOTS.name, "root.png"))


def quorvel_windows():
    """(width, height, x, y) of every window named Quorvel, from the X server's window tree."""
    out = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, check=True).stdout
    found = []
    for line in out.splitlines():
        m = re.search(r'"Quorvel": \("quorvel" "Quorvel"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)', line)
        if m:
            found.append(tuple(int(v) for v in m.groups()))
    return found


def tray_icon():
    icons = [w for w in quorvel_windows() if w[0] <= 64 and w[1] <= 64 and w[3] < 64]
    return icons[0] if icons else None


def tray_menu():
    # The menu: at least 300 wide, far smaller than the overlay windows that cover whole displays.
    menus = [w for w in quorvel_windows() if 300 <= w[0] <= 800 and 300 <= w[1] <= 800]
    return menus[0] if menus else None


def close(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def column(png, x, y, height):
    out = subprocess.run(["convert", png, "-crop", f"1x{height}+{x}+{y}", "+repage", "txt:-"], capture_output=True,
                         text=True, check=True).stdout
    colours = []
    for line in out.splitlines()[1:]:
        m = re.search(r"\((\d+),(\d+),(\d+)", line)
        colours.append(tuple(int(v) for v in m.groups()))
    return colours


class Menu:
    """The open painted menu: where its header and rows are on the screen."""

    def __init__(self, geometry):
        self.width, self.height, self.x, self.y = geometry
        probe = self.x + 200  # between the labels and the switches
        found = {}

        def painted():
            lines = [i for i, c in enumerate(column(shot(), probe, self.y, self.height)) if close(c, SEPARATOR, 4)]
            found["lines"] = lines
            # One-pixel lines, possibly with the frame's border at the very top and bottom.
            found["separators"] = [i for i in lines if 0 < i < self.height - 1]
            return len(found["separators"]) == 3

        try:
            wait_until(painted, timeout=20, interval=0.1, message="menu painted with its three separators")
        except AssertionError:
            raise AssertionError(f"separator lines at {found.get('lines')}") from None
        separators = found["separators"]
        self.header_mid = self.y + separators[0] // 2
        rows = {}
        names = [["Spotlight", "Drawing Mode", "Click Effects", "Keystroke Display", "Always show controls"],
                 ["Pause overlay", "Settings…", "Choose displays…"], ["Quit Quorvel"]]
        for group, start in zip(names, separators):
            top = self.y + start + 4  # line and margin
            for i, name in enumerate(group):
                rows[name] = top + 19 + 38 * i
        self.rows = rows

    def click(self, name, button=1):
        xdotool("mousemove", self.x + 100, self.rows[name])
        time.sleep(0.1)
        xdotool("click", button)
        time.sleep(0.3)

    def knob_on(self, image, name):
        y = self.rows[name]
        right = pixel(image, self.x + self.width - 48 + 25 - 1, y)
        left = pixel(image, self.x + self.width - 48 + 9 - 1, y)
        if close(right, KNOB) == close(left, KNOB):
            return None  # mid-repaint, or not a switch row
        return close(right, KNOB)

    def dot(self, image):
        return pixel(image, self.x + self.width - 18 - 1, self.header_mid)


def open_menu():
    wait_until(lambda: tray_icon() is not None, timeout=30, message="tray icon embedded")
    w, h, x, y = tray_icon()
    xdotool("mousemove", x + w // 2, y + h // 2)
    time.sleep(0.1)
    xdotool("click", 3)
    wait_until(lambda: tray_menu() is not None, timeout=30, message="tray menu shown")
    return Menu(tray_menu())


def test_icon_is_shown_in_the_tray():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        wait_until(lambda: tray_icon() is not None, timeout=30, message="tray icon embedded")
        w, h, x, y = tray_icon()
        image = shot()
        found = any(close(pixel(image, x + dx, y + dy), (0xF4, 0xA6, 0x5A), 20)
                    for dx in range(w // 2 - 3, w // 2 + 4, 2) for dy in range(h // 2 - 3, h // 2 + 4, 2))
        assert found, "the icon's orange is not in the tray"
        assert "TrayManager: no system tray" not in q.log()


def test_rows_have_their_effects_and_the_menu_stays_open():
    with Quorvel(settings=NO_QUIT_CONFIRMATION) as q:
        q.start()
        menu = open_menu()

        def shows(check, message):
            """Polls fresh grabs: the menu repaints on its own schedule after a click."""
            wait_until(lambda: check(shot()), timeout=20, interval=0.1, message=message)

        def tools(spotlight, drawing):
            return lambda image: (menu.knob_on(image, "Spotlight"), menu.knob_on(image, "Drawing Mode")) == (
                spotlight, drawing)

        # Start: cursor tool, overlay on, the three settings at their defaults (on).
        shows(tools(False, True), "drawing shown for the cursor tool")
        shows(lambda image: close(menu.dot(image), DOT_ON), "header shows the overlay on")

        menu.click("Spotlight")
        shows(tools(True, False), "spotlight chosen")
        menu.click("Drawing Mode", button=3)  # any button acts
        shows(tools(False, True), "drawing chosen")

        menu.click("Pause overlay")
        shows(lambda image: close(menu.dot(image), DOT_PAUSED), "header shows the pause")
        shows(tools(False, False), "both tool rows off while paused")
        menu.click("Pause overlay")
        shows(lambda image: close(menu.dot(image), DOT_ON), "header shows the overlay on")

        for row, group, key in (("Click Effects", "effects", "rippleEnabled"),
                                ("Keystroke Display", "keystrokes", "enabled"),
                                ("Always show controls", "%General", "overlayControlsAlwaysVisible")):
            menu.click(row)
            wait_until(lambda: stored(q, group, key) == "false", timeout=20, message=f"{row} stored")
            shows(lambda image: menu.knob_on(image, row) is False, f"{row} switched off")

        assert tray_menu() is not None, "the menu closed after a row was used"
        assert q.running()

        menu.click("Quit Quorvel")
        wait_until(lambda: not q.running(), timeout=10, message="quit from the tray")
        assert q.proc.returncode == 0, q.proc.returncode


def stored(q, group, key):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(q.read_settings())
    return parser.get(group, key, fallback=None)


def free_display():
    for n in range(150, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise AssertionError("no free display number")


def test_without_any_tray_the_program_runs_on():
    number = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        env = dict(os.environ, DISPLAY=f":{number}")
        wait_until(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0, timeout=10,
                   message="bare X server up")
        with Quorvel(env={"DISPLAY": f":{number}"}) as q:
            q.start()
            time.sleep(1)
            assert q.running()
            log = q.log()
            assert "TrayManager: no system tray is available" in log, log
            assert "[critical]" not in log and "[fatal]" not in log, log
    finally:
        xvfb.terminate()
        xvfb.wait()


run_tests(globals())
