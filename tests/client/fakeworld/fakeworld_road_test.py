"""Road test of the fake world in the real window: a new player logs in, walks a square by
keys and a path by a click, talks, joins a channel, opens the backpack, moves an item into the
bag, splits a stack, buys from the trader, logs out and in again, and finds the player where it
stood. A screenshot follows every step, under <build>/tests/screenshots/fakeworld/.

Usage (on a 1280 x 1024 virtual display): fakeworld_road_test.py <build dir>
"""
import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "gameserver",
                                "fakeworld"))
import catalogue as c  # noqa: E402
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
START = list(c.START)
# The player's field on the map window and the size of a field there.
PLAYER_FIELD, FIELD_SIZE = f.on_map(552, 383), 64
CHAT_INPUT, LOCAL_CHAT_TAB, CHANNELS_BUTTON = (522, 976), (82, 851), (1001, 851)
CHANNEL_HELP_ROW, CHANNEL_OPEN = (517, 457), (670, 656)
BATTLE_LIST_CLOSE = (1252, 534)
BACK_SLOT, OPEN_IN_NEW_WINDOW = (1173, 175), (1030, 227)
SPLIT_HANDLE, SPLIT_HALF, SPLIT_OK = (769, 519), (662, 519), (641, 563)
TRADE_THIRD_ROW, TRADE_OK = (1150, 878), (1226, 971)
LOGOUT_BUTTON, LOGOUT_YES = (1217, 510), (711, 538)
# What the client shows of where the player stands besides the map: the minimap and the status bar.
VIEWS = {"minimap": (1088, 40, 108, 108), "status bar": (20, 32, 420, 36)}
# A drawing of the same things may differ by a unit in a few pixels (a gradient's rounding); a
# different number or place changes far more pixels, and by far more.
FEW_PIXELS = 8
STEP_KEYS = {"Right": (1, 0), "Down": (0, 1), "Left": (-1, 0), "Up": (0, -1)}


def field_on_screen(dx, dy):
    return PLAYER_FIELD[0] + dx * FIELD_SIZE, PLAYER_FIELD[1] + dy * FIELD_SIZE


