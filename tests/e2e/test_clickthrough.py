"""Click-through of the running program: with the pointer tool the overlay lets clicks reach the window below it,
the pen hotkey makes the control display take them, Esc lets them through again."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import ClientBelow, Quorvel, click_at, key, run_tests  # noqa: E402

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


run_tests(globals())
