"""The macOS settings panel changes what the running program does, not only the settings file: with the interface
platform set to macOS, a control operated on a page is followed at once by the spotlight's mask, the next stroke,
the click ripples and the keystroke display, judged by pixels read from the X server.

Each test starts the program, looks at the behaviour with the stored values, changes them on the panel (F6, the
page's controls, the red window button) and looks again.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Probe, Quorvel, click_at, grab_region, key, press_watching, run_tests, wait_until, xdotool)
from test_settings_mac import (ENV, PANEL_X, PANEL_Y, SETTINGS, SWATCH_FIRST, SEGMENT_SECOND, card_rows,  # noqa: E402
                               check_no_qml_warnings, operate, panel_shown, show_section, wait_setting)

# The toolbar and the shortcut card stay hidden, out of the way of the probe points.
# Strokes follow the dragged points exactly.
BASE = SETTINGS + "overlayControlsAlwaysVisible=false\n[drawing]\nstrokeSmoothing=0\n"
POINTER = (700, 500)


def rgb_at(x, y):
    return tuple(grab_region(x, y, 1, 1)[2][:3])


def mask_alpha(lit, dark):
    """Darkness of a pixel relative to the same pixel without the mask."""
    total = sum(lit)
    return 1 - sum(dark) / total if total else 0


def change_on_panel(q, section, count, cases):
    """Opens the panel on a page, operates each (row, action) and waits for its setting, then closes the panel."""
    key("F6")
    wait_until(panel_shown, timeout=15, interval=0.2, message="panel shown after F6")
    show_section(section)
    rows = card_rows(count=count)
    for index, action, name, value in cases:
        operate(rows[index], action)
        wait_setting(q, name, value)
    click_at(PANEL_X + 16 + 6, PANEL_Y + 14 + 6)
    wait_until(lambda: not panel_shown(), timeout=10, message="panel hidden after its close button")


def test_spotlight_page_shapes_the_mask_and_hides_it_while_typing():
    # A point 250 px from the pointer lies in the mask at the stored radius of 120 px and inside the clear circle
    # at 400 px less 80 px of blur; a point on the other display lies in the mask either way.
    near = (POINTER[0] + 250, POINTER[1])
    far = (1920 + 700, 500)
    with Quorvel(settings=BASE, env=ENV) as q:
        q.start()
        xdotool("mousemove", *POINTER)
        lit = {point: rgb_at(*point) for point in (near, far)}
        key("alt+2")

        def mask(expected_near, expected_far):
            alpha = {}

            def shown():
                xdotool("mousemove", *POINTER)
                alpha.update({point: mask_alpha(lit[point], rgb_at(*point)) for point in (near, far)})
                return abs(alpha[near] - expected_near) < 0.05 and abs(alpha[far] - expected_far) < 0.05

            wait_until(shown, timeout=20, interval=0.2,
                       message=f"mask {expected_near:.2f} near the pointer, {expected_far:.2f} far (last {alpha})")

        mask(0.67, 0.67)
        change_on_panel(q, "spotlight", 5, [(0, "right", "spotlight/radius", "400"),
                                            (1, "left", "spotlight/darknessOpacity", "0.25"),
                                            (2, "right", "spotlight/edgeBlur", "80")])
        mask(0.0, 0.25)
        # Hide while typing: a key takes the mask away until the pointer moves.
        change_on_panel(q, "spotlight", 5, [(4, "switch", "spotlight/hideWhileTyping", "true")])
        mask(0.0, 0.25)
        key("q")
        mask(0.0, 0.0)
        q.stop()
        check_no_qml_warnings(q)


# On the white probe window.
YELLOW = (0xF4, 0xC2, 0x4A)
RED = (0xF0, 0x5D, 0x5D)


def near_colour(rgb, want, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, want))


def ink_run(x, y, colour, reach=30):
    """The number of pixels of the colour in the column at x within `reach` of y: the stroke's width across it."""
    _w, height, data = grab_region(x, y - reach, 1, 2 * reach + 1)
    return sum(1 for i in range(height) if near_colour(tuple(data[i * 3:i * 3 + 3]), colour))


def v_path(left, apex, right, steps=10):
    """The points of one drag from left to the apex and on to right."""
    def line(a, b):
        return [(round(a[0] + (b[0] - a[0]) * i / steps), round(a[1] + (b[1] - a[1]) * i / steps))
                for i in range(steps + 1)]
    return line(left, apex) + line(apex, right)[1:]


