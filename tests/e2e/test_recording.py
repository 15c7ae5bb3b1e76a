"""Recording the control display through the real session and backends (the quorvel_record tool), read back with
ffprobe: each preset, the cursor track of a drag, a still screen, pause, kill -9 and recovery, quitting while
recording, and a disk that fills up."""
import fnmatch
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
from quorvel_e2e import BUILD_DIR, Quorvel, full_disk, mount_tmpfs, run_tests, xdotool  # noqa: E402

RECORD = os.path.join(BUILD_DIR, "tests", "quorvel_record")
MOVING = os.path.join(BUILD_DIR, "tests", "quorvel_movingcontent")
SPACING = {0: 120, 1: 60, 2: 60}
PROFILE = {0: "Main", 1: "Main", 2: "High"}


class MovingContent:
    def __init__(self, *args):
        self.args = args

    def __enter__(self):
        self.proc = subprocess.Popen([MOVING, "--geometry", "0,0,1920,1080", *self.args],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        return False


class Recording:
    """One run of the recording tool with its own home; stdout lines are collected as they come."""

    def __init__(self, folder, *args, program=RECORD):
        self.home = tempfile.mkdtemp(prefix="quorvel-rec-")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"), XDG_RUNTIME_DIR=os.path.join(self.home, "run"),
                   QT_QPA_PLATFORM="xcb")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.lines = []
        self.proc = subprocess.Popen([program, "--folder", folder, "--log", *[str(a) for a in args]], env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.strip())

    def wait_line(self, text, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(line.startswith(text) for line in self.lines):
                return
            time.sleep(0.02)
        raise AssertionError(f"{text!r} not printed within {timeout}s: {self.lines}")

    def finish(self, timeout=60):
        self.proc.wait(timeout=timeout)
        self.reader.join(timeout=5)
        return self.proc.returncode

    def result(self):
        results = [line for line in self.lines if line.startswith("RESULT")]
        assert len(results) == 1, self.lines
        return results[0].split(" ", 2)[1:]

    def log(self):
        path = os.path.join(self.home, "data", "OndrelStudio", "Quorvel", "quorvel.log")
        with open(path, encoding="utf-8") as f:
            return f.read()


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries",
                          "stream=codec_name,profile,width,height,pix_fmt,r_frame_rate,time_base,nb_read_packets:"
                          "format=duration", "-of", "default=nw=1", path],
                         capture_output=True, text=True, check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)


def packets_so_far(path):
    """Frames in a file still being written; 0 while it cannot be read yet."""
    try:
        return int(probe(path).get("nb_read_packets", 0))
    except (subprocess.CalledProcessError, ValueError):
        return 0


def decode_errors(path):
    run = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"], capture_output=True, text=True)
    return (run.stdout + run.stderr).strip()


def frame_indices(path, info):
    num, den = (int(v) for v in info["time_base"].split("/"))
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts,flags",
                          "-of", "csv=p=0", path], capture_output=True, text=True, check=True).stdout
    frames = []
    for line in out.splitlines():
        pts, flags = line.split(",")[:2]
        frames.append((round(int(pts) * num * 30 / den), "K" in flags))
    return sorted(frames)


