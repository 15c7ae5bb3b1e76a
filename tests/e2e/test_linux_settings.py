"""The Linux preferences panel in the running program: F6, the tray's rows and the pause menu open it centred on the
control display on the tab they name, its controls write the settings file at once and change what they say (start
at login, display switching, theme, interface size), a hotkey rebound in the capture card works from any window
while the old one no longer does, a bound combination pressed while the card is open is captured instead of running
its action, a combination another program holds shows the conflict mark, and closing the card gives the keyboard
back to the presenter's application. With "System" chosen the panel takes the desktop portal's colour scheme and
follows it when it changes.

The panel is placed at the interface scale 1.0 in the dark theme, so its parts lie at fixed points of the control
display (LEFT, 1920x1080): 720x680 centred, at (600, 200). A panel that does not show after F6 fails the test.
"""
import configparser
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    BUILD_DIR, Probe, Quorvel, active_window, click_at, drag, grab_region, grab_root, key, key_held_elsewhere, pixel,
    run_tests, session_bus, wait_until, xdotool)

SETTINGS = "[%general]\nuiScale=1\nlinuxTheme=0\nconfirmQuit=false\nfirstRunDone=true\n"
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 600, 200, 720, 680
HEADER_BG = (0x2C, 0x2C, 0x2C)
CARD_TOP = PANEL_Y + 46 + 42 + 20 + 16  # header, tab bar, page margin and the column's inset


def near(rgb, want, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, want))


def header_shown():
    """True while the panel's header bar is painted where the host centres it."""
    png = grab_root()
    try:
        return near(pixel(png, PANEL_X + 150, PANEL_Y + 8), HEADER_BG)
    finally:
        os.unlink(png)


