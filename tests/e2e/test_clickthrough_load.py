"""Clicks routed by the heads-up window's input shape with every core busy: 200 instant moves-and-clicks alternating
between a toolbar button and a spot beside the toolbar. Every click on the toolbar acts, every click beside it
reaches the window below, whatever the program's cursor poll has or has not seen yet."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Probe, Quorvel, every_core_busy, grab_region, run_tests, wait_until, xdotool  # noqa: E402

RED = (240, 93, 93)
ACCENT = (233, 84, 32)
SWATCH_STEP = 29  # one swatch cell and its spacing at the default interface scale (1.2)


def near(pixel, colour, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def count(region, colour, tolerance=30):
    width, height, pixels = region
    return sum(1 for i in range(width * height) if near(pixels[i * 3:i * 3 + 3], colour, tolerance))


def red_swatch(timeout=60):
    """The centre of the toolbar's red swatch at the top of the control display, once it shows."""
    found = []

    def look():
        left, top, width, height = 300, 0, 1320, 200
        w, h, pixels = grab_region(left, top, width, height)
        xs, ys = [], []
        for i in range(w * h):
            if near(pixels[i * 3:i * 3 + 3], RED, 20):
                xs.append(i % w)
                ys.append(i // w)
        if len(xs) < 20:
            return False
        found[:] = [(left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2)]
        return True

    wait_until(look, timeout=timeout, message="the toolbar's red swatch at the top of the display")
    return found[0]


def ringed(point):
    """The accent ring of the active swatch around the point."""
    return count(grab_region(point[0] - 15, point[1] - 15, 30, 30), ACCENT) > 30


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
