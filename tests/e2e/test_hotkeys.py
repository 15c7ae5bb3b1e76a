"""Global hotkeys of the running program: F5 hides and shows the secondary overlay, the quit hotkey ends the program
from anywhere, and a combination another client holds is logged as a conflict while the program keeps running."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, key, key_held_elsewhere, run_tests, wait_until  # noqa: E402

NO_QUIT_CONFIRMATION = "[%general]\nconfirmQuit=false\n"


def test_quit_hotkey_ends_the_program():
    with Quorvel(settings=NO_QUIT_CONFIRMATION) as q:
        q.start()
        assert q.log().count("WindowsHotkey: 15 hotkeys registered, 0 conflicts") == 2, q.log()
        key("ctrl+shift+q")
        wait_until(lambda: not q.running(), timeout=15, message="exit after the quit hotkey")
        assert q.proc.returncode == 0, q.proc.returncode


def test_combination_held_by_another_client_is_a_conflict():
    with key_held_elsewhere("71", "5") as grabber:
        with Quorvel(settings=NO_QUIT_CONFIRMATION) as q:
            q.start()
            assert "could not register Ctrl+Shift+Q for quit" in q.log(), q.log()
            assert "WindowsHotkey: 14 hotkeys registered, 1 conflicts" in q.log(), q.log()
            key("ctrl+shift+q")
            assert grabber.stdout.readline().strip() == "hotkey"
            time.sleep(0.5)  # give a wrongly delivered quit the time to end the program
            assert q.running(), "the other client's combination must not reach the program"


def test_unreadable_hotkey_in_a_hand_edited_file_is_logged():
    with Quorvel(settings=NO_QUIT_CONFIRMATION + "[hotkeys]\npen=Alt+PageUp\n") as q:
        q.start()
        assert 'WindowsHotkey: cannot read the hotkey "Alt+PageUp" of pen' in q.log(), q.log()
        # The other bindings still work.
        key("ctrl+shift+q")
        wait_until(lambda: not q.running(), timeout=15, message="exit after the quit hotkey")


def visible_windows():
    """(x, y, width, height) of every viewable top-level window of the program."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "Quorvel"], capture_output=True,
                         text=True).stdout.split()
    found = []
    for wid in ids:
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        try:
            found.append(tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")))
        except (KeyError, ValueError):
            pass
    return found


def secondary_window_shown():
    return any(x >= 1920 and w >= 1900 and h >= 1000 for x, y, w, h in visible_windows())


def test_f5_hides_and_shows_the_secondary_overlay():
    with Quorvel() as q:
        q.start()
        wait_until(secondary_window_shown, timeout=10, message="secondary overlay window shown")
        key("F5")
        wait_until(lambda: not secondary_window_shown(), timeout=10, message="secondary overlay hidden after F5")
        key("F5")
        wait_until(secondary_window_shown, timeout=10, message="secondary overlay shown again after F5")


run_tests(globals())
