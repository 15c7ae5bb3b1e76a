"""The Windows settings panel's Displays and Hotkeys pages in the running program, with the interface platform set to
Windows: the arrangement map draws both monitors side by side, "Set Main Control" on the second moves the control
and heads-up windows (and the panel with them) there and stores it, switching the second monitor off removes its
overlay window at once, a combination another program holds shows its row's conflict mark until the row is bound
to a free one, and a rebinding made on the Hotkeys page works from another program's window.

At interface size 100 % the 980x660 panel sits at (470, 210) of the control display; its pages start right of the
221-pixel sidebar and below the 39-pixel title bar, and each page column has 28 pixels of margin."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (LEFT_GEOMETRY, RIGHT_GEOMETRY, Probe, Quorvel, click_at,  # noqa: E402
                         full_screen_windows, grab_root, key, key_held_elsewhere, run_tests, wait_until)

PANEL = (470, 210, 980, 660)
SETTINGS = "[%general]\nfirstRunDone=true\nconfirmQuit=false\nuiScale=1\nwindowsTheme=0\n"
ENV = {"QUORVEL_UI_PLATFORM": "windows"}
WIN_BG = (24, 27, 33)
ACCENT = (244, 166, 90)
CONTROL_MARK = (244, 201, 93)
LEFT_ID = "nm_LEFT_0x0"
RIGHT_ID = "nm_RIGHT_1920x0"

COLUMN_LEFT = PANEL[0] + 221 + 28
COLUMN_RIGHT = PANEL[0] + PANEL[2] - 28
PAGE_TOP = PANEL[1] + 39
SIDEBAR_X = PANEL[0] + 110


def region(png, x, y, w, h):
    """Rows of (r, g, b) of a rectangle of a PNG, read with ImageMagick in one call."""
    raw = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [[tuple(raw[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def grab_rows(x, y, w, h):
    png = grab_root()
    try:
        return region(png, x, y, w, h)
    finally:
        os.remove(png)


def near(colour, wanted, tolerance=14):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def runs(flags):
    """(first, last) index of every run of true values."""
    found, start = [], None
    for i, flag in enumerate(list(flags) + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            found.append((start, i - 1))
            start = None
    return found


def panel_shown(offset_x=0):
    # An empty spot of the sidebar, between the last section row and the footer.
    return near(grab_rows(offset_x + SIDEBAR_X, PANEL[1] + 480, 1, 1)[0][0], WIN_BG)


def open_page(q, index):
    """F6, then the sidebar entry `index` (its rows are 34 pixels high, 2 apart, 10 below the title bar)."""
    q.start()
    wait_until(lambda: not panel_shown(), timeout=10, message="panel hidden at start")
    key("F6")
    wait_until(panel_shown, timeout=10, message="Windows settings panel shown after F6")
    click_at(SIDEBAR_X, PAGE_TOP + 10 + 36 * index + 17)


def stored(q, name):
    for line in q.read_settings().splitlines():
        if line.startswith(name + "="):
            return line.split("=", 1)[1]
    return None


# ---- Displays page

def arrangement_boxes():
    """Rows (screen y) of the arrangement map whose accent run is a box's width, and the accent and control-mark
    columns of the middle one. The list's number badges stand left of the map, the switches right of it."""
    x0, x1 = COLUMN_LEFT + 60, COLUMN_RIGHT - 140
    rows = grab_rows(x0, PAGE_TOP, x1 - x0, 300)
    box_rows = [i for i, row in enumerate(rows) if sum(1 for c in row if near(c, ACCENT, 10)) >= 120]
    if not box_rows:
        return None
    middle = rows[(box_rows[0] + box_rows[-1]) // 2]
    accent = [x0 + i for i, c in enumerate(middle) if near(c, ACCENT, 10)]
    marks = [x0 + i for i, c in enumerate(middle) if near(c, CONTROL_MARK, 10)]
    return [PAGE_TOP + i for i in box_rows], accent, marks


def list_rows():
    """Centres (screen y) of the display list's enabled rows, found by their accent number badges (30x22, 18 pixels
    into the card), sampled left of the number."""
    x = COLUMN_LEFT + 18 + 4
    column = [row[0] for row in grab_rows(x, PAGE_TOP, 1, PANEL[3] - 39)]
    badges = [(a, b) for a, b in runs(near(c, ACCENT, 10) for c in column) if 16 <= b - a + 1 <= 26]
    return [PAGE_TOP + (a + b) // 2 for a, b in badges]


def set_main_control_point(row_y):
    # The switch ends 18 pixels inside the row; the 128-pixel button ends 14 pixels left of the 38-pixel switch.
    return COLUMN_RIGHT - 18 - 38 - 14 - 64, row_y


def switch_point(row_y):
    return COLUMN_RIGHT - 18 - 19, row_y


def test_displays_page_draws_both_monitors_side_by_side_and_disabling_removes_the_overlay():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_page(q, 7)
        wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY, RIGHT_GEOMETRY],
                   timeout=10, message="control, heads-up and secondary windows")
        wait_until(lambda: arrangement_boxes() is not None, timeout=10, message="the arrangement map drawn")
        box_rows, accent, marks = arrangement_boxes()
        # Two 1920x1080 monitors side by side fill the 108-pixel map's height less 8 at each edge: 3840x1080 at
        # 92/1080 is 327 by 92, the two boxes of equal height meeting in the middle.
        assert abs(len(box_rows) - 92) <= 3, box_rows
        assert box_rows[-1] - box_rows[0] + 1 == len(box_rows), box_rows
        width = max(accent) - min(accent) + 1
        assert abs(width - 327) <= 4, (min(accent), max(accent))
        # The left monitor is the control display: its 2-pixel mark runs down both of its sides, the right one's
        # box has none.
        middle = (min(accent) + max(accent)) / 2
        left_marks = [x for x in marks if x < middle + 4]
        right_marks = [x for x in marks if x > middle + 4]
        assert left_marks and abs(min(left_marks) - min(accent)) <= 4, (marks, min(accent))
        assert any(abs(x - middle) <= 4 for x in left_marks), (marks, middle)
        assert not right_marks, marks

        rows = list_rows()
        assert len(rows) == 2, rows
        click_at(*switch_point(rows[1]))
        wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY],
                   timeout=10, message="the switched-off monitor's overlay window gone")
        wait_until(lambda: stored(q, "enabledIds") == LEFT_ID, timeout=10, message="enabled displays stored")
        # The second row's badge turns grey; its box stays on the map, dimmed.
        wait_until(lambda: len(list_rows()) == 1, timeout=10, message="the switched-off row's badge dimmed")
        assert stored(q, "controlDisplayId") == LEFT_ID, q.read_settings()


