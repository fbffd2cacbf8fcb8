"""scripts/run-fake-world keeps what the player set: an option changed in the options dialog
is there again at the next start with the same MAROK_USER_DATA_DIR. The run's config.ini is the
embedded one with only the service addresses and the game server's key changed, and the
client's log has no refused or invalid address from it.

Usage (on a 1280 x 1024 virtual display): optionskept_test.py <build dir>
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fakeworldrun as f  # noqa: E402

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(f.ROOT, "build")
# The check boxes "Show arcs" (off by default) and "Show bars" (on) of the basic options page.
SHOW_ARCS, SHOW_BARS = (446, 427), (446, 448)
OPTIONS_OK, OPTIONS_CANCEL = (826, 779), (1014, 779)
CHANGED_KEYS = {"loginWebService", "clientWebService", "crashReportUrl", "fpsHistoryRecipient",
                "tutorialProgressWebService", "hintsUrl", "gameserverLoginPublicKey"}


def key_values(text):
    return dict(re.findall(r"^([A-Za-z]+)=(.*)$", text, flags=re.MULTILINE))


class OptionsKeptTest(unittest.TestCase):
    def setUp(self):
        self.user_data = tempfile.mkdtemp(prefix="marok-fakeworld-options-")
        self.screenshots = os.path.join(BUILD, "tests", "screenshots", "fakeworld")
        self.run = None

    def tearDown(self):
        if self.run is not None and self.run.process is not None:
            self.run.shot("options-failed-here")
            os.killpg(self.run.process.pid, 15)
            self.run.process.wait()
        shutil.rmtree(self.user_data, ignore_errors=True)

    def start(self):
        self.run = f.FakeWorldRun(BUILD, self.user_data, self.screenshots)
        self.run.start()
        self.run.click(f.OPTIONS_BUTTON)
        self.run.settle()
        return self.run

    def quit(self):
        self.run.click(f.QUIT_BUTTON)
        self.run.stop()
        shutil.rmtree(self.run.directory, ignore_errors=True)

    def ticked(self, box):
        return self.run.screen.pixel(*box) == self.run.screen.pixel(*SHOW_BARS)

    def test_an_option_set_in_one_run_is_kept_for_the_next(self):
        run = self.start()
        run.shot("options-1-before")
        self.assertFalse(self.ticked(SHOW_ARCS), "show arcs is on before it is set")
        run.click(SHOW_ARCS)
        run.wait_until("the click's tick in show arcs", lambda: self.ticked(SHOW_ARCS), 10)
        run.shot("options-2-set")
        run.click(OPTIONS_OK)
        log = run.log()
        self.quit()
        for refusal in ("Refusing to post", "Invalid URL", "There is no address"):
            self.assertNotIn(refusal, log)

        with open(os.path.join(f.ROOT, "src", "config", "conf", "config.ini"), encoding="utf-8") as embedded:
            expected = key_values(embedded.read())
        with open(os.path.join(self.user_data, "conf", "config.ini"), encoding="utf-8") as written:
            actual = key_values(written.read())
        self.assertEqual(set(actual), set(expected))
        self.assertEqual({key for key in expected if actual[key] != expected[key]}, CHANGED_KEYS)

        run = self.start()
        run.shot("options-3-next-run")
        self.assertTrue(self.ticked(SHOW_ARCS), "show arcs was not kept")
        run.click(OPTIONS_CANCEL)
        self.quit()


if __name__ == "__main__":
    unittest.main()
