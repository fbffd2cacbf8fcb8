"""Road test of the pages that open empty without the server's data, in the real window, all in
one run of the client: the cyclopedia's bosstiary from its button, then its boss slots, its
charms and its map, which names the player's area and shows the world's picture around the
player, by their tabs; the tournament from its button, running, with its leaderboard and
phases; the team finder's list after Refresh; the forge's fusion candidates and history from its
button; and the daily reward collected from the reward wall, its picked things then shown in the
backpack. Each is photographed under its own
name. Screenshots go to <build>/tests/screenshots/fakeworld-pages/.

Usage (on a 1280 x 1024 virtual display): pages_road_test.py <build dir>
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "gameserver",
                                "fakeworld"))
import catalogue as c  # noqa: E402
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The button bar's bosstiary, tournament, social, forge, reward wall and cyclopedia buttons.
BOSSTIARY_BUTTON, TOURNAMENT_BUTTON, SOCIAL_BUTTON = (1106, 462), (1174, 486), (1106, 486)
FORGE_BUTTON, REWARD_WALL_BUTTON, CYCLOPEDIA_BUTTON = (1242, 462), (1141, 438), (1242, 438)
# The cyclopedia's charms, map and boss slots tabs.
CHARMS_TAB, MAP_TAB, BOSS_SLOTS_TAB = (486, 283), (554, 283), (935, 283)
# The tournament's information tab; the team finder's Refresh; the forge's fusion tab.
TOURNAMENT_INFORMATION_TAB, TEAMS_REFRESH, FUSION_TAB = (309, 243), (245, 812), (334, 303)
# The reward wall's reward of the day, its first thing's "all" in the choice, the choice's Ok and
# the Ok of using an instant access.
TODAYS_REWARD, FIRST_PICK_ALL, PICK_OK, INSTANT_ACCESS_OK = (414, 575), (834, 436), (719, 623), (710, 561)
# The battle list's close button, the back slot and its context menu's "Open in new window".
BATTLE_LIST_CLOSE, BACK_SLOT, OPEN_IN_NEW_WINDOW = (1252, 534), (1173, 175), (1030, 227)
# Where each page draws the first of the server's data (left, top, width, height): the first boss
# card, the boss in the first slot, the first charm, the cycle's name over the phases, the first
# listed team, the first fusion candidate and the player's area on the map. An empty page shows its background there, or its
# empty-state line centred elsewhere.
DATA_PLACES = {
    "bosstiary": (468, 317, 130, 148), "bossslots": (368, 395, 46, 48), "charms": (270, 316, 85, 91),
    "tournament": (502, 274, 270, 29), "teamfinder": (210, 515, 855, 21), "forge": (299, 355, 131, 42),
    # The name after the map's "You are in:".
    "cyclopedia-map": (808, 599, 130, 18),
}
# The map's picture, the whole of its frame: without its images the map shows only its
# background, the surface view's blue.
DATA_PLACES["cyclopedia-map-picture"] = (271, 317, 464, 422)
SURFACE_BACKGROUND = bytes((39, 76, 165))
# Text and pictures have many shades; a background or a frame has a few.
FEW_COLOURS = 8


def held(state, type_id):
    return sum(n for t, n in state["backpack"] if t == type_id)


def pixels_of(rows):
    return [row[i:i + 3] for row in rows for i in range(0, len(row), 3)]


def many_colours(rows):
    return len(set(pixels_of(rows))) > FEW_COLOURS


def little_background(rows):
    """The map's images cover all but a fifth of it at most."""
    pixels = pixels_of(rows)
    return pixels.count(SURFACE_BACKGROUND) * 5 < len(pixels)


# How each place shows that it is drawn, where more than many colours.
DRAWN = {"cyclopedia-map-picture": little_background}


class PagesRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-pages"
    BUILD = BUILD

    def open_page(self, place, opcode, name):
        """Clicks the page's control, waits for the client message that asks the server for its
        data and photographs the page once the answer is drawn."""
        run = self.run
        asked = len(run.frames(opcode))
        run.click(place)
        run.wait_for_frames(opcode, asked + 1)
        run.settle()
        return run.shot(name)

    def assert_drawn(self, name, seconds=5):
        """Waits for the page to show the server's data where its first entry belongs, and notes
        a page that does not; the run goes on to the other pages, and the test fails at the end
        with all of them."""
        rectangle = DATA_PLACES[name]
        seen = []

        def drawn():
            seen[:] = [self.run.look(rectangle)]
            return DRAWN.get(name, many_colours)(seen[0])

        try:
            self.run.wait_until("the data of %s" % name, drawn, seconds)
        except f.RunFailed:
            self.run.save_look("empty-" + name, rectangle, seen[0])
            self.empty_pages.append(name)

    def test_each_page_opens_by_its_control_with_its_data(self):
        run = self.run
        self.empty_pages = []
        run.start()
        f.log_in(run)
        run.click(f.CHARACTER_OK)
        run.wait_for_log("Screen: game")
        run.settle()

        self.open_page(BOSSTIARY_BUTTON, 174, "bosstiary")
        self.assert_drawn("bosstiary")
        self.open_page(BOSS_SLOTS_TAB, 175, "bossslots")
        self.assert_drawn("bossslots")
        self.open_page(CHARMS_TAB, 225, "charms")
        self.assert_drawn("charms")
        # The map's areas come with the world entry; the tab asks the server nothing.
        run.click(MAP_TAB)
        self.assert_drawn("cyclopedia-map")
        self.assert_drawn("cyclopedia-map-picture")
        run.shot("cyclopedia-map")
        run.key("Escape")
        run.settle()

        self.open_page(TOURNAMENT_BUTTON, 196, "tournament-leaderboard")
        # A running tournament opens on its leaderboard, which asks for its first page.
        try:
            run.wait_for_frames(199, 1)
        except f.RunFailed:
            self.empty_pages.append("tournament-leaderboard")
        run.click(TOURNAMENT_INFORMATION_TAB)
        run.settle()
        run.shot("tournament")
        self.assert_drawn("tournament")
        run.key("Escape")
        run.settle()

        run.click(SOCIAL_BUTTON)
        run.settle()
        self.open_page(TEAMS_REFRESH, 45, "teamfinder")
        self.assert_drawn("teamfinder")
        run.key("Escape")
        run.settle()

        self.open_page(FORGE_BUTTON, 192, "forge-history")
        run.click(FUSION_TAB)
        run.settle()
        run.shot("forge")
        self.assert_drawn("forge")
        run.key("Escape")
        run.settle()

        before = run.wait_for_state("the world's state", lambda s: "daily_reward" in s)
        streak = before["daily_reward"]["streak"]
        self.open_page(REWARD_WALL_BUTTON, 216, "reward-wall")
        run.click(TODAYS_REWARD)
        run.settle()
        run.click(FIRST_PICK_ALL)
        run.settle()
        run.click(PICK_OK)
        run.settle()
        self.open_page(INSTANT_ACCESS_OK, 218, "reward-collected")
        collected = run.wait_for_state("the reward collected", lambda s: s["daily_reward"]["collected"])
        self.assertEqual(collected["daily_reward"]["streak"], streak + 1)
        # The first thing to pick, as many as may be picked, in the backpack.
        run.wait_for_state("the picked things in the backpack",
                           lambda s: held(s, c.DAILY_REWARD_PICKS[0]) == held(before, c.DAILY_REWARD_PICKS[0])
                           + c.DAILY_REWARD_PICK_COUNT)
        run.key("Escape")
        run.settle()
        run.click(BATTLE_LIST_CLOSE)
        run.click(BACK_SLOT, button=3)
        run.settle()
        run.click(OPEN_IN_NEW_WINDOW)
        run.wait_until("the backpack opened", lambda: run.frames(130))
        run.settle()
        run.shot("reward-things-arrived")

        f.log_out_and_quit(run)
        self.assertEqual(self.empty_pages, [], "pages drawn without the server's data")
        log = run.log()
        self.assertNotIn("Handler of server message", log)
        self.assertNotIn("has no charm", log)


if __name__ == "__main__":
    unittest.main()
