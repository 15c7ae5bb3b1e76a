"""Annotations on the virtual desktop, judged by pixels of a root-window grab: pen ink with undo, redo and
clear, mirroring onto the second display, the shape tools, the spotlight mask and the click ripples."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Quorvel, close_menus, drag, grab_region, grab_root, key, pointer_window, press_watching, run_tests, wait_until,
    xdotool)

PEN = (0, 230, 0)
# QSettings reads a section named "general" as the top level; "%general" is the group "general". The controls
# (toolbar, mode badge, shortcut card) stay hidden, out of the way of the strokes and the probe points.
SETTINGS = """[%general]
firstRunDone=true
overlayControlsAlwaysVisible=false
[drawing]
defaultColor=#00E600
brushSize=8
strokeSmoothing=0
showToolbarWhileDrawing=false
[effects]
rippleEnabled=false
"""


class Grab:
    """The root window (or, given a path, an image file) as RGB bytes, read once through ImageMagick."""

    def __init__(self, path=None):
        own = path is None
        path = path or grab_root()
        import subprocess
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        if own:
            os.unlink(path)
        # P6 header: magic, width, height, maximum, each followed by white space.
        fields = data.split(maxsplit=4)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]

    def at(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.pixels[i:i + 3])


def root_pixel(x, y):
    """One pixel of the root window, read straight from the X server: quick enough for short-lived pictures on a
    busy machine."""
    return tuple(grab_region(x, y, 1, 1)[2][:3])


def near(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def is_ink(grab, x, y, colour=PEN, radius=2):
    """Whether ink of the colour lies within a few pixels of (x, y) (antialiasing blurs the very edge)."""
    return any(near(grab.at(x + dx, y + dy), colour) for dx in range(-radius, radius + 1)
               for dy in range(-radius, radius + 1))


def path_points(start, end, steps=12):
    return [(round(start[0] + (end[0] - start[0]) * i / steps), round(start[1] + (end[1] - start[1]) * i / steps))
            for i in range(steps + 1)]


def wait_passes_pointer(q, x, y):
    """Moves the pointer to x, y and waits until no window of the program takes it there."""
    xdotool("mousemove", x, y)
    wait_until(lambda: pointer_window() not in q.windows(), timeout=30, interval=0.05,
               message=f"the pointer passing through the overlay at {x},{y}")


def choose_tool(q, hotkey, x, y):
    """Chooses a drawing tool and returns once the program has acted on it: through the pointer tool, whose overlay
    lets the pointer pass, so the overlay taking the pointer again can only follow the new tool's hotkey."""
    key("Escape")
    wait_passes_pointer(q, x, y)
    key(hotkey)
    q.wait_takes_pointer(x, y, hud=False)


def wait_first_frames():
    """Waits until both displays show the plain desktop at a few probe points: a freshly shown overlay window
    may be drawn opaque until its first frame."""
    probes = [(300, 700), (1000, 300), (700, 500), (1920 + 700, 500), (1920 + 300, 700)]

    def plain(grab):
        return len({grab.at(x, y) for x, y in probes}) == 1

    wait_until(lambda: plain(Grab()), timeout=10, interval=0.2, message="first frames of the overlay windows")


def start(q):
    # A right or middle click that reached the desktop in an earlier test may have left the window manager's menu
    # open, holding the keyboard: the hotkeys would not reach the program.
    close_menus()
    q.start()
    wait_first_frames()


def wait_for(predicate, message):
    wait_until(lambda: predicate(Grab()), timeout=20, interval=0.2, message=message)


def test_pen_ink_undo_redo_clear():
    with Quorvel(settings=SETTINGS) as q:
        start(q)
        background = Grab()
        key("alt+3")
        first = path_points((300, 300), (700, 500))
        q.wait_takes_pointer(*first[0], hud=False)
        drag(first)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in first[1:-1]), "ink along the dragged path")
        grab = Grab()
        for x, y in [(300, 700), (1000, 300), (500, 100)]:
            assert grab.at(x, y) == background.at(x, y), f"no ink away from the path at {(x, y)}"
        # A second stroke apart from the first: one undo takes back exactly one of them.
        second = path_points((300, 800), (700, 900))
        drag(second)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in second[1:-1]), "ink along the second path")
        key("ctrl+z")
        wait_for(lambda g: not any(is_ink(g, x, y) for x, y in second), "undo removes the last stroke")
        grab = Grab()
        assert all(is_ink(grab, x, y) for x, y in first[1:-1]), "one undo leaves the first stroke"
        key("ctrl+shift+z")
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in second[1:-1]), "redo restores the stroke")
        # Undone once more, the stroke must stay gone when a later stroke repaints its area: a cached picture that
        # kept it would bring it back there.
        key("ctrl+z")
        wait_for(lambda g: not any(is_ink(g, x, y) for x, y in second), "undo removes the redone stroke")
        third = path_points((500, 760), (520, 940))
        drag(third)
        apart = [(x, y) for x, y in second if abs(x - 510) > 40]
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in third[1:-1]), "ink along a later stroke")
        grab = Grab()
        assert not any(is_ink(grab, x, y) for x, y in apart), "the undone stroke came back with a later stroke"
        assert all(is_ink(grab, x, y) for x, y in first[1:-1]), "the first stroke stays"
        key("ctrl+shift+k")
        wait_for(lambda g: not any(is_ink(g, x, y) for x, y in first + second + third), "clear removes every stroke")