def test_set_main_control_moves_the_controls_to_the_second_monitor():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_page(q, 7)
        wait_until(lambda: len(list_rows()) == 2, timeout=10, message="two display rows")
        rows = list_rows()
        click_at(*set_main_control_point(rows[1]))
        wait_until(lambda: stored(q, "controlDisplayId") == RIGHT_ID, timeout=10,
                   message="the second monitor stored as the control display")
        wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, RIGHT_GEOMETRY, RIGHT_GEOMETRY],
                   timeout=10, message="control and heads-up windows on the right, a secondary on the left")
        # The heads-up window carries the open panel along.
        wait_until(lambda: panel_shown(1920), timeout=10, message="the panel on the second monitor")
        assert not panel_shown(), "the panel still shows on the first monitor"
        assert stored(q, "enabledIds") == f"{LEFT_ID}, {RIGHT_ID}", q.read_settings()


# ---- Hotkeys page

def edit_rows():
    """Centres (screen y) of the hotkey rows on screen, found by the light "Edit" labels of their buttons, which
    end 18 pixels inside the card; the title and subtitle end far left of them."""
    x0 = COLUMN_RIGHT - 18 - 32
    rows = grab_rows(x0, PAGE_TOP, 20, PANEL[3] - 39)
    marks = [any(sum(c) > 500 for c in row) for row in rows]
    return [PAGE_TOP + (a + b) // 2 for a, b in runs(marks) if b - a + 1 >= 4]


def conflict_shown(row_y):
    """True while the red "conflict" pill shows in the row: it stands left of the key caps."""
    x0 = COLUMN_LEFT + 300
    rows = grab_rows(x0, row_y - 10, COLUMN_RIGHT - 80 - x0, 20)
    return sum(1 for row in rows for c in row if c[0] > 170 and c[1] < 120 and c[2] < 120) >= 6


def capture_card_shown():
    """True while the capture overlay dims the panel's sidebar."""
    c = grab_rows(SIDEBAR_X, PANEL[1] + 480, 1, 1)[0][0]
    return not near(c, WIN_BG, 4) and sum(c) < sum(WIN_BG)


def capture_buttons():
    """Save and Cancel of the capture card, centred in the panel: 360 wide, its buttons 76x30 in the bottom
    right corner, 18 pixels in."""
    card_right = PANEL[0] + (PANEL[2] + 360) // 2 - 18
    # The card's height follows its texts; its buttons are the lowest light-on-dark text in its right part.
    rows = grab_rows(card_right - 76, PANEL[1], 76, PANEL[3])
    dark = [i for i, row in enumerate(rows) if sum(1 for c in row if near(c, ACCENT, 16)) > 40]
    assert dark, "Save button not found"
    y = PANEL[1] + (dark[0] + dark[-1]) // 2
    return (card_right - 38, y), (card_right - 76 - 10 - 38, y)


def rebind(row_y, combination):
    click_at(COLUMN_RIGHT - 18 - 22, row_y)
    wait_until(capture_card_shown, timeout=10, interval=0.2, message="capture overlay shown")
    key(combination)
    save, _cancel = capture_buttons()
    click_at(*save)
    wait_until(lambda: not capture_card_shown(), timeout=10, interval=0.2, message="capture overlay closed")


def test_hotkeys_page_marks_a_held_combination_and_a_rebinding_works_from_another_window():
    # Alt+3, the pen's default (keysym 0x33 with Mod1), belongs to another program before the start. Its grab takes
    # the combination from every window, so the page is checked with it, not typed into it.
    with key_held_elsewhere("33", "8") as grabber:
        with Quorvel(settings=SETTINGS, env=ENV) as q:
            open_page(q, 6)
            wait_until(lambda: len(edit_rows()) >= 6, timeout=10, message="hotkey rows shown")
            rows = edit_rows()
            toggle_row, pen_row = rows[0], rows[4]
            wait_until(lambda: conflict_shown(pen_row), timeout=10, message="conflict mark on the pen row")
            assert not any(conflict_shown(y) for y in rows if y != pen_row), "a mark on a row without a conflict"

            # Bound to a free combination, the pen row loses the mark once the service has registered it.
            rebind(pen_row, "ctrl+alt+p")
            wait_until(lambda: stored(q, "pen") == "Ctrl+Alt+P", timeout=10, message="pen binding stored")
            wait_until(lambda: not conflict_shown(pen_row), timeout=10, message="conflict mark gone")

            rebind(toggle_row, "ctrl+alt+o")
            wait_until(lambda: stored(q, "toggleOverlay") == "Ctrl+Alt+O", timeout=10,
                       message="toggle binding stored")

            # The new combination works from another program's focused window, the old one no longer does.
            click_at(PANEL[0] + PANEL[2] - 20, PANEL[1] + 19)
            wait_until(lambda: not panel_shown(), timeout=10, message="panel closed")
            with Probe((2220, 300, 600, 400)) as probe:
                click_at(2520, 500)
                assert probe.wait_line("PRESS", timeout=10), "the probe window did not get the click"
                key("x")
                assert probe.wait_line("KEY", ["x"], timeout=10), "the probe window does not have the keyboard"
                # Were F5 still bound, it would hide the overlay and the new binding show it again.
                key("F5")
                key("ctrl+alt+o")
                wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY], timeout=10,
                           message="secondary overlay hidden by the new binding")
                key("ctrl+alt+o")
                wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10,
                           message="secondary overlay back after the new binding")


run_tests(globals())
