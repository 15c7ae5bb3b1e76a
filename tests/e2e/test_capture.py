"""Screenshots through the global hotkey on the virtual desktop: the file, its name, size and content, the counter
for a second capture in the same second, the clipboard, the formats and a capture folder that cannot be made."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BUILD_DIR, Quorvel, full_disk, grab_root, key, pixel, run_tests, wait_until  # noqa: E402

NAME = re.compile(r"^Quorvel-(\d{8}-\d{6})(-\d+)?\.(png|jpg|webp)$")
# The still test window covers the control display (LEFT); its option for another place is taken by Qt's own
# -geometry argument.
CONTENT = (0, 0, 1920, 1080)


def settings(folder, clipboard=True, image_format="PNG", quality=92):
    return (f"[capture]\nsaveFolder={folder}\ncopyToClipboard={'true' if clipboard else 'false'}\n"
            f"imageFormat={image_format}\nimageQuality={quality}\n")


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    return struct.unpack(">II", data[16:24])


def captures(folder):
    try:
        return sorted(name for name in os.listdir(folder) if not name.startswith("."))
    except FileNotFoundError:
        return []


def capture_once(folder):
    """Presses the screenshot hotkey; returns the new file's name and the seconds until it was there."""
    before = set(captures(folder))
    started = time.monotonic()
    key("ctrl+shift+s")
    while time.monotonic() - started < 30:
        new = set(captures(folder)) - before  # files appear complete: they are renamed into place
        if new:
            assert len(new) == 1, new
            return new.pop(), time.monotonic() - started
        time.sleep(0.01)
    raise AssertionError(f"no capture written within 30 s; folder holds {captures(folder)}")


def non_black(png, x, y, w, h):
    """The pixels of the rectangle that are not black, as (x, y)."""
    out = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "txt:-"], capture_output=True,
                         text=True, check=True).stdout
    found = []
    for line in out.splitlines()[1:]:
        m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
        if m and any(int(v) > 8 for v in m.groups()[2:]):
            found.append((x + int(m.group(1)), y + int(m.group(2))))
    return found


def clipboard_png():
    result = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], capture_output=True,
                            timeout=10)
    return result.stdout if result.returncode == 0 else b""


def set_clipboard_text(text):
    # xclip serves exactly one request, then ends; it ends as well when another program takes the clipboard.
    subprocess.run(["xclip", "-selection", "clipboard", "-loops", "1"], input=text.encode(), check=True,
                   timeout=10)


def clipboard_text():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=10).stdout


