"""The Windows settings panel in the running program, with the interface platform set to Windows: F6 shows it centred
over the dimmed backdrop, the close button hides it, the language picker switches and stores the language, and
"Reset all settings" with its confirmation restores the defaults in the settings file.

Skipped while the heads-up window does not host the panel yet."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import SOURCE_DIR, Quorvel, click_at, grab_root, key, run_tests, wait_until  # noqa: E402

# At interface size 100 % on the 1920x1080 control display the 980x660 panel sits at (470, 210).
PANEL = (470, 210, 980, 660)
SETTINGS = "[%general]\nfirstRunDone=true\nconfirmQuit=false\nuiScale=1\nwindowsTheme=0\n"
ENV = {"QUORVEL_UI_PLATFORM": "windows"}
WIN_BG = (24, 27, 33)
ACCENT = (244, 166, 90)


def hosted():
    path = os.path.join(SOURCE_DIR, "src", "qml", "overlay", "HudWindow.qml")
    try:
        with open(path, encoding="utf-8") as f:
            return "winSettings" in f.read()
    except OSError:
        return False


def region(png, x, y, w, h):
    """Rows of (r, g, b) of a rectangle of a PNG, read with ImageMagick in one call."""
    raw = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [[tuple(raw[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def near(colour, wanted, tolerance=14):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def sidebar_pixel():
    # An empty spot of the sidebar, between the last section row and the footer.
    png = grab_root()
    try:
        return region(png, PANEL[0] + 110, PANEL[1] + 480, 1, 1)[0][0]
    finally:
        os.remove(png)


def panel_shown():
    return near(sidebar_pixel(), WIN_BG)


def accent_bands(png):
    """Vertical ranges of the rows of the General page that hold an accent-filled chip, top to bottom."""
    x0, width = PANEL[0] + 600, 340
    rows = region(png, x0, PANEL[1], width, PANEL[3])
    bands, start = [], None
    for i, row in enumerate(rows):
        hit = sum(1 for c in row if near(c, ACCENT, 10)) >= 6
        if hit and start is None:
            start = i
        elif not hit and start is not None:
            bands.append((PANEL[1] + start, PANEL[1] + i - 1))
            start = None
    return bands


def skip_unless_hosted(name):
    if not hosted():
        print(f"SKIP {name}: the heads-up window does not host the Windows settings panel yet", flush=True)
        return True
    return False


def open_panel(q):
    q.start()
    assert not panel_shown()
    key("F6")
    wait_until(panel_shown, timeout=10, message="Windows settings panel shown after F6")


def test_f6_shows_the_panel_and_close_hides_it():
    if skip_unless_hosted("test_f6_shows_the_panel_and_close_hides_it"):
        return
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q)
        png = grab_root()
        try:
            # Dimmed backdrop outside the panel on both sides, the panel's own fill inside.
            left = region(png, PANEL[0] - 20, PANEL[1] + 300, 1, 1)[0][0]
            inside = region(png, PANEL[0] + 110, PANEL[1] + 480, 1, 1)[0][0]
            assert near(inside, WIN_BG), inside
            assert not near(left, WIN_BG, 4), left
        finally:
            os.remove(png)
        click_at(PANEL[0] + PANEL[2] - 20, PANEL[1] + 19)
        wait_until(lambda: not panel_shown(), timeout=10, message="panel hidden after its close button")


def language_row_centre():
    """The language row holds the middle of the three accent chips (size, language "EN", theme "Dark")."""
    png = grab_root()
    try:
        bands = accent_bands(png)
    finally:
        os.remove(png)
    # Chips are 26 px high; the 20 px switch that is on ("Always show controls") is left out.
    chips = [band for band in bands if 24 <= band[1] - band[0] + 1 <= 30]
    assert len(chips) == 3, bands
    top, bottom = chips[1]
    return (top + bottom) // 2


def test_language_picker_and_reset_all():
    if skip_unless_hosted("test_language_picker_and_reset_all"):
        return
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q)
        y = language_row_centre()
        # The more button is the last control of the row: 26 px wide, 18 px inside the row, which ends 28 px inside
        # the page.
        more_x = PANEL[0] + PANEL[2] - 28 - 18 - 13
        click_at(more_x, y)
        time.sleep(0.3)
        for ch in "deutsch":
            key(ch)
        # The only row left is the first one of the list: 40 + 1 + 46 px below the popup's top, which lies
        # 6 + 303 px above the more button's top.
        popup_top = y - 13 - 6 - 303
        click_at(more_x - 100, popup_top + 87 + 22)
        wait_until(lambda: "language=de" in q.read_settings(), timeout=10, message="German stored")

        # Reset all settings: the red-labelled button below the three cards, once the page is scrolled to its end.
        for _ in range(10):
            subprocess.run(["xdotool", "mousemove", str(PANEL[0] + 600), str(PANEL[1] + 400), "click", "5"],
                           check=True)
        time.sleep(0.5)
        png = grab_root()
        try:
            x0, y0 = PANEL[0] + 240, PANEL[1] + 40
            rows = region(png, x0, y0, 400, PANEL[3] - 40)
        finally:
            os.remove(png)
        # The label's red, in the lowest rows that hold it (text edges elsewhere may carry a red fringe).
        red = [(x, y) for y, row in enumerate(rows) for x, c in enumerate(row)
               if c[0] > 190 and c[1] < 110 and c[2] < 110]
        assert red, "reset button not found"
        bottom = max(p[1] for p in red)
        label = [p for p in red if p[1] >= bottom - 16]
        xs, ys = [p[0] for p in label], [p[1] for p in label]
        click_at(x0 + (min(xs) + max(xs)) // 2, y0 + (min(ys) + max(ys)) // 2)
        time.sleep(0.5)
        key("Return")
        # The store is reset first, then the display layout is written back into the emptied file.
        wait_until(lambda: "enabledIds" in q.read_settings() and "controlDisplayId" in q.read_settings(),
                   timeout=20, message="display defaults written after the reset")
        settings = q.read_settings()
        assert "language=de" not in settings and "uiScale=1\n" not in settings, settings
        assert "windowsTheme=0" not in settings, settings
        assert "firstRunDone=true" in settings, settings


run_tests(globals())
