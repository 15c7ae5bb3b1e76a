"""Click-through of the running program: with the pointer tool the overlay lets clicks reach the window below it,
the pen hotkey makes the control display take them, Esc lets them through again. The heads-up window takes exactly
the clicks meant for its controls: the top edge of the display stays the application's."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    ClientBelow, Probe, Quorvel, click_at, grab_region, key, pointer_window, red_swatch, run_tests, wait_until, xdotool)

FIRST_RUN_DONE = "[%general]\nfirstRunDone=true\nconfirmQuit=false\n"


def test_pen_hotkey_takes_clicks_and_escape_gives_them_back():
    below = ClientBelow()
    try:
        x, y = below.centre()
        assert x < 1920, f"the client window must be on the control display, is at {below.geometry}"
        with Quorvel(settings=FIRST_RUN_DONE) as q:
            q.start()
            assert below.wait_for_click_result(x, y, reaches=True), \
                "with the pointer tool the click must reach the window below"
            key("alt+3")
            assert below.wait_for_click_result(x, y, reaches=False), \
                "with the pen the control display must take the click"
            # Once taken, clicks stay taken while the pen is the tool.
            below.drain()
            click_at(x, y)
            assert not below.clicked(), "with the pen every click must stay on the control display"
            key("Escape")
            assert below.wait_for_click_result(x, y, reaches=True), \
                "after Esc the click must reach the window below again"
    finally:
        below.close()




def test_pause_and_resume_take_effect_where_the_pointer_rests():
    # A presenter pauses with F5 and clicks in the application without moving the mouse first; after resuming,
    # the next press draws wherever the pointer already is. The toolbar stays hidden, so nothing else it does
    # (its pause button changing) moves the controls and has the program look again.
    below = ClientBelow()
    try:
        x, y = below.centre()
        with Quorvel(settings=FIRST_RUN_DONE + "overlayControlsAlwaysVisible=false\n") as q:
            q.start()
            key("alt+3")
            assert below.wait_for_click_result(x, y, reaches=False), "with the pen the control display must take the click"
            key("F5")
            assert below.wait_for_click_result(x, y, reaches=True), \
                "paused with the pointer at rest, the click must reach the window below"
            key("F5")
            assert below.wait_for_click_result(x, y, reaches=False), \
                "resumed with the pointer at rest, the pen must take the click again"
    finally:
        below.close()


def presses(probe, timeout):
    """The presses the probe reports within the timeout, as (x, y) pairs."""
    found = []
    deadline = time.monotonic() + timeout
    while True:
        words = probe.wait_line("PRESS", timeout=max(0.01, deadline - time.monotonic()))
        if words is None:
            return found
        found.append((int(words[1]), int(words[2])))
        if time.monotonic() >= deadline:
            return found


def test_top_edge_clicks_reach_the_window_below():
    # A window right under the top edge of the control display, beside where the toolbar sits, as a title bar, a
    # tab strip or a top panel would be. The reveal strip lies over it (34 px at the default 120 %), with the
    # controls shown and with them hidden until the pointer comes up there. (The tray host sits at the display's
    # top right corner, from x 1720.)
    spots = [(1420, 0), (1500, 1), (1600, 12), (1650, 25), (1700, 33), (1800, 40), (1550, 60)]
    for always_visible in ("true", "false"):
        with Quorvel(settings=f"[general]\nfirstRunDone=true\nconfirmQuit=false\n"
                              f"overlayControlsAlwaysVisible={always_visible}\n") as q, \
                Probe((1400, 0, 500, 200)) as probe:
            q.start()
            for x, y in spots:
                probe.drain()
                xdotool("mousemove", x, y, "click", 1)
                got = presses(probe, 5)
                assert got == [(x, y)], \
                    f"controls always visible {always_visible}: a click at {x},{y} reached the window as {got}"
            # The tray host's icons at the top edge get the pointer too.
            xdotool("mousemove", 1820, 16)
            wait_until(lambda: pointer_window() not in q.windows(), timeout=5,
                       message="the tray host taking the pointer under the reveal strip")
            if always_visible == "false":
                # The pointer up there still reveals the hidden controls, and the revealed toolbar takes clicks.
                xdotool("mousemove", 1700, 3)
                swatch = red_swatch(timeout=20)
                hud = q.hud_frame()
                xdotool("mousemove", *swatch)
                wait_until(lambda: pointer_window() == hud, timeout=20, message="the revealed toolbar taking the pointer")


run_tests(globals())
