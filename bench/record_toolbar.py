"""One recording made the way a presenter makes it, for bench/record: the program runs with recording switched on,
the spotlight is chosen by its hotkey and follows the pointer (moved by the caller), the recording is started from
the toolbar's record menu and stopped with the slot's stop square after the given seconds. Prints

    RESIDENT <kB>        the program's resident memory just before the recording started
    STOPPING             a second before the stop square is clicked (the pointer must rest by then)
    PEAK <kB>            its peak resident memory (VmHWM) when the recording had ended
    CPU <s>              the program's CPU seconds from the start of the recording to its end
    RESULT saved <path>  or RESULT failed <why>
    STATS <line>         the worker's and the frame source's statistics lines from the log

With "start PID FOLDER" or "stop PID FOLDER" in place of the seconds it only starts or stops a recording of a program
that runs already (bench/presenter), over a white window of its own, and prints "STARTED" or "SAVED".

Needs QUORVEL_BIN, QUORVEL_SOURCE_DIR and QUORVEL_BUILD_DIR (the e2e helpers read them); runs on the virtual desktop.
    python3 bench/record_toolbar.py SECONDS HOME [moving]

"moving" says the caller moves the pointer during the recording: the spotlight then follows a moving pointer for a
few seconds before the memory before the recording is taken.
"""
import math
import os
import subprocess
import sys
import time
import types

sys.path.insert(0, os.path.join(os.environ.get("QUORVEL_SOURCE_DIR", ""), "tests", "e2e"))
from quorvel_e2e import Probe, Quorvel, click_at, grab_region, key, move_pointer, wait_until, xdotool  # noqa: E402
from test_toolbar import BELOW, WHITE, Toolbar, click_control, settings  # noqa: E402
from test_toolbar_record import Slot  # noqa: E402


def white_after(x, y):
    """Whether the row from x to the control display's right edge is the probe window's white."""
    if x >= 1920:
        return False
    width, _, pixels = grab_region(x, y, 1920 - x, 1)
    return min(pixels) >= 245


def slot(wide=False, timeout=60):
    """The record slot, found from the pill's right edge once the white window below shows on both sides of the
    pill: until the compositor paints that window, whatever lies under it (the moving content) shows through and
    puts the edge, or the red swatch the search starts from, anywhere. Two looks in a row must agree, and with
    wide=True the slot must show its stop square."""
    found = []

    def look():
        try:
            s = Slot(Toolbar())
        except AssertionError:
            return False
        # The pill ends 7 pixels after the slot; right of it, above and below its middle row, only white.
        settled = all(white_after(s.right + 7, s.cy + dy) for dy in (-12, 0, 12)) and (not wide or s.wide())
        same = bool(found) and found[-1].right == s.right and found[-1].cy == s.cy
        found[:] = [s] if settled else []
        return settled and same

    wait_until(look, timeout=timeout, interval=0.1, message="the record slot over the white window")
    return found[0]


def pointer_rests():
    """Returns once the pointer stays where it is for a few tenths of a second: the caller's moves have stopped."""
    last = [None]

    def still():
        where = subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True).stdout.split()[:2]
        same = where == last[0]
        last[0] = where
        return same
    wait_until(still, timeout=30, interval=0.3, message="the pointer at rest")


def finished(folder):
    """The recordings saved under their final names (the working file ends in ".recording.mp4")."""
    return [n for n in os.listdir(folder) if n.endswith(".mp4") and not n.endswith(".recording.mp4")]


def status_kb(pid, field):
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def running(pid):
    """The e2e helpers' view of a program that runs already (started by the caller)."""
    q = Quorvel.__new__(Quorvel)
    q.proc = types.SimpleNamespace(pid=pid)
    return q


def start_running(pid, folder):
    """Starts a recording of the running program from its toolbar's record menu; returns once its working file
    exists."""
    q = running(pid)
    with Probe(BELOW, WHITE):
        s = slot()
        controls = click_control(q, s.idle_centre())
        wait_until(s.menu_shown, timeout=20, message="the record menu opened")
        click_at(*s.menu_row(), on=controls)
        wait_until(lambda: os.path.isdir(folder) and any(n.endswith(".recording.mp4") for n in os.listdir(folder)),
                   timeout=60, message="the working file")
    print("STARTED", flush=True)


