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
# Pictures of the same things differ by little: a gradient's rounding, the map's light and clouds,
# which move all the time. A pixel has clearly changed when a colour differs by more than
# CLEAR_DIFFERENCE; one of the map has changed by more than the light's drift in SETTLE_INTERVAL
# only when it differs by more than MOVED_DIFFERENCE.
CLEAR_DIFFERENCE, MOVED_DIFFERENCE = 16, 100
# The screen has drawn what the last events changed once two readings SETTLE_INTERVAL apart, and
# then a third, are alike: no more than QUIET_PIXELS of them moved. A pulsing marker, a walking
# creature or the blinking text cursor stays below that; a menu, a dialog or a page coming or going
# does not. Of the map pane, which changes all the time, every MAP_SAMPLE-th pixel of every
# MAP_SAMPLE-th row is looked at, each for MAP_SAMPLE squared: a menu or dialog over it is larger.
SETTLE_INTERVAL, QUIET_PIXELS, MAP_SAMPLE = 0.2, 3000, 4


def moved_pixels(rows, earlier_rows, enough):
    """changed_pixels by MOVED_DIFFERENCE of two readings of the whole screen, the map pane sampled."""
    left, top, width, height = MAP_PANE
    outside = [row[:left * 3] + row[(left + width) * 3:] if top <= y < top + height else row
               for y, row in enumerate(rows)]
    outside_earlier = [row[:left * 3] + row[(left + width) * 3:] if top <= y < top + height else row
                       for y, row in enumerate(earlier_rows)]
    count = changed_pixels(outside, outside_earlier, enough=enough, difference=MOVED_DIFFERENCE)
    step = MAP_SAMPLE * 3
    for y in range(top, top + height, MAP_SAMPLE):
        row, earlier = rows[y][left * 3:(left + width) * 3], earlier_rows[y][left * 3:(left + width) * 3]
        for x in range(0, len(row), step):
            if max(abs(row[x + k] - earlier[x + k]) for k in range(3)) > MOVED_DIFFERENCE:
                count += MAP_SAMPLE * MAP_SAMPLE
        if count > enough:
            break
    return count


def changed_pixels(rows, earlier_rows, only_where_shown=False, enough=None, difference=CLEAR_DIFFERENCE):
    """Pixels that differ by more than `difference` in a colour from the earlier picture; with
    only_where_shown, only where that one was not black. Counting stops above `enough`."""
    count = 0
    for row, earlier in zip(rows, earlier_rows):
        if row == earlier:
            continue
        for x in range(0, len(row), 3):
            if ((any(earlier[x:x + 3]) or not only_where_shown)
                    and max(abs(row[x + k] - earlier[x + k]) for k in range(3)) > difference):
                count += 1
                if enough is not None and count > enough:
                    return count
    return count


def load_factor():
    """How many times over the machine's cores are asked for, at least 1. The client, the fake
    game server and this test share them with whatever else runs: on a machine asked for twice
    over, each of them gets half the time, and a limit has to be twice as long to mean the same."""
    try:
        return max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))
    except OSError:
        return 1.0


class Deadline:
    """The end of a wait of `seconds` on an idle machine: later by SCALE, and by the load while the
    wait lasts, read anew at each look, so that a wait begun before a burst of load still allows
    for it."""

    def __init__(self, seconds):
        self.began, self.seconds = time.monotonic(), seconds * SCALE

    def limit(self):
        return self.seconds * load_factor()

    def passed(self):
        return time.monotonic() - self.began > self.limit()


class RunFailed(AssertionError):
    pass


