"""Displays of the real program on the two-monitor desktop: the stored selection, restarts, a removed monitor."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, run_tests  # noqa: E402

LEFT = "nm_LEFT_0x0"
RIGHT = "nm_RIGHT_1920x0"


def stored(q, key):
    """Value of a key of the [displays] group in the settings file, as written by the program."""
    group = None
    for line in q.read_settings().splitlines():
        line = line.strip()
        if line.startswith("["):
            group = line
        elif group == "[displays]" and line.startswith(key + "="):
            return line.split("=", 1)[1]
    return None


def wait_stored(q, key, expected, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if stored(q, key) == expected:
            return
        time.sleep(0.1)
    raise AssertionError(f"{key} is {stored(q, key)!r}, expected {expected!r}; settings:\n{q.read_settings()}")


def test_selection_is_stored_and_survives_a_restart():
    with Quorvel() as q:
        q.start()
        wait_stored(q, "controlDisplayId", LEFT)
        assert stored(q, "enabledIds") == f"{LEFT}, {RIGHT}", q.read_settings()
        assert stored(q, "knownIds") == f"{LEFT}, {RIGHT}", q.read_settings()
        q.stop()

        q.write_settings(re.sub(r"controlDisplayId=.*", f"controlDisplayId={RIGHT}", q.read_settings()))
        q.start()
        time.sleep(1.0)
        assert stored(q, "controlDisplayId") == RIGHT, q.read_settings()
        assert stored(q, "enabledIds") == f"{LEFT}, {RIGHT}", q.read_settings()


def test_removed_monitor_hands_the_control_display_back():
    with Quorvel() as q:
        q.start()
        wait_stored(q, "controlDisplayId", LEFT)
        q.stop()
        q.write_settings(re.sub(r"controlDisplayId=.*", f"controlDisplayId={RIGHT}", q.read_settings()))
        q.start()
        try:
            subprocess.run(["xrandr", "--delmonitor", "RIGHT"], check=True)
            wait_stored(q, "controlDisplayId", LEFT)
            assert q.running()
        finally:
            subprocess.run(["xrandr", "--setmonitor", "RIGHT", "1920/508x1080/286+1920+0", "none"], check=False)
        # The monitor is back: it stays enabled and known, the control display stays where it went.
        time.sleep(1.0)
        assert stored(q, "enabledIds") == f"{LEFT}, {RIGHT}", q.read_settings()
        assert stored(q, "controlDisplayId") == LEFT, q.read_settings()
        assert q.running()


run_tests(globals())
