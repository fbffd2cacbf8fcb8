#!/usr/bin/env python3
"""Checks that no signal is emitted inside a try block of the sources under src/.

A try block around an emission catches whatever any receiver throws and logs it as the
sender's own failure, hiding the receiver's fault. The work that may throw goes inside the
boundary and the emission after it. The check finds `Q_EMIT` and `emit` between a `try {` and
its closing brace (comments, strings and preprocessor lines left out), in a lambda there too,
since its body stands inside the block as the reader sees it.

Exits 1 and names the file and line of every emission found.
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.hpp', '.cc')

# Raw strings first: their body may hold quotes and comment markers of its own.
NOT_CODE = re.compile(r'R"([^ ()\\\t\n]{0,16})\((?:.|\n)*?\)\1"'
                      r'|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\''
                      r'|^[ \t]*#[^\n]*(?:\\\n[^\n]*)*',
                      re.S | re.M)
TRY_BLOCK = re.compile(r'\btry\s*\{')
EMISSION = re.compile(r'\b(?:Q_EMIT|emit)\b')


def code_only(text):
    """The text with comments, strings and preprocessor lines blanked, lines kept in place."""
    return NOT_CODE.sub(lambda match: re.sub(r'[^\n]', ' ', match.group(0)), text)


def block_end(code, opening):
    """The index of the brace that closes the one at `opening`, or the end of the text."""
    depth = 0
    for index in range(opening, len(code)):
        if code[index] == '{':
            depth += 1
        elif code[index] == '}':
            depth -= 1
            if depth == 0:
                return index
    return len(code)


def emissions_in_try_blocks(text):
    """The line numbers (from 1) of every emission inside a try block of the text."""
    code = code_only(text)
    lines = set()
    for block in TRY_BLOCK.finditer(code):
        opening = block.end() - 1
        body = code[opening:block_end(code, opening)]
        for emission in EMISSION.finditer(body):
            lines.add(code.count('\n', 0, opening + emission.start()) + 1)
    return sorted(lines)


def check(source_root):
    """One line per emission inside a try block below source_root, relative to it."""
    problems = []
    for directory, subdirectories, files in os.walk(source_root):
        subdirectories.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding='utf-8', errors='replace') as source:
                text = source.read()
            for line in emissions_in_try_blocks(text):
                problems.append('%s:%d: a signal is emitted inside a try block; build inside the '
                                'boundary and emit after it' % (os.path.relpath(path, source_root), line))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('source_root', help='the folder to search (src/)')
    arguments = parser.parse_args()
    problems = check(arguments.source_root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
