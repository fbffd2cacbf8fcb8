#!/usr/bin/env python3
"""Runs every command of the README's section "Try it without a server" as a newcomer would,
from the source root, so that the section cannot rot: each must start the client, and a
playback must reach the game screen, whose first frame is kept as a screenshot.

Usage: readme_commands_test.py SOURCE_DIR BUILD_DIR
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


def section_commands(readme):
    """The commands of the section: its lines indented by four spaces, in order."""
    start = readme.index(SECTION)
    end = readme.find("\n## ", start + len(SECTION))
    body = readme[start:end if end >= 0 else len(readme)]
    return [line[4:].strip() for line in body.splitlines() if line.startswith("    ") and line.strip()]


def in_build(arguments, build_dir):
    """The arguments with the README's `build/` standing for the build directory tested."""
    return [os.path.join(build_dir, argument[len("build/"):]) if argument.startswith("build/") else argument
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
        self.assertEqual(in_build(["build/bin/x", "--f", "build/s.sdump", "rebuild/y"], "/b"),
                         ["/b/bin/x", "--f", "/b/s.sdump", "rebuild/y"])


class CommandsTest(unittest.TestCase):
    def setUp(self):
        if shutil.which("Xvfb") is None:
            self.skipTest("Xvfb is not installed")
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def run_command(self, command, name):
        """Runs the command as the README says without a display; the screenshot's path."""
        screenshot = os.path.join(self.directory.name, name + ".png")
        environment = dict(os.environ)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            environment.pop(variable, None)
        playback = "--sessiondump" in command or "--tutorial" in command
        environment.update({
            "MAROK_BUILD_DIR": BUILD_DIR,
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
                     + in_build(shlex.split(command), BUILD_DIR))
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


if __name__ == "__main__":
    SOURCE_DIR, BUILD_DIR = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with open(os.path.join(SOURCE_DIR, "README.md"), encoding="utf-8") as readme_file:
        README_TEXT = readme_file.read()
    unittest.main(argv=sys.argv[:1])
