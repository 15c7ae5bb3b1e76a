"""A real GTK password dialog (zenity) that opens with the focus already in its field: the keystroke display shows
none of the keys typed into it, on every one of many opens, and shows keys again at once when the dialog is killed
while its field has the focus. Judged by pixels of the keystroke band and by what the dialog received."""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, key, run_tests, session_bus, wait_until, xdotool  # noqa: E402
from test_keystrokes import SETTINGS, band_columns, groups, wait_groups  # noqa: E402

OPENS = 20
MUTED = "KeystrokeMuting: a password field has the focus"
SHOWN = "KeystrokeMuting: the password field lost the focus"


class Dialog:
    """zenity --password on the test's own session bus; GTK applications always expose their widgets."""

    def __init__(self, bus, title):
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus, GDK_BACKEND="x11")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.pop("NO_AT_BRIDGE", None)
        self.proc = subprocess.Popen(["zenity", "--password", "--title", title], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def windows(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                             capture_output=True, text=True).stdout
        return {int(w) for w in out.split()}

    def wait_active(self):
        def active():
            out = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip()
            return out.isdigit() and int(out) in self.windows()

        wait_until(active, timeout=20, message="the password dialog on screen with the keyboard focus")

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(timeout=10)


def type_watching_band(text):
    """Types `text` and Enter, grabbing the keystroke band until the keys are in and a while after: anything shown
    stays up for the whole fade, so these grabs meet it. Returns the groups seen in each grab."""
    samples = [groups(band_columns())]
    xdotool("type", "--delay", "30", text)
    key("Return")
    for _ in range(2):
        samples.append(groups(band_columns()))
    return samples


def test_dialog_opening_in_its_field_is_muted_every_time():
    with session_bus() as bus, Quorvel(settings=SETTINGS.format(letters="true", fade=4000, position=1),
                                       env={"DBUS_SESSION_BUS_ADDRESS": bus, "AT_SPI_BUS_ADDRESS": ""}) as q:
        q.start()
        q.wait_log("AtspiPasswordFocus: following the keyboard focus", timeout=20)
        for n in range(OPENS):
            mark = q.log_size()
            dialog = Dialog(bus, f"Quorvel password {n}")
            try:
                dialog.wait_active()
                q.wait_log_after(MUTED, mark, timeout=15)
                samples = type_watching_band(f"secret{n}")
                out, _ = dialog.proc.communicate(timeout=15)
                assert out.strip() == f"secret{n}", f"open {n}: the dialog got {out!r}"
                assert all(sample == [] for sample in samples), f"open {n}: keys typed were shown: {samples}"
                # The dialog has gone: keys show again before the next one opens.
                q.wait_log_after(SHOWN, mark, timeout=15)
            finally:
                dialog.close()
        key("x")
        wait_groups(1)


def test_killed_dialog_gives_keys_back():
    with session_bus() as bus, Quorvel(settings=SETTINGS.format(letters="true", fade=4000, position=1),
                                       env={"DBUS_SESSION_BUS_ADDRESS": bus, "AT_SPI_BUS_ADDRESS": ""}) as q:
        q.start()
        q.wait_log("AtspiPasswordFocus: following the keyboard focus", timeout=20)
        mark = q.log_size()
        dialog = Dialog(bus, "Quorvel password to kill")
        try:
            dialog.wait_active()
            q.wait_log_after(MUTED, mark, timeout=15)
            xdotool("type", "--delay", "30", "abc")
            assert groups(band_columns()) == []
            mark = q.log_size()
            dialog.proc.send_signal(signal.SIGKILL)
            killed = time.monotonic()
            dialog.proc.wait(timeout=10)
            q.wait_log_after(SHOWN, mark, timeout=10)
            print(f"keys shown again {time.monotonic() - killed:.3f} s after the kill")
        finally:
            dialog.close()
        key("x")
        wait_groups(1)


if __name__ == "__main__":
    run_tests(globals())
