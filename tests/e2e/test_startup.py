"""Start-up on the virtual desktop: log lines, settings file, single instance, recovery after a kill."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, run_tests  # noqa: E402


def test_first_start_logs_and_marks_the_settings():
    with Quorvel() as q:
        q.start()
        first = q.log().splitlines()[0]
        assert first.endswith("[debug] Initializing managers..."), first
        assert "[debug] Quorvel started." in q.log()
        assert "visualProfile=4" in q.read_settings(), q.read_settings()


def test_second_copy_exits_and_kill_does_not_block():
    with Quorvel() as q:
        q.start()
        code, seconds = q.run_second_copy()
        assert code == 0, code
        assert seconds < 2.0, seconds
        assert q.log().count("Another instance of Quorvel is already running.") == 1
        assert q.running(), "the first copy must keep running"
        q.kill9()
        q.start()
        assert q.log().count("Quorvel started.") == 2


def test_quit_by_signal_leaves_no_lock():
    with Quorvel() as q:
        q.start()
        q.stop()
        q.start()
        assert q.running()


run_tests(globals())
