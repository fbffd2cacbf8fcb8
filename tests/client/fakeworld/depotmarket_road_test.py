"""Road test of the fake world's depot and market features in the real window, all in one run of
the client: the supply stash opens from its crate's context menu and gives back a stack, the
loot containers' dialog opens from the stash; the depot locker's window opens from its context
menu, its depot search finds the pelts by name, lists where they lie and retrieves the locker's
into the backpack (the sidebar widgets close by their own buttons, the dialogs with Escape); the
imbuing dialog opens from the shrine's context menu, imbues the blade's free slot and clears the
other; the market opens from the market board's context menu, shows a creature product's
offers with its details, buys a piece of another character's offer by its Accept, takes a new
sell offer from its form, lists it among the player's own offers, cancels it there and shows it
in the history, and closes with Escape. Screenshots go to
<build>/tests/screenshots/fakeworld-depotmarket/.

Usage (on a 1280 x 1024 virtual display): depotmarket_road_test.py <build dir>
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
# The supply crate's field and its context menu's Use; the stash's first kept type (the pelts),
# its context menu's Retrieve and the stash's loot containers button.
SUPPLY_CRATE, CRATE_USE = f.on_map(680, 575), f.on_map(702, 607)
STASH_FIRST, STASH_RETRIEVE, STASH_LOOT_CONTAINERS = (463, 458), (506, 470), (667, 669)
# The depot locker's field, its context menu's Open in new window, the locker window's depot
# search button and close button; the search's name field, its first find, the depot's Retrieve
# and the widget's close button.
DEPOT_LOCKER, LOCKER_OPEN = f.on_map(616, 575), f.on_map(689, 607)
LOCKER_SEARCH, LOCKER_CLOSE = (1216, 904), (1251, 904)
SEARCH_NAME, SEARCH_FIRST, SEARCH_RETRIEVE_DEPOT, SEARCH_CLOSE = (1174, 708), (1143, 841), (1213, 720), (1251, 677)
# The market board's field east of the start and its context menu's Use.
MARKET_BOARD, MARKET_USE = f.on_map(744, 447), f.on_map(766, 479)
# The market's category list's creature products, and the beast pelt in its item list.
CREATURE_PRODUCTS, BEAST_PELT_ITEM = (219, 297), (195, 493)
# The friend's offer among the pelt's sell offers and the sell offers' Accept.
FRIENDS_SELL_OFFER, SELL_OFFER_ACCEPT = (444, 479), (1070, 606)
# The offer form, above the line that says why Create cannot make the offer: Sell, the amount's
# number and plus, the piece price and Create.
OFFER_SELL, OFFER_AMOUNT, OFFER_MORE = (464, 750), (662, 750), (717, 750)
OFFER_PRICE, OFFER_CREATE = (927, 750), (1004, 777)
# The page tabs, the own sell offers' second row (the new offer) and their Cancel offer.
OFFERS_TAB, HISTORY_TAB, OWN_OFFERS_TAB = (518, 219), (758, 219), (998, 219)
NEW_OWN_SELL_OFFER, CANCEL_SELL_OFFER = (502, 589), (1068, 789)
NEW_OFFER = [c.BEAST_PELT, 1, 3, 16]
# The imbuing shrine's field and its context menu's Use; the dialog's slots, the free slot's
# imbue button and its confirmation's Yes, then the first slot's clear button.
IMBUING_SHRINE, SHRINE_USE = f.on_map(424, 575), f.on_map(446, 607)
FIRST_SLOT, FREE_SLOT = (370, 526), (412, 526)
IMBUE, CONFIRM_IMBUE, CLEAR_SLOT = (601, 619), (711, 538), (689, 582)


class DepotMarketRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-depotmarket"
    BUILD = BUILD

    def use_on_map(self, place, use_entry, field, type_id, what, menu_shot=None):
        """Uses the thing of `type_id` at `place` from its context menu's Use (photographed as
        `menu_shot` if given) and waits until the world hears of it."""
        run = self.run
        run.click(place, button=3)
        run.settle()
        if menu_shot:
            run.shot(menu_shot)
        run.click(use_entry)
        used = (bytes([130]) + wire.coordinate(field) + wire.u16(type_id)).hex()
        run.wait_until("the %s used" % what, lambda: any(b.startswith(used) for b in run.frames(130)))
        run.settle()

    def pelts(self, state=None):
        return sum(n for t, n in (state or self.run.state())["backpack"] if t == c.BEAST_PELT)

    def browsed(self, browse_type):
        return [b for b in self.run.frames(245) if b[2:4] == "%02x" % browse_type]

    def test_the_depot_and_market_features_open_by_their_controls(self):
        run = self.run
        run.start()
        f.log_in(run)
        run.click(f.CHARACTER_OK)
        run.wait_for_log("Screen: game")
        run.settle()

        self.use_on_map(SUPPLY_CRATE, CRATE_USE, c.CRATE_FIELD, c.SUPPLY_CRATE, "supply crate")
        run.shot("01-supply-stash")
        run.click(STASH_FIRST, button=3)
        run.settle()
        run.click(STASH_RETRIEVE)
        run.settle()
        run.shot("02-supply-stash-retrieve")
        run.key("Return")
        run.wait_for_frames(40, 1)
        run.settle()
        run.shot("03-supply-stash-retrieved")
        run.click(STASH_LOOT_CONTAINERS)
        run.settle()
        run.shot("04-loot-containers")
        run.close_with_escape()
        # The stash, when the loot containers' dialog left it open.
        run.key("Escape")
        run.shot("05-supply-stash-closed")

        run.click(DEPOT_LOCKER, button=3)
        run.settle()
        run.click(LOCKER_OPEN)
        run.wait_for_frames(130, 2)
        run.settle()
        run.click(LOCKER_SEARCH)
        run.wait_for_frames(146, 1)
        run.settle()
        run.click(SEARCH_NAME)
        run.type("pelt")
        run.settle()
        run.shot("06-depot-search")
        run.click(SEARCH_FIRST)
        run.wait_for_frames(148, 1)
        run.settle()
        run.shot("07-depot-search-pelts")
        run.click(SEARCH_RETRIEVE_DEPOT)
        run.wait_for_state("the locker's pelts retrieved",
                           lambda s: c.BEAST_PELT not in [t for t, _ in s["locker"]])
        run.settle()
        run.shot("08-depot-search-retrieved")
        run.click(SEARCH_CLOSE)
        run.settle()
        run.click(LOCKER_CLOSE)
        run.settle()
        run.shot("09-depot-closed")

        self.use_on_map(IMBUING_SHRINE, SHRINE_USE, c.SHRINE_FIELD, c.IMBUING_SHRINE, "imbuing shrine")
        run.shot("10-imbuing")
        run.click(FREE_SLOT)
        run.settle()
        run.shot("11-imbuing-free-slot")
        run.click(IMBUE)
        run.settle()
        run.shot("12-imbuing-confirm")
        run.click(CONFIRM_IMBUE)
        run.wait_for_state("the free slot imbued", lambda s: s["imbued"][1] is not None)
        run.settle()
        run.shot("13-imbuing-imbued")
        run.click(FIRST_SLOT)
        run.settle()
        run.click(CLEAR_SLOT)
        run.settle()
        run.shot("14-imbuing-confirm-clear")
        run.key("Return")
        run.wait_for_state("the first slot cleared", lambda s: s["imbued"][0] is None)
        run.settle()
        run.shot("15-imbuing-cleared")
        run.key("Escape")
        run.wait_for_frames(215, 1)
        run.settle()
        run.shot("16-imbuing-closed")

        self.use_on_map(MARKET_BOARD, MARKET_USE, c.MARKET_FIELD, c.MARKET_BOARD, "market board",
                        "17-market-board-context-menu")
        run.shot("18-market")
        run.click(CREATURE_PRODUCTS)
        run.settle()
        run.click(BEAST_PELT_ITEM)
        run.wait_until("the pelt's offers asked for", lambda: self.browsed(3))
        run.settle()
        run.shot("19-market-pelt-offers")

        # One of the friend's pelts bought by its offer's Accept: the pelt comes into the backpack
        # and the market says so.
        pelts = self.pelts()
        run.click(FRIENDS_SELL_OFFER)
        run.settle()
        run.click(SELL_OFFER_ACCEPT)
        run.wait_for_state("the friend's pelt bought", lambda s: self.pelts(s) == pelts + 1)
        run.settle()
        run.shot("market-accepted")
        run.key("Return")
        run.settle()

        run.click(OFFER_SELL)
        run.settle()
        run.click(OFFER_PRICE)
        run.type(str(NEW_OFFER[3]))
        # The amount typed, then one more by its plus: Create takes no focus, so only a number that
        # counts as it is typed reaches the offer.
        run.click(OFFER_AMOUNT)
        run.key("ctrl+a")
        run.type(str(NEW_OFFER[2] - 1))
        run.click(OFFER_MORE)
        run.settle()
        run.shot("20-market-offer-form")
        run.click(OFFER_CREATE)
        run.wait_for_state("the sell offer made", lambda s: NEW_OFFER in s["market_own"])
        run.settle()
        run.shot("21-market-offer-made")

        run.click(OWN_OFFERS_TAB)
        run.wait_until("the own offers asked for", lambda: self.browsed(2))
        run.settle()
        run.shot("22-market-own-offers")
        run.click(NEW_OWN_SELL_OFFER)
        run.settle()
        run.click(CANCEL_SELL_OFFER)
        run.wait_for_state("the sell offer cancelled", lambda s: NEW_OFFER not in s["market_own"])
        run.settle()
        run.shot("23-market-offer-cancelled")

        run.click(HISTORY_TAB)
        run.wait_until("the history asked for", lambda: self.browsed(1))
        run.settle()
        run.shot("24-market-history")
        self.assertEqual(run.state()["market_history"][-1], [c.BEAST_PELT, 1])
        run.key("Escape")
        run.wait_for_frames(244, 1)
        run.settle()
        run.shot("25-market-closed")

        f.log_out_and_quit(run)
        self.assertNotIn("Handler of server message", run.log())


if __name__ == "__main__":
    unittest.main()
