"""Start-up on the virtual desktop: log lines, settings file, single instance, recovery after a kill."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import subprocess  # noqa: E402
import time  # noqa: E402

from quorvel_e2e import Quorvel, run_tests  # noqa: E402


def test_first_start_logs_and_marks_the_settings():
    # A new store gets its profile marker with its first write, which on a first run is the welcome card's
    # dismissal (the first-run test of the cards checks it); the displays found are recorded at once.
    with Quorvel(first_run_done=False) as q:
        q.start()
        first = q.log().splitlines()[0]
        assert first.endswith("[debug] Initializing managers..."), first
        assert "[debug] Quorvel started." in q.log()
        assert "knownIds=" in q.read_settings(), q.read_settings()


def test_second_copy_exits_and_kill_does_not_block():
    with Quorvel() as q:
        q.start()
        code, _ = q.run_second_copy()
        assert code == 0, code
        assert q.log().count("Another instance of Quorvel is already running.") == 1
        assert q.running(), "the first copy must keep running"
        q.kill9()
        q.start_again()
        assert q.running()
        assert q.log().count("Quorvel started.") == 2, q.log()


def test_quit_by_signal_leaves_no_lock():
    with Quorvel() as q:
        q.start()
        q.stop()
        q.start_again()
        assert q.running()


def probe_pixels():
    """The colours at one point of each display, from one grab of the root window."""
    out = subprocess.run(["import", "-window", "root", "-crop", "2020x1+900+500", "+repage", "txt:-"],
                         capture_output=True, text=True).stdout
    lines = out.splitlines()[1:]
    return [lines[i].split()[1] for i in (0, len(lines) - 1)] if len(lines) > 1 else []


def test_windows_never_flash_opaque_while_they_appear():
    with Quorvel() as q:
        background = probe_pixels()
        q.start(wait_started=False)
        seen = []
        # Grab all through start-up, however long a busy machine makes it, and on while the first frames come.
        deadline = time.monotonic() + 60
        while "Quorvel started." not in q.log() and q.running() and time.monotonic() < deadline:
            seen.append(probe_pixels())
        q.wait_log("Quorvel started.")
        for _ in range(20):
            seen.append(probe_pixels())
        assert all(sample == background for sample in seen if sample), [s for s in seen if s != background][:3]


def sigterm_handler_installed(pid):
    """Whether the process catches SIGTERM, read from its signal masks in /proc."""
    import signal
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as f:
            caught = next(line.split()[1] for line in f if line.startswith("SigCgt:"))
    except (FileNotFoundError, ProcessLookupError, StopIteration):
        return False
    return bool(int(caught, 16) & (1 << (signal.SIGTERM - 1)))


def test_sigterm_during_start_up_quits_cleanly():
    import signal
    from quorvel_e2e import wait_until
    # Two moments of a start: the earliest at which the program can catch the signal at all, and the first log
    # line, long before the windows exist. Each ends the program by its own quit path, with exit code 0.
    moments = {
        "handler installed": lambda q: wait_until(lambda: sigterm_handler_installed(q.proc.pid) or not q.running(),
                                                  timeout=20, interval=0.001, message="SIGTERM caught"),
        "first log line": lambda q: wait_until(lambda: q.log() or not q.running(), timeout=20, interval=0.005,
                                               message="first log line"),
    }
    for moment, wait in moments.items():
        for run in range(3):
            with Quorvel() as q:
                q.start(wait_started=False)
                wait(q)
                q.proc.send_signal(signal.SIGTERM)
                try:
                    code = q.proc.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    q.kill9()
                    raise AssertionError(f"{moment}, run {run}: still running 30 s after SIGTERM")
                assert code == 0, f"{moment}, run {run}: exit code {code}; log:\n{q.log()}"


run_tests(globals())
