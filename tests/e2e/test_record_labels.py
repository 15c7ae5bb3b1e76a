"""While a recording runs with nothing else changing, the record slot's blinking "REC" and running time are drawn by
a small window of their own over the slot, so the display-sized heads-up window swaps (almost) no frames while the
desktop keeps showing the blink and the time; the pictures are those the heads-up window draws itself. The small
window takes no clicks (the slot below pauses, resumes and stops), a screenshot taken meanwhile holds neither label,
and a menu or a tool tip over the toolbar hands the labels back to the heads-up window."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (  # noqa: E402
    LEFT_GEOMETRY, Probe, Quorvel, click_at, grab_region, key, pixel, run_tests, stacking_order, visible_windows,
    wait_until, xdotool)
from test_toolbar import (  # noqa: E402
    BELOW, WHITE, click_control, reach_controls, settings, shade, toolbar)
from test_toolbar_record import Slot, slot  # noqa: E402

FRAMES = re.compile(r"FrameStats: frames swapped: (.*)")


def frames(text):
    """Frames swapped per window name in the last frame count of a stretch of the log (windows of one name added up),
    or None when it holds none."""
    lines = FRAMES.findall(text)
    if not lines:
        return None
    counts = {}
    for part in lines[-1].split("; "):
        name, _, value = part.rpartition(" ")
        counts[name] = counts.get(name, 0) + int(value)
    return counts


def next_frames(q):
    """The frame count the program logs next (it logs a second after a frame; the labels' window draws several a
    second)."""
    mark = q.log_size()
    found = []
    wait_until(lambda: found.append(frames(q.log_after(mark))) or found[-1] is not None, timeout=20,
               message="a frame count in the log")
    return found[-1]


def labels_window(q):
    """The geometry of the program's small window over the record slot, or None while none is shown."""
    # The tray icon's window is the program's only other small one: narrower, and at the display's top edge.
    small = [g for g in visible_windows(q.proc.pid).values() if 40 <= g[2] < 300 and g[3] < 40 and g[1] > 10]
    assert len(small) <= 1, small
    return small[0] if small else None


def rec_area(s):
    return grab_region(s.right - 149 + 34, s.cy - 8, 28, 16)


def time_area(s):
    return grab_region(s.right - 149 + 64, s.cy - 8, 56, 16)


def blink_pictures(s, wanted=4, timeout=20):
    """The distinct pictures of the "REC" label seen until `wanted` of them (its levels between full and 0.45
    opacity) have shown."""
    seen = set()
    wait_until(lambda: seen.add(rec_area(s)[2]) or len(seen) >= wanted, timeout=timeout, interval=0.01,
               message=f"{wanted} pictures of the blinking label")
    return seen


def same_pictures(a, b, tolerance=16):
    """Every picture of one set has one of the other that matches it, and the other way round. Two pictures match
    when every channel of every pixel lies within the tolerance and the summed channels within half a percent: the
    glyphs' anti-aliased edges may come out a few levels apart from one window to another (measured: at most 12 of
    255, the same ink in all), while a label that moved by a pixel, changed its colour, weight or opacity, or lost
    its background differs by far more."""
    def close(p, q):
        return all(abs(x - y) <= tolerance for x, y in zip(p, q)) and abs(sum(p) - sum(q)) <= 0.005 * sum(q)
    return all(any(close(p, q) for q in b) for p in a) and all(any(close(p, q) for p in a) for q in b)


def start_recording(q):
    s = slot()
    controls = click_control(q, s.idle_centre())
    wait_until(s.menu_shown, timeout=10, message="the record menu opened")
    click_at(*s.menu_row(), on=controls)
    wait_until(lambda: slot().wide(), timeout=30, message="the slot's wide look with the stop square")
    wait_until(lambda: slot().label_red() >= 5, timeout=30, message="the slot's REC label")
    xdotool("mousemove", 900, 700)
    s = slot()
    wait_until(s.unlit, timeout=10, message="the slot's hover colour gone")
    return s


def recording_env():
    return {"QUORVEL_ENABLE_RECORDING": "1"}


