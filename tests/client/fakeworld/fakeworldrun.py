"""One run of scripts/run-fake-world on the virtual display the test runs on, driven with real
mouse and key events (xdotool) and followed through the client's log and the fake game
server's events. Places on screen are those of the client's default layout on a 1280 x 1024
screen."""
import json
import os
import signal
import subprocess
import sys
import shutil
import tempfile
import time
import unittest

import x11screen

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
# The tests' wait limits grow with the machine's slowness as the C++ tests' do.
SCALE = float(os.environ.get("MAROK_TEST_TIMEOUT_SCALE", "1") or 1)
SCREEN_SIZE = (1280, 1024)


class RunFailed(AssertionError):
    pass


class FakeWorldRun:
    def __init__(self, build, user_data, screenshots):
        self.build, self.user_data, self.screenshots = build, user_data, screenshots
        os.makedirs(screenshots, exist_ok=True)
        self.directory = tempfile.mkdtemp(prefix="marok-fakeworld-road-")
        self.log_path = os.path.join(self.directory, "client.log")
        self.events_path = os.path.join(self.directory, "events.jsonl")
        self.process = None
        self.screen = x11screen.Screen()
        if (self.screen.width, self.screen.height) != SCREEN_SIZE:
            raise RunFailed("the places of this test need a %d x %d screen" % SCREEN_SIZE)

    def start(self):
        environment = dict(os.environ, MAROK_BUILD_DIR=self.build, MAROK_USER_DATA_DIR=self.user_data,
                           MAROK_FAKE_WORLD_EVENTS=self.events_path, ALSOFT_DRIVERS="null")
        environment.pop("QT_QPA_PLATFORM", None)
        with open(self.log_path, "w") as log:
            # A session of its own, so that the run's client and fakes end with it at the latest.
            self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "run-fake-world")],
                                            env=environment, stdout=log, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, start_new_session=True)
        self.wait_for_log("Screen: start", 60)
        # The first frames of the start screen.
        self.pause(2)

    def stop(self):
        """Waits for the client to quit; a run that does not end is ended."""
        if self.process is None:
            return
        try:
            self.process.wait(timeout=30 * SCALE)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=30 * SCALE)
            raise RunFailed("the client did not quit")
        finally:
            self.process = None

    # What the run says.

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def events(self):
        if not os.path.exists(self.events_path):
            return []
        with open(self.events_path, encoding="utf-8") as events:
            return [json.loads(line) for line in events if line.strip()]

    def state(self):
        states = [e for e in self.events() if e.get("event") == "world"]
        return states[-1] if states else None

    def frames(self, opcode):
        return [e["body"] for e in self.events() if e.get("event") == "frame" and e["body"][:2] == "%02x" % opcode]

    def wait_until(self, what, check, seconds=20):
        deadline = time.monotonic() + seconds * SCALE
        while time.monotonic() < deadline:
            value = check()
            if value:
                return value
            if self.process is not None and self.process.poll() is not None:
                raise RunFailed("the run ended while waiting for %s:\n%s" % (what, self.log()[-3000:]))
            time.sleep(0.1)
        raise RunFailed("no %s within %d s; the client's log ends:\n%s" % (what, seconds * SCALE, self.log()[-3000:]))

    def wait_for_log(self, text, seconds=20, count=1):
        self.wait_until("'%s' in the log" % text, lambda: self.log().count(text) >= count, seconds)

    def wait_for_state(self, what, check, seconds=20):
        return self.wait_until(what, lambda: (lambda s: s if s and check(s) else None)(self.state()), seconds)

    def wait_for_frames(self, opcode, count, seconds=20):
        return self.wait_until("%d client messages %d" % (count, opcode), lambda: len(self.frames(opcode)) >= count,
                               seconds)

    def pause(self, seconds):
        """Time for the window to draw what the last events changed, longer on a slow machine."""
        time.sleep(seconds * SCALE)

    def until_answered(self, what, act, check, attempts=3, seconds=6):
        """Acts until the check holds: a popup that opened too late for its click is closed with
        Escape and tried again."""
        for attempt in range(attempts):
            act()
            try:
                return self.wait_until(what, check, seconds)
            except RunFailed:
                if attempt + 1 == attempts:
                    raise
                self.key("Escape")
                self.pause(0.5)

    def look(self, rectangle):
        """The pixels of a rectangle (left, top, width, height) of the screen, with the pointer
        moved aside first, so that no highlight or tooltip of it shows."""
        self.xdotool("mousemove", *NEUTRAL_PLACE)
        time.sleep(0.6)
        return self.screen.rgb_rows(*rectangle)

    def save_look(self, name, rectangle, rows):
        x11screen.write_png(os.path.join(self.screenshots, name + ".png"), rectangle[2], rectangle[3], rows)

    def shot(self, name):
        path = os.path.join(self.screenshots, name + ".png")
        self.screen.save_png(path)
        return path

    # Real input.

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True)

    def click(self, place, button=1):
        self.xdotool("mousemove", place[0], place[1], "click", button)
        time.sleep(0.3)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", key)
            time.sleep(0.1)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)

    def drag(self, source, target, modifier=None):
        """Presses on source, moves in steps, and lets go over target with the modifier held."""
        self.xdotool("mousemove", source[0], source[1], "mousedown", 1)
        for step in range(1, 5):
            x = source[0] + (target[0] - source[0]) * step // 4
            y = source[1] + (target[1] - source[1]) * step // 4
            time.sleep(0.08)
            self.xdotool("mousemove", x, y)
        time.sleep(0.2)
        if modifier:
            self.xdotool("keydown", modifier)
        self.xdotool("mouseup", 1)
        if modifier:
            self.xdotool("keyup", modifier)
        time.sleep(0.4)


