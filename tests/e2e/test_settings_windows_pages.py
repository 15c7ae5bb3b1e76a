"""The five feature pages of the Windows settings panel in the running program, with the interface platform set to
Windows: every control, operated with xdotool, writes its setting to the settings file at once, and where the
program's behaviour follows, the behaviour is checked: the spotlight's radius and darkness in a root grab, the
colour of a click's ripple, the place of the keystroke display, the format of the next screenshot."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, grab_region, key, run_tests, wait_until, xdotool  # noqa: E402
from win_settings_panel import (BODY_BOTTOM, COLUMN, ENV, MARGIN_X, PANEL, SETTINGS, TRACK, Shot,  # noqa: E402
                                items_on_row, near, open_panel, panel_shown, press_slider, read_ini, scroll,
                                wait_stable_cards)

CLOSE = (PANEL[0] + PANEL[2] - 20, PANEL[1] + 19)


def approx(value, tolerance):
    return lambda text: abs(float(text) - value) <= tolerance


def slider_value(low, high, fraction):
    """What a press at a fraction of the track sends, within one pixel of the track either way."""
    return approx(low + fraction * (high - low), (high - low) / (TRACK[1] - TRACK[0]) + 0.5)


def operate(q, table):
    """Each entry: (scrolled to the end?, card, row, control, settings key, expected). The control is ("item", k),
    the k-th control on the row from the left, or ("slider", fraction, pixels dragged past the end). The expected
    value is the exact text in the settings file or a check of it."""
    at_end = False
    for entry in table:
        end, card, row, control, name, expected = entry
        if end != at_end:
            scroll(end)
            at_end = end
        found = wait_stable_cards()
        assert -len(found) <= card < len(found), (entry, found)
        y = found[card].row_centre(row)
        if control[0] == "item":
            items = items_on_row(y)
            assert control[1] < len(items), (entry, items)
            left, right = items[control[1]]
            xdotool("mousemove", (left + right) // 2, y)
            xdotool("click", 1)
        else:
            press_slider(y, control[1], control[2])
        check = expected if callable(expected) else (lambda text, wanted=expected: text == wanted)
        wait_until(lambda: name in read_ini(q.read_settings()) and check(read_ini(q.read_settings())[name]),
                   timeout=10, message=f"{name} written by {entry} (file: {read_ini(q.read_settings()).get(name)})")


def preview_top(shot, below):
    """Top of the preview under the last card: the first place from which a column clear of the caption and of
    the figures stays off the page's own colour for 90 px."""
    scan_x = COLUMN[0] + 280
    return next(y for y in range(below + 1, BODY_BOTTOM - 90)
                if all(not near(shot.at(scan_x, y + i), shot.at(MARGIN_X, y + i), 2) for i in range(90)))


def close_panel():
    xdotool("mousemove", *CLOSE)
    xdotool("click", 1)
    wait_until(lambda: not panel_shown(), timeout=10, message="panel hidden after its close button")


def pixel(x, y):
    return tuple(grab_region(x, y, 1, 1)[2][:3])


def darkness(lit, dark):
    return 1 - sum(dark) / sum(lit)


