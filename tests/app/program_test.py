"""Drives the installed program from outside: command line, pointer, signals and files."""

import os
import re
import resource
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["MIRELTA_BUILD"])
GREEN = "009530"

# Points of the 1280 x 800 screen that are green only in one situation.
MAIN_SCREEN = (600, 120)
PROCESS_DIALOG = (800, 165)
PRODUCT_TILE = (386, 542)
QUESTION = (430, 400)


def wait_until(condition):
    deadline = time.monotonic() + 60
    while not condition():
        assert time.monotonic() < deadline, "The condition never held"
        time.sleep(0.02)


def grab(*arguments):
    return subprocess.check_output(["import", "-silent", "-window", "root", *arguments])


def is_green(point):
    return grab("-crop", "1x1+%d+%d" % point, "-depth", "8", "rgb:-").hex() == GREEN


def click(x, y, until):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    wait_until(lambda: is_green(until))


class Program(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.check_output(["cmake", "--install", BUILD, "--prefix", self.home])
        self.program = self.home / "bin/mirelta"
        self.saved = self.home / "data/Norvale/Mirelta/ZOLTRAN.dat"
        self.environment = os.environ | {
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_CACHE_HOME": str(self.home / "cache"),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_RUNTIME_DIR": str(self.home),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "QT_QPA_PLATFORM": "xcb",
        }
        # The reachability checks stay on this machine.
        texts = self.home / "share/mirelta/Data.xml"
        texts.write_bytes(re.sub(rb"https://[\w.]+", b"http://127.0.0.1:9", texts.read_bytes()))

    def start(self):
        wait_until(lambda: not is_green(MAIN_SCREEN))
        process = subprocess.Popen([self.program], env=self.environment, cwd="/")
        self.addCleanup(process.kill)
        wait_until(lambda: is_green(MAIN_SCREEN))
        return process

    def run_without_display(self, *arguments):
        return subprocess.run([self.program, *arguments], env={}, text=True, capture_output=True)

    def test_command_line(self):
        for flag, output in [("--help", "--assets"), ("--version", os.environ["MIRELTA_VERSION"])]:
            result = self.run_without_display(flag)
            self.assertEqual(result.returncode, 0)
            self.assertIn(output, result.stdout)

        for arguments, named in [(["--colour"], "colour"), (["--size", "12x"], "12x"),
                                 (["--size", "0x600"], "0x600"), (["--assets", "/none"], "/none"),
                                 ([], "display")]:
            result = self.run_without_display(*arguments)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, rf"\Amirelta: .*{named}.*\n\Z")

    def test_a_configuration_outlasts_signals_and_a_death_during_the_save(self):
        process = self.start()
        click(435, 200, until=PROCESS_DIALOG)
        click(836, 630, until=PRODUCT_TILE)
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(60), 0)
        first = self.saved.read_bytes()
        self.assertIn(b"KD70-2T-0010", first)
        self.assertEqual(self.saved.stat().st_mode & 0o077, 0)

        # The system kills the program as soon as it has written a part of the new file.
        process = self.start()
        wait_until(lambda: is_green(PRODUCT_TILE))
        click(738, 670, until=QUESTION)
        click(563, 462, until=MAIN_SCREEN)
        resource.prlimit(process.pid, resource.RLIMIT_CORE, (0, 0))
        resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (40, 40))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(60), -signal.SIGXFSZ)
        self.assertEqual(self.saved.read_bytes(), first)

        process = self.start()
        wait_until(lambda: is_green(PRODUCT_TILE))
        grab(BUILD / "artifacts/real-program.png")
        process.send_signal(signal.SIGINT)
        self.assertEqual(process.wait(60), 0)
        self.assertEqual(self.saved.read_bytes(), first)


if __name__ == "__main__":
    (BUILD / "artifacts").mkdir(exist_ok=True)
    unittest.main()
