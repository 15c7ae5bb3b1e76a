"""Moving the floating toolbar between displays by its drag handle on the virtual desktop: the drop highlight and the
faded toolbar preview on the display under the pointer, the control display changed by the drop (settings file),
the toolbar, mode badge and heads-up window on the new display, and a drop on the same display putting the toolbar
back. Judged by the pixels of both displays, the settings file and the heads-up window's place."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    LEFT_GEOMETRY, RIGHT_GEOMETRY, Probe, Quorvel, grab_region, run_tests, visible_windows, wait_until, xdotool)
from test_toolbar import (  # noqa: E402
    BELOW, RED, TOP_BAND, WHITE, badge_state, find_colour, hud_window, near, reach_controls, settings,
    settings_value, toolbar)

RIGHT_BELOW = (1920, 0, 1920, 1040)
LABEL = (244, 201, 93)
RIGHT_ID = "nm_RIGHT_1920x0"


def label_width(left):
    """The width of the drop highlight's warm-yellow label, in its pill near the bottom centre of a display (0
    when none shows there). The texts tell apart by their length alone: "Move controls here" is some 116 pixels
    wide, "Current control display" some 150."""
    width, height, pixels = grab_region(left + 660, 940, 600, 100)
    xs = [i % width for i in range(width * height) if near(pixels[i * 3:i * 3 + 3], LABEL, 30)]
    return max(xs) - min(xs) + 1 if len(xs) >= 40 else 0


def start_move(q, bar, display_left):
    """Presses the drag handle, the strip on top of the pill centred on the display, once the heads-up window takes
    the pointer there, and starts the move with a few short steps right after the press, as a hand does (the
    steps come before the program has handled the press): the move has begun once the control display shows
    "Current control display". The button is let go when the move does not begin."""
    x, y = display_left + 960, int(bar.cy) - 33
    reach_controls(q, x, y)
    xdotool("mousedown", 1)
    try:
        step = 0
        deadline = time.monotonic() + 20
        while label_width(display_left) == 0:
            assert time.monotonic() < deadline, "the toolbar move did not begin"
            step += 1
            xdotool("mousemove", x + 3 + step % 3, y + 3 + step % 3)
    except BaseException:
        # A button left down would spoil every later press on this desktop.
        xdotool("mouseup", 1)
        raise


def move_through(points):
    for x, y in points:
        time.sleep(0.03)
        xdotool("mousemove", x, y)


def pill_fill(bar):
    """The pill's own colour just left of the red swatch, over the white window below."""
    return tuple(grab_region(int(bar.rx) - 15, int(bar.cy), 1, 1)[2][:3])


def hud_geometry(q):
    return visible_windows(q.proc.pid).get(hud_window(q))


def test_dragging_the_handle_moves_the_controls_to_the_other_display_and_back():
    with Quorvel() as q, Probe(BELOW, WHITE), Probe(RIGHT_BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        assert hud_geometry(q) == LEFT_GEOMETRY, "the heads-up window does not start on the left display"

        start_move(q, bar, 0)
        try:
            current_label = label_width(0)
            move_through([(1000, 80), (1400, 300), (1900, 500), (2300, 650), (2880, 700)])
            wait_until(lambda: label_width(1920) > 0, timeout=20, message="the drop highlight on the right display")
            moving_label = label_width(1920)
            assert 95 <= moving_label <= 135, f"the label is {moving_label} pixels wide, not \"Move controls here\""
            assert current_label >= moving_label + 20, \
                f"the label is {current_label} pixels wide on the control display, not \"Current control display\""
            preview = toolbar(left=1920, timeout=20, tolerance=30)
            preview_fill = pill_fill(preview)
            assert label_width(0) == 0, "a drop highlight on the left display while the pointer is on the right"
        finally:
            xdotool("mouseup", 1)

        wait_until(lambda: settings_value(q, "displays", "controlDisplayId") == RIGHT_ID, timeout=20,
                   message="the right display stored as the control display")
        # The preview and the highlight leave together, with the window that showed them.
        wait_until(lambda: label_width(1920) == 0, timeout=10, message="the drop highlight gone after the drop")
        landed = toolbar(left=1920)
        assert abs(landed.rx - preview.rx) <= 1 and abs(landed.cy - preview.cy) <= 1, \
            f"the preview showed the red swatch at {preview.rx},{preview.cy}, the toolbar landed at " \
            f"{landed.rx},{landed.cy}"
        landed_fill = pill_fill(landed)
        assert all(p >= l + 15 for p, l in zip(preview_fill, landed_fill)), \
            f"the preview's pill {preview_fill} is not a faded {landed_fill}"
        wait_until(lambda: badge_state(1920) == "tool", timeout=20, message="the mode badge on the right display")
        wait_until(lambda: hud_geometry(q) == RIGHT_GEOMETRY, timeout=20,
                   message="the heads-up window on the right display")
        wait_until(lambda: find_colour(RED, 300, 0, 1320, TOP_BAND) is None and badge_state(0) is None, timeout=20,
                   message="the toolbar and the badge gone from the left display")

        # Dropped on the display that already has the controls, the toolbar goes back to its place.
        start_move(q, landed, 1920)
        try:
            move_through([(2800, 200), (2500, 500), (2400, 600)])
            assert abs(label_width(1920) - current_label) <= 2, "the control display's label changed during the move"
            wait_until(lambda: find_colour(RED, 1920 + 300, 0, 1320, TOP_BAND) is None, timeout=20,
                       message="the toolbar following the pointer down the display")
        finally:
            xdotool("mouseup", 1)
        back = toolbar(left=1920)
        assert abs(back.rx - landed.rx) <= 1 and abs(back.cy - landed.cy) <= 1, \
            f"the toolbar came back at {back.rx},{back.cy}, not at {landed.rx},{landed.cy}"
        assert settings_value(q, "displays", "controlDisplayId") == RIGHT_ID, "a drop on the same display moved it"
        assert hud_geometry(q) == RIGHT_GEOMETRY, "the heads-up window left the control display"


if __name__ == "__main__":
    run_tests(globals())