def test_stroke_held_through_a_tool_change_is_committed():
    """The spotlight hotkey pressed with the button held ends the stroke as a committed stroke: undo removes it
    and the next stroke is a stroke of its own."""
    with Quorvel(settings=SETTINGS) as q:
        start(q)
        key("alt+3")
        first = path_points((300, 300), (700, 500))
        q.wait_takes_pointer(*first[0], hud=False)
        xdotool("mousedown", 1)
        for x, y in first[1:]:
            time.sleep(0.03)
            xdotool("mousemove", x, y)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in first[1:-1]), "the preview along the path")
        key("alt+2")
        xdotool("mouseup", 1)
        key("alt+3")
        q.wait_takes_pointer(*first[-1], hud=False)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in first[1:-1]), "the stroke stays after the tool change")
        key("ctrl+z")
        wait_for(lambda g: not any(is_ink(g, x, y) for x, y in first), "undo removes the held stroke")
        key("ctrl+shift+z")
        second = path_points((300, 700), (700, 800))
        drag(second)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in first[1:-1] + second[1:-1]), "both strokes")
        key("ctrl+z")
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in first[1:-1])
                 and not any(is_ink(g, x, y) for x, y in second), "one undo takes back only the second stroke")


def test_mirroring_shows_the_stroke_on_the_second_display():
    for mirror in (True, False):
        with Quorvel(settings=SETTINGS + f"[displays]\nmirrorAnnotations={'true' if mirror else 'false'}\n") as q:
            start(q)
            key("alt+3")
            stroke = path_points((400, 600), (800, 650))
            q.wait_takes_pointer(*stroke[0], hud=False)
            drag(stroke)
            wait_for(lambda g: all(is_ink(g, x, y) for x, y in stroke[1:-1]), "ink on the control display")
            if mirror:
                wait_for(lambda g: all(is_ink(g, x + 1920, y) for x, y in stroke[1:-1]),
                         "with mirroring the stroke shows on the second display")
                continue
            # A stroke drawn on the second display shows there only after the first one would have been mirrored.
            own = path_points((1920 + 400, 300), (1920 + 800, 350))
            q.wait_takes_pointer(*own[0], hud=False)
            drag(own)
            wait_for(lambda g: all(is_ink(g, x, y) for x, y in own[1:-1]), "ink drawn on the second display")
            grab = Grab()
            assert not any(is_ink(grab, x + 1920, y) for x, y in stroke[1:-1]), \
                "without mirroring the second display shows no stroke of the control display"
            assert not any(is_ink(grab, x - 1920, y) for x, y in own[1:-1]), \
                "without mirroring the control display shows no stroke of the second display"


def test_shape_tools_draw_between_press_and_release():
    p, r = (500, 300), (900, 600)
    cx, cy = (p[0] + r[0]) / 2, (p[1] + r[1]) / 2
    cases = [
        ("alt+5", "rectangle", [(cx, p[1]), (r[0], cy), (cx, r[1]), (p[0], cy)], [(cx, cy), (p[0] - 20, p[1] - 20)]),
        ("alt+6", "ellipse", [(p[0], cy), (cx, p[1]), (r[0], cy), (cx, r[1])], [(p[0] + 4, p[1] + 4), (cx, cy)]),
        ("alt+4", "arrow", [(cx, cy), (r[0] - 12, r[1] - 8)], [(p[0], r[1]), (r[0], p[1])]),
    ]
    with Quorvel(settings=SETTINGS) as q:
        start(q)
        for hotkey, name, on, off in cases:
            key("ctrl+shift+k")
            choose_tool(q, hotkey, *p)
            drag(path_points(p, r, steps=8))
            wait_for(lambda g: all(is_ink(g, x, y, radius=3) for x, y in on), f"{name} outline")
            grab = Grab()
            for x, y in off:
                assert not is_ink(grab, x, y), f"{name}: no ink at {(x, y)}"
        # The highlighter is translucent: tinted towards the pen colour along the path, not solid.
        key("ctrl+shift+k")
        choose_tool(q, "alt+7", 300, 800)
        wait_for(lambda g: not any(is_ink(g, x, y, radius=3) for x, y in on), "the ink cleared")
        before = Grab()
        base = before.at(700, 800)
        drag(path_points((300, 800), (1200, 800)))
        wait_for(lambda g: g.at(700, 800)[1] > base[1] + 30, "the highlighter's tint")
        tinted = Grab().at(700, 800)
        assert not near(tinted, PEN, 10), (tinted, base)


