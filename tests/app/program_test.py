"""Drives the installed program from outside: command line, pointer, signals and files."""

import os
import re
import resource
import shutil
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
MAIN_SCREEN_IN_A_FRAME = (600, 140)
PROCESS_TILE = (470, 230)
PROCESS_DIALOG = (800, 165)
PRODUCT_TILE = (386, 542)
QUESTION = (430, 400)

# Root may use any file unless it gives up its capabilities.
UNPRIVILEGED = ["setpriv", "--bounding-set=-all", "--inh-caps=-all"] if os.geteuid() == 0 else []


def wait_until(condition):
    deadline = time.monotonic() + 60
    while not condition():
        assert time.monotonic() < deadline, "The condition never held"
        time.sleep(0.02)


def grab(*arguments):
    return subprocess.check_output(["import", "-silent", "-window", "root", *arguments])


def is_green(point):
    return grab("-crop", "1x1+%d+%d" % point, "-depth", "8", "rgb:-").hex() == GREEN


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def click(x, y, until):
    xdotool("mousemove", x, y, "click", 1)
    wait_until(lambda: is_green(until))


def place_product():
    wait_until(lambda: is_green(PROCESS_TILE))
    click(435, 200, until=PROCESS_DIALOG)
    click(836, 630, until=PRODUCT_TILE)


def add_operator():
    click(738, 670, until=QUESTION)
    click(563, 462, until=MAIN_SCREEN)