class FakeWorldRun:
    def __init__(self, build, user_data, screenshots):
        self.build, self.user_data, self.screenshots = build, user_data, screenshots
        # The client's base directory, which scripts/run-fake-world makes in the user data.
        self.base = os.path.join(user_data, "base")
        os.makedirs(screenshots, exist_ok=True)
        self.directory = tempfile.mkdtemp(prefix="marok-fakeworld-road-")
        self.log_path = os.path.join(self.directory, "client.log")
        self.events_path = os.path.join(self.directory, "events.jsonl")
        self.process = None
        self.screen = x11screen.Screen()
        if (self.screen.width, self.screen.height) != SCREEN_SIZE:
            raise RunFailed("the places of this test need a %d x %d screen" % SCREEN_SIZE)

    def start(self):
        self.started = time.time()
        environment = dict(os.environ, MAROK_BUILD_DIR=self.build, MAROK_USER_DATA_DIR=self.user_data,
                           MAROK_FAKE_WORLD_EVENTS=self.events_path, ALSOFT_DRIVERS="null")
        environment.pop("QT_QPA_PLATFORM", None)
        with open(self.log_path, "w") as log:
            # A session of its own, so that the run's client and fakes end with it at the latest.
            self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "run-fake-world")],
                                            env=environment, stdout=log, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, start_new_session=True)
        self.wait_for_log("Screen: start", 60)
        self.settle()

    def stop(self):
        """Waits for the client to quit; a run that does not end is ended."""
        if self.process is None:
            return
        try:
            self.process.wait(timeout=Deadline(30).limit())
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=Deadline(30).limit())
            raise RunFailed("the client did not quit")
        finally:
            self.process = None

    # What the run says.

    def files_written(self, directory, since):
        """The files below the directory changed since the time (time.time())."""
        return [os.path.join(folder, name) for folder, _, names in os.walk(directory) for name in names
                if os.path.getmtime(os.path.join(folder, name)) >= since]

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
        deadline = Deadline(seconds)
        while not deadline.passed():
            value = check()
            if value:
                return value
            if self.process is not None and self.process.poll() is not None:
                raise RunFailed("the run ended while waiting for %s:\n%s" % (what, self.log()[-3000:]))
            time.sleep(0.1)
        raise RunFailed("no %s within %d s; the client's log ends:\n%s" % (what, deadline.limit(), self.log()[-3000:]))

    def wait_for_log(self, text, seconds=20, count=1):
        self.wait_until("'%s' in the log" % text, lambda: self.log().count(text) >= count, seconds)

    def wait_for_state(self, what, check, seconds=20):
        return self.wait_until(what, lambda: (lambda s: s if s and check(s) else None)(self.state()), seconds)

    def wait_for_frames(self, opcode, count, seconds=20):
        return self.wait_until("%d client messages %d" % (count, opcode), lambda: len(self.frames(opcode)) >= count,
                               seconds)

    def settle(self, rectangle=None, seconds=20):
        """Waits until the window has drawn what the last events changed: the screen, or the
        rectangle (left, top, width, height) of it, reads alike three times SETTLE_INTERVAL apart.
        The pixels it settled on."""
        whole = rectangle is None
        rectangle = rectangle or (0, 0) + SCREEN_SIZE
        quiet = QUIET_PIXELS * rectangle[2] * rectangle[3] // (SCREEN_SIZE[0] * SCREEN_SIZE[1])
        earlier, alike, changed = self.screen.rgb_rows(*rectangle), 0, 0
        deadline = Deadline(seconds)
        while alike < 2:
            if deadline.passed():
                rows = [y for y, (row, before) in enumerate(zip(self.screen.rgb_rows(*rectangle), earlier))
                        if row != before]
                raise RunFailed("the screen did not settle within %d s: %d pixels changed, in rows %s\n%s"
                                % (deadline.limit(), changed, rows[:1] + rows[-1:], self.log()[-2000:]))
            time.sleep(SETTLE_INTERVAL)
            rows = self.screen.rgb_rows(*rectangle)
            changed = (moved_pixels(rows, earlier, quiet) if whole else
                       changed_pixels(rows, earlier, enough=quiet, difference=MOVED_DIFFERENCE))
            alike = alike + 1 if changed <= quiet else 0
            earlier = rows
        return earlier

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

    def look(self, rectangle):
        """The pixels of a rectangle (left, top, width, height) of the screen once it settled, with
        the pointer moved aside first, so that no highlight or tooltip of it shows."""
        self.point_at(NEUTRAL_PLACE)
        self.settle()
        return self.settle(rectangle)

    def save_look(self, name, rectangle, rows):
        x11screen.write_png(os.path.join(self.screenshots, name + ".png"), rectangle[2], rectangle[3], rows)

    def shot(self, name):
        path = os.path.join(self.screenshots, name + ".png")
        self.screen.save_png(path)
        return path

    # Real input.

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool"] + [str(a) for a in arguments], check=True, capture_output=True,
                              text=True).stdout

    def pointer(self):
        found = dict(part.split(":") for part in self.xdotool("getmouselocation").split() if ":" in part)
        return int(found["x"]), int(found["y"])

    def point_at(self, place):
        """Moves the pointer and checks that it got there."""
        self.xdotool("mousemove", place[0], place[1])
        self.wait_until("the pointer at %s" % (place,), lambda: self.pointer() == tuple(place), 5)

    # Each action waits until the window has drawn its answer, so that the next one acts on it.

    def click(self, place, button=1):
        self.point_at(place)
        self.xdotool("click", button)
        self.settle()

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", key)
            self.settle()

    def close_with_escape(self, what="the dialog closed"):
        """Escape closes what is open: the screen changes clearly. Pressed again when it did not,
        as long as the dialog did not have the keys yet."""
        before = self.screen.rgb_rows()
        for attempt in range(3):
            self.key("Escape")
            try:
                return self.wait_until(what, lambda: moved_pixels(self.screen.rgb_rows(), before, QUIET_PIXELS)
                                       > QUIET_PIXELS, 10)
            except RunFailed:
                if attempt == 2:
                    raise

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)
        self.settle()

    def drag(self, source, target, modifier=None):
        """Presses on source, moves in steps, and lets go over target with the modifier held; each
        step once the window has drawn the one before."""
        self.point_at(source)
        self.xdotool("mousedown", 1)
        self.settle()
        for step in range(1, 5):
            self.point_at((source[0] + (target[0] - source[0]) * step // 4,
                           source[1] + (target[1] - source[1]) * step // 4))
            self.settle()
        if modifier:
            self.xdotool("keydown", modifier)
        self.xdotool("mouseup", 1)
        if modifier:
            self.xdotool("keyup", modifier)
        self.settle()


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


# The map pane: 15 x 11 fields of 64 pixels.
MAP_PANE = on_map(72, 31) + (960, 704)


def log_in(run, logins=1):
    """The README's account, its payment reminder closed, and the character chosen."""
    run.click(EMAIL_FIELD)
    run.type("player@players.example")
    run.click(PASSWORD_FIELD)
    run.type("correct horse")
    run.key("Return")
    run.wait_for_log("The due payment reminder is shown", count=logins)
    run.settle()
    run.click(REMINDER_CLOSE)
    run.wait_for_log("Screen: character selection", count=logins)
    run.settle()


def log_out_and_quit(run, logins=1):
    """Logs out of the game after `logins` logins, leaves the character list and quits."""
    run.click(LOGOUT_BUTTON)
    run.click(LOGOUT_YES)
    run.wait_for_log("Screen: character selection", count=logins + 1)
    run.settle()
    run.click(CHARACTER_CANCEL)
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
