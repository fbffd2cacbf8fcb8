"""Road test of the second half of the server-fed dialogs in the real window, all in one run of
the client: the auction's due-payment reminder after the login; the daily reward wall from its
button with the streak and today's rewards; the prey dialog from its button, out of its waiting
state, and its hunting tasks; the character auction's configuration from the store's Trade
Character button; the cyclopedia's bestiary with a race, the house list and every one of the
character's own pages from its button; the news from theirs; and the rule-violation reports on the friend's
chat line and on the friend. Each is photographed and closed with Escape. Screenshots go to
<build>/tests/screenshots/fakeworld-features/.

Usage (on a 1280 x 1024 virtual display): features_road_test.py <build dir>
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The button bar's reward wall, prey, news and cyclopedia buttons.
REWARD_WALL_BUTTON, PREY_BUTTON, NEWS_BUTTON, CYCLOPEDIA_BUTTON = (1140, 438), (1241, 414), (1208, 438), (1242, 438)
# The reward wall's reward of the day; the prey dialog's hunting-task tab.
TODAYS_REWARD, REWARD_WALL_TITLE, REWARD_HISTORY = (414, 575), (640, 326), (753, 687)
HUNTING_TASKS_TAB = (467, 238)
# The cyclopedia's bestiary, houses and character tabs.
BESTIARY_TAB, HOUSES_TAB, CHARACTER_TAB = (386, 283), (631, 283), (728, 283)
# The house list's Refresh, which asks for the houses' states.
HOUSES_REFRESH = (794, 771)
# The bestiary's Vermin, its grey rat; the character pages' General Stats and Achievements.
VERMIN, GREY_RAT, GENERAL_STATS, ACHIEVEMENTS = (565, 403), (565, 403), (354, 377), (354, 505)
# The character's other pages, by the page they ask for, each with its button in the page list.
CHARACTER_PAGES = [(2, "combat-stats", (354, 409)), (3, "recent-deaths", (354, 441)), (4, "recent-kills", (354, 473)),
                   (6, "item-summary", (354, 537)), (7, "outfits-and-mounts", (354, 569)),
                   (8, "store-purchases", (354, 601)), (11, "titles", (354, 665))]
# The store's button and Trade Character; the auction's Next.
STORE_BUTTON, TRADE_CHARACTER, AUCTION_NEXT = (1173, 340), (483, 764), (884, 646)
# The second step's Next, which has the configuration checked.
AUCTION_CHECK = (884, 733)
# The news' first entry.
FIRST_NEWS = (640, 354)
# The friend's line in the local chat and its menu's "Report statement"; the friend on the map.
FRIEND_CHAT_LINE, REPORT_STATEMENT, FRIEND_FIELD = (209, 954), (272, 893), f.on_map(330, 427)
# The friend's context menu's "Report bot or macro", placed from the friend's field.
REPORT_BOT = f.on_map(401, 727)


class FeaturesRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-features"
    BUILD = BUILD

    def test_the_features_open_by_their_controls(self):
        run = self.run
        run.start()
        run.click(f.EMAIL_FIELD)
        run.type("player@players.example")
        run.click(f.PASSWORD_FIELD)
        run.type("correct horse")
        run.key("Return")
        run.wait_for_log("The due payment reminder is shown")
        run.settle()
        run.shot("01-due-payment-reminder")
        run.click(f.REMINDER_CLOSE)
        run.wait_for_log("Screen: character selection")
        run.settle()
        run.click(f.CHARACTER_OK)
        run.wait_for_log("Screen: game")
        run.settle()

        run.click(REWARD_WALL_BUTTON)
        run.wait_for_frames(216, 1)
        run.settle()
        run.shot("02-reward-wall")
        run.click(TODAYS_REWARD)
        run.settle()
        run.shot("02b-reward-pick")
        run.close_with_escape()
        run.click(REWARD_HISTORY)
        run.wait_for_frames(217, 1)
        run.settle()
        run.shot("02c-reward-history")
        # The wall takes the keys again once it is clicked.
        run.click(REWARD_WALL_TITLE)
        run.close_with_escape()

        run.click(PREY_BUTTON)
        run.settle()
        run.shot("03-prey")
        run.click(HUNTING_TASKS_TAB)
        run.settle()
        run.shot("04-hunting-tasks")
        run.close_with_escape()

        run.click(STORE_BUTTON)
        run.wait_for_frames(251, 1)
        run.settle()
        run.click(TRADE_CHARACTER)
        run.wait_until("the auction's highlights asked for",
                       lambda: any(b.startswith("7601") for b in run.frames(118)))
        run.settle()
        run.shot("05-auction-conditions")
        run.click(AUCTION_NEXT)
        run.settle()
        run.shot("06-auction-configuration")
        run.click(AUCTION_CHECK)
        run.wait_until("the auction's configuration checked",
                       lambda: any(b.startswith("7602") for b in run.frames(118)))
        run.settle()
        run.shot("06a-auction-summary")
        run.close_with_escape()
        # The store it was opened from comes back.
        run.close_with_escape()
        run.shot("06b-auction-closed")

        run.click(CYCLOPEDIA_BUTTON)
        run.settle()
        run.click(BESTIARY_TAB)
        run.wait_for_frames(225, 1)
        run.settle()
        run.shot("07-bestiary")
        run.click(VERMIN)
        run.wait_for_frames(226, 1)
        run.settle()
        run.shot("07a-bestiary-vermin")
        run.click(GREY_RAT)
        run.wait_for_frames(227, 1)
        run.settle()
        run.shot("07b-bestiary-grey-rat")
        run.click(HOUSES_TAB)
        run.settle()
        run.click(HOUSES_REFRESH)
        run.wait_for_frames(173, 1)
        run.settle()
        run.shot("07c-houses")
        run.click(CHARACTER_TAB)
        run.settle()
        run.shot("07d-character-inspection")
        run.click(GENERAL_STATS)
        run.settle()
        run.shot("07e-character-general")
        run.click(ACHIEVEMENTS)
        run.settle()
        run.shot("07f-character-achievements")
        for letter, (page, name, button) in zip("ghijklm", CHARACTER_PAGES):
            run.click(button)
            run.wait_until("the character's page %d asked for" % page,
                           lambda: any(b[10:12] == "%02x" % page for b in run.frames(229)))
            run.settle()
            run.shot("07%s-character-%s" % (letter, name))
        run.close_with_escape()

        run.click(NEWS_BUTTON)
        run.settle()
        run.click(FIRST_NEWS)
        run.settle()
        run.shot("08-news")
        run.close_with_escape()

        run.click(FRIEND_CHAT_LINE, button=3)
        run.settle()
        run.shot("09-chat-line-menu")
        run.click(REPORT_STATEMENT)
        run.settle()
        run.shot("10-report-statement")
        run.close_with_escape()
        run.click(FRIEND_FIELD, button=3)
        run.settle()
        run.shot("11-friend-context-menu")
        run.click(REPORT_BOT)
        run.settle()
        run.shot("12-report-bot")
        run.close_with_escape()

        f.log_out_and_quit(run)
        self.assertNotIn("Handler of server message", run.log())


if __name__ == "__main__":
    unittest.main()