def test_labels_change_on_screen_while_the_heads_up_window_rests():
    with Quorvel(env=recording_env()) as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        s = start_recording(q)
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' own window")
        x, y, width, height = labels_window(q)
        # Kept above the heads-up window (transient for it), undecorated and never given the focus.
        windows = visible_windows(q.proc.pid)
        labels_id = next(w for w, g in windows.items() if g == (x, y, width, height))
        props = subprocess.run(["xprop", "-id", str(labels_id), "WM_TRANSIENT_FOR", "_MOTIF_WM_HINTS", "WM_HINTS"],
                               capture_output=True, text=True).stdout
        owner = int(re.search(r"WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+)", props).group(1), 16)
        assert windows.get(owner) == LEFT_GEOMETRY, f"the labels' window is transient for {owner:#x}: {windows}"
        order = stacking_order()
        assert order.index(labels_id) > order.index(owner), "the labels' window stacked below the heads-up window"
        assert "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x1, 0x0" in props, props
        assert "accepts input or input focus: False" in props, props
        assert s.right - 149 <= x and x + width <= s.right and abs((y + height / 2) - s.cy) <= 6, \
            f"the labels' window {width}x{height}+{x}+{y} is not over the slot ending at {s.right}, {s.cy}"

        before = next_frames(q)
        assert before.get("recordLabelsWindow", 0) > 0, before
        # Two new seconds and the blink's levels on screen, while the heads-up window draws nothing.
        times = [time_area(s)[2]]

        def two_new_seconds():
            now = time_area(s)[2]
            if now != times[-1]:
                times.append(now)
            return len(times) >= 3
        wait_until(two_new_seconds, timeout=20, interval=0.05, message="the recorded time running on screen")
        blink = blink_pictures(s)
        after = next_frames(q)
        hud = after["hudWindow"] - before["hudWindow"]
        labels = after["recordLabelsWindow"] - before["recordLabelsWindow"]
        assert hud <= 2, f"the heads-up window swapped {hud} frames while only the labels changed ({before} {after})"
        assert labels >= 8, f"the labels' window swapped {labels} frames over two seconds ({before} {after})"

        # A menu of the toolbar hands the labels back: the heads-up window draws them, with the same pictures.
        def menu_open():
            """The capture menu's dark panel, which hangs below the pill's right end, over the white window."""
            return all(max(shade(s.right - 8, int(s.bottom) + dy)) < 90 for dy in (40, 100))
        # The capture button lies left of the wide slot.
        click_control(q, (s.right - 149 - 30, s.cy))
        wait_until(menu_open, timeout=20, message="the capture menu opened")
        xdotool("mousemove", 900, 700)
        wait_until(lambda: labels_window(q) is None, timeout=20, message="the labels' window gone with a menu open")
        assert menu_open(), "the capture menu closed"
        wait_until(s.unlit, timeout=10, message="the slot's hover colour gone")
        drawn_here = blink_pictures(s)
        counted = next_frames(q)
        assert counted["hudWindow"] - after["hudWindow"] >= 4, "the heads-up window does not draw the blink"
        assert same_pictures(blink, drawn_here), \
            f"the blink looks different drawn apart ({len(blink)} pictures) and by the heads-up window " \
            f"({len(drawn_here)})"


def test_clicks_reach_the_slot_and_a_screenshot_holds_no_labels():
    with Quorvel(env=recording_env()) as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        folder = os.path.join(q.home, "captures")
        q.start()
        s = start_recording(q)
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' own window")

        # A screenshot while the labels are apart holds nothing of the labels' window: no red of its "REC" (at any
        # of the blink's levels, over the white window or the pill) where the slot lies.
        key("ctrl+shift+s")
        wait_until(lambda: any(n.endswith(".png") for n in os.listdir(folder)), timeout=30,
                   message="the screenshot written")
        shot = os.path.join(folder, next(n for n in os.listdir(folder) if n.endswith(".png")))
        for dx in range(34, 62, 3):
            r, g, b = pixel(shot, s.right - 149 + dx, s.cy)
            assert r - g <= 30, f"the REC label's red at {dx} in the screenshot: {(r, g, b)}"
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' window after the shot")

        # The body pauses and resumes through the small window, the square stops.
        click_control(q, s.body())
        xdotool("mousemove", 900, 700)
        wait_until(lambda: slot().label_red() == 0, timeout=10, message="the slot's grey PAUSE label")
        wait_until(lambda: labels_window(q) is None, timeout=20, message="no labels' window while paused")
        click_control(q, s.body())
        xdotool("mousemove", 900, 700)
        wait_until(lambda: slot().label_red() >= 5, timeout=10, message="the REC label after resuming")
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' window after resuming")
        click_control(q, slot().stop_square())
        wait_until(lambda: not slot().wide(), timeout=30, message="the slot's idle look after stopping")
        wait_until(lambda: labels_window(q) is None, timeout=20, message="no labels' window after the recording")


def test_a_tool_tip_over_the_slot_hands_the_labels_back():
    with Quorvel(env=recording_env()) as q, Probe(BELOW, WHITE):
        q.write_settings(settings(q.home))
        q.start()
        s = start_recording(q)
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' own window")
        # Resting on the stop square shows its tool tip after a moment, over the slot's upper edge.
        reach_controls(q, *s.stop_square())
        wait_until(lambda: labels_window(q) is None, timeout=20, message="the labels' window gone with the tip")
        seen = set()
        wait_until(lambda: seen.add(Slot(toolbar()).label_red()) or len(seen) >= 3, timeout=20,
                   message="the blink drawn by the heads-up window")
        xdotool("mousemove", 900, 700)
        wait_until(lambda: labels_window(q) is not None, timeout=20, message="the labels' window back")


if __name__ == "__main__":
    run_tests(globals())
