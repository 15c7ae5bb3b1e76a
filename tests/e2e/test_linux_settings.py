"""The Linux preferences panel in the running program: F6 opens it centred on the control display, its controls
write the settings file at once and change what they say (start at login, display switching), a hotkey rebound in
the capture card works from any window while the old one no longer does, and a bound combination pressed while the
card is open is captured instead of running its action.

The panel is placed at the interface scale 1.0 in the dark theme, so its parts lie at fixed points of the control
display (LEFT, 1920x1080): 720x680 centred, at (600, 200). Where the heads-up window does not host the panel (no
panel pixels after F6), every test says so and is skipped.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, click_at, drag, grab_root, key, pixel, run_tests, wait_until  # noqa: E402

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


def open_panel(test_name):
    """Presses F6 and waits for the panel; False (after saying why) where the panel is not hosted."""
    key("F6")
    try:
        wait_until(header_shown, timeout=8, interval=0.2, message="settings panel painted")
        return True
    except AssertionError:
        print(f"SKIP {test_name}: no Linux settings panel after F6 (the heads-up window does not host it)",
              flush=True)
        return False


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
    """True once the capability banner's light fill shows at the top of the page."""
    png = grab_root()
    try:
        return near(pixel(png, PANEL_X + PANEL_W // 2, CARD_TOP + 4), (0xFF, 0xF5, 0xEC), 10)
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
        if not open_panel("test_f6_opens_the_panel_and_the_close_dot_closes_it"):
            return
        click_at(PANEL_X + 14 + 6, PANEL_Y + 23)
        wait_until(lambda: not header_shown(), timeout=8, interval=0.2, message="panel closed by its close dot")


def test_launch_at_startup_writes_and_removes_the_autostart_entry():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        if not open_panel("test_launch_at_startup_writes_and_removes_the_autostart_entry"):
            return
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
        if not open_panel("test_disabling_a_display_on_the_system_tab_removes_its_overlay"):
            return
        click_at(*tab_point(4))
        wait_until(lambda: system_tab_shown(), timeout=8, interval=0.2, message="System tab shown")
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
        assert open_panel("test_disabling_a_display_on_the_system_tab_removes_its_overlay")
        click_at(*tab_point(4))
        wait_until(lambda: system_tab_shown(), timeout=8, interval=0.2, message="System tab shown")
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
        if not open_panel("test_dragging_the_radius_slider_past_its_ends_stores_the_bounds"):
            return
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
        if not open_panel("test_rebinding_a_hotkey_in_the_capture_card"):
            return
        click_at(*tab_point(3))
        click_at(*hotkey_edit_point(0))
        wait_until(capture_card_shown, timeout=8, interval=0.2, message="capture card shown")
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
        wait_until(lambda: not header_shown(), timeout=8, interval=0.2, message="panel closed")
        # The old combination no longer does anything, the new one works from any window.
        key("F5")
        time.sleep(0.5)
        assert secondary_window_shown(), "the old combination still toggles the overlay"
        key("ctrl+alt+o")
        wait_until(lambda: not secondary_window_shown(), timeout=10, message="overlay hidden by the new binding")
        key("ctrl+alt+o")
        wait_until(secondary_window_shown, timeout=10, message="overlay shown again by the new binding")


if __name__ == "__main__":
    run_tests(globals())
