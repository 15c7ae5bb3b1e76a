"""Reading and operating the Windows settings panel in the running program by its pixels, at interface size 100 %
on the 1920x1080 control display, where the 980x660 panel sits centred at (470, 210).

The pages' rows are found rather than assumed: a column of pixels just inside the cards' left edge crosses each
card's top and bottom border and every row divider, which is all it takes to know where each row lies whatever
the fonts make of the labels. The controls are then found on the row's middle line inside the control slot."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import grab_region, wait_until, xdotool  # noqa: E402

PANEL = (470, 210, 980, 660)
SETTINGS = "[%general]\nfirstRunDone=true\nconfirmQuit=false\nuiScale=1\nwindowsTheme=0\n"
ENV = {"QUORVEL_UI_PLATFORM": "windows"}

TITLE_BAR = 38
SIDEBAR = 220
BODY_TOP = PANEL[1] + TITLE_BAR + 1            # below the title bar's divider
BODY_BOTTOM = PANEL[1] + PANEL[3] - 1          # the root's bottom border
CONTENT_LEFT = PANEL[0] + SIDEBAR + 1          # right of the sidebar's divider
COLUMN = (CONTENT_LEFT + 28, PANEL[0] + PANEL[2] - 28)
SLOT = (COLUMN[0] + 18 + 210 + 16, COLUMN[1] - 18)
TRACK = (SLOT[0], SLOT[1] - 68 - 14)           # a slider's track, left of its readout
SCAN_X = COLUMN[0] + 14                        # inside a card, past its rounded corners, left of the labels
MARGIN_X = CONTENT_LEFT + 14                   # the page's own background beside the cards
SECTION_TOP = BODY_TOP + 10
SECTION_STEP = 34 + 2


def section_centre(index):
    return PANEL[0] + 10 + 90, SECTION_TOP + SECTION_STEP * index + 17


class Shot:
    """A rectangle of the screen, read once straight from the X server."""

    def __init__(self, rect=PANEL):
        self.x, self.y, self.width, self.height = rect
        _, _, self.rgb = grab_region(*rect)

    def at(self, x, y):
        i = ((y - self.y) * self.width + (x - self.x)) * 3
        return tuple(self.rgb[i:i + 3])


def near(colour, wanted, tolerance=3):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def brighter(colour, than, by):
    return all(a - b >= by for a, b in zip(colour, than))


def panel_shown():
    # An empty spot of the sidebar, between the last section row and the footer, in the panel's own fill.
    return near(Shot((PANEL[0] + 110, PANEL[1] + 480, 1, 1)).at(PANEL[0] + 110, PANEL[1] + 480), (24, 27, 33), 14)


def start_shown(q):
    """Starts the program and waits until its overlay windows show the desktop through: their first frames may
    still cover it, and F6 then goes to a program that does not draw yet."""
    spot = (PANEL[0] + 110, PANEL[1] + 480)
    desktop = Shot((*spot, 1, 1)).at(*spot)
    q.start()
    wait_until(lambda: Shot((*spot, 1, 1)).at(*spot) == desktop, timeout=20,
               message="the desktop shown through the overlay")


def open_panel(q, page=0):
    start_shown(q)
    xdotool("key", "F6")
    try:
        wait_until(panel_shown, timeout=30, message="Windows settings panel shown after F6")
    except AssertionError:
        print(q.log(), flush=True)
        raise
    if page:
        show_page(page)


def show_page(index):
    x, y = section_centre(index)
    xdotool("mousemove", x, y)
    xdotool("click", 1)
    # The active row carries the accent marker at its left edge.
    wait_until(lambda: marker_row() == index, timeout=10, message=f"section {index} marked active")
    park()


def park():
    """Rests the pointer on the empty sidebar, where it lights nothing up and turns no wheel of a page."""
    xdotool("mousemove", PANEL[0] + 110, PANEL[1] + 500)


def marker_row(shot=None):
    """Index of the section row whose accent marker shows, or None."""
    shot = shot or Shot()
    x = PANEL[0] + 10 + 1
    for index in range(9):
        y = SECTION_TOP + SECTION_STEP * index + 17
        if near(shot.at(x, y), (244, 166, 90), 12):
            return index
    return None


class Card:
    def __init__(self, lines):
        self.lines = lines  # top border, row dividers, bottom border
        self.top, self.bottom = lines[0], lines[-1]

    @property
    def rows(self):
        """(top, bottom) of every row; the first row starts on the card's border, the others below a divider."""
        return [(self.lines[0], self.lines[1])] + [(a + 1, b) for a, b in zip(self.lines[1:], self.lines[2:])]

    def row_heights(self):
        return [b - a + 1 for a, b in self.rows]

    def row_centre(self, index):
        top, bottom = self.rows[index]
        return (top + bottom) // 2

    def __repr__(self):
        return f"Card(lines={self.lines})"


