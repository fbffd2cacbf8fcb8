"""Road test of the sidebars' fit in the real window, by the player's clicks: seven widgets opened
from the button bar fill the right sidebar, and "+" on a minimised one pushes none below the
window's edge; closed again, the battle list takes back the room it gave. Screenshots go to <build>/tests/screenshots/fakeworld-sidebars/.

Usage (on a 1280 x 1024 virtual display): sidebars_road_test.py <build dir>
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The button bar's skills, spell list, VIP, party list, quest tracker, unjustified points and prey
# widget buttons; each opens its widget and closes it again.
WIDGET_BUTTONS = [(1104, 390), (1241, 390), (1207, 390), (1173, 390), (1173, 414), (1207, 414), (1104, 438)]
# The widgets' column in the right sidebar, below the panels; left of their captions' texts.
SIDEBAR_LEFT, SIDEBAR_RIGHT, WIDGETS_TOP = 1090, 1180, 530
CAPTION_LEFT, CAPTION_RIGHT = 1087, 1090
CAPTION_COLOUR, SIDEBAR_COLOUR = (0x3a, 0x32, 0x26), (0x1c, 0x1c, 0x1c)
CAPTION_HEIGHT = 20
# A widget's minimise button, right of its caption, as far from the sidebar's right edge.
MINIMISE_X = 1233


def caption_rows(rows):
    """The tops of the widgets' caption bars in the right sidebar, from the pixels of the screen."""
    tops, run = [], 0
    for y in range(WIDGETS_TOP, f.SCREEN_SIZE[1]):
        row = rows[y]
        if all(tuple(row[3 * x:3 * x + 3]) == CAPTION_COLOUR for x in range(CAPTION_LEFT, CAPTION_RIGHT)):
            run += 1
            # Minimised widgets are their captions alone, one right below the other.
            if run % CAPTION_HEIGHT == 10:
                tops.append(y - 9)
        else:
            run = 0
    return tops


def sidebar_free_rows(rows):
    """How many rows at the bottom of the right sidebar show only its own background: room no
    widget uses."""
    free = 0
    for y in range(f.SCREEN_SIZE[1] - 6, WIDGETS_TOP, -1):
        row = rows[y]
        if any(tuple(row[3 * x:3 * x + 3]) != SIDEBAR_COLOUR for x in range(SIDEBAR_LEFT, SIDEBAR_RIGHT)):
            break
        free += 1
    return free


class SidebarsRoadTest(f.RunTestCase):
    SCREENSHOTS = "fakeworld-sidebars"
    BUILD = BUILD

    def test_the_sidebars_fit_every_change_of_their_widgets(self):
        run = self.run
        run.start()
        f.log_in(run)
        run.click(f.CHARACTER_OK)
        run.wait_for_log("Screen: game")
        first = caption_rows(run.settle())
        run.shot("01-entered")

        for button in WIDGET_BUTTONS:
            run.click(button)
        opened = caption_rows(run.settle())
        run.shot("02-seven-widgets-opened")
        self.assertEqual(len(opened), len(first) + len(WIDGET_BUTTONS), "captions at %s" % opened)

        # Skills came first of the seven: it is the highest of them. Minimised and maximised again
        # by its button, it takes its room from the others, and all of them stay in the window.
        skills_caption = opened[len(first)] + 10
        run.click((MINIMISE_X, skills_caption))
        run.click((MINIMISE_X, skills_caption))
        maximised = caption_rows(run.settle())
        run.shot("03-skills-maximised-again")
        self.assertEqual(len(maximised), len(opened), "captions at %s" % maximised)

        # Closed again by their buttons, the widgets leave their room to what was there before.
        for button in reversed(WIDGET_BUTTONS):
            run.click(button)
        closed = run.settle()
        run.shot("04-widgets-closed")
        self.assertEqual(len(caption_rows(closed)), len(first))
        self.assertEqual(sidebar_free_rows(closed), 0, "the widgets left room unused below them")

        f.log_out_and_quit(run)


if __name__ == "__main__":
    unittest.main()