def stop_running(pid, folder):
    """Stops the running program's recording with the slot's stop square; returns once the file is saved."""
    q = running(pid)
    with Probe(BELOW, WHITE):
        click_control(q, slot(wide=True).stop_square())
    wait_until(lambda: not any(n.endswith(".recording.mp4") for n in os.listdir(folder)) and finished(folder),
               timeout=120, message="the finished recording")
    print("SAVED", flush=True)


def main():
    if len(sys.argv) > 3 and sys.argv[1] in ("start", "stop"):
        (start_running if sys.argv[1] == "start" else stop_running)(int(sys.argv[2]), sys.argv[3])
        return
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 30
    home = sys.argv[2] if len(sys.argv) > 2 else None
    moving = len(sys.argv) > 3 and sys.argv[3] == "moving"
    if home:
        os.makedirs(home, exist_ok=True)
    q = Quorvel(home=home, env={"QUORVEL_ENABLE_RECORDING": "1"})
    q.write_settings(settings(q.home))
    folder = os.path.join(q.home, "captures")
    try:
        # The slot is found over a white window (the caller keeps its moving content below the toolbar's band), before
        # the spotlight's shade darkens the white around the pill.
        with Probe(BELOW, WHITE):
            q.start()
            s = slot()
            xdotool("mousemove", 900, 700)
            key("alt+2")  # the spotlight
            # Seen in the white band above the caller's moving content (which stays on top of the white window).
            wait_until(lambda: max(grab_region(1800, 130, 1, 1)[2]) < 200, timeout=30,
                       message="the spotlight's shade")
            if moving:
                # The spotlight follows a moving pointer for a few seconds first, as it will while the caller moves the
                # pointer during the recording: the memory before the recording is then the program's in the same
                # conditions, its overlay's frames drawn, and what the recording adds is the recording's own.
                started = time.monotonic()
                while time.monotonic() - started < 3:
                    t = time.monotonic() - started
                    move_pointer(int(960 + 500 * math.cos(t * 1.3)), int(600 + 300 * math.sin(t * 1.7)))
                    time.sleep(1 / 60)
                xdotool("mousemove", 900, 700)
            controls = click_control(q, s.idle_centre())
            wait_until(s.menu_shown, timeout=20, message="the record menu opened")
            before_kb = status_kb(q.proc.pid, "VmRSS")
            cpu0 = cpu_seconds(q.proc.pid)
            click_at(*s.menu_row(), on=controls)
            wait_until(lambda: any(n.endswith(".recording.mp4") for n in os.listdir(folder))
                       if os.path.isdir(folder) else False, timeout=30, message="the working file")
        xdotool("mousemove", 900, 700)  # the caller's pointer moves take over from here
        print(f"RESIDENT {before_kb}", flush=True)
        time.sleep(seconds)
        print("STOPPING", flush=True)  # the caller's pointer moves stop now
        pointer_rests()
        key("alt+1")  # the spotlight's shade would hide the slot's edge: the search below waits for it to go
        # The slot is wider while recording: found again over a white window for the last moment of the recording.
        with Probe(BELOW, WHITE):
            click_control(q, slot(wide=True).stop_square())
        wait_until(lambda: finished(folder), timeout=120, message="the finished recording")
        wait_until(lambda: "RecordingWorker stats:" in q.log(), timeout=30, message="the worker's statistics")
        print(f"CPU {cpu_seconds(q.proc.pid) - cpu0:.2f}", flush=True)
        print(f"PEAK {status_kb(q.proc.pid, 'VmHWM')}", flush=True)
        done = finished(folder)
        for line in q.log().splitlines():
            if "stats:" in line or "statistics:" in line or "RecordingWorker: dropped" in line:
                print(f"STATS {line}", flush=True)
        print(f"RESULT saved {os.path.join(folder, done[0])}", flush=True)
    except AssertionError as e:
        print(f"RESULT failed {e}", flush=True)
        for line in q.log().splitlines()[-40:]:
            print(f"LOG {line}", flush=True)
    finally:
        q.stop() if q.proc and q.running() else None


if __name__ == "__main__":
    main()
