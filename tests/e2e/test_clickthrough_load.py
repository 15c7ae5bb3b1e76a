"""Clicks routed by the heads-up window's input shape with every core busy: 200 instant moves-and-clicks alternating
between a toolbar button and a spot beside the toolbar. Every click on the toolbar acts, every click beside it
reaches the window below, whatever the program's cursor poll has or has not seen yet."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Probe, Quorvel, count_colour, every_core_busy, grab_region, red_swatch, run_tests, wait_until, xdotool)

ACCENT = (233, 84, 32)
SWATCH_STEP = 29  # one swatch cell and its spacing at the default interface scale (1.2)


def ringed(point):
    """The accent ring of the active swatch around the point."""
    return count_colour(grab_region(point[0] - 15, point[1] - 15, 30, 30), ACCENT) > 30


def test_clicks_alternating_on_and_beside_the_toolbar_all_land_under_load():
    with Quorvel(settings="[general]\nfirstRunDone=true\nconfirmQuit=false\n") as q, \
            Probe((0, 0, 1900, 1000), "#ffffff") as probe:
        q.start()
        red = red_swatch()
        swatches = [red, (red[0] + 3 * SWATCH_STEP, red[1])]
        # Left of the pill, level with its buttons, well clear of it (the pill starts about 390 px left of the red
        # swatch) and of the mode badge in the corner.
        beside = (red[0] - 480, red[1])
        assert beside[0] > 200, f"no room beside the toolbar: red swatch at {red}"
        probe.drain()
        started = time.monotonic()
        # Every press the window below reports is read in order: one that a toolbar click let through would show
        # up in some round, however late it came.
        with every_core_busy():
            for round_number in range(100):
                target = swatches[(round_number + 1) % 2]
                other = swatches[round_number % 2]
                # From the spot beside straight onto a swatch, clicking at once: the heads-up window must take it
                # though no poll has seen the pointer there yet.
                xdotool("mousemove", *target, "click", 1)
                wait_until(lambda: ringed(target), timeout=30,
                           message=f"round {round_number}: the click on the swatch at {target} acting")
                assert not ringed(other), f"round {round_number}: both swatches ringed"
                # Straight off the toolbar and click: the window below must get it though no poll has seen the
                # pointer leave. (Only once the swatch has acted: a window manager that holds the pointer for a
                # moment at each press, as openbox does on a busy machine, reports a release after an instant
                # flick where the pointer ended up, which turns any click into a drag off the button.)
                xdotool("mousemove", *beside, "click", 1)
                press = probe.wait_line("PRESS", timeout=30)
                assert press is not None, f"round {round_number}: the click beside the toolbar never arrived"
                assert (int(press[1]), int(press[2])) == beside, \
                    f"round {round_number}: the window below got a press at {press[1:3]}, not at {beside}"
            extra = probe.wait_line("PRESS", timeout=2)
            assert extra is None, f"a click on the toolbar reached the window below: {extra}"
        print(f"200 clicks in {time.monotonic() - started:.1f} s", flush=True)


run_tests(globals())
