"""Recording from the floating toolbar on the virtual desktop, with recording switched on: the record menu starts a
recording of the control display, the slot shows it recording with a running time, pauses and resumes it and stops
it; the finished MP4 lies under its final name, the saved toast appears and its "Show in folder" opens that folder
through the desktop's file manager (a stand-in xdg-open first on PATH that writes down its arguments)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
from urllib.parse import unquote, urlparse

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Probe, Quorvel, click_at, grab_region, run_tests, wait_until, xdotool  # noqa: E402
from test_toolbar import (  # noqa: E402
    ACCENT, BELOW, WHITE, badge_state, click_control, count, near, reach_controls, settings, toolbar)

STOP = (192, 64, 64)
FILE_MANAGER = """#!/bin/sh
for a in "$@"; do printf 'ARG %s\\n' "$a"; done >> "$QUORVEL_OPENED_LOG"
echo END >> "$QUORVEL_OPENED_LOG"
"""


class Slot:
    """The record slot at the pill's right end, found from the pill's right edge over the white window below: the
    pill ends 7 pixels after the slot, which is 53 pixels wide when idle and 149 while recording."""

    def __init__(self, bar):
        self.cy = int(bar.cy)
        self.bottom = bar.bottom
        width, _, pixels = grab_region(960, self.cy, 760, 1)
        edge = [x for x in range(width) if max(pixels[x * 3:x * 3 + 3]) < 200]
        assert edge, "no pill right of the display's centre"
        self.right = 960 + edge[-1] + 1 - 7

    def idle_centre(self):
        return self.right - 26, self.cy

    def stop_square(self):
        return self.right - 13, self.cy

    def body(self):
        """Where a click pauses or resumes: the wide slot's left part, clear of the stop square's strip."""
        return self.right - 109, self.cy

    def wide(self):
        return count(grab_region(self.right - 16, self.cy - 3, 6, 6), STOP, 30) >= 30

    def label_red(self):
        """Pixels of the "REC" label, which blinks between full and 0.45 opacity; "PAUSE" is grey."""
        width, height, pixels = grab_region(self.right - 149 + 34, self.cy - 8, 28, 16)
        return sum(1 for i in range(width * height)
                   if pixels[i * 3] > 120 and pixels[i * 3] > 1.8 * pixels[i * 3 + 1])

    def unlit(self):
        """The slot's background shows the pill's fill again: its hover colour has faded since the pointer left."""
        inside = grab_region(self.right - 149 + 3, self.cy, 1, 1)[2]
        pill = grab_region(self.right + 3, self.cy, 1, 1)[2]
        return all(abs(a - b) <= 2 for a, b in zip(inside, pill))

    def time_text(self):
        return grab_region(self.right - 149 + 64, self.cy - 8, 56, 16)[2]

    def menu_row(self):
        """The record menu's "Record display" row: under the slot, below two disabled rows and a divider."""
        return self.right + 7 - 132, int(self.bottom + 7 + 7 + 7 + 43 * 2 + 1 + 21)

    def menu_shown(self):
        # The panel's fill right of the first row's label.
        return count(grab_region(self.right - 13, int(self.bottom) + 30, 6, 10), (32, 32, 32), 40) >= 55


def slot():
    return Slot(toolbar())


def time_runs(s, timeout=20):
    start = s.time_text()
    wait_until(lambda: s.time_text() != start, timeout=timeout, message="the recorded time running")


def time_stands(s, seconds=2.5):
    """The paused time keeps its text: a running one would change within a second. The slot's hover colour fades
    first, so only the time can change the picture."""
    wait_until(s.unlit, timeout=10, message="the slot's hover colour gone")
    # The label turning from REC to PAUSE may still move the time a little: start from a settled picture.
    settled = [s.time_text()]

    def still():
        time.sleep(0.5)
        now = s.time_text()
        same = now == settled[0]
        settled[0] = now
        return same
    wait_until(still, timeout=10, message="the slot's picture settled after pausing")
    start = settled[0]
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        assert s.time_text() == start, "the recorded time runs on while paused"