def mask_alpha(lit, dark):
    """Darkness of a grabbed pixel relative to the same pixel without the mask."""
    total = sum(lit)
    return 1 - sum(dark) / total if total else 0


def test_spotlight_darkens_except_round_the_pointer():
    settings = SETTINGS + "[spotlight]\nradius=150\nedgeBlur=20\ndarknessOpacity=0.6\n"
    with Quorvel(settings=settings) as q:
        start(q)
        xdotool("mousemove", 700, 500)
        lit = Grab()
        key("alt+2")
        xdotool("mousemove", 700, 500)
        other = (1920 + 700, 500)

        def faded_in(grab):
            return all(abs(mask_alpha(lit.at(*point), grab.at(*point)) - 0.6) < 0.05
                       for point in ((700, 500 + 160), other))

        wait_for(faded_in, "the spotlight's mask faded in on both displays")
        dark = Grab()
        assert near(dark.at(700, 500), lit.at(700, 500), 6), "clear at the pointer"
        assert near(dark.at(700 + 120, 500), lit.at(700 + 120, 500), 6), "clear inside radius less blur"
        # The soft edge: partly dark half-way through the blur, fully dark just past the radius.
        edge = mask_alpha(lit.at(700 + 140, 500), dark.at(700 + 140, 500))
        assert 0.1 < edge < 0.5, edge
        assert abs(mask_alpha(lit.at(700, 500 + 160), dark.at(700, 500 + 160)) - 0.6) < 0.05
        far = [(100, 100), (1800, 1000), (700, 900)]
        for x, y in far:
            if sum(lit.at(x, y)) > 60:
                assert abs(mask_alpha(lit.at(x, y), dark.at(x, y)) - 0.6) < 0.05, (x, y, lit.at(x, y), dark.at(x, y))
            assert sum(dark.at(x, y)) <= sum(lit.at(x, y)), (x, y)
        # The second display is darkened too (every display by default).
        assert abs(mask_alpha(lit.at(*other), dark.at(*other)) - 0.6) < 0.05, (lit.at(*other), dark.at(*other))


def test_spotlight_only_on_the_display_under_the_pointer():
    settings = SETTINGS + "[spotlight]\nradius=150\ndarknessOpacity=0.8\n[displays]\nspotlightActiveOnly=true\n"
    with Quorvel(settings=settings) as q:
        start(q)
        lit = Grab()
        key("alt+2")
        xdotool("mousemove", 700, 500)
        # Wait for the mask round the pointer on this display, then the other display must show none.
        wait_for(lambda g: sum(g.at(700, 900)) < sum(lit.at(700, 900)) * 0.5, "the mask on the pointer's display")
        grab = Grab()
        assert grab.at(1920 + 700, 500) == lit.at(1920 + 700, 500), "the other display shows no mask"
        xdotool("mousemove", 1920 + 700, 500)
        wait_for(lambda g: g.at(700, 500) == lit.at(700, 500)
                 and sum(g.at(1920 + 700, 900)) < sum(lit.at(1920 + 700, 900)) * 0.5,
                 "the mask following the pointer to the other display")
        grab = Grab()
        assert near(grab.at(1920 + 700, 500), lit.at(1920 + 700, 500), 6)


