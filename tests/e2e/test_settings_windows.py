"""The Windows settings panel in the running program, with the interface platform set to Windows: F6 shows it centred
over the dimmed backdrop, the close button hides it, the language picker switches and stores the language, and
"Reset all settings" with its confirmation restores the defaults in the settings file, the frame's measurements at
interface size 100 % match its layout in a grab, and German chosen in the picker retranslates the panel, the mode
badge and the toolbar's tooltips at once. A panel that does not show after F6 fails the test."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (Quorvel, click_at, grab_region, grab_root, key, run_tests,  # noqa: E402
                         wait_until, xdotool)
import win_settings_panel as panel  # noqa: E402

# At interface size 100 % on the 1920x1080 control display the 980x660 panel sits at (470, 210).
PANEL = (470, 210, 980, 660)
SETTINGS = "[%general]\nfirstRunDone=true\nconfirmQuit=false\nuiScale=1\nwindowsTheme=0\n"
ENV = {"QUORVEL_UI_PLATFORM": "windows"}
WIN_BG = (24, 27, 33)
ACCENT = (244, 166, 90)


def region(png, x, y, w, h):
    """Rows of (r, g, b) of a rectangle of a PNG, read with ImageMagick in one call."""
    raw = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [[tuple(raw[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def near(colour, wanted, tolerance=14):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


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


def test_f6_shows_the_panel_and_close_hides_it():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        panel.open_panel(q)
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
        wait_until(lambda: not panel.panel_shown(), timeout=10, message="panel hidden after its close button")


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


def steady_region(rect, differs_from=None, timeout=20):
    """The pixels of a rectangle once two looks in a row agree (and, given a picture, differ from it)."""
    last = [None]

    def steady():
        now = grab_region(*rect)[2]
        same = now == last[0] and (differs_from is None or now != differs_from)
        last[0] = now
        return same

    wait_until(steady, timeout=timeout, interval=0.2, message=f"the region {rect} settled")
    return last[0]


def choose_language(q, typed, code):
    """Picks a language in the General page's picker by typing into its filter and clicking the one row left."""
    y = language_row_centre()
    # The more button is the last control of the row: 26 px wide, 18 px inside the row, which ends 28 px inside
    # the page. The popup opens above it, 264 px wide, its right edge on the button's.
    more_x = PANEL[0] + PANEL[2] - 28 - 18 - 13
    popup_top = y - 13 - 6 - 303
    popup = (more_x + 13 - 264, popup_top, 264, 303)
    closed = steady_region(popup)
    click_at(more_x, y)
    opened = steady_region(popup, differs_from=closed)
    for ch in typed:
        key(ch)
    steady_region(popup, differs_from=opened)
    # The only row left is the first one of the list: 40 + 1 + 46 px below the popup's top, which lies
    # 6 + 303 px above the more button's top.
    click_at(more_x - 100, popup_top + 87 + 22)
    wait_until(lambda: f"language={code}" in q.read_settings(), timeout=10, message=f"{code} stored")