def test_spotlight_page_controls_and_the_mask():
    table = [
        (False, 0, 0, ("slider", 1, 40), "spotlight/radius", "400"),
        (False, 0, 0, ("slider", 0, 40), "spotlight/radius", "60"),
        (False, 0, 0, ("slider", 140 / 340, 0), "spotlight/radius", slider_value(60, 400, 140 / 340)),
        (False, 0, 1, ("slider", 0.5, 0), "spotlight/darknessOpacity", lambda t: abs(float(t) - 0.55) < 0.01),
        (False, 0, 2, ("slider", 0, 40), "spotlight/edgeBlur", "0"),
        (False, 0, 3, ("slider", 0.25, 0), "spotlight/smoothingSeconds", approx(0.125, 0.006)),
        (False, 1, 0, ("item", 0), "spotlight/smoothTracking", "true"),
        (False, 1, 1, ("item", 0), "spotlight/hideWhileTyping", "true"),
        (False, 1, 2, ("item", 0), "displays/spotlightActiveOnly", "true"),
    ]
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        centre = (700, 500)
        lit = {d: pixel(centre[0] + d, centre[1]) for d in (185, 215)}
        open_panel(q, page=1)
        operate(q, table)
        # Smoothing goes in hundredths, halves upwards.
        assert read_ini(q.read_settings())["spotlight/smoothingSeconds"] == "0.13", q.read_settings()
        # The preview paints the stored values: radius 200 is 28 + 50 * 140 / 340 px around the mock cursor (at
        # 0.6 of the width, mid-height), sharp without blur, the mask at the stored darkness beyond.
        scroll(True)
        last = wait_stable_cards()[-1]
        shot = Shot()
        top = preview_top(shot, last.bottom)
        width = COLUMN[1] - COLUMN[0]
        cx, cy = COLUMN[0] + round(0.6 * width), top + 55
        r = 28 + 50 * 140 / 340

        def backdrop(x):
            t = (x - COLUMN[0]) / width
            return tuple(a + (b - a) * t for a, b in zip((0x2A, 0x4F, 0x8A), (0x1A, 0x2E, 0x54)))

        for dx in (-(round(r) - 4), -(round(r) + 4)):
            inside = abs(dx) < r
            seen, clear = shot.at(cx + dx, cy), backdrop(cx + dx)
            wanted = clear if inside else tuple(c * 0.45 for c in clear)
            assert near(seen, wanted, 5), (dx, seen, wanted, top)
        close_panel()
        key("alt+2")
        xdotool("mousemove", *centre)
        # Radius 200 without blur: clear just inside, dark at the chosen darkness just outside.
        # The spot follows the pointer with the stored delay: wait for it to arrive.
        wait_until(lambda: darkness(lit[185], pixel(centre[0] + 185, centre[1])) < 0.03
                   and abs(darkness(lit[215], pixel(centre[0] + 215, centre[1])) - 0.55) < 0.05, timeout=10,
                   message="the mask clear inside the stored radius and at the stored darkness outside it")


def test_drawing_page_controls():
    table = [
        (False, 0, 0, ("item", 2), "drawing/defaultTool", "rectangle"),
        (False, 0, 1, ("item", 0), "drawing/defaultColor", "#f05d5d"),
        (False, 1, 0, ("slider", 1, 40), "drawing/brushSize", "32"),
        (False, 1, 0, ("slider", 0, 40), "drawing/brushSize", "1"),
        (False, 1, 1, ("item", 0), "drawing/strokeSmoothing", "0"),
        (False, 2, 0, ("item", 0), "drawing/showToolbarWhileDrawing", "false"),
        (False, 2, 1, ("item", 0), "drawing/undoRedoEnabled", "false"),
        (False, 2, 2, ("item", 0), "drawing/pressureSensitive", "true"),
        (False, 2, 3, ("item", 0), "drawing/clearOnPause", "true"),
    ]
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q, page=2)
        operate(q, table)


def test_click_effects_page_controls_and_the_ripple_colour():
    table = [
        (False, 0, 0, ("item", 0), "effects/rippleEnabled", "false"),
        (False, 0, 0, ("item", 0), "effects/rippleEnabled", "true"),
        (False, 0, 1, ("item", 1), "effects/leftClickColor", "#F05D5D"),
        (False, 0, 2, ("item", 2), "effects/rightClickColor", "#F4C24A"),
        (False, 0, 3, ("item", 5), "effects/middleClickColor", "#C57BE0"),
        (False, 1, 0, ("slider", 1, 40), "effects/rippleSize", "120"),
        (False, 1, 1, ("slider", 1, 40), "effects/rippleDuration", "1500"),
        (False, 1, 2, ("item", 0), "effects/showDuringRecording", "false"),
    ]
    x, y = 700, 500
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        desktop = pixel(x + 400, y)
        open_panel(q, page=3)
        operate(q, table)
        # The preview below the cards shows the stored colours: the dots of L, R and M at a fifth, the half and
        # four fifths of its width, on its middle line.
        scroll(True)
        last = wait_stable_cards()[-1]
        shot = Shot()
        top = preview_top(shot, last.bottom)
        width = COLUMN[1] - COLUMN[0]
        for ratio, colour in ((0.2, (0xF0, 0x5D, 0x5D)), (0.5, (0xF4, 0xC2, 0x4A)), (0.8, (0xC5, 0x7B, 0xE0))):
            dot = shot.at(COLUMN[0] + round(ratio * width), top + 50)
            assert near(dot, colour, 20), (ratio, dot, colour, top)
        close_panel()
        key("alt+2")
        xdotool("mousemove", x, y)
        wait_until(lambda: darkness(desktop, pixel(x + 400, y)) > 0.3, timeout=10, message="spotlight on")

        def red_ripple():
            dot = pixel(x - 3, y - 3)
            return dot[0] > 170 and dot[1] < 140 and dot[2] < 140 and dot[0] - dot[1] > 80

        # The ripple lasts the stored 1.5 s: read from the press on, released after a person's click.
        xdotool("mousedown", 1)
        try:
            wait_until(red_ripple, timeout=8, interval=0.01, message="a ripple in the stored left-click colour")
        finally:
            xdotool("mouseup", 1)


