#!/usr/bin/env python3
"""Runs every command of the README's section "Try it without a server" as a newcomer would,
from the source root, so that the section cannot rot: each must start the client, and a
playback must reach the game screen, whose first frame is kept as a screenshot. The fake world
is started a second time on the client installed by the README's install command, as the README
says it may be.

Usage: readme_commands_test.py SOURCE_DIR BUILD_DIR [CMAKE]
"""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

SECTION = "## Try it without a server"
SOURCE_DIR = ""
BUILD_DIR = ""
CMAKE = ""


def section_commands(readme):
    """The commands of the section: its lines indented by four spaces, in order."""
    start = readme.index(SECTION)
    end = readme.find("\n## ", start + len(SECTION))
    body = readme[start:end if end >= 0 else len(readme)]
    return [line[4:].strip() for line in body.splitlines() if line.startswith("    ") and line.strip()]


def install_command(readme):
    """The README's command that installs the build into a prefix DIR."""
    return next(line.strip() for line in readme.splitlines()
                if line.startswith("    ") and line.strip().startswith("cmake --install "))


def in_build(arguments, build_dir):
    """The arguments with the README's `build` and `build/` standing for the build directory tested
    (the sanitizer run tests `build-sanitize/`, and a fresh clone has no `build/` then)."""
    return [build_dir if argument == "build"
            else os.path.join(build_dir, argument[len("build/"):]) if argument.startswith("build/") else argument
            for argument in arguments]


def timeout_seconds():
    return 180 * float(os.environ.get("MAROK_TEST_TIMEOUT_SCALE", "1") or "1")


class SectionTest(unittest.TestCase):
    def test_the_section_lists_the_three_ways_in(self):
        commands = section_commands(README_TEXT)
        self.assertEqual(len(commands), 3, commands)
        self.assertTrue(any("--sessiondump" in command for command in commands), commands)
        self.assertTrue(any("--tutorial" in command for command in commands), commands)
        self.assertTrue(any("run-fake-world" in command for command in commands), commands)

    def test_a_section_of_indented_commands_is_read_to_the_next_heading(self):
        text = "intro\n\n" + SECTION + "\n\nSay:\n\n    one --a\n\nand\n\n    two\n\n## Next\n\n    three\n"
        self.assertEqual(section_commands(text), ["one --a", "two"])
        self.assertEqual(in_build(["build/bin/x", "--f", "build/s.sdump", "rebuild/y", "build"], "/b"),
                         ["/b/bin/x", "--f", "/b/s.sdump", "rebuild/y", "/b"])

    def test_the_readme_installs_the_build_into_a_prefix(self):
        self.assertEqual(shlex.split(install_command(README_TEXT)), ["cmake", "--install", "build", "--prefix", "DIR"])


class CommandsTest(unittest.TestCase):
    def setUp(self):
        if shutil.which("Xvfb") is None:
            self.skipTest("Xvfb is not installed")
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def run_command(self, command, name, build_dir=None):
        """Runs the command as the README says without a display, on the build or on `build_dir`;
        the screenshot's path."""
        build_dir = build_dir or BUILD_DIR
        screenshot = os.path.join(self.directory.name, name + ".png")
        environment = dict(os.environ)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            environment.pop(variable, None)
        playback = "--sessiondump" in command or "--tutorial" in command
        environment.update({
            "MAROK_BUILD_DIR": build_dir,
            "MAROK_USER_DATA_DIR": os.path.join(self.directory.name, name + "-userdata"),
            "MAROK_EXIT_AFTER_START": "1",
            "MAROK_SCREENSHOT_PATH": screenshot,
            "XDG_RUNTIME_DIR": self.directory.name,
            "ALSOFT_DRIVERS": "null",
        })
        if playback:
            environment["MAROK_SCREENSHOT_AT"] = "game-screen"
            environment["MAROK_SCREENSHOT_DELAY_MSEC"] = "1500"
        arguments = ([os.path.join(SOURCE_DIR, "scripts", "with-virtual-display"), "--screen", "1280x1024x24"]
                     + in_build(shlex.split(command), build_dir))
        result = subprocess.run(arguments, cwd=SOURCE_DIR, env=environment, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=timeout_seconds())
        self.assertEqual(result.returncode, 0, "%s\n%s\n%s" % (command, result.stdout, result.stderr))
        self.assertTrue(os.path.isfile(screenshot), "%s saved no first frame\n%s" % (command, result.stderr))
        kept = os.path.join(BUILD_DIR, "tests", "screenshots", "readme")
        os.makedirs(kept, exist_ok=True)
        shutil.copyfile(screenshot, os.path.join(kept, name + ".png"))
        return result

    def command_with(self, word):
        return next(command for command in section_commands(README_TEXT) if word in command)

    def test_the_recorded_sample_plays_into_the_game_screen(self):
        self.run_command(self.command_with("--sessiondump"), "sessiondump")

    def test_the_bundled_tutorial_plays_into_the_game_screen(self):
        self.run_command(self.command_with("--tutorial"), "tutorial")

    def test_the_fake_world_starts_the_client_against_the_fakes(self):
        result = self.run_command(self.command_with("run-fake-world"), "fake-world")
        self.assertIn("player@players.example", result.stdout)

    def test_the_fake_world_starts_the_installed_client(self):
        if not CMAKE:
            self.skipTest("no cmake given to install the build with")
        prefix = os.path.join(self.directory.name, "installed")
        arguments = shlex.split(install_command(README_TEXT))
        arguments = [CMAKE] + in_build(arguments[1:], BUILD_DIR)
        arguments[arguments.index("DIR")] = prefix
        installed = subprocess.run(arguments, cwd=SOURCE_DIR, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   text=True, check=False, timeout=timeout_seconds())
        self.assertEqual(installed.returncode, 0, installed.stdout[-4000:])
        result = self.run_command(self.command_with("run-fake-world"), "fake-world-installed", prefix)
        self.assertIn("player@players.example", result.stdout)


if __name__ == "__main__":
    SOURCE_DIR, BUILD_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    CMAKE = sys.argv[3] if len(sys.argv) > 3 else ""
    with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as readme_file:
        README_TEXT = readme_file.read()
    unittest.main(argv=sys.argv[:1])
