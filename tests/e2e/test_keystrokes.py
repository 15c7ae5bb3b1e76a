"""The keystroke display on the virtual desktop, judged by pixels of a root-window grab: a hotkey shows its key
caps and command name at the chosen position and fades; typing in a password field of an application that
exposes accessibility shows nothing while the plain field beside it shows the keys; without any accessibility bus
the keys show as before and the log says so once."""
import contextlib
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BUILD_DIR, Quorvel, click_at, key, run_tests, session_bus, wait_until, xdotool  # noqa: E402

# The control chrome stays hidden, so the shortcut card pinned in the lower left keeps out of the keystroke band.
SETTINGS = """[%general]
firstRunDone=true
overlayControlsAlwaysVisible=false
[keystrokes]
enabled=true
showAlphaNumeric={letters}
muteInPasswordFields=true
fadeMs={fade}
position={position}
"""

# The control display is the left one; the display's caps sit px(120) above its bottom edge.
BAND = (0, 1080 - 120 - 90, 1920, 90)
BRIGHT = 200  # key-cap labels and the command name are white; borders, "+" signs and the desktop are darker


def band_columns():
    """The x of every column of the keystroke band that holds a white pixel. ImageMagick takes the darkest channel
    of each pixel, keeps the white ones and squeezes the band into one row, so the grab is read quickly."""
    x, y, w, h = BAND
    band = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                           "ppm:-"], check=True, capture_output=True).stdout
    row = subprocess.run(["convert", "ppm:-", "-channel", "RGB", "-separate", "-evaluate-sequence", "min",
                          "-threshold", f"{BRIGHT * 100 // 255}%", "-scale", f"{w}x1!", "-depth", "8", "gray:-"],
                         input=band, check=True, capture_output=True).stdout
    assert len(row) == w, f"a band row of {len(row)} bytes"
    return [x + col for col, value in enumerate(row) if value > 0]


def groups(columns, gap=12):
    """Runs of bright columns closer than `gap`: one per key-cap label and one for the command name."""
    runs = []
    for c in columns:
        if runs and c - runs[-1][1] <= gap:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return [tuple(r) for r in runs]


def wait_groups(count, timeout=20):
    found = []

    def shown():
        found[:] = groups(band_columns())
        return len(found) == count

    wait_until(shown, timeout=timeout, interval=0.05, message=f"{count} groups in the keystroke band (last {found})")
    return list(found)


def test_hotkey_shows_caps_and_command_then_fades():
    for position in (0, 1, 2):
        # A long fade, so that slow grabs on a busy machine still meet the caps.
        with Quorvel(settings=SETTINGS.format(letters="false", fade=3000, position=position),
                     env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/quorvel-test-bus"}) as q:
            q.start()
            wait_groups(0)
            key("ctrl+z")
            # "Ctrl", "Z" and "Undo"; the "+" between the caps is not white.
            found = wait_groups(3)
            left, right = found[0][0], found[-1][1]
            if position == 0:
                assert 40 <= left <= 120, found
            elif position == 1:
                assert abs((left + right) / 2 - 960) <= 40, found
            else:
                assert 1800 <= right <= 1880, found
            # The label comes after the caps.
            assert found[2][0] - found[1][1] > 10, found
            wait_groups(0)


class PasswordFields:
    """The test application with a plain and a password field, exposing its widgets on the accessibility bus."""

    def __init__(self, bus):
        self.state_path = tempfile.mktemp(prefix="quorvel-fields-")
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.proc = subprocess.Popen([os.path.join(BUILD_DIR, "tests", "quorvel_passwordfields"), self.state_path],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def state(self):
        try:
            with open(self.state_path, encoding="utf-8") as f:
                return {line.split(" ", 1)[0]: line.split(" ", 1)[1].strip() for line in f if " " in line}
        except FileNotFoundError:
            return {}

    def wait(self, name, value, timeout=10):
        wait_until(lambda: self.state().get(name) == value, timeout=timeout, message=f"{name} {value}")

    def focus(self, field):
        wait_until(lambda: field in self.state(), timeout=15, message="the fields on screen")
        x, y, w, h = (int(v) for v in self.state()[field].split())
        click_at(x + w // 2, y + h // 2)
        self.wait("focus", field)

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)
        with contextlib.suppress(FileNotFoundError):
            os.unlink(self.state_path)


def test_password_field_mutes_every_key():
    with session_bus() as bus, Quorvel(settings=SETTINGS.format(letters="true", fade=4000, position=1),
                                       env={"DBUS_SESSION_BUS_ADDRESS": bus, "AT_SPI_BUS_ADDRESS": ""}) as q:
        q.start()
        q.wait_log("AtspiPasswordFocus: following the keyboard focus", timeout=20)
        fields = PasswordFields(bus)
        try:
            fields.focus("password")
            q.wait_log("KeystrokeMuting: a password field has the focus", timeout=15)
            wait_groups(0)
            xdotool("type", "--delay", "40", "abc")
            key("F2")  # a function key: shown in any other field
            # Anything shown would stay up for the four seconds of the fade: look at the band until the keys have
            # arrived and a while after, then once more after the focus has moved on to the plain field.
            samples = []
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline or fields.state().get("typed") != "0 3" or len(samples) < 3:
                samples.append(groups(band_columns()))
                assert time.monotonic() < deadline + 15, "the test application never got the keys"
            fields.focus("plain")
            q.wait_log("KeystrokeMuting: the password field lost the focus", timeout=15)
            samples.append(groups(band_columns()))
            assert all(sample == [] for sample in samples), f"keys typed into the password field were shown: {samples}"
            key("x")
            found = wait_groups(1)
            fields.wait("typed", "1 3")
            assert abs((found[0][0] + found[0][1]) / 2 - 960) <= 40, found
        finally:
            fields.close()
        assert q.log().count("KeystrokeMuting: cannot follow") == 0


def test_without_accessibility_bus_keys_show_and_it_is_logged_once():
    # A long fade, so that slow grabs on a busy machine still meet the cap.
    with Quorvel(settings=SETTINGS.format(letters="true", fade=3000, position=1),
                 env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/quorvel-test-bus",
                      "AT_SPI_BUS_ADDRESS": ""}) as q:
        q.start()
        q.wait_log("KeystrokeMuting: cannot follow the keyboard focus", timeout=15)
        key("q")
        wait_groups(1)
        assert q.log().count("KeystrokeMuting: cannot follow") == 1


if __name__ == "__main__":
    run_tests(globals())