def track(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def matching(pattern):
    """Files matching a pattern, hidden ones included (every working file and manifest name starts with a dot)."""
    folder, name = os.path.split(pattern)
    if not os.path.isdir(folder):
        return []
    return [os.path.join(folder, n) for n in sorted(os.listdir(folder)) if fnmatch.fnmatch(n, name)]


def single(pattern):
    found = matching(pattern)
    assert len(found) == 1, (pattern, found)
    return found[0]


def test_each_preset_records_h264_with_its_profile_and_cursor_track():
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    with MovingContent():
        for quality in (0, 1, 2):
            rec = Recording(folder, "--seconds", 10, "--quality", quality)
            rec.wait_line("STATE 1")
            if quality == 1:
                time.sleep(2)
                # Held still at both ends for a few samples, so the track sees where the drag began and ended.
                # The holds are long against the 33 ms sampling, so a busy machine still samples both ends.
                xdotool("mousemove", 300, 300)
                time.sleep(0.2)
                xdotool("mousedown", 1)
                time.sleep(1.0)
                for i in range(1, 21):
                    xdotool("mousemove", 300 + 20 * i, 300 + 10 * i)
                    time.sleep(0.04)
                time.sleep(1.0)
                xdotool("mouseup", 1)
            assert rec.finish() == 0, rec.lines
            status, path = rec.result()
            assert status == "saved", rec.lines
            assert os.path.basename(path).startswith("Quorvel-") and path.endswith(".mp4"), path
            info = probe(path)
            assert info["codec_name"] == "h264", info
            assert info["profile"] == PROFILE[quality], info
            assert (info["width"], info["height"]) == ("1920", "1080"), info
            assert info["pix_fmt"] == "yuv420p" and info["r_frame_rate"] == "30/1", info
            assert abs(float(info["duration"]) - 10.0) <= 0.5, info
            assert decode_errors(path) == ""
            frames = frame_indices(path, info)
            keys = [index for index, key in frames if key] + [frames[-1][0] + 1]
            assert keys[0] == 0
            assert max(b - a for a, b in zip(keys, keys[1:])) <= SPACING[quality], keys

            records = track(os.path.join(folder, ".quorvel", "metadata", os.path.basename(path) + ".cursor.jsonl"))
            header, samples = records[0], records[1:]
            assert header["type"] == "quorvel-recording-metadata" and header["version"] == 1, header
            assert len(samples) == int(info["nb_read_packets"]), (len(samples), info)
            times = [s["tMs"] for s in samples]
            assert all(b > a for a, b in zip(times, times[1:]))
            # One time base: each record's time falls in the frame slot of its frame, the first at 0.
            assert [t * 30 // 1000 for t in times] == [index for index, _ in frames], (times[:5], frames[:5])
            assert frames[0][0] == 0, frames[:3]
            assert all(s["recordingId"] == header["recordingId"] for s in samples)
            if quality == 1:
                pressed = [s for s in samples if s["buttons"] & 1]
                assert pressed, "no sample saw the held button"
                assert (pressed[0]["x"], pressed[0]["y"]) == (300, 300), pressed[0]
                assert (pressed[-1]["x"], pressed[-1]["y"]) == (700, 500), pressed[-1]
                assert len({(s["x"], s["y"]) for s in pressed}) >= 5
                assert all(s["relativeX"] == s["x"] for s in pressed)
    assert not matching(os.path.join(folder, ".quorvel", "recovery", "*"))
    assert not matching(os.path.join(folder, ".*.recording.mp4"))
    shutil.rmtree(folder)


def test_still_screen_records_for_the_whole_time():
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    with MovingContent("--still"):
        rec = Recording(folder, "--seconds", 4)
        assert rec.finish() == 0, rec.lines
    status, path = rec.result()
    assert status == "saved", rec.lines
    # A still screen records until the stop: no frame tick fails, the file plays. How many frames it holds is
    # the benchmark's figure: on a machine busy enough a grab of the screen takes a second.
    assert "Recording worker failed" not in rec.log(), rec.log()
    assert [line for line in rec.lines if line.startswith("STATE")] == ["STATE 5", "STATE 1", "STATE 3", "STATE 0"]
    info = probe(path)
    assert int(info["nb_read_packets"]) >= 2, info
    assert decode_errors(path) == ""
    shutil.rmtree(folder)


def test_pause_keeps_the_timeline_and_skips_the_frames():
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    with MovingContent():
        rec = Recording(folder, "--seconds", 5, "--pause-at", 1.5, "--resume-at", 3.5)
        assert rec.finish() == 0, rec.lines
    assert [line for line in rec.lines if line.startswith("STATE")] == \
        ["STATE 5", "STATE 1", "STATE 2", "STATE 1", "STATE 3", "STATE 0"], rec.lines
    path = rec.result()[1]
    info = probe(path)
    assert abs(float(info["duration"]) - 5.0) <= 0.5, info
    # The paused frames are skipped: about 2 of the file's seconds have no frame (the pause reaches the worker a
    # little after the tool asked for it, by however busy the machine is, so judge by what the file holds).
    paused = [int(line.split()[1]) for line in rec.lines if line.startswith(("PAUSE ", "RESUME "))]
    assert len(paused) == 2, rec.lines
    slots = round(float(info["duration"]) * 30)
    assert int(info["nb_read_packets"]) <= slots - (paused[1] - paused[0] - 500) * 30 // 1000, (info, paused)
    assert decode_errors(path) == ""
    samples = track(os.path.join(folder, ".quorvel", "metadata", os.path.basename(path) + ".cursor.jsonl"))[1:]
    gaps = [b["tMs"] - a["tMs"] for a, b in zip(samples, samples[1:])]
    widest = gaps.index(max(gaps))
    assert widest > 0 and widest < len(gaps) - 1, gaps  # frames before the pause and after the resume
    # The timeline keeps the pause: the gap is the time the recording was paused, as the tool measured it (the
    # pause and the resume reach the worker a little later than that, by however busy the machine is).
    assert paused[1] - paused[0] - 500 <= max(gaps) <= paused[1] - paused[0] + 1500, (max(gaps), paused)
    shutil.rmtree(folder)


def snapshot(folder):
    result = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            st = os.stat(path)
            result[path] = (st.st_size, st.st_mtime_ns)
    return result


def test_kill9_leaves_a_playable_recoverable_recording():
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    with MovingContent():
        rec = Recording(folder, "--seconds", 60)
        rec.wait_line("STATE 1")
        # Killed once two fragments of frames are on disk, however long a busy machine takes to write them.
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            found = matching(os.path.join(folder, ".Quorvel-*.recording.mp4"))
            if found and packets_so_far(found[0]) >= 120:
                break
            time.sleep(0.2)
        rec.proc.send_signal(signal.SIGKILL)
        rec.finish()
    working = single(os.path.join(folder, ".Quorvel-*.recording.mp4"))
    info = probe(working)
    assert info["codec_name"] == "h264" and int(info["nb_read_packets"]) >= 60, info
    assert decode_errors(working) == ""
    manifest_path = single(os.path.join(folder, ".quorvel", "recovery", "*.quorvel-recovery.json"))
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    assert manifest["status"] == "recording" and manifest["workingPath"] == working, manifest
    records = track(manifest["workingMetadataPath"])
    assert records[0]["type"] == "quorvel-recording-metadata" and len(records) >= 31

    before = snapshot(folder)
    with Quorvel(settings=f"[capture]\nsaveFolder={folder}\n") as q:
        q.start()
        found = [line for line in q.log().splitlines() if "RecordingManager: recoverable recording found" in line]
        assert len(found) == 1, q.log()
        for value in (working, manifest["finalPath"], manifest["recordingId"], manifest["workingMetadataPath"],
                      manifest_path):
            assert f'"{value}"' in found[0], found[0]
        q.stop()
    assert snapshot(folder) == before
    shutil.rmtree(folder)


def test_quitting_while_recording_saves_the_file():
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    with MovingContent():
        rec = Recording(folder, "--seconds", 60, "--quit-at", 3)
        assert rec.finish() == 0, rec.lines
    status, path = rec.result()
    assert status == "saved" and os.path.exists(path), rec.lines
    assert decode_errors(path) == ""
    assert 2.0 <= float(probe(path)["duration"]) <= 3.5
    assert not matching(os.path.join(folder, ".quorvel", "recovery", "*"))
    assert not matching(os.path.join(folder, ".*.recording.mp4"))
    shutil.rmtree(folder)


def test_full_disk_stops_and_saves_what_was_written():
    """A disk that fills up mid-recording stops it: the whole fragments written up to then play, so they are saved
    under the final name, and the log (the tray, in the program) says the disk is full and up to when it was saved."""
    folder = mount_tmpfs("4m")
    try:
        with MovingContent("--noise"):
            rec = Recording(folder, "--seconds", 40, "--quality", 2)
            assert rec.finish(timeout=90) == 0, rec.lines
        status, path = rec.result()
        assert status == "saved" and os.path.exists(path), rec.lines
        assert "Recording worker failed:" in rec.log()
        assert "RecordingManager: recording interrupted (disk full) and saved up to" in rec.log(), rec.log()
        info = probe(path)
        assert int(info["nb_read_packets"]) >= 1, info
        assert decode_errors(path) == ""
        assert not matching(os.path.join(folder, ".quorvel", "recovery", "*"))
        assert not matching(os.path.join(folder, ".*.recording.mp4"))
    finally:
        subprocess.run(["umount", folder], check=False)
        shutil.rmtree(folder, ignore_errors=True)


def test_stopped_before_the_first_frame_leaves_nothing():
    """A termination request 40 ms after the start (before any frame) saves no empty video: the recording counts
    as failed, the log says nothing was recorded, and no file is left, not even for recovery. A busy machine may
    get a first frame in before the request; then it is tried again (a recording with a frame is saved)."""
    for attempt in range(6):
        folder = tempfile.mkdtemp(prefix="quorvel-videos-")
        try:
            rec = Recording(folder, "--seconds", 60)
            rec.wait_line("STATE 5")
            time.sleep(0.04)
            rec.proc.send_signal(signal.SIGTERM)
            code = rec.finish()
            log = rec.log()
            if "RecordingManager: nothing was recorded" not in log:
                assert code == 0 and rec.result()[0] == "saved", (rec.lines, log)
                continue
            assert code == 1 and rec.result()[0] == "failed", rec.lines
            assert [n for _, _, files in os.walk(folder) for n in files] == [], list(os.walk(folder))
            return
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    raise AssertionError("every attempt recorded a frame before the termination request")


def test_killed_before_the_first_frame_is_no_recovery():
    """Killed at once: the empty working file holds no frame, so the next start removes it with its manifest
    instead of announcing a recoverable recording at every start."""
    for attempt in range(6):
        folder = tempfile.mkdtemp(prefix="quorvel-videos-")
        try:
            rec = Recording(folder, "--seconds", 60)
            rec.wait_line("STATE 5")
            rec.proc.send_signal(signal.SIGKILL)
            rec.finish()
            working = single(os.path.join(folder, ".Quorvel-*.recording.mp4"))
            single(os.path.join(folder, ".quorvel", "recovery", "*.quorvel-recovery.json"))
            if packets_so_far(working) > 0:
                continue  # a frame reached the disk first: a real recovery, the kill -9 test's case
            for _ in range(2):
                with Quorvel(settings=f"[capture]\nsaveFolder={folder}\n") as q:
                    q.start()
                    assert "RecordingManager: recoverable recording found" not in q.log(), q.log()
                    q.stop()
            assert not matching(os.path.join(folder, ".*.recording.mp4"))
            assert not matching(os.path.join(folder, ".quorvel", "recovery", "*"))
            assert not matching(os.path.join(folder, ".quorvel", "metadata", "*"))
            return
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    raise AssertionError("every attempt wrote a frame before the kill")


def test_start_on_a_full_disk_fails_and_leaves_no_files():
    with full_disk("test_start_on_a_full_disk_fails_and_leaves_no_files", "videos") as folder:
        if folder is None:
            return
        rec = Recording(folder, "--seconds", 5)
        # The tool reports a start that fails at once but keeps running: end it once it said so.
        rec.wait_line("RESULT", timeout=60)
        rec.proc.terminate()
        rec.finish(timeout=60)
        assert rec.result()[0] == "failed", rec.lines
        assert "RecordingManager: could not write recovery manifest for" in rec.log(), rec.log()
        assert "No space left on device" in rec.log(), rec.log()
        assert os.listdir(folder) == [], [os.path.join(d, n) for d, _, files in os.walk(folder) for n in files]


def test_without_the_encoder_library_the_start_fails_with_the_reason():
    """The encoder is a library opened at the first recording; a copy of the tool away from the build folder cannot
    find it, so the start fails, the log says why, and nothing is left in the folder."""
    folder = tempfile.mkdtemp(prefix="quorvel-videos-")
    elsewhere = tempfile.mkdtemp(prefix="quorvel-nolib-")
    try:
        os.makedirs(os.path.join(elsewhere, "tests"))
        program = shutil.copy(RECORD, os.path.join(elsewhere, "tests"))
        rec = Recording(folder, "--seconds", 5, program=program)
        rec.wait_line("RESULT", timeout=60)
        rec.proc.terminate()
        rec.finish(timeout=60)
        assert rec.result()[0] == "failed", rec.lines
        assert "Loading the H.264 encoder failed:" in rec.log(), rec.log()
        assert os.listdir(folder) == [], [os.path.join(d, n) for d, _, files in os.walk(folder) for n in files]
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


run_tests(globals())