# Places of the default layout on the 1280 x 1024 screen.
EMAIL_FIELD, PASSWORD_FIELD = (640, 515), (640, 573)
REMINDER_CLOSE = (814, 561)
CHARACTER_OK, CHARACTER_CANCEL = (860, 765), (954, 765)
OPTIONS_BUTTON, QUIT_BUTTON = (1103, 967), (1207, 967)
LOGOUT_BUTTON, LOGOUT_YES = (1217, 510), (711, 538)
# Over the empty chat log in the game screen, over the background at the start.
NEUTRAL_PLACE = (300, 900)
# How far the map pane lies from where the places on the map were measured: a place on the map,
# or in a context menu opened there, is written as on_map(x, y) so that a change of the pane's
# position moves them all at once. The status bar across the top took its own 38 px above the map.
MAP_SHIFT = (0, 38)


def on_map(x, y):
    return x + MAP_SHIFT[0], y + MAP_SHIFT[1]


def log_in(run, logins=1):
    """The README's account, its payment reminder closed, and the character chosen."""
    run.click(EMAIL_FIELD)
    run.type("player@players.example")
    run.click(PASSWORD_FIELD)
    run.type("correct horse")
    run.key("Return")
    run.wait_for_log("The due payment reminder is shown", count=logins)
    run.pause(1)
    run.click(REMINDER_CLOSE)
    run.wait_for_log("Screen: character selection", count=logins)
    run.pause(1)


def log_out_and_quit(run, logins=1):
    """Logs out of the game after `logins` logins, leaves the character list and quits."""
    run.click(LOGOUT_BUTTON)
    run.pause(0.5)
    run.click(LOGOUT_YES)
    run.wait_for_log("Screen: character selection", count=logins + 1)
    run.click(CHARACTER_CANCEL)
    run.pause(1)
    run.click(QUIT_BUTTON)
    run.stop()


class RunTestCase(unittest.TestCase):
    """A test with one run of its own in a fresh user-data folder; a run that is still going at
    the end is photographed where it stopped and ended."""
    SCREENSHOTS = "fakeworld"
    BUILD = os.path.join(ROOT, "build")

    def setUp(self):
        self.user_data = tempfile.mkdtemp(prefix="marok-fakeworld-userdata-")
        self.run = FakeWorldRun(self.BUILD, self.user_data, os.path.join(self.BUILD, "tests", "screenshots",
                                                                         self.SCREENSHOTS))

    def tearDown(self):
        if self.run.process is not None:
            self.run.shot("failed-here")
            os.killpg(self.run.process.pid, signal.SIGTERM)
            self.run.process.wait()
        shutil.rmtree(self.run.directory, ignore_errors=True)
        shutil.rmtree(self.user_data, ignore_errors=True)
