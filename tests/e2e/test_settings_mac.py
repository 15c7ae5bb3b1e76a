"""The macOS settings panel in the running program, with the interface platform set to macOS: F6 shows it centred
over the dimmed backdrop, the controls of each page change their setting in the settings file at once, the Displays
page turns displays off and on and moves the control display live, and no document logs a QML warning.

At interface scale 1.0 the 980x660 panel sits centred on the control display (LEFT, 1920x1080) at (470, 210). The
page cards start below a title whose height depends on the font, so each card's rows are found in a grab by the
divider lines between them, in a column that only the dividers and the card's border cross.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, click_at, drag, grab_region, key, run_tests, wait_until  # noqa: E402

SETTINGS = "[%general]\nuiScale=1\nconfirmQuit=false\nfirstRunDone=true\n"
ENV = {"QUORVEL_UI_PLATFORM": "macos"}
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 470, 210, 980, 660
SIDEBAR_W = 220
CARD_LEFT = PANEL_X + SIDEBAR_W + 34
CARD_RIGHT = PANEL_X + PANEL_W - 34
PAGE_TOP, PAGE_BOTTOM = PANEL_Y + 64, PANEL_Y + PANEL_H - 28
SLOT_LEFT = CARD_LEFT + 18 + 250 + 16
TRACK_RIGHT = CARD_RIGHT - 18 - 54 - 12
SIDEBAR_FILL = (0xEC, 0xEC, 0xF0)
PAGE_FILL = (0xF7, 0xF7, 0xF8)
LINE = (229, 229, 229)  # black at 10 % over the white card
SECTIONS = ["general", "spotlight", "drawing", "effects", "keys", "permissions", "hotkeys", "displays"]
QML_WARNING = re.compile(r"\[warning\].*(qrc:/|\.qml)")


def near(rgb, want, tolerance=6):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, want))


def rgb_at(x, y):
    _w, _h, data = grab_region(x, y, 1, 1)
    return tuple(data[:3])


def panel_shown(offset_x=0):
    """The sidebar's fill below the navigation list, where the host centres the panel."""
    return near(rgb_at(offset_x + PANEL_X + SIDEBAR_W // 2, PANEL_Y + PANEL_H - 40), SIDEBAR_FILL)


def settings_values(q):
    """{"group/key": value} of the settings file."""
    values, group = {}, ""
    for line in q.read_settings().splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            group = line[1:-1].lstrip("%").lower()
        elif "=" in line:
            name, value = line.split("=", 1)
            values[f"{group}/{name.strip()}"] = value.strip().strip('"')
    return values


def wait_setting(q, name, value):
    wait_until(lambda: settings_values(q).get(name, "").lower() == value.lower(), timeout=10, interval=0.1,
               message=f"{name}={value} in the settings file ({settings_values(q).get(name)!r} before)")


def open_panel(q):
    q.start()
    assert not panel_shown()
    key("F6")
    wait_until(panel_shown, timeout=15, interval=0.2, message="macOS settings panel shown after F6")


def show_section(section, offset_x=0):
    index = SECTIONS.index(section)
    click_at(offset_x + PANEL_X + SIDEBAR_W // 2, PANEL_Y + 44 + 39 * index + 18)


def card_rows(offset_x=0, count=None):
    """(top, bottom) of each row of the page's card, from the lines in a column between the labels and the
    controls: the card's top border, the dividers and the bottom border."""
    x = offset_x + SLOT_LEFT - 8

    def lines():
        _w, height, data = grab_region(x, PAGE_TOP, 1, PAGE_BOTTOM - PAGE_TOP)
        ys = [PAGE_TOP + i for i in range(height) if near(tuple(data[i * 3:i * 3 + 3]), LINE, 8)]
        merged = ys[:1]
        for y in ys[1:]:
            if y - merged[-1] > 2:
                merged.append(y)
        return merged

    found = []

    def settled():
        found[:] = lines()
        return len(found) >= 2 and (count is None or len(found) == count + 1)

    wait_until(settled, timeout=10, interval=0.2, message=f"card rows of the page ({count} expected)")
    return list(zip(found, found[1:]))


def switch_point(row, offset_x=0):
    return offset_x + CARD_RIGHT - 18 - 22, (row[0] + row[1]) // 2


def slide(row, end):
    """Presses the middle of the row's slider and drags past one end of its track."""
    y = (row[0] + row[1]) // 2
    middle = (SLOT_LEFT + TRACK_RIGHT) // 2
    past = SLOT_LEFT - 60 if end == "left" else TRACK_RIGHT + 40
    drag([(middle, y), ((middle + past) // 2, y), (past, y), (past, y)])


def check_no_qml_warnings(q):
    warnings = [line for line in q.log().splitlines() if QML_WARNING.search(line)]
    assert not warnings, "QML warnings:\n" + "\n".join(warnings)


def test_f6_shows_the_panel_centred_over_the_backdrop_and_close_hides_it():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q)
        # Dimmed beyond every edge of the panel, the panel's own fills inside it.
        for x, y in ((PANEL_X - 12, PANEL_Y + 300), (PANEL_X + PANEL_W + 12, PANEL_Y + 300),
                     (PANEL_X + 500, PANEL_Y - 12), (PANEL_X + 500, PANEL_Y + PANEL_H + 12)):
            outside = rgb_at(x, y)
            assert max(outside) < 200, f"no dim backdrop at {x},{y}: {outside}"
        assert near(rgb_at(PANEL_X + SIDEBAR_W + 200, PANEL_Y + PANEL_H - 10), PAGE_FILL)
        # The red window button closes it.
        click_at(PANEL_X + 16 + 6, PANEL_Y + 14 + 6)
        wait_until(lambda: not panel_shown(), timeout=10, message="panel hidden after its close button")
        q.stop()
        check_no_qml_warnings(q)


# Each page's controls, top to bottom: (row, what to do, setting, value written). The settings file starts from
# the defaults apart from confirmQuit=false.
SEGMENT_SECOND = ("segment", 1)
SWATCH_FIRST = ("swatch", 0)
PAGES = {
    "general": (4, [(2, "switch", "general/confirmQuit", "true"),
                    (3, "switch", "drawing/clearOnPause", "true")]),
    "spotlight": (5, [(0, "right", "spotlight/radius", "400"),
                      (1, "left", "spotlight/darknessOpacity", "0.25"),
                      (2, "right", "spotlight/edgeBlur", "80"),
                      (3, "switch", "spotlight/smoothTracking", "true"),
                      (4, "switch", "spotlight/hideWhileTyping", "true")]),
    "drawing": (6, [(0, SEGMENT_SECOND, "drawing/defaultTool", "arrow"),
                    (1, "right", "drawing/brushSize", "24"),
                    (2, "left", "drawing/strokeSmoothing", "0"),
                    (3, SWATCH_FIRST, "drawing/defaultColor", "#F05D5D"),
                    (4, "switch", "drawing/showToolbarWhileDrawing", "false"),
                    (5, "switch", "drawing/undoRedoEnabled", "false")]),
    "effects": (4, [(0, "switch", "effects/rippleEnabled", "false"),
                    (1, "right", "effects/rippleSize", "120"),
                    (2, "left", "effects/rippleDuration", "200"),
                    (3, "switch", "effects/showDuringRecording", "false")]),
    "keys": (7, [(0, "switch", "keystrokes/enabled", "false"),
                 (1, "switch", "keystrokes/showModifier", "false"),
                 (2, "switch", "keystrokes/showFunction", "false"),
                 (3, "switch", "keystrokes/showNavigation", "false"),
                 (4, "switch", "keystrokes/showAlphaNumeric", "true"),
                 (5, "switch", "keystrokes/muteInPasswordFields", "false"),
                 (6, "right", "keystrokes/fadeMs", "4000")]),
}


def operate(row, action):
    y = (row[0] + row[1]) // 2
    if action == "switch":
        click_at(*switch_point(row))
    elif action in ("left", "right"):
        slide(row, action)
    elif action == SEGMENT_SECOND:
        # Options are at least 68 px wide, 4 px apart, from the slot's left edge.
        click_at(SLOT_LEFT + 68 + 4 + 34, y)
    elif action == SWATCH_FIRST:
        # Six 24 px swatches 8 px apart, flush with the slot's right edge.
        click_at(CARD_RIGHT - 18 - (6 * 24 + 5 * 8) + 12, y)


def restart_note_shown():
    """The restart note's light blue fill (the blue 0A84FF at 8 % over the page) in a column at the page's left."""
    _w, height, data = grab_region(CARD_LEFT + 6, PAGE_TOP, 1, PAGE_BOTTOM - PAGE_TOP)
    return any(near(tuple(data[i * 3:i * 3 + 3]), (228, 238, 248), 5) for i in range(height))


def test_every_page_control_writes_its_setting_at_once():
    # One run goes through the pages in sidebar order; each page is rebuilt when its section is chosen.
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q)
        for section, (count, cases) in PAGES.items():
            show_section(section)
            rows = card_rows(count=count)
            for index, action, name, value in cases:
                operate(rows[index], action)
                wait_setting(q, name, value)
        # The read-only pages are built too, so any warning of theirs reaches the log.
        show_section("hotkeys")
        card_rows(count=8)
        show_section("permissions")
        wait_until(restart_note_shown, timeout=10, interval=0.2, message="Permissions page with its restart note")
        q.stop()
        check_no_qml_warnings(q)


def secondary_window_on_right():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvel"], capture_output=True,
                         text=True).stdout.split()
    for wid in ids:
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True,
                             text=True).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        try:
            if int(values["X"]) >= 1920 and int(values["WIDTH"]) >= 1900:
                return True
        except (KeyError, ValueError):
            continue
    return False


def enabled_ids(q):
    return settings_values(q).get("displays/enabledIds", "")


def test_displays_page_turns_displays_off_and_on_and_moves_the_control_display():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        q.start()
        wait_until(secondary_window_on_right, timeout=15, message="the right display's overlay shown")
        assert not panel_shown()
        key("F6")
        wait_until(panel_shown, timeout=15, interval=0.2, message="panel shown")
        show_section("displays")
        left, right = card_rows(count=2)
        button_x = CARD_RIGHT - 18 - 35
        switch_x = CARD_RIGHT - 18 - 70 - 12 - 22

        # Off: the right display's overlay goes at once and the choice is stored.
        click_at(switch_x, (right[0] + right[1]) // 2)
        wait_until(lambda: "RIGHT" not in enabled_ids(q) and "LEFT" in enabled_ids(q), timeout=10,
                   message="RIGHT left the enabled displays")
        wait_until(lambda: not secondary_window_on_right(), timeout=10, message="the right overlay gone")
        # A disabled display cannot carry the controls: its button takes no click.
        click_at(button_x, (right[0] + right[1]) // 2)
        # The last enabled display stays on.
        click_at(switch_x, (left[0] + left[1]) // 2)
        assert "LEFT" in enabled_ids(q), q.read_settings()

        # On again: the overlay comes back and the control display stays where it was.
        click_at(switch_x, (right[0] + right[1]) // 2)
        wait_until(lambda: "RIGHT" in enabled_ids(q), timeout=10, message="RIGHT enabled again")
        wait_until(secondary_window_on_right, timeout=10, message="the right overlay back")
        assert "LEFT" in settings_values(q).get("displays/controlDisplayId", ""), q.read_settings()

        # "Primary" on the right display moves the controls there; the panel follows, centred on that display.
        click_at(button_x, (right[0] + right[1]) // 2)
        wait_until(lambda: "RIGHT" in settings_values(q).get("displays/controlDisplayId", ""), timeout=10,
                   message="RIGHT became the control display")
        wait_until(lambda: panel_shown(1920), timeout=15, interval=0.2, message="panel centred on the right display")
        q.stop()
        check_no_qml_warnings(q)


# The behaviour tests beside this file reuse the panel's geometry and helpers.
if __name__ == "__main__":
    run_tests(globals())
