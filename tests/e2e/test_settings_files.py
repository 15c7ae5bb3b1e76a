"""The settings file and the log folder when they are damaged or cannot be written."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from quorvel_e2e import Quorvel, run_tests  # noqa: E402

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


def test_garbage_settings_load_by_the_rules():
    with Quorvel(settings=GARBAGE) as q:
        q.start()
        assert q.running()
        settings = q.read_settings()
        assert "visualProfile=4" in settings, settings
        assert "language=xx" in settings, "an unknown language is kept"
        log = q.log()
        assert "[critical]" not in log and "[fatal]" not in log, log
        q.stop()
        assert "language=xx" in q.read_settings()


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
        q.start()
        time.sleep(1)
        assert q.running()
        assert q.stop() == 0


def test_unwritable_log_folder_does_not_stop_the_program():
    with Quorvel() as q:
        os.makedirs(os.path.join(q.data_dir, "OndrelStudio"), exist_ok=True)
        with open(os.path.join(q.data_dir, "OndrelStudio", "Quorvel"), "w") as f:
            f.write("not a folder")
        q.start(wait_started=False)
        time.sleep(3)
        assert q.running()
        assert q.stop() == 0


run_tests(globals())
