#!/usr/bin/env python3
"""The build's rcc wrapper: the same resources give the same output whatever their file times and
folder, and a changed file gives its resource file a new time (QML's disk cache relies on it)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

WRAPPER = sys.argv.pop(1) if len(sys.argv) > 1 else None


class RccContentTime(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.root = self.directory.name
        self.qrc = os.path.join(self.root, "files.qrc")
        with open(self.qrc, "w") as qrc:
            qrc.write('<RCC><qresource prefix="/"><file>a.qml</file><file>b.txt</file></qresource></RCC>')
        self.write("a.qml", "Item {}")
        self.write("b.txt", "b")

    def tearDown(self):
        self.directory.cleanup()

    def write(self, name, text, mtime=None):
        path = os.path.join(self.root, name)
        with open(path, "w") as f:
            f.write(text)
        if mtime is not None:
            os.utime(path, (mtime, mtime))

    def compile(self):
        output = os.path.join(self.root, "out.cpp")
        subprocess.run([WRAPPER, "-name", "files", self.qrc, "-o", output], check=True)
        with open(output, "rb") as f:
            return f.read()

    def test_file_times_do_not_reach_the_output(self):
        first = self.compile()
        self.write("a.qml", "Item {}", mtime=1_500_000_000)
        self.write("b.txt", "b", mtime=1_600_000_000)
        self.assertEqual(first, self.compile())

    def test_a_changed_file_changes_the_output_beyond_its_data(self):
        first = self.compile()
        self.write("b.txt", "c")
        second = self.compile()
        # The data differs by one byte; the times of both entries differ as well.
        differing = sum(1 for x, y in zip(first, second) if x != y)
        self.assertGreater(differing, 2)

    def test_the_checkout_folder_does_not_reach_the_output(self):
        first = self.compile()
        with tempfile.TemporaryDirectory() as other:
            for name in ("files.qrc", "a.qml", "b.txt"):
                shutil.copy(os.path.join(self.root, name), other)
            output = os.path.join(other, "out.cpp")
            subprocess.run([WRAPPER, "-name", "files", os.path.join(other, "files.qrc"), "-o", output], check=True)
            with open(output, "rb") as f:
                self.assertEqual(first, f.read())
        self.assertNotIn(self.root.encode(), first)

    def test_listing_passes_through(self):
        listed = subprocess.run([WRAPPER, "--list", self.qrc], check=True, capture_output=True, text=True)
        self.assertEqual(sorted(os.path.basename(line) for line in listed.stdout.split()), ["a.qml", "b.txt"])


if __name__ == "__main__":
    if not WRAPPER:
        sys.exit("usage: rcc_content_time_test.py <rcc wrapper>")
    unittest.main()