def test_click_ripples_take_the_colour_of_their_button():
    settings = SETTINGS.replace("rippleEnabled=false", "rippleEnabled=true\nrippleDuration=1500\nrippleSize=120\n"
                                "leftClickColor=#FF0000\nrightClickColor=#0000FF\nmiddleClickColor=#00FF00")
    settings += "[spotlight]\nradius=300\ndarknessOpacity=0.2\n"
    with Quorvel(settings=settings) as q:
        start(q)
        lit = Grab()
        key("alt+2")
        xdotool("mousemove", 600, 500)
        wait_for(lambda g: sum(g.at(1800, 200)) < sum(lit.at(1800, 200)), "the spotlight's mask")
        # The window manager may open its desktop menu at the pointer, below and right of it: read the dot
        # just above and left of the click point.
        for index, (button, channel) in enumerate(((1, 0), (3, 2), (2, 1))):
            x, y = 600 + 400 * index, 500
            # The ripple is placed where the press is; the spotlight follows the pointer there first.
            xdotool("mousemove", x, y)
            wait_for(lambda g: near(g.at(x - 3, y - 3), lit.at(x - 3, y - 3), 6), "the spotlight round the pointer")

            def ripple_shown():
                dot = root_pixel(x - 3, y - 3)
                return dot[channel] > 150 and all(dot[c] < 120 for c in range(3) if c != channel)

            # The ripple starts at the press and lasts 1.5 s: grab from the press on, releasing the button after a
            # person's click, so a loaded machine's slow grabs still see it while it shows.
            assert press_watching(button, ripple_shown), f"ripple of button {button} not seen"


def test_screenshot_holds_the_ink_once():
    folder = os.path.join(os.environ.get("HOME", "/tmp"), "ink-captures-%d" % os.getpid())
    settings = SETTINGS + f"[capture]\nsaveFolder={folder}\nimageFormat=png\ncopyToClipboard=false\n"
    with Quorvel(settings=settings) as q:
        start(q)
        background = Grab()
        key("alt+3")
        pen = path_points((300, 300), (700, 500))
        q.wait_takes_pointer(*pen[0], hud=False)
        drag(pen)
        marker = path_points((300, 800), (900, 800))
        choose_tool(q, "alt+7", *marker[0])
        drag(marker)
        wait_for(lambda g: all(is_ink(g, x, y) for x, y in pen[1:-1]), "pen ink on screen")
        marker_on_screen = Grab().at(600, 800)
        assert marker_on_screen != background.at(600, 800), "the highlighter tints the screen"

        def capture():
            before = set(saved_images(folder))
            key("ctrl+shift+s")
            wait_until(lambda: set(saved_images(folder)) - before, timeout=30, message="screenshot written")
            return Grab((set(saved_images(folder)) - before).pop())

        # With the overlay on and paused alike the file shows each stroke once: the same tint as on screen.
        for state in ("on", "paused"):
            if state == "paused":
                key("F5")
                # Paused, the overlay lets the pointer through where the highlighter took it.
                wait_passes_pointer(q, *marker[0])
            shot = capture()
            assert all(is_ink(shot, x, y) for x, y in pen[1:-1]), f"pen ink in the screenshot ({state})"
            assert shot.at(1000, 300) == background.at(1000, 300), f"no ink away from the strokes ({state})"
            assert near(shot.at(600, 800), marker_on_screen, 6), (state, shot.at(600, 800), marker_on_screen)


def saved_images(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)) if os.path.isdir(folder) else []


def image_size(path):
    import subprocess
    out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    width, height = out.split()
    return int(width), int(height)


def test_region_selection_returns_the_dragged_rectangle_and_cancels_on_escape():
    folder = os.path.join(os.environ.get("HOME", "/tmp"), "region-captures-%d" % os.getpid())
    settings = SETTINGS + f"[capture]\nsaveFolder={folder}\nimageFormat=png\n"
    with Quorvel(settings=settings) as q:
        start(q)
        wait_passes_pointer(q, 200, 150)
        key("ctrl+shift+a")
        q.wait_takes_pointer(200, 150)
        drag(path_points((200, 150), (600, 450), steps=10))
        wait_until(lambda: len(saved_images(folder)) == 1, timeout=30, message="a region capture saved")
        assert image_size(saved_images(folder)[0]) == (400, 300), image_size(saved_images(folder)[0])
        # Esc ends the next selection without a capture; the overlay is back afterwards.
        wait_passes_pointer(q, 300, 300)
        key("ctrl+shift+a")
        q.wait_takes_pointer(300, 300)
        key("Escape")
        wait_passes_pointer(q, 300, 300)
        # A selection after it is the next capture: the one ended with Esc left none.
        key("ctrl+shift+a")
        q.wait_takes_pointer(300, 300)
        drag(path_points((300, 300), (500, 400), steps=10))
        wait_until(lambda: len(saved_images(folder)) >= 2, timeout=30, message="a second region capture saved")
        assert len(saved_images(folder)) == 2, saved_images(folder)
        assert sorted(image_size(path) for path in saved_images(folder)) == [(200, 100), (400, 300)], \
            [image_size(path) for path in saved_images(folder)]


run_tests(globals())
