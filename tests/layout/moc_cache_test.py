#!/usr/bin/env python3
"""The build's moc cache: a second run of the same header, in the same clone or another, is served
from the cache with moc's own output and dependency file; an edited included header, even one of
the same size, is a miss; what the cache does not understand, and moc's failures, go through."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

WRAPPER = sys.argv.pop(1) if len(sys.argv) > 1 else None

HEADER = """#pragma once
#include <QObject>
#include "names.h"

class TWidget : public QObject
{
    Q_OBJECT
public slots:
    void SLOT_NAME();
};
"""


class MocCache(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.cache = os.path.join(self.directory.name, "cache")
        with open(WRAPPER) as f:
            self.wrapper_text = f.read()
        self.real_moc = re.search(r'^REAL_MOC = "(.*)"$', self.wrapper_text, re.M).group(1)
        self.first = self.clone("first")

    def tearDown(self):
        self.directory.cleanup()

    def clone(self, name):
        """A checkout with its build folder inside and a wrapper configured for both."""
        root = os.path.join(self.directory.name, name)
        os.makedirs(os.path.join(root, "src"))
        os.makedirs(os.path.join(root, "build", "src", "widget_autogen"))
        self.write(root, "src/widget.h", HEADER)
        self.write(root, "src/names.h", "#define SLOT_NAME first\n")
        text = re.sub(r'^SOURCE_ROOT = ".*"$', 'SOURCE_ROOT = "%s"' % root, self.wrapper_text, flags=re.M)
        text = re.sub(r'^BUILD_ROOT = ".*"$', 'BUILD_ROOT = "%s/build"' % root, text, flags=re.M)
        wrapper = os.path.join(root, "build", "moc-cache")
        self.write(root, "build/moc-cache", text)
        os.chmod(wrapper, 0o755)
        return root

    @staticmethod
    def write(root, name, text):
        with open(os.path.join(root, name), "w") as f:
            f.write(text)

    @staticmethod
    def read(path):
        with open(path) as f:
            return f.read()

    def arguments(self, root):
        qt_core = subprocess.run(["pkg-config", "--variable=includedir", "Qt5Core"], capture_output=True,
                                 text=True, check=True).stdout.strip()
        return ["-I" + qt_core, "-I" + os.path.join(qt_core, "QtCore"), "-I" + os.path.join(root, "src"),
                "--output-dep-file", "-o", os.path.join(root, "build/src/widget_autogen/moc_widget.cpp"),
                os.path.join(root, "src/widget.h")]

    def run_moc(self, root, program=None):
        result = subprocess.run([program or os.path.join(root, "build", "moc-cache")] + self.arguments(root),
                                env=dict(os.environ, MAROK_MOC_CACHE_DIR=self.cache), capture_output=True,
                                text=True)
        output = os.path.join(root, "build/src/widget_autogen/moc_widget.cpp")
        return result, self.read(output) if result.returncode == 0 else None, \
            self.read(output + ".d") if result.returncode == 0 else None

    def mark_stored_outputs(self):
        """Writes a marker into every stored output, so that a later output shows where it came from."""
        for folder, _, names in os.walk(os.path.join(self.cache, "r")):
            for name in names:
                path = os.path.join(folder, name)
                self.write(folder, name, self.read(path).replace("qt_meta_stringdata", "from_the_cache"))

    def test_a_second_run_is_served_from_the_cache_with_mocs_own_output(self):
        _, from_moc, moc_deps = self.run_moc(self.first, self.real_moc)
        result, first_output, first_deps = self.run_moc(self.first)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual((first_output, first_deps), (from_moc, moc_deps))
        self.mark_stored_outputs()
        _, second_output, second_deps = self.run_moc(self.first)
        self.assertEqual(second_output, from_moc.replace("qt_meta_stringdata", "from_the_cache"))
        self.assertEqual(second_deps, moc_deps)

    def test_another_clone_hits_and_gets_its_own_paths(self):
        self.run_moc(self.first)
        self.mark_stored_outputs()
        second = self.clone("second")
        _, output, deps = self.run_moc(second)
        self.assertIn("from_the_cache", output)
        self.assertIn('#include "../../../src/widget.h"', output)
        self.assertIn(os.path.join(second, "src/names.h"), deps)
        self.assertNotIn(self.first, output + deps)

    def test_an_included_header_edited_to_the_same_size_is_a_miss(self):
        self.run_moc(self.first)
        self.mark_stored_outputs()
        self.write(self.first, "src/names.h", "#define SLOT_NAME other\n")
        _, output, _ = self.run_moc(self.first)
        self.assertNotIn("from_the_cache", output)
        self.assertIn("other", output)

    def test_other_calls_and_failures_go_through_uncached(self):
        version = subprocess.run([os.path.join(self.first, "build", "moc-cache"), "-v"], capture_output=True,
                                 text=True)
        self.assertIn("moc", version.stdout + version.stderr)
        self.write(self.first, "src/widget.h", HEADER.replace("Q_OBJECT", "Q_OBJECT\n    Q_PROPERTY(int value READ)"))
        result, _, _ = self.run_moc(self.first)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("widget.h", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.cache, "r")))


if __name__ == "__main__":
    if not WRAPPER:
        sys.exit("usage: moc_cache_test.py <moc wrapper>")
    unittest.main()
