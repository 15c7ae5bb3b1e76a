"""Keyboard focus and stacking of the overlay windows under openbox: windows shown again (after a screenshot, F5
twice, a monitor added) leave the keyboard with the user's application; after a click through and a stroke the
heads-up window is still above the control window, its badge still takes a click, and a region selection started
afterwards gets Esc."""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    LEFT_GEOMETRY, RIGHT_GEOMETRY, Probe, Quorvel, active_window, drag, full_screen_windows, grab_root, key, pixel,
    run_tests, stacking_order, visible_windows, wait_until, xdotool)

# Inside the mode badge's pill at the default interface scale, left of its dot.
BADGE_POINT = (30, 43)
EXTRA_MONITOR = "QFOCUS"


def settings(home):
    return ("[%General]\nfirstRunDone=true\nconfirmQuit=false\n"
            f"[capture]\nsaveFolder={os.path.join(home, 'captures')}\nimageFormat=png\ncopyToClipboard=false\n")


def transient_for(wid):
    out = subprocess.run(["xprop", "-id", str(wid), "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    m = re.search(r"window id # (0x[0-9a-fA-F]+)", out)
    return int(m.group(1), 16) if m else 0


def assert_keyboard_with(probe, step, letter):
    """The application still has the keyboard: the window manager says so, and a typed key reaches it."""
    wait_until(lambda: active_window() == probe.window_id, timeout=5,
               message=f"the application is the active window after {step} (active {active_window():#x})")
    probe.drain()
    key(letter)
    assert probe.wait_line("KEY", [letter]), f"a key typed after {step} did not reach the application"


def test_windows_shown_again_leave_the_keyboard_with_the_application():
    probe = Probe((300, 300, 600, 400))
    try:
        wait_until(lambda: active_window() == probe.window_id, timeout=10, message="the probe window is active")
        with Quorvel() as q:
            q.write_settings(settings(q.home))
            q.start()
            wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
            assert_keyboard_with(probe, "the start", "a")

            captures = os.path.join(q.home, "captures")
            key("ctrl+shift+s")
            wait_until(lambda: os.path.isdir(captures) and os.listdir(captures), timeout=15, message="a screenshot")
            wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10,
                       message="the heads-up window shown again after the screenshot")
            assert_keyboard_with(probe, "a screenshot", "b")

            key("F5")
            wait_until(lambda: RIGHT_GEOMETRY not in full_screen_windows(q.proc.pid), timeout=10,
                       message="secondary window hidden by F5")
            key("F5")
            wait_until(lambda: RIGHT_GEOMETRY in full_screen_windows(q.proc.pid), timeout=10,
                       message="secondary window back after F5 twice")
            assert_keyboard_with(probe, "F5 twice", "c")

            extra = (2880, 540, 960, 540)
            try:
                subprocess.run(["xrandr", "--setmonitor", EXTRA_MONITOR, "960/254x540/143+2880+540", "none"],
                               check=True)
                wait_until(lambda: extra in visible_windows(q.proc.pid).values(), timeout=15,
                           message="a secondary window on the added monitor")
                assert_keyboard_with(probe, "a monitor added", "d")
            finally:
                subprocess.run(["xrandr", "--delmonitor", EXTRA_MONITOR], check=False)
    finally:
        probe.close()


def darkness(x, y):
    """The sum of the red, green and blue of one pixel of what the user sees."""
    png = grab_root()
    try:
        return sum(pixel(png, x, y))
    finally:
        os.remove(png)


def test_hud_stays_above_after_a_click_through_and_a_stroke():
    probe = Probe((300, 300, 600, 400))
    try:
        with Quorvel() as q:
            q.write_settings(settings(q.home))
            q.start()
            wait_until(lambda: len(full_screen_windows(q.proc.pid)) == 3, timeout=10, message="overlay windows")
            # The pointer tool lets the click through: the application below becomes the active window.
            xdotool("mousemove", 600, 500)
            time.sleep(0.2)  # a few ticks of the controller's cursor poll
            xdotool("click", 1)
            assert probe.wait_line("PRESS"), "the click did not reach the application"
            # A drawing tool draws once, then the pointer tool again.
            key("alt+3")
            time.sleep(0.3)
            drag([(1000, 700), (1100, 750), (1200, 800)])
            key("Escape")
            time.sleep(0.3)

            left = [w for w, g in visible_windows(q.proc.pid).items() if g == LEFT_GEOMETRY]
            hud = next((w for w in left if transient_for(w) in left), 0)
            assert hud, f"no heads-up window transient for the control window among {[hex(w) for w in left]}"
            control = transient_for(hud)

            def hud_above():
                order = stacking_order()
                return hud in order and control in order and order.index(hud) > order.index(control)
            wait_until(hud_above, timeout=5, message="the heads-up window above the control window")

            # The badge still takes the click: the overlay pauses and the secondary window goes.
            xdotool("mousemove", *BADGE_POINT)
            time.sleep(0.3)  # the controller makes the heads-up window take the mouse over the badge
            xdotool("click", 1)
            wait_until(lambda: RIGHT_GEOMETRY not in full_screen_windows(q.proc.pid), timeout=5,
                       message="paused by a click on the badge")

            # A region selection started now dims the display and ends on Esc.
            xdotool("mousemove", 1500, 900)
            plain = darkness(1500, 600)
            key("ctrl+shift+a")
            wait_until(lambda: darkness(1500, 600) < plain - 20, timeout=10,
                       message="the region selection dims the display")
            key("Escape")
            wait_until(lambda: darkness(1500, 600) >= plain - 5, timeout=10,
                       message="Esc ends the region selection")
            assert not os.path.isdir(os.path.join(q.home, "captures")) or not os.listdir(
                os.path.join(q.home, "captures")), "Esc saved a capture"
    finally:
        probe.close()


run_tests(globals())
