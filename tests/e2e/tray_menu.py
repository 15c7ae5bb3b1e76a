"""The tray icon and its painted menu on the virtual desktop's tray host: where they are and how to use them."""
import os
import re
import subprocess
import tempfile
import time

from quorvel_e2e import grab_root, pixel, wait_until, xdotool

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