def backpack_slot(index):
    """A slot of the backpack window, opened below the inventory once the battle list is closed."""
    return 1106 + 33 * (index % 5), 564 + 34 * (index // 5)


def moved(field, dx, dy):
    return [field[0] + dx, field[1] + dy, field[2]]


class FakeWorldRoadTest(unittest.TestCase):
    def setUp(self):
        self.user_data = tempfile.mkdtemp(prefix="marok-fakeworld-userdata-")
        self.run = f.FakeWorldRun(BUILD, self.user_data, os.path.join(BUILD, "tests", "screenshots", "fakeworld"))
        # The pictures of an earlier failure would read as this run's.
        for name in os.listdir(self.run.screenshots):
            if name.startswith(("differs-", "failed-here")):
                os.remove(os.path.join(self.run.screenshots, name))

    def tearDown(self):
        if self.run.process is not None:
            self.run.shot("failed-here")
            os.killpg(self.run.process.pid, 15)
            self.run.process.wait()
        shutil.rmtree(self.run.directory, ignore_errors=True)
        shutil.rmtree(self.user_data, ignore_errors=True)

    def enter(self, logins):
        f.log_in(self.run, logins)
        self.run.click(f.CHARACTER_OK)
        self.run.wait_until("the world entry", lambda: len([e for e in self.run.events()
                                                           if e.get("event") == "world_sent"]) >= logins)
        self.run.wait_for_log("Screen: game", count=logins)
        self.run.settle()

    def walk_by_key(self, key, steps):
        for _ in range(steps):
            expected = moved(self.run.state()["player"], *STEP_KEYS[key])
            self.run.key(key)
            self.run.wait_for_state("the step %s to %s" % (key, expected), lambda s: s["player"] == expected)
            self.run.settle()

    def differing_views(self, before):
        """The names of the views that differ from `before`, and what they show now. The minimap
        is compared only where it was not black: its unexplored black fills in as the player
        walks."""
        seen = self.views()
        differing = [name for name in seen if (seen[name] != before[name] if name not in VIEWS else
                     f.changed_pixels(seen[name], before[name], name == "minimap") > FEW_PIXELS)]
        return differing, seen

    def views(self):
        """The minimap and the status bar as they are drawn, and the map as the colour family of
        a ground tile of each field around the player: the map's light is not the same from one
        moment to the next, and darkens a tile without changing its family."""
        seen = {name: self.run.look(rectangle) for name, rectangle in VIEWS.items()}
        families = []
        # The rows below the player, where no creature, speech or message shows.
        for dy in range(2, 5):
            for dx in range(-7, 8):
                x, y = field_on_screen(dx, dy)
                families.append(max(range(3), key=self.run.screen.pixel(x - 24, y + 24).__getitem__))
        seen["map"] = families
        return seen

    def assert_same_views(self, before, why, seconds=0):
        """The views show what they showed before, at once or within `seconds`: after a world
        entry the minimap's explored fields are read back from its files."""
        deadline = f.Deadline(seconds)
        differing, seen = self.differing_views(before)
        while differing and not deadline.passed():
            differing, seen = self.differing_views(before)
        for name in differing:
            if name in VIEWS:
                # Both pictures kept beside the screenshots, to be looked at.
                self.run.save_look("differs-%s-before" % name, VIEWS[name], before[name])
                self.run.save_look("differs-%s-after" % name, VIEWS[name], seen[name])
        self.assertEqual(differing, [], "the %s differs: %s" % (" and the ".join(differing), why))

    def say(self, text):
        self.run.click(CHAT_INPUT)
        self.run.type(text)
        self.run.key("Return")

    def test_a_new_player_plays_the_fake_world(self):
        run = self.run
        run.start()
        run.shot("01-start-screen")
        self.enter(1)
        self.assertEqual(run.state()["player"], START)
        entered = self.views()
        run.shot("02-entered")

        for number, (key, steps) in enumerate((("Right", 3), ("Down", 2), ("Left", 3), ("Up", 2)), 3):
            self.walk_by_key(key, steps)
            run.shot("%02d-walked-%s" % (number, key.lower()))
        self.assertEqual(run.state()["player"], START, "ten steps in a square end where they began")
        self.assert_same_views(entered, "the square did not bring the view back to the start")

        run.click(field_on_screen(3, 0))
        run.wait_for_state("the path of three steps east", lambda s: s["player"] == moved(START, 3, 0))
        self.assertEqual(len(run.frames(100)), 1, "the click did not walk by the client's path")
        run.settle()
        run.shot("07-walked-by-click")

        self.say("Hello, fake world")
        run.wait_until("the said line", lambda: any(b.startswith("9601") for b in run.frames(150)))
        run.settle()
        run.shot("08-said-a-line")

        run.click(CHANNELS_BUTTON)
        run.wait_for_frames(151, 1)
        run.settle()
        run.shot("09-channel-list")
        run.click(CHANNEL_HELP_ROW)
        run.click(CHANNEL_OPEN)
        run.wait_for_state("the help channel joined", lambda s: 7 in s["channels"])
        run.settle()
        run.shot("10-joined-help")

        run.click(BATTLE_LIST_CLOSE)
        def open_backpack():
            run.click(BACK_SLOT, button=3)
            run.settle()
            run.click(OPEN_IN_NEW_WINDOW)

        run.until_answered("the backpack opened", open_backpack, lambda: run.frames(130))
        run.settle()
        run.shot("11-backpack-open")

        helm_slot = [t for t, _ in run.state()["backpack"]].index(c.IRON_HELM)
        run.drag(backpack_slot(helm_slot), backpack_slot(0))
        run.wait_for_state("the helm in the bag", lambda s: [c.IRON_HELM, 1] in s["bag"])
        run.settle()
        run.shot("12-helm-in-bag")

        bolts = [t for t, _ in run.state()["backpack"]].index(c.IRON_BOLT)
        free_slot = len(run.state()["backpack"])
        run.drag(backpack_slot(bolts), backpack_slot(free_slot), modifier="ctrl")
        run.settle()
        run.shot("13-split-dialog")
        run.drag(SPLIT_HANDLE, SPLIT_HALF)
        run.click(SPLIT_OK)
        run.wait_for_state("the bolts in two stacks",
                           lambda s: sorted(n for t, n in s["backpack"] if t == c.IRON_BOLT) not in ([], [40]))
        stacks = sorted(n for t, n in run.state()["backpack"] if t == c.IRON_BOLT)
        self.assertEqual((len(stacks), sum(stacks)), (2, 40))
        self.assertEqual(run.state()["backpack"][free_slot][0], c.IRON_BOLT, "the new stack is not where it was dropped")
        run.settle()
        run.shot("14-stack-split")
        run.shot("split-dropped-on-slot")

        gold = run.state()["gold"]
        run.click(LOCAL_CHAT_TAB)
        self.say("hi")
        run.wait_until("the greeting", lambda: any(b.startswith("9601") and b.endswith("6869") for b in run.frames(150)))
        run.settle()
        self.say("trade")
        run.wait_until("the trade asked for", lambda: any(b.startswith("960c") for b in run.frames(150)))
        run.settle()
        run.shot("15-trade-window")
        run.click(TRADE_THIRD_ROW)
        run.settle()
        run.click(TRADE_OK)
        run.wait_for_state("the helm bought", lambda s: s["gold"] == gold - 50)
        self.assertIn([c.IRON_HELM, 1], run.state()["backpack"])
        run.settle()
        run.shot("16-helm-bought")

        stood = run.state()["player"]
        before_logout = self.views()
        run.click(LOGOUT_BUTTON)
        run.settle()
        run.shot("17-logout-asked")
        run.click(LOGOUT_YES)
        run.wait_for_frames(20, 1)
        run.wait_for_log("Screen: character selection", count=2)
        run.settle()
        run.shot("18-logged-out")
        run.click(f.CHARACTER_OK)
        run.wait_until("the second world entry",
                       lambda: len([e for e in run.events() if e.get("event") == "world_sent"]) >= 2)
        run.wait_for_log("Screen: game", count=2)
        self.assertEqual(run.state()["player"], stood)
        self.assert_same_views(before_logout, "the world was not entered where the player stood", 10)
        run.shot("19-entered-again")

        run.click(LOGOUT_BUTTON)
        run.settle()
        run.click(LOGOUT_YES)
        run.wait_for_log("Screen: character selection", count=3)
        run.click(f.CHARACTER_CANCEL)
        run.settle()
        run.click(f.QUIT_BUTTON)
        run.stop()
        for refusal in ("Refusing to post", "Invalid URL", "There is no address", "Handler of server message"):
            self.assertNotIn(refusal, run.log())
        # The client kept its files below the run's own base directory, not the build's: a run
        # beside this one would otherwise read and write over them. A client has one base
        # directory, so its files there show that it used none of the build's folders (which other
        # tests that start the client from the build write at the same time).
        self.assertNotEqual(os.path.realpath(run.base), os.path.realpath(BUILD))
        for name in ("minimap", "log", "cache"):
            with self.subTest(name):
                self.assertNotEqual(run.files_written(os.path.join(run.base, name), run.started), [],
                                    "nothing in the run's own %s" % name)


if __name__ == "__main__":
    unittest.main()