def test_drawing_page_tool_colour_and_size_draw_the_next_stroke():
    # A pen follows the V through its apex; an arrow goes straight from the press to the release, through the
    # middle of the V's opening and not through its apex.
    with Quorvel(settings=BASE, env=ENV) as q, Probe((200, 550, 1500, 450), "#ffffff") as probe:
        q.start()
        key("alt+3")
        pen = v_path((1000, 650), (1300, 900), (1600, 650))
        q.wait_takes_pointer(*pen[0], hud=False)
        probe.stroke(pen)
        # A busy machine may merge pointer moves and cut the corner (a frame that takes long merges the moves that
        # came meanwhile; once a whole third of the V went in one segment): look for the pen's yellow in the
        # column through the apex anywhere well below the straight line from the press to the release (y 650),
        # from 680 down to the apex.
        wait_until(lambda: ink_run(1300, 795, YELLOW, reach=115) > 0, timeout=20, interval=0.2,
                   message="the pen's yellow ink below the straight line")
        width = ink_run(1300, 795, YELLOW, reach=115)
        assert width <= 14, f"a 5 px pen drew {width} px across"

        change_on_panel(q, "drawing", 6, [(0, SEGMENT_SECOND, "drawing/defaultTool", "arrow"),
                                          (1, "right", "drawing/brushSize", "24"),
                                          (3, SWATCH_FIRST, "drawing/defaultColor", "#F05D5D")])
        arrow = v_path((300, 650), (600, 900), (900, 650))
        q.wait_takes_pointer(*arrow[0], hud=False)
        probe.stroke(arrow)
        wait_until(lambda: ink_run(600, 650, RED) >= 18, timeout=20, interval=0.2,
                   message="a red line 24 px wide across the V's opening")
        assert ink_run(600, 900, RED, reach=10) == 0, "the arrow followed the path through the apex"
        q.stop()
        check_no_qml_warnings(q)


def ink_stays(x, y, colour, watch=2.0):
    """Whether the ink at (x, y) is still there at every look over the next few seconds."""
    deadline = time.monotonic() + watch
    while time.monotonic() < deadline:
        if ink_run(x, y, colour) == 0:
            return False
    return True


def test_general_and_drawing_switches_decide_what_happens_to_the_ink():
    line = [(300 + 50 * i, 750) for i in range(11)]
    mid = (550, 750)
    with Quorvel(settings=BASE, env=ENV) as q, Probe((200, 550, 1500, 450), "#ffffff") as probe:
        q.start()
        key("alt+3")
        q.wait_takes_pointer(*line[0], hud=False)
        probe.stroke(line)
        wait_until(lambda: ink_run(*mid, YELLOW) > 0, timeout=20, interval=0.2, message="the stroke's ink")
        change_on_panel(q, "drawing", 6, [(5, "switch", "drawing/undoRedoEnabled", "false")])
        key("ctrl+z")
        assert ink_stays(*mid, YELLOW), "undo took the stroke back with undo and redo off"

        # Pausing keeps the ink on the control display with the stored value; with the switch on it clears it.
        change_on_panel(q, "general", 4, [(3, "switch", "drawing/clearOnPause", "true")])
        key("F5")
        wait_until(lambda: ink_run(*mid, YELLOW) == 0, timeout=20, interval=0.2, message="the ink cleared by a pause")
        key("F5")
        # Drawing again after the pause: the new stroke shows, the cleared one does not come back.
        q.wait_takes_pointer(line[0][0], 900, hud=False)
        probe.stroke([(x, 900) for x, _y in line])
        wait_until(lambda: ink_run(mid[0], 900, YELLOW) > 0, timeout=20, interval=0.2,
                   message="a new stroke after the pause")
        assert ink_run(*mid, YELLOW) == 0, "the ink came back after a pause that clears it"
        q.stop()
        check_no_qml_warnings(q)


# The probe sits right of the panel and above the keystroke band at the bottom of the control display; it is dark,
# so the translucent red ripple stands out on it.
PROBE = (1500, 100, 400, 500)
CLICK = (1700, 350)
BAND = (0, 1080 - 120 - 90, 1920, 90)