def videos(folder):
    return sorted(n for n in os.listdir(folder) if n.endswith(".mp4")) if os.path.isdir(folder) else []


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,width,height:format=duration", "-of", "default=nw=1", path],
                         capture_output=True, text=True, check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def toast_link(bottom):
    """The centre of the saved toast's accent-coloured "Show in folder" under the pill, or None."""
    left, top = 760, int(bottom) + 8
    width, height, pixels = grab_region(left, top, 400, 46)
    points = [(i % width, i // width) for i in range(width * height) if near(pixels[i * 3:i * 3 + 3], ACCENT, 30)]
    if len(points) < 20:
        return None
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return left + (min(xs) + max(xs)) // 2, top + (min(ys) + max(ys)) // 2


def test_record_menu_records_pauses_stops_and_shows_the_folder():
    tools = tempfile.mkdtemp(prefix="quorvel-filemanager-")
    opened = os.path.join(tools, "opened.log")
    script = os.path.join(tools, "xdg-open")
    with open(script, "w", encoding="utf-8") as f:
        f.write(FILE_MANAGER)
    os.chmod(script, 0o755)
    env = {"QUORVEL_ENABLE_RECORDING": "1", "PATH": tools + os.pathsep + os.environ.get("PATH", ""),
           "XDG_CURRENT_DESKTOP": "", "QUORVEL_OPENED_LOG": opened}
    try:
        with Quorvel(env=env) as q, Probe(BELOW, WHITE):
            q.write_settings(settings(q.home))
            folder = os.path.join(q.home, "captures")
            q.start()
            s = slot()
            assert not s.wide(), "the slot starts in its wide look"
            controls = click_control(q, s.idle_centre())
            wait_until(s.menu_shown, timeout=10, message="the record menu opened")
            click_at(*s.menu_row(), on=controls)

            wait_until(lambda: slot().wide(), timeout=30, message="the slot's wide look with the stop square")
            wait_until(lambda: slot().label_red() >= 5, timeout=30, message="the slot's REC label")
            xdotool("mousemove", 900, 700)
            s = slot()
            time_runs(s)
            assert any(n.endswith(".recording.mp4") for n in os.listdir(folder)), "no working file while recording"

            click_control(q, s.body())
            xdotool("mousemove", 900, 700)
            wait_until(lambda: slot().label_red() == 0, timeout=10, message="the slot's grey PAUSE label")
            time_stands(slot())

            click_control(q, s.body())
            xdotool("mousemove", 900, 700)
            wait_until(lambda: slot().label_red() >= 5, timeout=10, message="the REC label after resuming")
            time_runs(slot())

            click_control(q, slot().stop_square())
            # Wait where the toast will show: its link must be clicked within its four seconds.
            xdotool("mousemove", 960, int(s.bottom) + 30)
            wait_until(lambda: not slot().wide(), timeout=30, message="the slot's idle look after stopping")
            wait_until(lambda: toast_link(s.bottom) is not None, timeout=60, message="the recording-saved toast")
            link = toast_link(s.bottom)
            reach_controls(q, *link)
            xdotool("click", 1)

            wait_until(lambda: os.path.exists(opened) and "END" in open(opened, encoding="utf-8").read(),
                       timeout=20, message="the file manager started")
            wait_until(lambda: toast_link(s.bottom) is None, timeout=10, message="the toast gone after the click")
            wait_until(lambda: badge_state() == "paused", timeout=10, message="the overlay paused by the link")

            finished = [n for n in videos(folder) if not n.startswith(".")]
            assert len(finished) == 1 and finished[0].startswith("Quorvel-"), os.listdir(folder)
            assert not [n for n in os.listdir(folder) if n.endswith(".recording.mp4")], os.listdir(folder)
            info = probe(os.path.join(folder, finished[0]))
            assert (info["codec_name"], info["width"], info["height"]) == ("h264", "1920", "1080"), info
            assert float(info["duration"]) > 1.0, info

            with open(opened, encoding="utf-8") as f:
                lines = f.read().splitlines()
            assert len(lines) == 2 and lines[0].startswith("ARG "), lines
            url = urlparse(lines[0][4:])
            assert url.scheme == "file" and os.path.realpath(unquote(url.path)) == os.path.realpath(folder), lines
    finally:
        shutil.rmtree(tools, ignore_errors=True)


if __name__ == "__main__":
    run_tests(globals())