def test_language_picker_and_reset_all():
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        panel.open_panel(q)
        choose_language(q, "deutsch", "de")

        # Reset all settings: the red-labelled button below the three cards, once the page is scrolled to its end.
        panel.scroll(True)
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
        middle = (PANEL[0] + 300, PANEL[1] + 200, 400, 260)
        quiet = steady_region(middle)
        click_at(x0 + (min(xs) + max(xs)) // 2, y0 + (min(ys) + max(ys)) // 2)
        steady_region(middle, differs_from=quiet)  # the confirmation over the panel
        key("Return")
        # The store is reset first, then the display layout is written back into the emptied file.
        wait_until(lambda: "language=de" not in q.read_settings() and "enabledIds" in q.read_settings()
                   and "controlDisplayId" in q.read_settings(), timeout=20,
                   message="defaults and the display defaults written after the reset")
        settings = q.read_settings()
        assert "language=de" not in settings and "uiScale=1\n" not in settings, settings
        assert "windowsTheme=0" not in settings, settings
        assert "firstRunDone=true" in settings, settings


def lift(colour, base):
    return min(a - b for a, b in zip(colour, base))


def test_frame_layout_at_size_100():
    """The measurements of the frame, the sidebar, the cards and rows and the controls' places, read from a grab
    at a few decisive places."""
    x0, y0, w, h = PANEL
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        desktop = panel.Shot((0, 0, 1920, 1080))
        panel.open_panel(q)
        panel.park()
        shot = panel.Shot((0, 0, 1920, 1080))

        # Centred 980 x 660 over the dimmed backdrop: the backdrop just outside each edge, the panel just inside.
        def dimmed(x, y):
            return all(abs(round(d * (1 - 0x50 / 255)) - c) <= 3 for d, c in zip(desktop.at(x, y), shot.at(x, y)))

        for x, y in ((x0 - 1, y0 + h // 2), (x0 + w, y0 + h // 2), (x0 + w // 2, y0 - 1), (x0 + w // 2, y0 + h),
                     (200, 300), (1700, 900)):
            assert dimmed(x, y), ("backdrop", x, y, desktop.at(x, y), shot.at(x, y))
        for x, y in ((x0 + 2, y0 + h // 2), (x0 + w - 3, y0 + h // 2), (x0 + w // 2, y0 + 2), (x0 + 100, y0 + h - 3)):
            assert not dimmed(x, y) and near(shot.at(x, y), WIN_BG, 10), ("panel", x, y, shot.at(x, y))

        # The title bar's divider 38 px down, the sidebar's divider 220 px in: single brighter lines.
        for line, before, after in (((960, y0 + 38), (960, y0 + 37), (960, y0 + 39)),
                                    ((x0 + 220, 600), (x0 + 219, 600), (x0 + 221, 600))):
            assert lift(shot.at(*line), shot.at(*before)) >= 4 and lift(shot.at(*line), shot.at(*after)) >= 4, line
            assert near(shot.at(*before), shot.at(*after), 2), (before, after)

        # The first section row is active: its plate spans 34 px from 10 px below the divider, the marker at its
        # left edge.
        plate_x = x0 + 10 + 190
        top = y0 + 38 + 1 + 10

        def tinted(y):
            r, _, b = shot.at(plate_x, y)
            return r - b >= 12

        assert [tinted(y) for y in (top - 1, top, top + 33, top + 34)] == [False, True, True, False]
        assert panel.marker_row(shot) == 0

        # The footer, 52 px high at the foot of the sidebar, 10 px inside it, a little lighter than the sidebar.
        foot_bottom = y0 + h - 1 - 10
        side = shot.at(x0 + 15, foot_bottom - 80)
        assert lift(shot.at(x0 + 15, foot_bottom - 26), side) >= 3
        assert lift(shot.at(x0 + 15, foot_bottom - 52 - 2), side) < 2
        assert lift(shot.at(x0 + 15, foot_bottom + 2), side) < 2

        # Each section row selects its page, 36 px apart; the portal row takes no room off Linux, so nothing lies
        # below Displays.
        for index in range(1, 8):
            panel.show_page(index)
        x, y = panel.section_centre(8)
        xdotool("mousemove", x, y)
        xdotool("click", 1)
        panel.park()
        assert panel.marker_row() == 7

        # The close button's plate turns red under the pointer: 40 px wide at the right end of the title bar, the
        # plate 3 px inside it; the two disabled buttons beside it never light up.
        xdotool("mousemove", x0 + w - 20, y0 + 19)
        plate = (x0 + w - 40 + 7, y0 + 8)
        wait_until(lambda: near(panel.Shot((*plate, 1, 1)).at(*plate), (196, 43, 28), 30), timeout=10,
                   message="close button's plate red under the pointer")
        hovered = panel.Shot(PANEL)
        assert not near(hovered.at(x0 + w - 40 + 1, y0 + 8), (196, 43, 28), 60)
        xdotool("mousemove", x0 + w - 60, y0 + 19)
        xdotool("mousemove", x0 + w - 100, y0 + 19)
        assert not near(panel.Shot(PANEL).at(x0 + w - 60, y0 + 8), (196, 43, 28), 60)

        # Click Effects: two cards 14 px apart, rows 48 px high unless a sub-label makes them taller, every control
        # in the slot that ends 18 px inside the card.
        panel.show_page(3)
        cards = panel.wait_stable_cards()
        assert len(cards) == 2, cards
        first, second = (c.row_heights() for c in cards)
        assert first[1:] == [48, 48, 48] and second[:2] == [48, 48], (first, second)
        assert first[0] == second[2] > 48, (first, second)
        assert cards[1].top - cards[0].bottom - 1 == 14, cards
        shot = panel.Shot()
        y = cards[0].row_centre(1)
        assert near(shot.at(panel.COLUMN[0] - 1, y), shot.at(panel.MARGIN_X, y), 2)
        assert not near(shot.at(panel.COLUMN[0] + 2, y), shot.at(panel.MARGIN_X, y), 2)
        assert near(shot.at(panel.COLUMN[1], y), shot.at(panel.MARGIN_X, y), 2)
        right = panel.SLOT[1] - 1
        assert panel.items_on_row(cards[0].row_centre(0), shot) == [(right - 37, right)], "the switch, 38 px"
        swatches = panel.items_on_row(y, shot)
        assert [(a - swatches[0][0], b - a + 1) for a, b in swatches] == [(28 * i, 22) for i in range(7)], swatches
        assert swatches[-1][1] == right, swatches
        # The slider's track runs from the slot's left edge to 14 px before the 68 px readout.
        track = panel.items_on_row(cards[1].row_centre(0), shot)[0]
        assert track == (panel.SLOT[0], panel.SLOT[1] - 68 - 14 - 1), track
        # The switch sits on the row's middle: 20 px high.
        top, bottom = cards[0].rows[0]
        fill = shot.at(panel.SCAN_X, (top + bottom) // 2)
        on = [yy for yy in range(top + 1, bottom) if not near(shot.at(right - 19, yy), fill, 2)]
        assert len(on) == 20 and abs((on[0] + on[-1]) / 2 - (top + bottom) / 2) <= 1, (on, top, bottom)


def toolbar_pause_tooltip():
    """The tooltip of the toolbar's first button, hovered: the toolbar's dark plate is found on its middle row at
    the top of the control display, the button just inside its left end."""
    plate = []

    def found():
        shot = panel.Shot((0, 48, 1920, 1))
        desktop = sum(shot.at(300, 48))  # right of the mode badge
        plate[:] = [x for x in range(300, 1920) if sum(shot.at(x, 48)) < desktop - 60]
        return bool(plate)

    wait_until(found, timeout=20, message="the toolbar shown")
    left = plate[0]
    region = (left - 60, 70, 400, 60)
    quiet = steady_region(region)
    xdotool("mousemove", left + 22, 48)
    shown = steady_region(region, differs_from=quiet)
    panel.park()
    steady_region(region, differs_from=shown)
    return shown


def test_german_retranslates_panel_toolbar_and_badge_at_once():
    sidebar_labels = (PANEL[0] + 40, PANEL[1] + 49, 170, 8 * 36)
    title = (PANEL[0] + 60, PANEL[1] + 5, 200, 28)
    badge = (16, 16, 400, 40)
    with Quorvel(settings=SETTINGS, env=ENV) as q:
        panel.open_panel(q)
        panel.park()
        english = {name: steady_region(rect) for name, rect in
                   (("sidebar", sidebar_labels), ("title", title), ("badge", badge))}
        choose_language(q, "deutsch", "de")
        panel.park()
        # Retranslated while the panel stays open: no restart, no reopening.
        for name, rect in (("sidebar", sidebar_labels), ("title", title), ("badge", badge)):
            wait_until(lambda rect=rect, name=name: grab_region(*rect)[2] != english[name], timeout=10,
                       message=f"the {name} retranslated")
        xdotool("mousemove", PANEL[0] + PANEL[2] - 20, PANEL[1] + 19)
        xdotool("click", 1)
        wait_until(lambda: not panel.panel_shown(), timeout=10, message="panel closed")
        german_tip = toolbar_pause_tooltip()

    with Quorvel(settings=SETTINGS, env=ENV) as q:
        panel.start_shown(q)
        english_tip = toolbar_pause_tooltip()
    assert english_tip != german_tip, "the toolbar's tooltip is the same in German"


run_tests(globals())
