"""The heads-up window covers the whole control display but is cut (its X bounding shape, on its window manager
frame as well) to what it draws and where it takes the mouse, so the X server and the compositor copy and blend
only that. At rest the shape is about the toolbar; content that comes up (a toast, a key cap, a menu) is already
inside the shape when its first frame reaches the screen, so the first root grab that shows it at all shows it
whole."""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    Quorvel, close_menus, frame_of, grab_region, key, red_swatch, run_tests, shape_rectangles, visible_windows, wait_until,
    xdotool)

DISPLAY_AREA = 1920 * 1080


def hud_client(q):
    """The heads-up window itself and the window manager's frame around it."""
    frame = q.hud_frame()
    for window_id in visible_windows(q.proc.pid):
        if window_id != frame and frame_of(window_id) == frame:
            return window_id, frame
    raise AssertionError("no heads-up window inside its frame")


def inside(rect, rects):
    """Whether every pixel of rect lies in the union of rects."""
    x, y, w, h = rect
    for py in range(y, y + h):
        spans = sorted((rx, rx + rw) for rx, ry, rw, rh in rects if ry <= py < ry + rh)
        covered = x
        for start, end in spans:
            if start > covered:
                break
            covered = max(covered, end)
        if covered < x + w:
            return False
    return True


def changed_box(baseline, grab):
    """The bounding box (x0, y0, x1, y1) of the pixels that differ between two grab_region() results, or None."""
    width, height, before = baseline
    _, _, after = grab
    stride = width * 3
    box = None
    for row in range(height):
        a = before[row * stride:(row + 1) * stride]
        b = after[row * stride:(row + 1) * stride]
        if a == b:
            continue
        first = next(i for i in range(stride) if a[i] != b[i]) // 3
        last = next(i for i in range(stride - 1, -1, -1) if a[i] != b[i]) // 3
        if box is None:
            box = [first, row, last, row]
        else:
            box = [min(box[0], first), box[1], max(box[2], last), row]
    return box


def first_showing(area, trigger, settle=2.0, timeout=20):
    """Grabs the area as fast as it can from before the trigger until something shows in it; returns the box of
    what the first grab that shows anything shows, and the box once it has settled."""
    baseline = grab_region(*area)
    trigger()
    deadline = time.monotonic() + timeout
    first = None
    while first is None:
        assert time.monotonic() < deadline, f"nothing showed in {area} within {timeout}s"
        first = changed_box(baseline, grab_region(*area))
    time.sleep(settle)
    final = changed_box(baseline, grab_region(*area))
    assert final is not None, "it went again before it settled"
    return first, final


def assert_whole(what, first, final, least_scale):
    """The first picture is the settled one, or that at a smaller scale about the same centre (a zoom in)."""
    fw, fh = first[2] - first[0] + 1, first[3] - first[1] + 1
    sw, sh = final[2] - final[0] + 1, final[3] - final[1] + 1
    centre = ((first[0] + first[2]) / 2, (first[1] + first[3]) / 2)
    settled = ((final[0] + final[2]) / 2, (final[1] + final[3]) / 2)
    assert abs(centre[0] - settled[0]) <= 3 and abs(centre[1] - settled[1]) <= 3, \
        f"{what}: first shown {first}, settled {final}: not the same place"
    assert fw >= least_scale * sw - 4 and fh >= least_scale * sh - 4, \
        f"{what}: first shown {first}, settled {final}: cut"
    assert fw <= sw * 1.1 + 4 and fh <= sh * 1.1 + 4, f"{what}: first shown {first}, settled {final}: more than it"


def test_shape_at_rest_is_the_toolbar_and_chrome_and_the_frame_has_it():
    with Quorvel(env={"QUORVEL_FRAME_STATS": "1"}) as q:
        q.start()
        swatch = red_swatch()
        client, frame = hud_client(q)
        wait_until(lambda: sum(w * h for _, _, w, h in shape_rectangles(client)) < DISPLAY_AREA // 8, timeout=20,
                   message="the heads-up window cut to its chrome")
        shape = shape_rectangles(client)
        assert inside((swatch[0] - 5, swatch[1] - 5, 10, 10), shape), f"toolbar not in the shape {shape}"
        # The frame is the window the compositor paints: it has the same shape, where the client lies in it.
        assert sorted(shape_rectangles(frame)) == sorted(shape), (shape_rectangles(frame), shape)
        # Clicks reach the window only inside both shapes: wherever it takes the mouse lies inside the bounding one.
        for rect in shape_rectangles(client, "input") + shape_rectangles(frame, "input"):
            assert inside(rect, shape), f"input {rect} outside the bounding shape {shape}"


def test_a_toast_shows_whole_in_its_first_grab():
    # A capture that fails shows its toast without the white flash over the whole display that a saved one plays:
    # the capture folder's parent is a file. No key caps for the hotkey either: they would show in the same band.
    blocker = tempfile.mktemp(prefix="quorvel-not-a-folder-")
    with open(blocker, "w") as f:
        f.write("a file where the capture folder's parent should be")
    settings = f"[%General]\noverlayControlsAlwaysVisible=false\n[keystrokes]\nenabled=false\n" \
               f"[capture]\nsaveFolder={blocker}/shots\ncopyToClipboard=false\n"
    try:
        with Quorvel(settings=settings, env={"QUORVEL_FRAME_STATS": "1"}) as q:
            q.start()
            # The toast rises px(80) above the display's bottom edge, centred.
            first, final = first_showing((360, 880, 1200, 130), lambda: key("ctrl+shift+s"), settle=0.8)
            q.wait_log("CaptureManager: Could not create capture folder.", timeout=5)
            assert_whole("toast", first, final, 1.0)
    finally:
        os.remove(blocker)


def test_a_key_cap_shows_whole_in_its_first_grab():
    settings = "[%General]\noverlayControlsAlwaysVisible=false\n[keystrokes]\nenabled=true\n" \
               "showAlphaNumeric=true\nfadeMs=3000\nposition=1\n"
    with Quorvel(settings=settings, env={"QUORVEL_FRAME_STATS": "1"}) as q:
        q.start()
        # The caps stand px(120) above the display's bottom edge.
        first, final = first_showing((0, 1080 - 120 - 90, 1920, 100), lambda: xdotool("key", "x"), settle=0.6)
        assert_whole("key cap", first, final, 0.92)


def test_a_menu_shows_whole_in_its_first_grab():
    with Quorvel(env={"QUORVEL_FRAME_STATS": "1"}) as q:
        q.start()
        x, y = red_swatch()
        try:
            # The swatch menu opens below the swatch, zooming in about its centre; the band watched starts below
            # the toolbar.
            first, final = first_showing((x - 400, y + 40, 800, 400),
                                         lambda: xdotool("mousemove", str(x), str(y), "click", "3"), settle=0.8)
            assert_whole("menu", first, final, 0.88)
        finally:
            key("Escape")
            close_menus()


if __name__ == "__main__":
    run_tests(globals())
