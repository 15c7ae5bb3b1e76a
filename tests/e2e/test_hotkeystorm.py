"""A storm of hotkeys (a stuck key, a macro pad, a script gone wrong) sent through XTEST much faster than anyone
types: when it ends, the next hotkey acts at once and the memory the storm took goes back to the system."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import (BUILD_DIR, RIGHT_GEOMETRY, Quorvel, full_screen_windows, key, run_tests,  # noqa: E402
                         wait_until)

STORM = 2000
PER_SECOND = 1000
MIB = 1024 * 1024
SETTINGS = """[%general]
firstRunDone=true
[keystrokes]
enabled=true
"""


def resident_bytes(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    raise AssertionError(f"no VmRSS for process {pid}")


def settled_resident_bytes(pid, timeout=30):
    """Resident memory once it holds still (start-up hands its spare heap back a little after the first frames)."""
    readings = [resident_bytes(pid)]

    def still():
        time.sleep(0.5)
        readings.append(resident_bytes(pid))
        return len(readings) >= 4 and max(readings[-4:]) - min(readings[-4:]) < MIB

    wait_until(still, timeout=timeout, interval=0, message="resident memory holding still")
    return readings[-1]


def storm(count, per_second, *combos):
    subprocess.run([os.path.join(BUILD_DIR, "tests", "quorvel_keystorm"), str(count), str(per_second), *combos],
                   check=True, capture_output=True, timeout=120)


def test_hotkey_acts_at_once_after_a_storm_and_memory_goes_back():
    with Quorvel(settings=SETTINGS) as q:
        q.start()

        def secondary_window_shown():
            return RIGHT_GEOMETRY in full_screen_windows(q.proc.pid)

        wait_until(secondary_window_shown, timeout=20, message="secondary overlay window shown")
        before = settled_resident_bytes(q.proc.pid)
        # Tool changes, each with its keystroke cap.
        storm(STORM, PER_SECOND, "alt+1", "alt+2")
        ended = time.monotonic()
        key("F5")
        # Before the storm was taken in pieces, F5 acted 4 to 7 s after this one; now well within a second on an idle
        # machine. The deadline leaves room for a busy one and for the window checks themselves.
        wait_until(lambda: not secondary_window_shown(), timeout=5, interval=0.02,
                   message="the overlay paused by F5 right after the storm")
        print(f"F5 acted {time.monotonic() - ended:.2f} s after the storm's end")
        peak = resident_bytes(q.proc.pid)
        wait_until(lambda: resident_bytes(q.proc.pid) <= before + 20 * MIB, timeout=20,
                   message=f"resident memory back within 20 MiB of the {before // MIB} MiB before the storm "
                           f"({peak // MIB} MiB after it)")
        print(f"resident memory {before // MIB} MiB before, {peak // MIB} MiB after the storm, "
              f"{resident_bytes(q.proc.pid) // MIB} MiB now")
        assert q.running()


if __name__ == "__main__":
    run_tests(globals())
