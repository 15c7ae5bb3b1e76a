"""The settings file and the log folder when they are damaged, edited by hand or cannot be written."""
import glob
import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import BIN, Quorvel, run_tests, wait_until  # noqa: E402

GARBAGE = """[spotlight]
radius=abc
darknessOpacity=5
this line has no equals sign
\x01\x02 binary noise
[[[broken header
[drawing]
brushSize=99999999999999
defaultTool=eraser
=novalue
[%General]
language=xx
uiScale=nan
[keystrokes]
position=7
"""


HAND_WRITTEN = """; Quorvel settings, edited by hand
[spotlight]
# a smaller spotlight for the demo room
radius=200

[drawing]
brushSize=9
defaultColor=#00FF00

[general]
firstRunDone=true
language=de
"""


def backups(q):
    return sorted(glob.glob(q.settings_path + ".bak-*"))


def test_garbage_settings_load_by_the_rules():
    # The file is kept byte for byte, so the harness adds no first-run mark: the welcome card shows.
    with Quorvel(settings=GARBAGE, first_run_done=False) as q:
        q.start()
        assert q.running()
        q.wait_log("did not read back cleanly")
        log = q.log()
        assert "[critical]" not in log and "[fatal]" not in log, log
        q.stop()
        assert "language=xx" in q.read_settings(), "an unknown language is kept"
        copies = backups(q)
        assert len(copies) == 1, copies
        with open(copies[0], encoding="utf-8") as f:
            assert f.read() == GARBAGE


def displays_section(text):
    """The [displays] section the program wrote, up to the next section."""
    start = text.index("[displays]")
    end = text.find("\n[", start)
    return text[start:] if end < 0 else text[start:end + 1]


def test_a_start_that_changes_nothing_leaves_the_file_as_written():
    with Quorvel(settings=HAND_WRITTEN) as q:
        # The first start records the displays it finds: a change, written as such.
        q.start()
        assert q.stop() == 0
        text = HAND_WRITTEN + "\n" + displays_section(q.read_settings())
        q.write_settings(text)
        q.start(wait_started=False)
        q.wait_log("Quorvel started.", timeout=20, count=2)
        assert q.stop() == 0
        assert q.read_settings() == text
        assert backups(q) == []
        log = q.log()
        assert "SettingsManager" not in log, log


def test_a_stray_quote_keeps_a_copy_and_the_later_lines():
    text = HAND_WRITTEN.replace("defaultColor=#00FF00", 'defaultColor="#00FF00')
    with Quorvel(settings=text) as q:
        q.start()
        q.wait_log("did not read back cleanly")
        assert q.stop() == 0
        copies = backups(q)
        assert len(copies) == 1, copies
        with open(copies[0], encoding="utf-8") as f:
            assert f.read() == text
        assert f"kept a copy as {copies[0]}" in q.log(), q.log()
        # The lines Qt swallowed are back in the file, so the next start reads every key.
        settings = q.read_settings()
        assert "language=de" in settings and "firstRunDone=true" in settings, settings
        q.start(wait_started=False)
        q.wait_log("Quorvel started.", timeout=20, count=2)
        assert q.stop() == 0
        assert len(backups(q)) == 1
        assert q.log().count("did not read back cleanly") == 1, q.log()


def test_a_colour_that_is_not_a_colour_falls_back_and_is_logged():
    with Quorvel(settings="[effects]\nleftClickColor=not-a-colour\n[%General]\nfirstRunDone=true\n") as q:
        q.start()
        q.wait_log('SettingsManager: effects/leftClickColor "not-a-colour" is not a colour; using the default #F4A65A')
        assert q.stop() == 0


def test_unknown_language_shows_english_without_errors():
    with Quorvel(settings="[%General]\nlanguage=xx\n") as q:
        q.start()
        log = q.log()
        assert "[warning]" not in log and "[critical]" not in log, log


def test_unwritable_settings_folder_does_not_stop_the_program():
    with Quorvel() as q:
        # A file where the settings folder should be: nothing can be created or written there, even as root.
        with open(os.path.join(q.config_dir, "OndrelStudio"), "w") as f:
            f.write("not a folder")
        # start() returns once every window has drawn its first frame, after the start-up's settings writes.
        q.start()
        assert q.running()
        # The displays seen at this first start are written at once; that write fails, and the user is told
        # once, by a tray message that names the file and the reason.
        q.wait_log("TrayManager: message: Settings not saved")
        told = [line for line in q.log().splitlines() if "TrayManager: message: Settings not saved" in line]
        assert len(told) == 1, q.log()
        assert q.settings_path in told[0] and "Not a directory" in told[0], told[0]
        assert "SettingsManager: could not write " + q.settings_path in q.log(), q.log()
        assert q.stop() == 0


def test_a_hotkey_text_longer_than_any_combination_is_refused():
    with Quorvel(settings="[hotkeys]\nundo=Ctrl+" + "A" * 10240 + "\n") as q:
        q.start()
        q.wait_log("SettingsManager: ignored the stored hotkey of undo (10245 characters")
        assert q.running()
        assert q.stop() == 0


def test_unwritable_log_folder_does_not_stop_the_program():
    with Quorvel() as q:
        os.makedirs(os.path.join(q.data_dir, "OndrelStudio"), exist_ok=True)
        with open(os.path.join(q.data_dir, "OndrelStudio", "Quorvel"), "w") as f:
            f.write("not a folder")
        # The log cannot be written, so the messages go to standard error: the start is awaited there.
        q.mark_first_run_done()
        q.proc = subprocess.Popen([BIN], env=q.env(), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        lines = []
        threading.Thread(target=lambda: lines.extend(q.proc.stderr), daemon=True).start()
        wait_until(lambda: any("FrameStats: every shown window drawn" in line for line in lines)
                   or not q.running(), timeout=60, message="the program started, logging to standard error")
        assert q.running(), lines
        assert any("Quorvel started." in line for line in lines), lines
        assert q.stop() == 0


run_tests(globals())
