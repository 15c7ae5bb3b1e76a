"""The single-instance lock and the log file under faults: a lock that cannot be used does not pass for another
copy, the fallback lock without a runtime folder lives in a private folder, and an unwritable log goes to standard
error."""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BIN, Quorvel, run_tests, wait_until  # noqa: E402

ANOTHER = "Another instance of Quorvel is already running."


class WithoutRuntimeFolder(Quorvel):
    """A run without XDG_RUNTIME_DIR, with its own temporary folder."""

    def env(self):
        env = super().env()
        del env["XDG_RUNTIME_DIR"]
        env["TMPDIR"] = os.path.join(self.home, "tmp")
        os.makedirs(env["TMPDIR"], exist_ok=True)
        return env


def test_folder_at_the_lock_path_is_logged_and_the_program_starts():
    with Quorvel() as q:
        lock = os.path.join(q.env()["XDG_RUNTIME_DIR"], "Quorvel_SingleInstance_Lock.lock")
        os.makedirs(lock)
        q.start()
        assert q.running()
        warning = [line for line in q.log().splitlines() if "SingleInstanceLock: cannot use the lock" in line]
        assert len(warning) == 1 and lock in warning[0], q.log()
        assert ANOTHER not in q.log()


def test_without_a_runtime_folder_the_lock_is_private_and_still_guards():
    with WithoutRuntimeFolder() as q:
        q.start()
        folder = os.path.join(q.env()["TMPDIR"], f"quorvel-{os.getuid()}")
        info = os.lstat(folder)
        assert stat.S_ISDIR(info.st_mode) and info.st_uid == os.getuid(), info
        assert stat.S_IMODE(info.st_mode) == 0o700, oct(info.st_mode)
        assert os.path.exists(os.path.join(folder, "Quorvel_SingleInstance_Lock.lock"))
        code, _ = q.run_second_copy(timeout=60)
        assert code == 0
        assert q.log().count(ANOTHER) == 1, q.log()
        assert q.running()


def test_unwritable_log_goes_to_standard_error():
    home = tempfile.mkdtemp(prefix="quorvel-e2e-")
    try:
        with Quorvel(home=home) as q:
            env = q.env()
            blocker = os.path.join(home, "not-a-folder")
            with open(blocker, "w") as f:
                f.write("a file where the data folder should be")
            env["XDG_DATA_HOME"] = blocker
            err_path = os.path.join(home, "stderr.txt")
            with open(err_path, "wb") as err:
                proc = subprocess.Popen([BIN], env=env, stdout=subprocess.DEVNULL, stderr=err)
            try:
                def started():
                    with open(err_path, encoding="utf-8", errors="replace") as f:
                        return "[debug] Quorvel started." in f.read()
                wait_until(lambda: started() or proc.poll() is not None, timeout=30, message="start on stderr")
                assert proc.poll() is None
                assert started()
            finally:
                proc.send_signal(signal.SIGTERM)
                proc.wait(timeout=30)
    finally:
        shutil.rmtree(home, ignore_errors=True)


run_tests(globals())