def cards(shot=None):
    """The setting cards wholly inside the page's view, top to bottom. A card's fill is a little brighter than the
    page; its dividers brighter still. Previews and the privacy banner are tinted, not grey, and are left out."""
    shot = shot or Shot()
    found, run = [], []
    for y in range(BODY_TOP, BODY_BOTTOM):
        page = shot.at(MARGIN_X, y)
        c = shot.at(SCAN_X, y)
        if near(c, page, 2):
            if run:
                found.append(run)
            run = []
        else:
            run.append((y, c))
    whole = [r for r in found if r[0][0] > BODY_TOP]  # a run still open at the bottom is cut off
    result = []
    for r in whole:
        if len(r) < 40:
            continue
        middle = r[len(r) // 2 - 5:len(r) // 2 + 5]
        y, fill = sorted(middle, key=lambda p: sum(p[1]))[4]
        lift = [a - b for a, b in zip(fill, shot.at(MARGIN_X, y))]
        if max(lift) - min(lift) > 3:
            continue  # tinted: the banner or a preview
        lines = [r[0][0]] + [y for y, c in r[1:-1] if brighter(c, fill, 4)] + [r[-1][0]]
        result.append(Card(lines))
    return result


def items_on_row(y, shot=None):
    """(left, right) of each control drawn on the row's middle line inside the control slot, left to right: the
    chips, swatches, switch or button of the row, told apart from the card's fill around them."""
    shot = shot or Shot()
    fill = shot.at(SCAN_X, y)
    runs, start = [], None
    for x in range(SLOT[0], SLOT[1] + 1):
        inside = x < SLOT[1] and not near(shot.at(x, y), fill, 2)
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            runs.append((start, x - 1))
            start = None
    return runs


def scroll(to_end):
    """Turns the wheel over the page until it stops at its end (or its top) and the picture stands still."""
    xdotool("mousemove", (COLUMN[0] + COLUMN[1]) // 2, (BODY_TOP + BODY_BOTTOM) // 2)
    seen = []

    def settled():
        # Three looks in a row alike, a wheel turn before each: a busy program may take a while over one turn.
        xdotool("click", 5 if to_end else 4)
        seen.append([c.lines for c in cards()])
        return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]

    wait_until(settled, timeout=20, interval=0.2, message="page scrolled to its " + ("end" if to_end else "top"))
    park()


def wait_stable_cards():
    """The cards once two looks in a row agree (a row that just appeared has been laid out)."""
    last = [None]

    def steady():
        now = cards()
        same = last[0] is not None and [c.lines for c in now] == [c.lines for c in last[0]]
        last[0] = now
        return same

    wait_until(steady, timeout=10, interval=0.1, message="page layout settled")
    return last[0]


def read_ini(text):
    """{"group/key": value} of a settings file, the way the store writes it."""
    values, group = {}, ""
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            group = line[1:-1].lstrip("%").lower()
            group = "" if group == "general" else group + "/"
        elif "=" in line:
            name, value = line.split("=", 1)
            value = value.strip()
            if len(value) >= 2 and value[0] == value[-1] == '"':
                value = value[1:-1]
            values[group + name.strip()] = value
    return values


def press_slider(y, fraction, beyond=0):
    """A press on a slider's track at a fraction of its width; with `beyond`, the press drags that many pixels past
    the track's end on the same side before it lets go."""
    width = TRACK[1] - TRACK[0]
    x = TRACK[0] + round(fraction * width)
    x = min(x, TRACK[1] - 1)
    xdotool("mousemove", x, y)
    xdotool("mousedown", 1)
    if beyond:
        xdotool("mousemove", x + (beyond if fraction >= 0.5 else -beyond), y)
    xdotool("mouseup", 1)
    return (x - TRACK[0]) / width
