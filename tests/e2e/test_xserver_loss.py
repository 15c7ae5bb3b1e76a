"""Losing the X server while recording: the process ends without a crash (not by a signal) and the recording is
kept: saved under its final name, or left with its manifest so the next start announces it. Either way it plays.
The test starts and kills X servers of its own, beside the virtual desktop."""
import glob
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BUILD_DIR, Quorvel, run_tests, wait_until  # noqa: E402

RECORD = os.path.join(BUILD_DIR, "tests", "quorvel_record")


class PrivateXServer:
    """An Xvfb on a free display number, killed at will."""

    def __enter__(self):
        for number in range(150, 250):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
                break
        self.display = f":{number}"
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                                      "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=self.display)
        wait_until(lambda: subprocess.run(["xdpyinfo"], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL).returncode == 0,
                   timeout=30, interval=0.1, message=f"Xvfb on {self.display}")
        return self

    def kill(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait(timeout=30)

    def __exit__(self, *exc):
        self.kill()
        return False


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-count_packets", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,nb_read_packets", "-of", "json", path], capture_output=True, text=True,
                         check=True).stdout
    return json.loads(out)["streams"][0]


def test_killing_the_x_server_while_recording_keeps_a_playable_recording():
    folder = tempfile.mkdtemp(prefix="quorvel-xloss-")
    home = tempfile.mkdtemp(prefix="quorvel-xloss-home-")
    try:
        with PrivateXServer() as xserver:
            env = dict(os.environ, DISPLAY=xserver.display, HOME=home,
                       XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_RUNTIME_DIR=os.path.join(home, "run"), QT_QPA_PLATFORM="xcb")
            os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
            lines = []
            proc = subprocess.Popen([RECORD, "--folder", folder, "--seconds", "600", "--log"], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            reader = threading.Thread(target=lambda: lines.extend(line.strip() for line in proc.stdout), daemon=True)
            reader.start()
            wait_until(lambda: "STATE 1" in lines or proc.poll() is not None, timeout=60, message="recording")
            assert "STATE 1" in lines, lines
            working = glob.glob(os.path.join(folder, ".Quorvel-*.recording.mp4"))
            assert len(working) == 1, os.listdir(folder)
            # A few fragments reach the file before the server goes.
            wait_until(lambda: os.path.getsize(working[0]) > 4096, timeout=60, message="first fragments")
            xserver.kill()
            code = proc.wait(timeout=120)
            reader.join(timeout=10)
        assert code >= 0, f"ended by signal {-code}; output {lines}"
        assert code != 139, lines

        saved = glob.glob(os.path.join(folder, "Quorvel-*.mp4"))
        recovery = os.path.join(folder, ".quorvel", "recovery")
        manifests = [os.path.join(recovery, name) for name in os.listdir(recovery)
                     if name.endswith(".quorvel-recovery.json")] if os.path.isdir(recovery) else []
        assert len(saved) + len(manifests) == 1, (saved, manifests, lines)
        # The next start, on a new X server, announces a recording that was not saved.
        with PrivateXServer() as xserver:
            with Quorvel(settings=f"[capture]\nsaveFolder={folder}\n", env={"DISPLAY": xserver.display}) as q:
                q.start()
                announced = [line for line in q.log().splitlines()
                             if "RecordingManager: recoverable recording found" in line]
                q.stop()
        if manifests:
            with open(manifests[0], encoding="utf-8") as f:
                manifest = json.load(f)
            assert len(announced) == 1 and manifest["workingPath"] in announced[0], announced
            video = manifest["workingPath"]
        else:
            assert announced == [], announced
            video = saved[0]
        info = probe(video)
        assert info["codec_name"] == "h264" and int(info["nb_read_packets"]) >= 15, info
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


run_tests(globals())
