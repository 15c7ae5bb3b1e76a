"""The welcome card of a first run, the quit confirmation from the hotkey and the tray, and the shortcut card with
its help button, judged by what the user sees on the virtual desktop, the settings file and the exit code."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    ClientBelow, Probe, Quorvel, active_window, click_at, grab_root, key, run_tests, wait_until, xdotool)
from tray_menu import open_menu  # noqa: E402

SHOTS = tempfile.TemporaryDirectory(prefix="quorvel-cards-")
SCALE = 1.2  # the default interface scale


def px(v):
    return int(v * SCALE + 0.5)


def shot(name="root.png"):
    return grab_root(os.path.join(SHOTS.name, name))


def strip(png, x, y, width, height):
    """The (r, g, b) of a one-pixel-wide or one-pixel-high strip of a grab, in order."""
    out = subprocess.run(["convert", png, "-crop", f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    colours = []
    for line in out.splitlines()[1:]:
        rgb = line.split("(", 1)[1].split(")", 1)[0].split(",")[:3]
        colours.append(tuple(int(float(v)) for v in rgb))
    return colours


# The bare desktop, before any window of the program is there.
DESKTOP = strip(shot("desktop.png"), 300, 540, 1, 1)[0]


def differs(a, b, tolerance=6):
    return any(abs(p - q) > tolerance for p, q in zip(a, b))


def extent(colours, reference):
    """First and last index of the strip whose colour is not the reference, or None."""
    hits = [i for i, c in enumerate(colours) if differs(c, reference)]
    return (hits[0], hits[-1]) if hits else None


def dimmed(colour):
    """The desktop behind a modal backdrop: well darker than the bare desktop."""
    return sum(colour) < 0.75 * sum(DESKTOP)


class Card:
    """A centred modal card over its backdrop on the display that starts at display_x: its bounds on the screen."""

    def __init__(self, png, display_x=0):
        # Down the display's centre from below where the toolbar sits, then across the card's upper part (above
        # the other client's window of the first-run test), from beside the shortcut card on the left.
        centre = display_x + 960
        column = strip(png, centre, 200, 1, 800)
        vertical = extent(column, column[0])
        assert vertical, "no card down the middle of the display"
        self.top, self.bottom = 200 + vertical[0], 200 + vertical[1]
        y = self.top + 24  # below the rounded corners
        row = strip(png, display_x + 400, y, 1520, 1)
        assert dimmed(row[0]), f"the display beside the card is not dimmed: {row[0]}"
        horizontal = extent(row, row[0])
        assert horizontal, "no card across the display"
        self.left, self.right = display_x + 400 + horizontal[0], display_x + 400 + horizontal[1]

    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def find_in_column(self, x, match, what):
        """The first and last y of the pixels of column x within the card that match, from fresh grabs until they
        show: the card may have been found while it was still growing and fading in."""
        found = {}

        def seen():
            colours = strip(shot(), x, self.top, 1, self.bottom - self.top)
            ys = [self.top + i for i, c in enumerate(colours) if match(c)]
            found["ys"] = (ys[0], ys[-1]) if ys else None
            return bool(ys)

        wait_until(seen, timeout=20, interval=0.2, message=what)
        return found["ys"]


def orange(c):  # the accent on Linux, #E95420
    return c[0] > 200 and 60 < c[1] < 120 and c[2] < 70


def red(c):  # the quit button, #F05D5D
    return c[0] > 200 and 70 < c[1] < 120 and 70 < c[2] < 120


def wait_card(display_x=0, message="card shown"):
    found = {}

    def shown():
        # The same bounds on two grabs in a row: a dialog grows into place as it appears.
        png = shot()
        if not dimmed(strip(png, display_x + 300, 540, 1, 1)[0]):
            return False
        try:
            card = Card(png, display_x)
        except AssertionError:
            return False
        bounds = (card.left, card.top, card.right, card.bottom)
        settled = found.get("bounds") == bounds
        found["card"], found["bounds"] = card, bounds
        return settled

    wait_until(shown, timeout=20, interval=0.2, message=message)
    return found["card"]


def wait_no_backdrop(display_x=0, message="backdrop gone"):
    wait_until(lambda: not dimmed(strip(shot(), display_x + 300, 540, 1, 1)[0]), timeout=20, interval=0.2,
               message=message)


def wait_exit(q, timeout=20):
    wait_until(lambda: not q.running(), timeout=timeout, message="the program ended")
    return q.proc.returncode


def test_first_run_card_covers_the_control_display_until_got_it():
    below = ClientBelow()
    try:
        inside_client = (below.geometry[0] + 20, below.geometry[1] + 20)
        with Quorvel(first_run_done=False) as q:
            q.start()
            card = wait_card(message="welcome card on the control display")
            cx, cy = card.centre()
            assert abs(cx - 960) <= 2 and abs(cy - 540) <= 2, (card.left, card.top, card.right, card.bottom)
            assert abs((card.right - card.left + 1) - px(340)) <= 3, (card.left, card.right)
            assert not dimmed(strip(shot(), 1920 + 300, 540, 1, 1)[0]), "the other display must not be dimmed"

            # Every click on the control display stays with the program, also beside the card.
            below.drain()
            click_at(*inside_client)
            assert not below.clicked(), "a click beside the welcome card reached the window below"

            button = card.find_in_column(card.right - px(20) - 6, orange, "\"Got it\" at the card's lower right")
            click_at(card.right - px(20) - 6, (button[0] + button[1]) // 2)
            wait_until(lambda: "firstRunDone=true" in q.read_settings(), timeout=20, message="first run stored")
            assert "visualProfile=4" in q.read_settings(), "the first write of a new store carries its profile mark"
            wait_no_backdrop(message="welcome card gone")
            assert below.wait_for_click_result(*inside_client, reaches=True), \
                "once dismissed, clicks beside the controls reach the window below again"

            assert q.stop() == 0
            q.start_again()
            # Once the heads-up window shows its shortcut card, a welcome card would be on screen too.
            wait_until(card_shown, timeout=20, message="heads-up window drawn after the restart")
            assert not dimmed(strip(shot(), 300, 540, 1, 1)[0]), "a later start shows the welcome card again"
    finally:
        below.close()


def test_quit_hotkey_asks_escape_cancels_enter_quits():
    with Quorvel() as q:
        q.start()
        key("ctrl+shift+q")
        wait_card(message="quit dialog after the hotkey")
        key("Escape")
        wait_no_backdrop(message="dialog closed by Esc")
        assert q.running()

        key("ctrl+shift+q")
        wait_card(message="quit dialog asked again")
        key("Return")
        assert wait_exit(q) == 0
        assert "confirmQuit=false" not in q.read_settings(), q.read_settings()


def test_dialog_takes_the_keyboard_and_gives_it_back():
    # The presenter's application, clear of the dialog and of the strips the card is found by.
    probe = Probe((1250, 750, 500, 250))
    try:
        wait_until(lambda: active_window() == probe.window_id, timeout=10, message="the application is active")
        with Quorvel() as q:
            q.start()
            xdotool("mousemove", 1500, 875)
            key("ctrl+shift+q")
            wait_card(message="quit dialog after the hotkey")
            probe.drain()
            key("a")
            assert not probe.wait_line("KEY", ["a"], timeout=2), "a key typed at the dialog reached the application"
            key("Escape")
            wait_no_backdrop(message="dialog closed by Esc")
            wait_until(lambda: active_window() == probe.window_id, timeout=10,
                       message=f"the application active again (active {active_window():#x})")
            probe.drain()
            key("b")
            assert probe.wait_line("KEY", ["b"]), "a key typed after the dialog did not reach the application"
    finally:
        probe.close()


def test_dont_ask_again_is_stored_and_the_next_quit_asks_nothing():
    with Quorvel() as q:
        q.start()
        key("ctrl+shift+q")
        card = wait_card(message="quit dialog")
        quit_button = card.find_in_column(card.right - px(24) - 6, red, "quit button at the dialog's right")
        # The check row ends one spacing above the buttons.
        check_row_y = quit_button[0] - px(16) - px(38) // 2
        click_at(card.left + px(24) + px(60), check_row_y)
        key("KP_Enter")
        assert wait_exit(q) == 0
        assert "confirmQuit=false" in q.read_settings(), q.read_settings()

        q.start_again()
        key("ctrl+shift+q")
        assert wait_exit(q) == 0, "with the confirmation off the hotkey quits at once"


# As the tray test: the overlay covers only the right-hand display, so the tray host is not under it.
TRAY_SETTINGS = ("[displays]\ncontrolDisplayId=nm_RIGHT_1920x0\nenabledIds=nm_RIGHT_1920x0\n"
                 "knownIds=nm_LEFT_0x0, nm_RIGHT_1920x0\n")


def test_tray_quit_row_asks_the_same_way():
    with Quorvel(settings=TRAY_SETTINGS) as q:
        q.start()
        menu = open_menu()
        menu.click("Quit Quorvel")
        card = wait_card(display_x=1920, message="quit dialog after the tray's quit row")
        assert q.running(), "the tray row must ask first"
        quit_button = card.find_in_column(card.right - px(24) - 6, red, "quit button at the dialog's right")
        # The open menu may take the first click away; click until the program ends.
        deadline = time.monotonic() + 20
        while q.running() and time.monotonic() < deadline:
            click_at(card.right - px(24) - 6, (quit_button[0] + quit_button[1]) // 2)
            try:
                wait_exit(q, timeout=2)
            except AssertionError:
                pass
        assert not q.running(), "the dialog's quit button did not end the program"
        assert q.proc.returncode == 0


CARD_PROBE = (30, 990)  # inside the shortcut card, at its lower left, above the help button
HELP_BUTTON = (px(20) + px(32) // 2, 1080 - px(24) - px(32) // 2)


def card_shown():
    return differs(strip(shot(), *CARD_PROBE, 1, 1)[0], DESKTOP, 10)


def card_crop(name):
    png = shot(name)
    crop = os.path.join(SHOTS.name, "crop-" + name)
    subprocess.run(["convert", png, "-crop", f"{px(280)}x380+{px(20)}+{1080 - px(64) - 380}", "+repage", crop],
                   check=True)
    return crop


def pixels_differing(a, b):
    out = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return int(float(out.stderr.split()[0]))


def test_shortcut_card_shows_the_bindings_and_the_help_button_toggles_it():
    with Quorvel() as q:
        q.start()
        wait_until(card_shown, timeout=20, message="shortcut card pinned at start")
        default = card_crop("default.png")

        # A tap unpins it, a hold peeks, a tap pins it again.
        def tap_until(shown):
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline:
                click_at(*HELP_BUTTON)
                try:
                    wait_until(lambda: card_shown() == shown, timeout=2, interval=0.2)
                    return
                except AssertionError:
                    pass
            raise AssertionError(f"the help button did not {'pin' if shown else 'unpin'} the card")

        tap_until(False)
        xdotool("mousemove", *HELP_BUTTON)
        time.sleep(0.1)
        xdotool("mousedown", 1)
        try:
            wait_until(card_shown, timeout=10, interval=0.1, message="card peeking while the button is held")
        finally:
            xdotool("mouseup", 1)
        wait_until(lambda: not card_shown(), timeout=10, message="card gone on release")
        tap_until(True)
        assert q.stop() == 0

    with Quorvel(settings="[hotkeys]\nquit=Ctrl+Alt+Q\n") as q:
        q.start()
        wait_until(card_shown, timeout=20, message="shortcut card pinned at start")
        rebound = card_crop("rebound.png")
        assert pixels_differing(default, rebound) > 20, "the card does not show the quit key it is bound to"
        key("ctrl+alt+q")
        wait_card(message="quit dialog from the rebound hotkey")
        key("Return")
        assert wait_exit(q) == 0


run_tests(globals())