class StillContent:
    def __enter__(self):
        x, y, _, _ = CONTENT
        self.proc = subprocess.Popen([os.path.join(BUILD_DIR, "tests", "quorvel_movingcontent"), "--still"],
                                     env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
        # The block in its top-left corner is black once the window is on the screen.
        wait_until(lambda: pixel(grab_root(self.path()), x + 100, y + 100) == (0, 0, 0), timeout=10,
                   message="still content shown")
        return self

    def path(self):
        self.shot = getattr(self, "shot", None) or tempfile.mktemp(suffix=".png", prefix="quorvel-capture-")
        return self.shot

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        if getattr(self, "shot", None) and os.path.exists(self.shot):
            os.remove(self.shot)
        return False


def test_hotkey_writes_the_control_display_then_a_counter_and_fills_the_clipboard():
    folder = tempfile.mkdtemp(prefix="quorvel-shots-")
    with StillContent() as content, Quorvel(settings=settings(folder)) as q:
        q.start()
        # The heads-up window's badge lies over the test window's black block before the capture.
        wait_until(lambda: len(non_black(grab_root(content.path()), 0, 0, 200, 200)) > 800, timeout=10,
                   message="heads-up window shown")
        probes = ((100, 150), (300, 300), (900, 500), (1590, 990))
        # The desktop has settled (the window manager may still place or raise windows on a loaded machine) when two
        # grabs in a row agree at the probes.
        seen = {}

        def settled():
            now = [pixel(grab_root(content.path()), px, py) for px, py in probes]
            same = seen.get("last") == now
            seen["last"] = now
            return same

        wait_until(settled, timeout=20, interval=0.2, message="desktop settled")
        root = content.path()
        hud = non_black(root, 0, 0, 200, 200)

        first, _ = capture_once(folder)
        assert NAME.match(first) and NAME.match(first).group(2) is None and first.endswith(".png"), first
        path = os.path.join(folder, first)
        with open(path, "rb") as f:
            data = f.read()
        assert png_size(data) == (1920, 1080), png_size(data)

        # The file shows what is on the control display, the test window, but not the heads-up window.
        for px, py in probes:
            assert pixel(path, px, py) == pixel(root, px, py), (px, py, pixel(path, px, py), pixel(root, px, py))
        # Only the frame number drawn in the block stays light; the badge's pixels are the block's black.
        in_file = set(non_black(path, 0, 0, 200, 200))
        assert in_file <= set(hud), "something lies over the block in the screenshot only"
        assert len(set(hud) - in_file) > 500, "the heads-up window's badge is in the screenshot"

        assert png_size(clipboard_png()) == (1920, 1080)

        # A second capture in the same second gets "-2"; a new second starts without a counter.
        for _ in range(5):
            before = captures(folder)
            second, _ = capture_once(folder)
            stamp = NAME.match(second).group(1)
            taken = [n for n in before if NAME.match(n).group(1) == stamp]
            if taken:
                assert second == f"Quorvel-{stamp}-{len(taken) + 1}.png", (second, taken)
                break
            assert NAME.match(second).group(2) is None, second
        else:
            raise AssertionError(f"never two captures in one second: {captures(folder)}")
        assert "CaptureManager:" not in q.log(), q.log()


def test_clipboard_setting_off_keeps_the_clipboard():
    folder = tempfile.mkdtemp(prefix="quorvel-shots-")
    with Quorvel(settings=settings(folder, clipboard=False)) as q:
        q.start()
        set_clipboard_text("kept text")
        capture_once(folder)
        assert clipboard_text() == b"kept text", clipboard_text()


def test_formats_and_quality():
    folder = tempfile.mkdtemp(prefix="quorvel-shots-")
    sizes = {}
    with StillContent():
        for image_format, quality, extension, magic in (("JPEG", 50, "jpg", b"\xff\xd8\xff"),
                                                        ("JPEG", 100, "jpg", b"\xff\xd8\xff"),
                                                        ("WebP", 92, "webp", b"RIFF")):
            with Quorvel(settings=settings(folder, clipboard=False, image_format=image_format,
                                           quality=quality)) as q:
                q.start()
                name, _ = capture_once(folder)
                assert name.endswith("." + extension), name
                with open(os.path.join(folder, name), "rb") as f:
                    data = f.read()
                assert data.startswith(magic), data[:12]
                if extension == "webp":
                    assert data[8:12] == b"WEBP", data[:12]
                sizes[(image_format, quality)] = len(data)
    assert sizes[("JPEG", 50)] < sizes[("JPEG", 100)], sizes


def test_folder_that_cannot_be_made_writes_nothing_and_keeps_the_clipboard():
    home = tempfile.mkdtemp(prefix="quorvel-e2e-")
    blocker = os.path.join(home, "not-a-folder")
    with open(blocker, "w") as f:
        f.write("a file where the capture folder's parent should be")
    with Quorvel(home=home, settings=settings(os.path.join(blocker, "shots"))) as q:
        q.start()
        set_clipboard_text("kept text")
        before = sorted(os.path.join(d, n) for d, _, files in os.walk(home) for n in files)
        key("ctrl+shift+s")
        q.wait_log("CaptureManager: Could not create capture folder.", timeout=5)
        after = sorted(os.path.join(d, n) for d, _, files in os.walk(home) for n in files)
        new = [p for p in after if p not in before and "Quorvel-" in os.path.basename(p)]
        assert new == [], new
        assert clipboard_text() == b"kept text"
    shutil.rmtree(home, ignore_errors=True)



def test_full_disk_is_a_failure_that_leaves_nothing_and_keeps_the_clipboard():
    with full_disk("test_full_disk_is_a_failure_that_leaves_nothing_and_keeps_the_clipboard", "shots") as folder:
        if folder is None:
            return
        with Quorvel(settings=settings(folder)) as q:
            q.start()
            set_clipboard_text("kept text")
            key("ctrl+shift+s")
            q.wait_log("No space left on device", timeout=10)
            warning = [line for line in q.log().splitlines() if "No space left on device" in line][0]
            assert "[warning] CaptureManager: " + folder + "/Quorvel-" in warning, warning
            assert os.listdir(folder) == [], os.listdir(folder)
            assert clipboard_text() == b"kept text"


run_tests(globals())