def bright_columns(x0, x1):
    """Columns of the keystroke band (px(120) above the display's bottom) that hold a white pixel."""
    y, h = 1080 - 120 - 90, 90
    _, _, rgb = grab_region(x0, y, x1 - x0, h)
    width = x1 - x0
    return sorted({x0 + (i // 3) % width for i in range(0, len(rgb), 3) if min(rgb[i:i + 3]) >= 200})


def test_keystrokes_page_controls_and_the_position():
    table = [
        (False, 0, 0, ("item", 0), "keystrokes/enabled", "false"),
        (False, 0, 0, ("item", 0), "keystrokes/enabled", "true"),
        (False, 0, 1, ("item", 0), "keystrokes/showModifier", "false"),
        (False, 0, 1, ("item", 0), "keystrokes/showModifier", "true"),
        (False, 0, 2, ("item", 0), "keystrokes/showFunction", "false"),
        (False, 0, 3, ("item", 0), "keystrokes/showNavigation", "false"),
        (False, 0, 4, ("item", 0), "keystrokes/showAlphaNumeric", "true"),
        (True, -1, 0, ("item", 2), "keystrokes/position", "2"),
        (True, -1, 1, ("slider", 0, 40), "keystrokes/fadeMs", "500"),
        (True, -1, 1, ("slider", 1, 40), "keystrokes/fadeMs", "4000"),
        (True, -1, 2, ("item", 0), "keystrokes/muteInPasswordFields", "false"),
    ]
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        open_panel(q, page=4)
        operate(q, table)
        close_panel()
        # The right half of the band: the shortcut card is pinned bottom-left.
        assert bright_columns(960, 1920) == [], "keystroke band empty before a key"
        key("ctrl+z")
        found = []

        def shown():
            found[:] = bright_columns(960, 1920)
            return bool(found)

        wait_until(shown, timeout=10, interval=0.05, message="keystroke display shown")
        assert 1800 <= found[-1] <= 1880 and found[0] > 1300, (found[0], found[-1])


def test_capture_page_controls_and_the_snip_format():
    folder = tempfile.mkdtemp(prefix="quorvel-snips-")
    table = [
        (False, 0, 0, ("item", 1), "capture/imageFormat", "JPEG"),
        # The quality row shows below the format once JPEG is chosen.
        (False, 0, 1, ("slider", 0, 40), "capture/imageQuality", "50"),
        (False, 0, 1, ("slider", 0.5, 0), "capture/imageQuality", slider_value(50, 100, 0.5)),
        # WebP is never chosen: the next row's write finds JPEG still stored.
        (False, 0, 0, ("item", 2), "capture/imageFormat", "JPEG"),
        (False, 0, 3, ("item", 0), "capture/includeAnnotations", "false"),
        (False, 0, 4, ("item", 0), "capture/copyToClipboard", "false"),
        (False, 0, 5, ("item", 0), "capture/imageFormat", "JPEG"),  # the "Coming soon" pill takes no click
        (False, 0, 6, ("item", 0), "capture/shutterSound", "true"),
        (True, -1, 2, ("item", 2), "record/quality", "2"),
        (True, -1, 2, ("item", 0), "record/quality", "0"),
        (True, -1, 3, ("item", 0), "record/openFolderAfterStop", "true"),
    ]
    try:
        settings = SETTINGS + f"[capture]\nsaveFolder={folder}\n"
        with Quorvel(settings=settings, env=dict(ENV, QUORVEL_ENABLE_RECORDING="1")) as q:
            open_panel(q, page=5)
            operate(q, table)
            stored = read_ini(q.read_settings())
            assert stored["capture/imageFormat"] == "JPEG" and "capture/openEditor" not in stored, stored
            close_panel()
            key("ctrl+shift+s")
            wait_until(lambda: os.listdir(folder), timeout=30, message="a screenshot written")
            names = os.listdir(folder)
            assert len(names) == 1 and names[0].endswith(".jpg"), names
            with open(os.path.join(folder, names[0]), "rb") as f:
                assert f.read(3) == b"\xff\xd8\xff", "a JPEG file"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


run_tests(globals())
