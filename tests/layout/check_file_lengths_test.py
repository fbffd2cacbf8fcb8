#!/usr/bin/env python3
"""The length check finds a file over the limit, and only files of the source kinds."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_file_lengths  # noqa: E402


class LongFilesTest(unittest.TestCase):
    def test_a_source_over_the_limit_is_found_and_one_at_it_or_of_another_kind_is_not(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "feature"))
            files = {"feature/long.cpp": 11, "feature/at_limit.h": 10, "feature/notes.md": 50, "view.qml": 12}
            for name, lines in files.items():
                with open(os.path.join(root, name), "w") as out:
                    out.write("x\n" * lines)
            found = check_file_lengths.long_files([root], limit=10)
        self.assertEqual([(os.path.relpath(path, root), lines) for path, lines in found],
                         [("view.qml", 12), ("feature/long.cpp", 11)])


if __name__ == "__main__":
    unittest.main()
