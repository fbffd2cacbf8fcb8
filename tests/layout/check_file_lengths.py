#!/usr/bin/env python3
"""No hand-written source of the product or its tests is longer than the limit.

A file that grows past it has taken on more than one job; split it along its responsibilities.
Reads the C++, QML and Python files below the folders given, which hold no generated code.
"""
import argparse
import os
import sys

LIMIT = 1000
ENDINGS = (".cpp", ".h", ".qml", ".py")


def long_files(folders, limit=LIMIT):
    found = []
    for folder in folders:
        for directory, subdirectories, names in os.walk(folder):
            subdirectories.sort()
            for name in sorted(names):
                if not name.endswith(ENDINGS):
                    continue
                path = os.path.join(directory, name)
                with open(path, "rb") as source:
                    lines = source.read().count(b"\n")
                if lines > limit:
                    found.append((path, lines))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folders", nargs="+")
    arguments = parser.parse_args()
    found = long_files(arguments.folders)
    for path, lines in found:
        print(f"{path}: {lines} lines, over the limit of {LIMIT}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