def ripple_seen(button=1, watch=3.0):
    """Presses and releases at the pointer and watches the dot just above and left of it for a red ripple."""
    x, y = CLICK

    def red():
        dot = rgb_at(x - 3, y - 3)
        return dot[0] > 150 and dot[1] < 120 and dot[2] < 120

    return press_watching(button, red, watch=watch)


def keystrokes_shown():
    """Whether the keystroke band holds a white pixel (key-cap labels and command names are white)."""
    _w, height, data = grab_region(*BAND)
    return any(min(data[i:i + 3]) > 200 for i in range(0, len(data), 3))


def band_stays_empty(watch=2.0):
    deadline = time.monotonic() + watch
    while time.monotonic() < deadline:
        if keystrokes_shown():
            return False
    return True


FAR = (1920 + 700, 500)


def under_spotlight(check, lit):
    """Runs check() with the spotlight on (ripples show only then: with the cursor tool clicks pass straight to
    the application below) once its mask has darkened the other display, and turns it off again, so the mask
    does not darken the keystroke band."""
    key("alt+2")
    wait_until(lambda: sum(rgb_at(*FAR)) < sum(lit) * 0.8, timeout=20, interval=0.1, message="the spotlight's mask")
    try:
        return check()
    finally:
        key("alt+1")
        wait_until(lambda: rgb_at(*FAR) == lit, timeout=20, interval=0.1, message="the spotlight's mask gone")


def focus_probe(probe):
    """Clicks the probe, which takes the keyboard again once the panel has gone."""
    probe.drain()
    click_at(*CLICK)
    assert probe.wait_line("PRESS", timeout=10), "the click did not reach the probe window"


def type_into(probe, combo):
    """Types a key with a text and waits until the probe has it."""
    probe.drain()
    key(combo)
    assert probe.wait_line("KEY", timeout=10), f"{combo} did not reach the probe window"


def test_effects_and_keystrokes_switches_turn_their_displays_on_and_off():
    settings = BASE + ("[effects]\nrippleEnabled=true\nrippleDuration=1500\nleftClickColor=#FF0000\n"
                       "[keystrokes]\nenabled=true\nshowAlphaNumeric=false\nfadeMs=1000\n")
    # (page, rows, row, setting, value written, what to do afterwards, whether the display shows it)
    cases = [
        ("keys", 7, 4, "keystrokes/showAlphaNumeric", "true", "q", True),
        ("keys", 7, 0, "keystrokes/enabled", "false", "q", False),
        ("effects", 4, 0, "effects/rippleEnabled", "false", "click", False),
    ]
    with Quorvel(settings=settings, env=ENV) as q, Probe(PROBE, "#404040") as probe:
        q.start()
        xdotool("mousemove", *CLICK)
        lit = rgb_at(*FAR)
        # The stored values first: a left click ripples, a function key shows, a letter does not. The spotlight's
        # first clicks may come before the program polls the buttons: click until a ripple shows.
        assert under_spotlight(lambda: wait_until(ripple_seen, timeout=30, interval=0.2,
                                                  message="a ripple with ripples on"), lit)
        wait_until(lambda: not keystrokes_shown(), timeout=10, message="an empty keystroke band")
        focus_probe(probe)
        type_into(probe, "q")
        assert band_stays_empty(), "a letter was shown with letters off"
        key("F2")  # no text: the probe does not report it
        wait_until(keystrokes_shown, timeout=10, interval=0.05, message="F2 in the keystroke band")

        for section, count, row, name, value, action, shows in cases:
            change_on_panel(q, section, count, [(row, "switch", name, value)])
            wait_until(lambda: not keystrokes_shown(), timeout=10, message="an empty keystroke band")
            focus_probe(probe)
            wait_until(lambda: not keystrokes_shown(), timeout=10, message="an empty keystroke band")
            if action == "click":
                xdotool("mousemove", *CLICK)
                assert under_spotlight(ripple_seen, lit) == shows, f"after {name}={value}, a click rippled: {not shows}"
            elif shows:
                type_into(probe, action)
                wait_until(keystrokes_shown, timeout=10, interval=0.05,
                           message=f"{action} in the keystroke band after {name}={value}")
            else:
                type_into(probe, action)
                assert band_stays_empty(), f"{action} was shown after {name}={value}"
        q.stop()
        check_no_qml_warnings(q)


if __name__ == "__main__":
    run_tests(globals())
