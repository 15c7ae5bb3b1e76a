"""Without a compositing manager the transparent overlay would cover both displays in black: the program keeps its
windows unmapped, says why in the log and the tray, and maps them when a compositing manager starts (and unmaps them
again when it goes). The test runs on a desktop of its own that starts without one."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    LEFT_GEOMETRY, RIGHT_GEOMETRY, SOURCE_DIR, Quorvel, full_screen_windows, run_tests, wait_until)

SETTINGS_DONE = "[%General]\nfirstRunDone=true\nconfirmQuit=false\n"
WARNING = "OverlayWindowManager: no compositing manager is running"
RUNNING = "OverlayWindowManager: a compositing manager is running"




class Compositor:
    """A picom of this test's own, started and stopped by its process id."""

    def __init__(self):
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(["picom", "--backend", "xrender", "--no-fading-openclose"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)
        self.proc = None


def test_overlay_waits_for_a_compositing_manager():
    compositor = Compositor()
    try:
        with Quorvel(settings=SETTINGS_DONE) as q:
            q.start()
            q.wait_log(WARNING, timeout=10)
            q.wait_log("TrayManager: message:", timeout=10)
            # Start-up is over (the warning comes before it ends) and nothing covers the displays.
            assert full_screen_windows(q.proc.pid) == [], full_screen_windows(q.proc.pid)

            compositor.start()
            wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY, RIGHT_GEOMETRY],
                       timeout=15, message="the overlay windows mapped once a compositing manager runs")
            q.wait_log(RUNNING, timeout=5)

            compositor.stop()
            wait_until(lambda: full_screen_windows(q.proc.pid) == [], timeout=15,
                       message="the overlay windows unmapped when the compositing manager went")
            q.wait_log(WARNING, timeout=5, count=2)

            compositor.start()
            wait_until(lambda: full_screen_windows(q.proc.pid) == [LEFT_GEOMETRY, LEFT_GEOMETRY, RIGHT_GEOMETRY],
                       timeout=15, message="the overlay windows mapped again")
            # The tray message comes once per run, not at every loss.
            assert q.log().count("TrayManager: message:") == 1, q.log()
            assert q.running()
    finally:
        compositor.stop()


if os.environ.get("QUORVEL_VDESKTOP_NO_COMPOSITOR") != "1":
    # A desktop of this test's own, without a compositing manager, so the shared desktop keeps its own.
    env = dict(os.environ, QUORVEL_VDESKTOP_NO_COMPOSITOR="1")
    env.pop("QUORVEL_VDISPLAY", None)
    script = os.path.join(SOURCE_DIR, "scripts", "virtual-desktop.sh")
    sys.exit(subprocess.run([script, sys.executable, os.path.abspath(__file__)], env=env).returncode)

run_tests(globals())
