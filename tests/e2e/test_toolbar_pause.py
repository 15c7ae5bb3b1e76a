"""The floating toolbar's pause menu on the virtual desktop: opened by holding the pause button or by a right press,
and each of its rows acting: pause and resume, the settings panel (its backdrop), about, and quit. Judged by the
menu's pixels, the mode badge, the settings backdrop and the program's exit code."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Probe, Quorvel, click_at, run_tests, wait_until, xdotool  # noqa: E402
from test_toolbar import (  # noqa: E402
    BELOW, BUTTON, WHITE, badge_state, box, count, reach_controls, settings, shade, toolbar)

BACKDROP_SPOT = (1800, 900)
ROWS = ["pause", "preferences", "about", "quit"]


def pill_left(bar):
    return bar.pause()[0] - BUTTON / 2 - 7


def menu_row(bar, name):
    """Centre of a row of the pause menu, which hangs 10 pixels below the pill's left end: rows of 43 pixels in a
    column inset by 7, the quit row below a one-pixel divider."""
    row = ROWS.index(name)
    return int(pill_left(bar) + 120), int(bar.bottom + 10 + 7 + 43 * row + 21 + (1 if name == "quit" else 0))


def menu_shown(bar):
    """The panel's dark fill beside the rows' shortcut texts, from the first row to the last."""
    x = int(pill_left(bar) + 276 - 10)
    region = box(x, bar.bottom + 10 + 94, 3, 70)
    return count(region, (32, 32, 32), 40) > 0.9 * 6 * 140


def open_menu(q, bar, how):
    """Opens the pause menu by holding the left button on the pause button or by a right press; returns the
    heads-up window's frame, which takes the pointer over the controls. The press waits until the heads-up
    window takes the pointer: sent before the program has seen the pointer arrive, it lands on the window below
    and no hold ever starts there."""
    controls = reach_controls(q, *bar.pause())
    button = 1 if how == "hold" else 3
    xdotool("mousedown", button)
    try:
        wait_until(lambda: menu_shown(bar), timeout=20, message=f"the pause menu opened by a {how}")
    finally:
        xdotool("mouseup", button)
    return controls


def settings_dimmed():
    return 130 < max(shade(*BACKDROP_SPOT)) < 220


def test_pause_menu_rows_act_after_a_hold_or_a_right_press():
    # Each case opens the menu one way and chooses one row. The first row pauses, then resumes, so a release
    # that toggled the overlay as well would leave the badge in the other state.
    cases = [("hold", "pause", "paused"), ("right", "pause", "tool"), ("hold", "preferences", None),
             ("right", "about", None)]
    with Quorvel() as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        bar = toolbar()
        assert not menu_shown(bar), "the pause menu shows at start"
        for how, row, badge in cases:
            controls = open_menu(q, bar, how)
            assert menu_shown(bar), f"the pause menu closed when the {how} ended"
            click_at(*menu_row(bar, row), on=controls)
            wait_until(lambda: not menu_shown(bar), timeout=10, message=f"the menu closed by its {row} row")
            if badge:
                wait_until(lambda: badge_state() == badge, timeout=10,
                           message=f"the badge shows {badge} after the {row} row (menu opened by a {how})")
            else:
                wait_until(settings_dimmed, timeout=20, message=f"the settings backdrop after the {row} row")
                click_at(*BACKDROP_SPOT)
                wait_until(lambda: min(shade(*BACKDROP_SPOT)) > 240, timeout=20, message="the settings closed")
                assert badge_state() == "tool", f"the {row} row changed the overlay"
            bar = toolbar()


def test_pause_menu_quit_row_ends_the_program():
    for how in ("hold", "right"):
        with Quorvel() as q, Probe(BELOW, WHITE):
            q.write_settings(settings(q.home))
            q.start()
            bar = toolbar()
            controls = open_menu(q, bar, how)
            click_at(*menu_row(bar, "quit"), on=controls)
            q.proc.wait(timeout=30)
            assert q.proc.returncode == 0, f"quitting from the menu (opened by a {how}) exited {q.proc.returncode}"


if __name__ == "__main__":
    run_tests(globals())
