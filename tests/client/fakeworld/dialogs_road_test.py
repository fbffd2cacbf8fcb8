"""Road test of the dialogs the fake world's server opens, in the real window: each is opened by
the control a player uses, waited for until it shows the server's content, photographed and
closed with Escape, all in one run of the client. The store opens from its button with its
main page, an offer is bought and lands in the store inbox, which opens from the inventory's
button, the history lists the purchase, coins are given to the friend and a search by name
shows its results; the outfit dialog
opens from the player's context menu and the outfit chosen there is worn; the player, the
friend and a thing on the map are inspected from their context menus; the shield on the map is
traded to the friend with its Trade with entry, and both accept; the quest log opens from its
button and shows a quest line's steps; the blessings dialog opens from the inventory's button and the highscores from theirs. Screenshots go to
<build>/tests/screenshots/fakeworld-dialogs/.

Usage (on a 1280 x 1024 virtual display): dialogs_road_test.py <build dir>
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "gameserver",
                                "fakeworld"))
import catalogue as c  # noqa: E402
import fakeworldrun as f  # noqa: E402
import wire  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The store inbox's window opens at the foot of the sidebar, below the battle list that fills the
# room above it; its close button is the title bar's last.
STORE_BUTTON, STORE_INBOX_BUTTON, STORE_INBOX_CLOSE = (1173, 340), (1229, 267), (1251, 904)
# The helm on the main page (its offers stand in the order of their names), the offer page's buy
# button and the confirmation's.
HOME_SECOND_OFFER, OFFER_BUY, CONFIRM_BUY, PURCHASE_OK = (655, 519), (715, 446), (700, 589), (639, 560)
STORE_HISTORY, STORE_GIFT, GIFT_SEND, GIFT_OK = (920, 764), (363, 764), (700, 593), (804, 538)
# The store's search field and what is searched: two offers hold the word.
STORE_SEARCH, STORE_SEARCH_TEXT = (321, 288), "iron"
# The player's field on the map, the context menu's "Set outfit", the dialog's second outfit and
# its Ok.
PLAYER_FIELD, SET_OUTFIT, SECOND_OUTFIT, OUTFIT_OK = f.on_map(552, 383), f.on_map(590, 489), (418, 337), (923, 806)
# The context menus' Inspect entries: the player's own, the friend's "Ask ... to inspect" and a
# thing's, for the friend west of the player and the shield south-west of it.
INSPECT_SELF, FRIEND_FIELD, ASK_TO_INSPECT = f.on_map(620, 549), f.on_map(330, 427), f.on_map(415, 660)
SHIELD_FIELD, INSPECT_THING = f.on_map(488, 447), f.on_map(520, 479)
# The shield's "Trade with ...", the friend's field as the target and the trade window's Accept.
TRADE_WITH, FRIEND_TARGET, TRADE_ACCEPT = f.on_map(537, 593), f.on_map(360, 447), (1130, 971)
# The button bar's quest log button, the log's second line, its Show and the line's first step.
QUEST_LOG_BUTTON, QUEST_LEDGER, QUEST_SHOW, QUEST_FIRST_STEP = (1140, 414), (458, 390), (750, 681), (452, 397)
# The inventory's blessings button.
BLESSINGS_BUTTON = (1204, 267)
# The button bar's highscores button.
HIGHSCORES_BUTTON = (1241, 485)
# A spot of the store's caption bar, left of its text, which shows while the store is open; the
# store's page changes its size and so where the text lies.
STORE_CAPTION_BAR = (565, 249)
HELM = next(o for o in c.STORE_OFFERS if o.offer_id == c.STORE_HOME_OFFERS[0])


class DialogsRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-dialogs"
    BUILD = BUILD

    def open_store(self, pages_before):
        self.run.click(STORE_BUTTON)
        self.run.wait_for_frames(251, pages_before + 1)
        self.run.settle()

    def test_the_dialogs_open_by_their_controls(self):
        run = self.run
        run.start()
        f.log_in(run)
        run.click(f.CHARACTER_OK)
        run.wait_for_log("Screen: game")
        run.settle()

        self.open_store(0)
        caption_bar = run.screen.pixel(*STORE_CAPTION_BAR)
        run.shot("01-store-home")
        run.click(HOME_SECOND_OFFER)
        run.wait_for_frames(232, 1)
        run.settle()
        run.shot("02-store-offer")
        run.click(OFFER_BUY)
        run.settle()
        run.shot("03-store-confirm-purchase")
        run.click(CONFIRM_BUY)
        run.wait_for_state("the helm in the store inbox", lambda s: [HELM.type_id, 1] in s["store_inbox"])
        self.assertEqual(run.state()["coins"], c.STORE_COINS - HELM.price)
        run.settle()
        run.shot("04-store-purchased")
        # The store comes back once the success is read.
        run.click(PURCHASE_OK)
        run.wait_until("the store back", lambda: run.screen.pixel(*STORE_CAPTION_BAR) == caption_bar)
        run.settle()
        run.close_with_escape("the store closed")

        run.click(STORE_INBOX_BUTTON)
        run.wait_until("the store inbox opened", lambda: any(b.startswith("82ffff0b00") for b in run.frames(130)))
        run.settle()
        run.shot("05-store-inbox")
        closes = len(run.frames(135))
        run.click(STORE_INBOX_CLOSE)
        run.wait_until("the store inbox closed", lambda: len(run.frames(135)) > closes)

        self.open_store(len(run.frames(251)))
        run.click(STORE_HISTORY)
        run.wait_for_frames(253, 1)
        run.settle()
        run.shot("06-store-history")
        run.click(STORE_GIFT)
        run.settle()
        run.type(c.FRIEND_NAME)
        run.shot("07-store-gift")
        run.click(GIFT_SEND)
        run.wait_for_state("coins given", lambda s: s["transferable_coins"] < c.STORE_TRANSFERABLE_COINS)
        run.settle()
        run.shot("08-store-gifted")
        run.click(GIFT_OK)
        run.settle()
        # A search by name is answered with its results, not with the main page.
        run.click(STORE_SEARCH)
        run.type(STORE_SEARCH_TEXT)
        run.key("Return")
        run.wait_until("the search asked for",
                       lambda: any(b.startswith("fb05" + wire.text(STORE_SEARCH_TEXT).hex()) for b in run.frames(251)))
        run.settle()
        run.shot("store-search")
        run.close_with_escape()
        run.shot("09-store-closed")

        run.click(PLAYER_FIELD, button=3)
        run.settle()
        run.shot("10-player-context-menu")
        run.click(SET_OUTFIT)
        run.wait_for_frames(210, 1)
        run.settle()
        run.shot("11-outfit-dialog")
        run.click(SECOND_OUTFIT)
        run.settle()
        run.shot("12-outfit-chosen")
        run.click(OUTFIT_OK)
        run.wait_for_state("the second outfit worn", lambda s: s["outfit"][0] == c.OUTFITS[1][0])
        run.settle()
        run.shot("13-outfit-worn")
        run.click(PLAYER_FIELD, button=3)
        run.settle()
        run.click(SET_OUTFIT)
        run.wait_for_frames(210, 2)
        run.settle()
        run.close_with_escape()
        run.shot("14-outfit-dialog-closed")

        for number, (place, entry, what, frames) in enumerate((
                (PLAYER_FIELD, INSPECT_SELF, "self", (206, 1)), (FRIEND_FIELD, ASK_TO_INSPECT, "friend", (206, 2)),
                (SHIELD_FIELD, INSPECT_THING, "shield", (205, 1))), 15):
            run.click(place, button=3)
            run.settle()
            run.click(entry)
            run.wait_until("the inspection of the %s asked for" % what,
                           lambda: len([b for b in run.frames(frames[0]) if b[2:4] != "07"]) >= frames[1])
            run.settle()
            run.shot("%02d-inspect-%s" % (number, what))
            run.close_with_escape()
        run.shot("18-inspections-closed")

        run.click(SHIELD_FIELD, button=3)
        run.settle()
        run.click(TRADE_WITH)
        run.settle()
        run.click(FRIEND_TARGET)
        run.wait_for_state("the trade with the friend", lambda s: s["trading"])
        run.settle()
        run.shot("19-player-trade")
        run.click(TRADE_ACCEPT)
        run.wait_for_state("the trade done", lambda s: not s["trading"])
        self.assertIn([c.BEAST_PELT, 8], run.state()["backpack"])
        run.settle()
        run.shot("20-player-trade-done")

        run.click(QUEST_LOG_BUTTON)
        run.wait_for_frames(240, 1)
        run.settle()
        run.shot("21-quest-log")
        run.click(QUEST_LEDGER)
        run.settle()
        run.click(QUEST_SHOW)
        run.wait_for_frames(241, 1)
        run.settle()
        run.click(QUEST_FIRST_STEP)
        run.settle()
        run.shot("22-quest-line")
        run.close_with_escape()
        run.shot("23-quest-line-closed")

        run.click(BLESSINGS_BUTTON)
        run.wait_for_frames(207, 1)
        run.settle()
        run.shot("24-blessings")
        run.close_with_escape()
        run.shot("25-blessings-closed")

        run.click(HIGHSCORES_BUTTON)
        run.wait_for_frames(177, 1)
        run.settle()
        run.shot("26-highscores")
        run.close_with_escape()
        run.shot("27-highscores-closed")

        f.log_out_and_quit(run)
        self.assertNotIn("Handler of server message", run.log())


if __name__ == "__main__":
    unittest.main()