def parts_list():
    return grab("-crop", "540x280+710+355", "rgb:-")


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

    def launch(self, user=UNPRIVILEGED, **options):
        process = self.enterContext(subprocess.Popen(
            [*user, self.program], env=self.environment, cwd="/", text=True,
            stderr=subprocess.PIPE, **options))
        self.addCleanup(process.kill)
        return process

    def start(self, **options):
        wait_until(lambda: not is_green(MAIN_SCREEN))
        process = self.launch(**options)
        wait_until(lambda: is_green(MAIN_SCREEN))
        return process

    def end(self, process, number=signal.SIGTERM):
        """Returns what the program has printed."""
        process.send_signal(number)
        errors = process.communicate(timeout=60)[1]
        self.assertEqual(process.returncode, 0, errors)
        return errors

    def assert_refused(self, process):
        self.assertRegex(process.communicate(timeout=60)[1], r"\Amirelta: .*running.*\n\Z")
        self.assertEqual(process.returncode, 1)

    def saved_bytes(self):
        return self.saved.read_bytes() if self.saved.exists() else b""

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

    def test_a_configuration_outlasts_signals_a_death_during_the_save_and_a_failed_sync(self):
        process = self.start()
        place_product()
        self.end(process)
        first = self.saved.read_bytes()
        self.assertIn(b"KD70-2T-0010", first)
        self.assertEqual(self.saved.stat().st_mode & 0o077, 0)

        # The system kills the program as soon as it has written a part of the new file.
        process = self.start()
        wait_until(lambda: is_green(PRODUCT_TILE))
        click(738, 670, until=QUESTION)
        resource.prlimit(process.pid, resource.RLIMIT_CORE, (0, 0))
        resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (40, 40))
        xdotool("mousemove", 563, 462, "click", 1)
        self.assertEqual(process.wait(60), -signal.SIGXFSZ)
        self.assertEqual(self.saved.read_bytes(), first)

        # The disk takes the new file, but cannot keep it.
        tracer = self.start(user=["strace", "--follow-forks", "--seccomp-bpf", "--output=/dev/null",
                                  "--trace=fsync,fdatasync", "--inject=fsync,fdatasync:error=EIO",
                                  *UNPRIVILEGED])
        wait_until(lambda: is_green(PRODUCT_TILE))
        add_operator()
        os.kill(int(Path(f"/proc/{tracer.pid}/task/{tracer.pid}/children").read_text()),
                signal.SIGTERM)
        self.assertIn(f"mirelta: Cannot write {self.saved}: Input/output error\n",
                      tracer.communicate(timeout=60)[1])
        self.assertEqual(self.saved.read_bytes(), first)

        process = self.start()
        wait_until(lambda: is_green(PRODUCT_TILE))
        grab(BUILD / "artifacts/real-program.png")
        self.end(process, signal.SIGINT)
        self.assertEqual(self.saved.read_bytes(), first)

    def test_the_list_comes_back_however_the_program_ends(self):
        process = self.start()
        for ending in [lambda: self.end(process, signal.SIGHUP),
                       lambda: process.kill(),
                       lambda: xdotool("search", "--name", "^Mirelta$", "windowkill")]:
            before = self.saved_bytes()
            place_product()
            wait_until(lambda: self.saved_bytes() != before)
            shown = parts_list()
            ending()
            process.wait(60)

            process = self.start()
            wait_until(lambda: is_green(PRODUCT_TILE) and parts_list() == shown)
            before = self.saved_bytes()
            add_operator()
            wait_until(lambda: self.saved_bytes() != before)

    def test_the_window_fits_the_screen_with_its_frame(self):
        managing = self.home / "managing"
        manager = self.enterContext(subprocess.Popen(
            ["openbox", "--startup", f"touch {managing}"], env=self.environment))
        self.addCleanup(manager.terminate)
        wait_until(managing.exists)
        self.launch()
        wait_until(lambda: is_green(MAIN_SCREEN_IN_A_FRAME))

        info = subprocess.check_output(["xwininfo", "-name", "Mirelta", "-stats", "-wm"], text=True)
        x, y, width, height = (int(re.search(rf"{name}: +(\S+)", info)[1])
                               for name in ["left X", "left Y", "Width", "Height"])
        left, right, top, bottom = map(int, re.search("extents: (.*)", info)[1].split(","))
        self.assertGreater(top, 0)
        self.assertEqual((x - left, y - top, x + width + right, y + height + bottom),
                         (0, 0, 1280, 800))

    def test_a_second_copy_is_refused_and_touches_no_file(self):
        def files():
            folder = self.saved.parent
            return {path: path.stat().st_mtime_ns for path in [folder, *folder.iterdir()]}

        self.start()
        place_product()
        wait_until(self.saved.exists)
        before = files()
        self.assert_refused(self.launch())
        self.assertEqual(files(), before)

    @unittest.skipUnless(os.geteuid() == 0, "Only root can run a copy as another user")
    def test_a_copy_under_sudo_and_one_of_the_user_refuse_each_other(self):
        for path in [self.home, *self.home.rglob("*")]:
            os.chown(path, 1234, 1234, follow_symlinks=False)
        access = self.home / "Xauthority"
        shutil.copy(self.environment["XAUTHORITY"], access)
        os.chown(access, 1234, 1234)
        self.environment["XAUTHORITY"] = str(access)

        user = {"user": ["setpriv", "--reuid=1234", "--regid=1234", "--clear-groups"]}
        root = {"user": [], "umask": 0o077}
        for first, second in [(user, root), (root, user)]:
            process = self.start(**first)
            self.assert_refused(self.launch(**second))
            self.end(process)

    def test_what_a_killed_run_under_sudo_leaves_is_no_obstacle(self):
        process = self.start()
        place_product()
        wait_until(self.saved.exists)
        process.kill()
        process.wait(60)
        for path in self.saved.parent.iterdir():
            path.chmod(0 if path == self.saved else 0o444)

        self.end(self.start())
        self.assertTrue(self.saved.exists())
        process = self.start()
        place_product()
        self.end(process)
        self.assertEqual(self.saved.stat().st_mode & 0o777, 0o600)

    @unittest.skipUnless(os.geteuid() == 0, "Only root can give a folder away")
    def test_a_folder_of_another_owner_is_saved_to_or_the_failure_is_told(self):
        self.saved.parent.mkdir(parents=True)
        os.chown(self.saved.parent, 1234, 1234)
        # A folder that cannot be read cannot be locked, but the app still runs and saves there.
        for mode, writable in [(0o755, False), (0o777, True), (0o333, True)]:
            self.saved.unlink(missing_ok=True)
            self.saved.parent.chmod(mode)
            process = self.start()
            place_product()
            errors = self.end(process)
            self.assertEqual(self.saved.exists(), writable)
            self.assertEqual(f"{self.saved}: Permission denied\n" in errors, not writable)


if __name__ == "__main__":
    (BUILD / "artifacts").mkdir(exist_ok=True)
    unittest.main()
