"""Road test of the character list after a played session, by the player's clicks: Brina Holt's
tutorial is played and left with Ctrl+L; in the list shown again Aldric Vane's row is clicked,
then Brina Holt's pin, which moves her row above his; Return logs in Aldric Vane, the character
chosen, not whoever now stands in his old row. Screenshots go to
<build>/tests/screenshots/fakeworld-characterlist/.

Usage (on a 1280 x 1024 virtual display): characterlist_road_test.py <build dir>
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The list's two rows, sorted by name, and the pin at the end of the second.
FIRST_ROW, SECOND_ROW, SECOND_PIN = (500, 349), (500, 386), (989, 386)
TUTORIAL_STARTED = "Tutorial hints"


class CharacterListRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-characterlist"
    BUILD = BUILD

    def logins(self):
        return [e for e in self.run.events() if e.get("event") == "login"]

    def test_after_a_session_a_pin_that_moves_the_rows_leaves_the_chosen_character_chosen(self):
        run = self.run
        run.start()
        f.log_in(run)
        run.click(SECOND_ROW)
        run.click(f.CHARACTER_OK)
        run.wait_for_log(TUTORIAL_STARTED)
        run.wait_for_log("Screen: game")
        run.key("ctrl+l")
        run.wait_for_log("Screen: character selection", count=2)
        run.settle()
        run.shot("list-after-tutorial")

        run.click(FIRST_ROW)
        run.click(SECOND_PIN)
        run.shot("aldric-chosen-brina-pinned")
        run.key("Return")
        run.wait_for_log("Screen: game", count=2)
        run.wait_until("the game server's login", lambda: len(self.logins()) == 1)
        self.assertEqual(run.log().count(TUTORIAL_STARTED), 1, "Return entered the tutorial again")
        run.shot("aldric-in-the-world")
        f.log_out_and_quit(run, logins=2)


if __name__ == "__main__":
    unittest.main()