def capture_card_shown():
    """True while the capture card's dim layer darkens the header bar."""
    png = grab_root()
    try:
        return near(pixel(png, PANEL_X + 150, PANEL_Y + 8), tuple(c // 2 for c in HEADER_BG), 6)
    finally:
        os.unlink(png)


def open_panel():
    """Presses F6 and waits for the panel; a panel that does not show fails the test."""
    key("F6")
    wait_until(header_shown, timeout=30, interval=0.2, message="settings panel painted after F6")


def column_colors(png, x, y0, y1):
    """[(y, (r, g, b))] of one pixel column of a grab, read in one go."""
    out = subprocess.run(["convert", png, "-crop", f"1x{y1 - y0}+{x}+{y0}", "+repage", "txt:-"], check=True,
                         capture_output=True, text=True).stdout
    colors = []
    for line in out.splitlines()[1:]:
        m = re.match(r"\s*\d+,(\d+):\s*\((\d+),(\d+),(\d+)", line)
        if m:
            colors.append((y0 + int(m.group(1)), tuple(int(v) for v in m.group(2, 3, 4))))
    return colors


def system_tab_shown():
    """True once the capability banner's fill (cream on the light palette, dark brown on the dark one) shows at the
    top of the page."""
    png = grab_root()
    try:
        fill = pixel(png, PANEL_X + PANEL_W // 2, CARD_TOP + 4)
        return near(fill, (0xFF, 0xF5, 0xEC), 10) or near(fill, (0x33, 0x26, 0x1B), 10)
    finally:
        os.unlink(png)


def tab_point(index):
    tab_w = (PANEL_W - 24 - 4) / 5
    return int(PANEL_X + 12 + 2 + tab_w * index + tab_w / 2), PANEL_Y + 46 + 21


def switch_point(row_top):
    """The centre of the switch of a row whose top edge lies at row_top (the switch is at the slot's top)."""
    height = 48
    slot_top = row_top + (height - 32) // 2
    return PANEL_X + PANEL_W - 20 - 16 - 22, slot_top + 13


def group_card_top(title_height=17):
    return CARD_TOP + title_height + 6


def settings_value(q, key_name):
    for line in q.read_settings().splitlines():
        if line.startswith(key_name + "="):
            return line.split("=", 1)[1]
    return None


def secondary_window_shown():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvel"], capture_output=True,
                         text=True).stdout.split()
    for wid in ids:
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        try:
            x, w = int(values["X"]), int(values["WIDTH"])
        except (KeyError, ValueError):
            continue
        if x >= 1920 and w >= 1900:
            return True
    return False


def test_f6_opens_the_panel_and_the_close_dot_closes_it():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        open_panel()
        click_at(PANEL_X + 14 + 6, PANEL_Y + 23)
        wait_until(lambda: not header_shown(), timeout=30, interval=0.2, message="panel closed by its close dot")


def test_launch_at_startup_writes_and_removes_the_autostart_entry():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        open_panel()
        autostart = os.path.join(q.config_dir, "autostart", "quorvel.desktop")
        x, y = switch_point(group_card_top())
        click_at(x, y)
        wait_until(lambda: os.path.exists(autostart), timeout=10, message="autostart entry written")
        wait_until(lambda: settings_value(q, "launchAtLogin") == "true", timeout=10,
                   message="launchAtLogin stored")
        click_at(x, y)
        wait_until(lambda: not os.path.exists(autostart), timeout=10, message="autostart entry removed")
        wait_until(lambda: settings_value(q, "launchAtLogin") == "false", timeout=10,
                   message="launchAtLogin cleared")


def test_disabling_a_display_on_the_system_tab_removes_its_overlay():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        wait_until(secondary_window_shown, timeout=10, message="secondary overlay shown")
        open_panel()
        click_at(*tab_point(4))
        wait_until(lambda: system_tab_shown(), timeout=30, interval=0.2, message="System tab shown")
        # The banner (one or two lines) comes first; the display rows' switches are found by the accent fill of
        # an enabled switch's track, left of its knob, in one column of a single grab.
        x, runs = display_switches_on()
        assert len(runs) == 2, f"expected two enabled display switches, found {runs}"
        click_at(x, runs[1] + 10)
        wait_until(lambda: not secondary_window_shown(), timeout=10,
                   message="the disabled display's overlay window gone")
        enabled = settings_value(q, "enabledIds") or ""
        assert "LEFT" in enabled and "RIGHT" not in enabled, q.read_settings()

        # The choice survives a restart and shows again in the panel.
        q.stop()
        q.start_again()
        assert not secondary_window_shown(), "the disabled display got an overlay window after the restart"
        open_panel()
        click_at(*tab_point(4))
        wait_until(lambda: system_tab_shown(), timeout=30, interval=0.2, message="System tab shown")
        _x, runs = display_switches_on()
        assert len(runs) == 1, f"expected one enabled display switch after the restart, found {runs}"


def display_switches_on():
    """The x and the top edges of the display switches of the System tab that show "on". The banner (one or two
    lines) comes first, so they are found by the accent fill of a switch's track, left of its knob, in one column of
    a single grab."""
    x = PANEL_X + PANEL_W - 20 - 16 - 44 + 6
    png = grab_root()
    try:
        colors = column_colors(png, x, CARD_TOP, PANEL_Y + 500)
    finally:
        os.unlink(png)
    rows = [y for y, rgb in colors if near(rgb, (0xE9, 0x54, 0x20), 12)]
    runs = rows[:1]
    for previous, y in zip(rows, rows[1:]):
        if y - previous > 5:
            runs.append(y)
    return x, runs


def test_dragging_the_radius_slider_past_its_ends_stores_the_bounds():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        open_panel()
        # The Spotlight group follows the General group's four rows; its first row holds the radius slider.
        spotlight_card_top = group_card_top() + 48 + 64 * 3 + 20 + 17 + 6
        y = spotlight_card_top + 32
        track_left = PANEL_X + 20 + 16 + 230 + 10
        drag([(track_left + 40, y), (track_left + 200, y), (PANEL_X + PANEL_W + 200, y)])
        wait_until(lambda: settings_value(q, "radius") == "400", timeout=10, message="radius 400 stored")
        drag([(track_left + 40, y), (track_left - 200, y)])
        wait_until(lambda: settings_value(q, "radius") == "60", timeout=10, message="radius 60 stored")


def hotkey_edit_point(row):
    """The Edit button of hotkey row `row` (0 is "Toggle overlay")."""
    card_top = group_card_top()
    return PANEL_X + PANEL_W - 20 - 16 - 22, card_top + 44 * row + 22


def capture_card_buttons():
    card_h = 20 + 22 + 14 + 17 + 14 + 58 + 14 + 32 + 36 - 20
    card_top = PANEL_Y + (PANEL_H - card_h) // 2
    buttons_y = card_top + card_h - 16 - 16
    card_right = PANEL_X + (PANEL_W + 360) // 2 - 20
    return (card_right - 40, buttons_y), (card_right - 80 - 10 - 40, buttons_y)  # save, cancel


def test_rebinding_a_hotkey_in_the_capture_card():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        wait_until(secondary_window_shown, timeout=10, message="secondary overlay shown")
        open_panel()
        click_at(*tab_point(3))
        click_at(*hotkey_edit_point(0))
        wait_until(capture_card_shown, timeout=30, interval=0.2, message="capture card shown")
        # A bound combination is captured, not run: the overlay stays shown.
        key("F5")
        time.sleep(0.5)
        assert secondary_window_shown(), "F5 ran its action while the capture card was open"
        key("ctrl+alt+o")
        save, _cancel = capture_card_buttons()
        click_at(*save)
        wait_until(lambda: settings_value(q, "toggleOverlay") == "Ctrl+Alt+O", timeout=10,
                   message="new binding stored")
        click_at(PANEL_X + 14 + 6, PANEL_Y + 23)
        wait_until(lambda: not header_shown(), timeout=30, interval=0.2, message="panel closed")
        # The old combination no longer does anything, the new one works from any window.
        key("F5")
        time.sleep(0.5)
        assert secondary_window_shown(), "the old combination still toggles the overlay"
        key("ctrl+alt+o")
        wait_until(lambda: not secondary_window_shown(), timeout=10, message="overlay hidden by the new binding")
        key("ctrl+alt+o")
        wait_until(secondary_window_shown, timeout=10, message="overlay shown again by the new binding")



# ── Places at any interface scale, rows found from pixels, and the settings file by group ─────────────────────

ACCENT = (0xE9, 0x54, 0x20)
DARK = {"bg": (0x24, 0x24, 0x24), "header": (0x2C, 0x2C, 0x2C), "surface": (0x30, 0x30, 0x30)}
LIGHT = {"bg": (0xFA, 0xFA, 0xFA), "header": (0xEB, 0xEB, 0xEB), "surface": (0xFF, 0xFF, 0xFF)}


def chip_shade(theme, alpha):
    """The surface under the panel's neutral shade of that alpha: white on the dark palette, black on the light."""
    ink = 0xFF if theme is DARK else 0x00
    return tuple(round(c + (ink - c) * alpha / 255) for c in theme["surface"])


def js_round(value):
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def stored(q, path):
    """The value under "group/key" in the settings file (the general group is written as [%General])."""
    group, name = path.split("/")
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(q.read_settings())
    for section in parser.sections():
        if section.lstrip("%").lower() == group.lower() and parser.has_option(section, name):
            return parser.get(section, name)
    return None


class Panel:
    """Where the panel's parts lie at an interface scale, centred by the host on a 1920x1080 control display."""

    def __init__(self, scale=1.0, display_left=0):
        self.scale = scale
        self.w, self.h = self.px(720), self.px(680)
        self.x = display_left + js_round((1920 - self.w) / 2)
        self.y = js_round((1080 - self.h) / 2)
        self.page_top = self.y + self.px(46) + self.px(42)
        self.page_height = self.px(680) - self.px(88)

    def px(self, n):
        return js_round(n * self.scale)

    def header_shown(self, theme=DARK):
        w, h, data = grab_region(self.x + self.px(150), self.y + self.px(8), 1, 1)
        return near(tuple(data[0:3]), theme["header"])

    def wait_shown(self, theme=DARK, message="settings panel painted"):
        wait_until(lambda: self.header_shown(theme), timeout=30, interval=0.2, message=message)

    def wait_hidden(self, theme=DARK):
        wait_until(lambda: not self.header_shown(theme), timeout=30, interval=0.2, message="settings panel closed")

    def close_dot(self):
        return self.x + self.px(14) + self.px(6), self.y + self.px(23)

    def _tab_width(self):
        return (self.w - self.px(24) - self.px(4)) / 5

    def tab_point(self, index):
        return (int(self.x + self.px(12) + self.px(2) + self._tab_width() * (index + 0.5)),
                self.y + self.px(46) + self.px(21))

    def shown_tab(self, theme=DARK):
        """The tab whose cell carries the indicator's surface fill, or None (none or mid-slide)."""
        w, h, data = grab_region(self.x, self.y + self.px(46) + self.px(21), self.w, 1)
        found = []
        for index in range(5):
            x = int(self.px(12) + self.px(2) + self._tab_width() * index + self.px(6))
            if near(tuple(data[x * 3:x * 3 + 3]), theme["surface"], 3):
                found.append(index)
        return found[0] if len(found) == 1 else None

    def wait_tab(self, index, theme=DARK, why=""):
        wait_until(lambda: self.shown_tab(theme) == index, timeout=30, interval=0.2,
                   message=f"tab {index} shown {why}")

    # Rows of the group cards, from one column of pixels just inside the cards' left edge.
    def cards(self, theme=DARK):
        """[{"rows": [(top, bottom)], "top_clipped", "bottom_clipped"}] of the group cards on the page, top down."""
        x = self.x + self.px(20) + self.px(6)
        w, h, data = grab_region(x, self.page_top, 1, self.page_height)
        kinds = []
        for y in range(h):
            rgb = tuple(data[y * 3:y * 3 + 3])
            kinds.append("s" if near(rgb, theme["surface"], 2) else "b" if near(rgb, theme["bg"], 2) else "o")
        cards, rows, start, gap, gap_has_bg = [], [], None, 0, False
        first_start = None
        for y, kind in enumerate(kinds + ["b"]):
            if kind == "s" and y < h:
                if start is None:
                    if rows and (gap > 3 or gap_has_bg):
                        cards.append({"rows": rows, "top_clipped": first_start == 0, "bottom_clipped": False})
                        rows = []
                    if not rows:
                        first_start = y
                    start = y
                continue
            if start is not None:
                rows.append((self.page_top + start, self.page_top + y))
                start, gap, gap_has_bg = None, 0, False
                if y >= h:
                    cards.append({"rows": rows, "top_clipped": first_start == 0, "bottom_clipped": True})
                    rows = []
                    break
            gap += 1
            gap_has_bg = gap_has_bg or kind == "b"
        if rows:
            cards.append({"rows": rows, "top_clipped": first_start == 0, "bottom_clipped": False})
        return cards

    def stable_cards(self, theme=DARK):
        """The cards once two grabs in a row agree (the page may still glide after a wheel turn)."""
        found = {}

        def settled():
            now = self.cards(theme)
            same = found.get("last") == now
            found["last"] = now
            return same

        wait_until(settled, timeout=10, interval=0.15, message="the page at rest")
        return found["last"]

    def wheel(self, button, notches):
        # Over the rows' labels: the controls' mouse areas would take the wheel themselves.
        xdotool("mousemove", self.x + self.px(20) + self.px(16) + self.px(100), self.page_top + self.page_height // 2)
        time.sleep(0.2)
        xdotool("click", "--repeat", notches, "--delay", 30, button)

    def slot_left(self):
        return self.x + self.px(20) + self.px(16) + self.px(230) + self.px(10)

    def slot_right(self):
        return self.x + self.w - self.px(20) - self.px(16)

    def switch_point(self, row):
        """The switch of a row sits at the top of the row's centred slot, at its right end."""
        top, bottom = row
        return self.slot_right() - self.px(22), (top + bottom) // 2 - self.px(16) + self.px(13)

    def chip_points(self, row, theme=DARK, swatches=False):
        """The centres of the chips (or colour swatches) at the right of a row, left to right. The chips that are not
        active have a faint fill and frame of their own, so a chip is the cluster of its label's glyphs (or of the
        active chip's accent fill) across the row's middle lines: chips lie at least 11 pixels apart, glyphs of one
        label closer; swatches lie 6 pixels apart."""
        top, bottom = row
        middle = (top + bottom) // 2
        left = self.slot_left()
        width = self.slot_right() - left
        w, h, data = grab_region(left, middle - self.px(4), width, self.px(8))
        # The surface, a chip's fill and its frame, and their blends at the frame's edges: greys from the surface
        # to a little past the frame's shade. Glyphs and the accent fill lie outside that span.
        low, high = sorted((theme["surface"][0], chip_shade(theme, 0x1A)[0]))
        low, high = low - 3, high + 3

        def plain(rgb):
            return max(rgb) - min(rgb) <= 3 and low <= rgb[0] <= high

        marked = [any(not plain(tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3])) for y in range(h)) for x in range(w)]
        gap_limit = 4 if swatches else 8
        clusters, start, last = [], None, None
        for x, on in enumerate(marked):
            if not on:
                continue
            if start is not None and x - last > gap_limit:
                clusters.append((start, last + 1))
                start = None
            if start is None:
                start = x
            last = x
        if start is not None:
            clusters.append((start, last + 1))
        return [(left + (a + b) // 2, middle) for a, b in clusters if b - a >= 6]


def map_rows(cards, groups):
    """{(group, row index): (top, bottom)} for the fully shown rows of the shown cards. `groups` is the page's
    [(name, [row heights])] in order. A card shown whole is the group with its row heights; a card cut at the bottom
    is the one group whose heights begin with those of its whole rows, a card cut at the top the one whose heights
    end with them. A card no group fits alone is left out: another view of the page shows more of it."""

    def fits(seen, heights):
        return len(seen) <= len(heights) and all(abs(a - b) <= 3 for a, b in zip(seen, heights))

    found = {}
    for card in cards:
        rows = card["rows"]
        whole = rows[1 if card["top_clipped"] else 0:len(rows) - 1 if card["bottom_clipped"] else len(rows)]
        if not whole:
            continue
        seen = [bottom - top + 1 for top, bottom in whole]
        if not card["top_clipped"] and not card["bottom_clipped"]:
            names = [n for n, heights in groups if len(heights) == len(seen) and fits(seen, heights)]
            offset = lambda heights: 0  # noqa: E731
        elif not card["top_clipped"]:
            names = [n for n, heights in groups if fits(seen, heights)]
            offset = lambda heights: 0  # noqa: E731
        elif not card["bottom_clipped"]:
            names = [n for n, heights in groups if fits(seen[::-1], heights[::-1])]
            offset = lambda heights: len(heights) - len(seen)  # noqa: E731
        else:
            continue
        if len(names) != 1:
            continue
        heights = dict(groups)[names[0]]
        for i, row in enumerate(whole):
            found[(names[0], offset(heights) + i)] = row
    return found


def open_with_f6(panel, theme=DARK):
    key("F6")
    panel.wait_shown(theme, message="settings panel painted after F6")


# Every control of the four tabs that write settings, by tab: the tab's groups with their row heights, then
# (group, row, kind, settings path, values). Switches are pressed twice and must store both states; sliders are
# dragged past both ends and must store their bounds; chips are clicked right to left and must store their values.
CONTROLS = [
    (0, [("general", [48, 64, 64, 64]), ("spotlight", [64] * 7)], [
        ("general", 1, "switch", "general/startMinimized", None),
        ("spotlight", 1, "slider", "spotlight/darknessOpacity", (0.2, 0.9)),
        ("spotlight", 2, "slider", "spotlight/edgeBlur", (0, 80)),
        ("spotlight", 3, "slider", "spotlight/smoothingSeconds", (0, 0.5)),
        ("spotlight", 4, "switch", "spotlight/smoothTracking", None),
        ("spotlight", 5, "switch", "spotlight/hideWhileTyping", None),
        ("spotlight", 6, "switch", "displays/spotlightActiveOnly", None),
    ]),
    (1, [("drawing", [64] * 7), ("effects", [64, 48, 48, 64]), ("keys", [48, 64, 64, 64, 64, 48, 48, 64])], [
        ("drawing", 0, "chips", "drawing/defaultTool", ["pen", "arrow", "rectangle", "circle", "highlighter"]),
        ("drawing", 1, "swatches", "drawing/defaultColor",
         ["#f05d5d", "#f4c24a", "#5ec27a", "#5da8f0", "#c57be0", "#eceef2"]),
        ("drawing", 2, "slider", "drawing/brushSize", (1, 32)),
        ("drawing", 3, "chips", "drawing/strokeSmoothing", [0, 1, 2, 3]),
        ("drawing", 4, "switch", "drawing/showToolbarWhileDrawing", None),
        ("drawing", 5, "switch", "drawing/undoRedoEnabled", None),
        ("drawing", 6, "switch", "drawing/clearOnPause", None),
        ("effects", 0, "switch", "effects/rippleEnabled", None),
        ("effects", 1, "slider", "effects/rippleSize", (20, 120)),
        ("effects", 2, "slider", "effects/rippleDuration", (200, 1500)),
        ("effects", 3, "switch", "effects/showDuringRecording", None),
        ("keys", 0, "switch", "keystrokes/enabled", None),
        ("keys", 1, "switch", "keystrokes/showModifier", None),
        ("keys", 2, "switch", "keystrokes/showFunction", None),
        ("keys", 3, "switch", "keystrokes/showNavigation", None),
        ("keys", 4, "switch", "keystrokes/showAlphaNumeric", None),
        ("keys", 5, "chips", "keystrokes/position", [0, 1, 2]),
        ("keys", 6, "slider", "keystrokes/fadeMs", (500, 4000)),
        ("keys", 7, "switch", "keystrokes/muteInPasswordFields", None),
    ]),
    (2, [("screenshot", [64] * 5), ("recording", [64] * 3)], [
        ("screenshot", 0, "chips", "capture/imageFormat", ["PNG", "JPEG"]),
        ("screenshot", 2, "switch", "capture/includeAnnotations", None),
        ("screenshot", 3, "switch", "capture/copyToClipboard", None),
        ("screenshot", 4, "switch", "capture/shutterSound", None),
        ("recording", 2, "switch", "record/openFolderAfterStop", None),
    ]),
    (4, [("displays", [58, 58, 64, 64]), ("portal", [64] * 3)], [
        ("displays", 2, "switch", "displays/spotlightActiveOnly", None),
        ("displays", 3, "switch", "displays/mirrorAnnotations", None),
    ]),
]


def same_value(text, want):
    if text is None:
        return False
    if isinstance(want, str):
        return text.lower() == want.lower()
    try:
        return abs(float(text) - want) < 1e-6
    except ValueError:
        return False


def operate(q, panel, row, kind, path, values):
    """Works one control as a user would and waits for each value in the settings file."""
    if kind == "switch":
        x, y = panel.switch_point(row)
        before = stored(q, path)
        click_at(x, y)
        wait_until(lambda: stored(q, path) in ("true", "false") and stored(q, path) != before, timeout=10,
                   message=f"{path} stored after the first press")
        first = stored(q, path)
        click_at(x, y)
        wait_until(lambda: stored(q, path) not in (None, first), timeout=10,
                   message=f"{path} stored again after the second press")
        assert {first, stored(q, path)} == {"true", "false"}, (path, first, stored(q, path))
    elif kind == "slider":
        top, bottom = row
        y = (top + bottom) // 2
        start = panel.slot_left() + panel.px(40)
        low, high = values
        drag([(start, y), (start + 60, y), (panel.x + panel.w + 200, y)])
        wait_until(lambda: same_value(stored(q, path), high), timeout=10, message=f"{path} at {high}")
        drag([(start, y), (start - 60, y), (panel.x - 200, y)])
        wait_until(lambda: same_value(stored(q, path), low), timeout=10, message=f"{path} at {low}")
    else:
        chips = panel.chip_points(row, swatches=kind == "swatches")
        assert len(chips) == len(values), f"{path}: found chips at {chips}, expected {len(values)}"
        for point, want in reversed(list(zip(chips, values))):
            click_at(*point)
            wait_until(lambda: same_value(stored(q, path), want), timeout=10,
                       message=f"{path} at {want} after a click at {point} (chips at {chips}, stored "
                               f"{stored(q, path)})")


def test_every_control_writes_its_setting_at_once():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        panel = Panel()
        open_with_f6(panel)
        for tab, groups, controls in CONTROLS:
            click_at(*panel.tab_point(tab))
            panel.wait_tab(tab)
            pending = {(group, row): (kind, path, values) for group, row, kind, path, values in controls}
            previous, still = None, 0
            # Notch by notch down to the end: each view works the controls whose rows it shows in full.
            for _view in range(300):
                cards = panel.stable_cards()
                rows = map_rows(cards, groups)
                for spot in [s for s in list(pending) if s in rows]:
                    operate(q, panel, rows[spot], *pending.pop(spot))
                still = still + 1 if cards == previous else 0
                if not pending or still >= 3:
                    break
                previous = cards
                panel.wheel(5, 1)
            assert not pending, f"tab {tab}: never found the rows of {sorted(pending)}"


def test_mirroring_switched_while_ink_shows():
    """Ink already drawn follows the mirroring switch at once: it appears on the second display when mirroring is
    switched on and leaves it when it is switched off again, while the control display keeps it."""
    pen = (0, 0xE6, 0)
    settings = (SETTINGS.replace("[%general]\n", "[%general]\noverlayControlsAlwaysVisible=false\n")
                + "[drawing]\ndefaultColor=#00E600\nbrushSize=8\nstrokeSmoothing=0\nshowToolbarWhileDrawing=false\n"
                + "[effects]\nrippleEnabled=false\n[displays]\nmirrorAnnotations=false\n")
    # Left of where the panel opens, so the panel never covers it.
    stroke = [(100 + 30 * i, 600 + 3 * i) for i in range(13)]

    def ink(left):
        """True when ink lies on every inner point of the stroke on the display starting at `left`, False when on
        none, else None."""
        x0, y0 = left + 80, 580
        w, _h, data = grab_region(x0, y0, 420, 80)

        def inked(x, y):
            return any(near(tuple(data[((y + dy - y0) * w + x + dx - x0) * 3:][:3]), pen, 40)
                       for dx in range(-2, 3) for dy in range(-2, 3))

        found = [inked(left + x, y) for x, y in stroke[1:-1]]
        return True if all(found) else False if not any(found) else None

    with Quorvel(settings=settings) as q:
        q.start()
        key("alt+3")
        q.wait_takes_pointer(*stroke[0], hud=False)
        drag(stroke)
        wait_until(lambda: ink(0) is True, timeout=30, interval=0.2, message="ink on the control display")
        key("Escape")  # back to the pointer, so the panel takes the clicks
        panel = Panel()
        open_with_f6(panel)
        click_at(*panel.tab_point(4))
        panel.wait_tab(4)
        rows = map_rows(panel.stable_cards(), [("displays", [58, 58, 64, 64]), ("portal", [64] * 3)])
        assert ("displays", 3) in rows, rows
        switch = panel.switch_point(rows[("displays", 3)])
        for mirrored in (True, False):
            click_at(*switch)
            wait_until(lambda: stored(q, "displays/mirrorAnnotations") == str(mirrored).lower(), timeout=30,
                       message=f"mirroring stored as {mirrored}")
            wait_until(lambda: ink(1920) is mirrored, timeout=30, interval=0.2,
                       message=f"the stroke {'shown' if mirrored else 'gone'} on the second display")
        # The panel dims the control display while it is open; closed, the stroke shows there as before.
        click_at(*panel.close_dot())
        panel.wait_hidden()
        wait_until(lambda: ink(0) is True, timeout=30, interval=0.2, message="the control display keeps its ink")


def test_tray_rows_and_pause_menu_open_the_panel_on_their_tab():
    from tray_menu import open_menu, tray_menu  # noqa: E402 - the tray helpers need the virtual desktop's tray host
    from test_toolbar import toolbar  # noqa: E402

    def close_tray_menu():
        # The open menu holds the pointer: a click elsewhere would only close it.
        key("Escape")
        wait_until(lambda: tray_menu() is None, timeout=10, message="the tray menu closed")

    # The overlay covers only the right-hand display, so the tray host on the left one takes its clicks.
    right_only = (SETTINGS + "[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\nenabledIds=nm_RIGHT_1920x0\n"
                  "knownIds=nm_LEFT_0x0, nm_RIGHT_1920x0\n")
    with Quorvel(settings=right_only) as q:
        q.start()
        panel = Panel(display_left=1920)
        menu = open_menu()
        menu.click("Choose displays…")
        panel.wait_shown(message="panel opened by the tray's display row")
        panel.wait_tab(4, why="by the tray's display row")
        close_tray_menu()
        click_at(*panel.tab_point(2))
        panel.wait_tab(2)
        click_at(*panel.close_dot())
        panel.wait_hidden()
        # The settings row opens the panel as it was left.
        menu = open_menu()
        menu.click("Settings…")
        panel.wait_shown(message="panel opened by the tray's settings row")
        panel.wait_tab(2, why="after the tray's settings row")
        menu.click("Choose displays…")
        panel.wait_tab(4, why="by the tray's display row while the panel is open")
        close_tray_menu()
        click_at(*panel.close_dot())
        panel.wait_hidden()

    # The pause menu hangs below the toolbar's pause button, which a right press opens.
    with Quorvel(settings=SETTINGS.replace("uiScale=1\n", "")) as q:
        q.start()
        panel = Panel(scale=1.2)
        open_with_f6(panel)
        click_at(*panel.tab_point(1))
        panel.wait_tab(1)
        click_at(*panel.close_dot())
        panel.wait_hidden()
        bar = toolbar()
        x, y = bar.pause()
        click_at(x, y, button=3)
        row_height = js_round(36 * 1.2)
        settings_row = (x + 40, bar.bottom + js_round(8 * 1.2) + js_round(6 * 1.2) + row_height + row_height // 2)
        click_at(*settings_row)
        panel.wait_shown(message="panel opened by the pause menu's Preferences row")
        panel.wait_tab(1, why="after the pause menu's Preferences row")


def test_theme_switches_the_palette_and_interface_size_grows_the_panel():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        panel = Panel()
        open_with_f6(panel)
        rows = map_rows(panel.stable_cards(), CONTROLS[0][1])
        dark_chip, light_chip, system_chip = panel.chip_points(rows[("general", 3)])
        for point, value, theme in ((light_chip, "1", LIGHT), (dark_chip, "0", DARK)):
            click_at(*point)
            wait_until(lambda: stored(q, "general/linuxTheme") == value, timeout=10, message=f"theme {value} stored")
            panel.wait_shown(theme, message=f"panel painted in the {'light' if theme is LIGHT else 'dark'} palette")
        # "System" follows the desktop's scheme; this desktop has no portal, so the palette decides, and it is light.
        click_at(*system_chip)
        wait_until(lambda: stored(q, "general/linuxTheme") == "2", timeout=10, message="theme 2 stored")
        panel.wait_shown(LIGHT, message="panel painted in the desktop's light palette")

        # The interface size: the panel grows about its top-left corner while it stays shown.
        rows = map_rows(panel.stable_cards(LIGHT), CONTROLS[0][1])
        chips = panel.chip_points(rows[("general", 2)], LIGHT)
        assert len(chips) == 5, chips
        click_at(*chips[4])
        wait_until(lambda: same_value(stored(q, "general/uiScale"), 1.5), timeout=10, message="uiScale 1.5 stored")
        wide = panel.x + js_round(720 * 1.5) - 40

        def header_reaches():
            w, h, data = grab_region(wide, panel.y + 10, 1, 1)
            return near(tuple(data[0:3]), LIGHT["header"])

        wait_until(header_reaches, timeout=10, interval=0.2, message="the panel grown to the larger size")


def test_system_theme_follows_the_desktop_portal():
    """A stand-in portal on a private session bus prefers dark at start, then the user switches the desktop to light,
    to no preference (the palette, light here, decides) and back to dark: the shown panel follows each change."""
    with session_bus() as bus:
        portal = subprocess.Popen([os.path.join(BUILD_DIR, "tests", "quorvel_portalsettings"), "1"],
                                  env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus), stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            assert portal.stdout.readline().strip() == "ready", "the portal stand-in did not start"
            with Quorvel(settings=SETTINGS.replace("linuxTheme=0", "linuxTheme=2"),
                         env={"DBUS_SESSION_BUS_ADDRESS": bus}) as q:
                q.start()
                panel = Panel()
                open_with_f6(panel, theme=DARK)
                for scheme, theme, name in (("2", LIGHT, "light"), ("0", LIGHT, "the palette's light"),
                                            ("1", DARK, "dark")):
                    portal.stdin.write(f"scheme {scheme}\n")
                    portal.stdin.flush()
                    panel.wait_shown(theme, message=f"panel painted in the desktop's {name} scheme")
                assert stored(q, "general/linuxTheme") == "2"
        finally:
            portal.stdin.close()
            portal.terminate()
            portal.wait(timeout=10)


def conflict_marked(row):
    """True while the red "conflict" pill shows in hotkey row `row` (0 is "Toggle overlay")."""
    _x, y = hotkey_edit_point(row)
    w, h, data = grab_region(PANEL_X, y - 4, PANEL_W, 8)
    pink = sum(1 for i in range(w * h) if near(tuple(data[i * 3:i * 3 + 3]), (0xFF, 0xD7, 0xD7), 8))
    return pink > 40


def test_a_combination_another_program_holds_shows_the_conflict_mark():
    # Another client holds F5, the "Toggle overlay" binding, before the program starts.
    with key_held_elsewhere("ffc2", "0") as grabber:
        with Quorvel(settings=SETTINGS) as q:
            q.start()
            open_panel()
            click_at(*tab_point(3))
            wait_until(lambda: conflict_marked(0), timeout=10, interval=0.2, message="conflict mark on F5's row")
            assert not conflict_marked(1), "the free F6 row shows a conflict mark"
            # Rebound to a free combination, the mark goes once the hotkey service has registered it.
            click_at(*hotkey_edit_point(0))
            wait_until(capture_card_shown, timeout=30, interval=0.2, message="capture card shown")
            key("ctrl+alt+o")
            click_at(*capture_card_buttons()[0])
            wait_until(lambda: settings_value(q, "toggleOverlay") == "Ctrl+Alt+O", timeout=10,
                       message="new binding stored")
            wait_until(lambda: not conflict_marked(0), timeout=10, interval=0.2, message="conflict mark gone")


def test_closing_the_capture_card_gives_the_keyboard_back():
    probe = Probe((100, 100, 400, 300))
    try:
        wait_until(lambda: active_window() == probe.window_id, timeout=10, message="the probe window is active")
        with Quorvel(settings=SETTINGS) as q:
            q.start()
            open_panel()
            click_at(*tab_point(3))
            for step, close in (("Cancel", lambda: click_at(*capture_card_buttons()[1])),
                                ("Esc twice", lambda: (key("Escape"), key("Escape")))):
                click_at(*hotkey_edit_point(2))
                wait_until(capture_card_shown, timeout=30, interval=0.2, message="capture card shown")
                wait_until(lambda: active_window() != probe.window_id, timeout=10,
                           message="the capture card took the keyboard")
                close()
                wait_until(lambda: not capture_card_shown(), timeout=30, interval=0.2,
                           message=f"capture card closed by {step}")
                wait_until(lambda: active_window() == probe.window_id, timeout=10,
                           message=f"the application active again after {step} (active {active_window():#x})")
                probe.drain()
                key("x")
                assert probe.wait_line("KEY", ["x"]), f"a key typed after {step} did not reach the application"
                assert header_shown(), "the panel closed with the card"
            assert settings_value(q, "cursor") in (None, "Alt+1"), "closing the card stored a binding"
    finally:
        probe.close()

if __name__ == "__main__":
    run_tests(globals())
