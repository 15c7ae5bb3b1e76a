"""The tray icon and its menu on the virtual desktop's tray host, and a start without any tray."""
import configparser
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, display_in_use, pixel, run_tests, wait_until  # noqa: E402
from tray_menu import DOT_ON, DOT_PAUSED, close, open_menu, shot, tray_icon, tray_menu  # noqa: E402

# Past the first run, so the heads-up window does not take every click. The overlay covers only the right-hand
# display here, so the tray host on the left-hand one is not under an overlay window: on this window manager the
# frame of an overlay window still takes the clicks that the window itself lets through.
SETTINGS = ("[%general]\nfirstRunDone=true\n"
            "[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\nenabledIds=nm_RIGHT_1920x0\n"
            "knownIds=nm_LEFT_0x0, nm_RIGHT_1920x0\n")
NO_QUIT_CONFIRMATION = SETTINGS.replace("firstRunDone=true\n", "firstRunDone=true\nconfirmQuit=false\n")
def test_icon_is_shown_in_the_tray():
    with Quorvel(settings=SETTINGS) as q:
        q.start()
        wait_until(lambda: tray_icon() is not None, timeout=30, message="tray icon embedded")
        w, h, x, y = tray_icon()
        image = shot()
        found = any(close(pixel(image, x + dx, y + dy), (0xF4, 0xA6, 0x5A), 20)
                    for dx in range(w // 2 - 3, w // 2 + 4, 2) for dy in range(h // 2 - 3, h // 2 + 4, 2))
        assert found, "the icon's orange is not in the tray"
        assert "TrayManager: no system tray" not in q.log()


def test_rows_have_their_effects_and_the_menu_stays_open():
    with Quorvel(settings=NO_QUIT_CONFIRMATION) as q:
        q.start()
        menu = open_menu()

        def shows(check, message):
            """Polls fresh grabs: the menu repaints on its own schedule after a click."""
            wait_until(lambda: check(shot()), timeout=20, interval=0.1, message=message)

        def tools(spotlight, drawing):
            return lambda image: (menu.knob_on(image, "Spotlight"), menu.knob_on(image, "Drawing Mode")) == (
                spotlight, drawing)

        # Start: cursor tool, overlay on, the three settings at their defaults (on).
        shows(tools(False, True), "drawing shown for the cursor tool")
        shows(lambda image: close(menu.dot(image), DOT_ON), "header shows the overlay on")

        menu.click("Spotlight")
        shows(tools(True, False), "spotlight chosen")
        menu.click("Drawing Mode", button=3)  # any button acts
        shows(tools(False, True), "drawing chosen")

        menu.click("Pause overlay")
        shows(lambda image: close(menu.dot(image), DOT_PAUSED), "header shows the pause")
        shows(tools(False, False), "both tool rows off while paused")
        menu.click("Pause overlay")
        shows(lambda image: close(menu.dot(image), DOT_ON), "header shows the overlay on")

        for row, group, key in (("Click Effects", "effects", "rippleEnabled"),
                                ("Keystroke Display", "keystrokes", "enabled"),
                                ("Always show controls", "%General", "overlayControlsAlwaysVisible")):
            menu.click(row)
            wait_until(lambda: stored(q, group, key) == "false", timeout=20, message=f"{row} stored")
            shows(lambda image: menu.knob_on(image, row) is False, f"{row} switched off")

        assert tray_menu() is not None, "the menu closed after a row was used"
        assert q.running()

        menu.click("Quit Quorvel")
        wait_until(lambda: not q.running(), timeout=10, message="quit from the tray")
        assert q.proc.returncode == 0, q.proc.returncode


def stored(q, group, key):
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(q.read_settings())
    return parser.get(group, key, fallback=None)


def free_display():
    for n in range(150, 200):
        if not display_in_use(n):
            return n
    raise AssertionError("no free display number")


def test_without_any_tray_the_program_runs_on():
    number = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        env = dict(os.environ, DISPLAY=f":{number}")
        wait_until(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0, timeout=10,
                   message="bare X server up")
        with Quorvel(env={"DISPLAY": f":{number}"}) as q:
            q.start()
            time.sleep(1)
            assert q.running()
            log = q.log()
            assert "TrayManager: no system tray is available" in log, log
            assert "[critical]" not in log and "[fatal]" not in log, log
    finally:
        xvfb.terminate()
        xvfb.wait()


run_tests(globals())
