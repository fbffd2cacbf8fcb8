#!/usr/bin/env python3
"""Checks that every component under src/ includes only headers of components it links.

An include "X/..." belongs to component X by its first path segment; the generated protobuf
headers belong to the protobuf component whether they are included as "protobuf/..." or, the
older way, as "protocol/<name>.pb.h". The dependencies come from the graph CMake writes at
configure time (each marok_* target with the marok_* targets it links); a component may include
any component it reaches through that graph. The graph itself must have no cycle, and no
component depends on one of a higher layer (shared < config < network < protocol and
authentication < game < UI).

Exits 1 and names the file, the include and the missing dependency for every violation.
"""

import argparse
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
GENERATED_PROTOBUF_HEADER = re.compile(r'^protocol/[^/]+\.pb\.h$')
# The layers from the bottom up; a component may depend on its own layer and those below it.
# Components not named here are placed by their dependencies alone. The login (authentication)
# stands beside the protocol: the game session builds its game-server login, so the login
# reaches the game only through interfaces of its own that the game implements.
LAYERS = [{'shared'}, {'config'}, {'network'}, {'protocol', 'authentication'}, {'game'}, {'gamewindow', 'client'}]


def owner_of(include, components):
    """The component an include belongs to, or None for includes of no component."""
    if '/' not in include:
        return None
    if GENERATED_PROTOBUF_HEADER.match(include):
        return 'protobuf'
    first = include.split('/', 1)[0]
    return first if first in components else None


def direct_dependencies(graph):
    """component -> the components its target links directly (through helper targets too)."""
    targets = graph['targets']
    components = graph['components']

    def component_of(target):
        for name, info in components.items():
            if info['target'] == target:
                return name
        return None

    result = {}
    for name, info in components.items():
        found, seen, stack = set(), set(), list(targets.get(info['target'], []))
        while stack:
            target = stack.pop()
            if target in seen:
                continue
            seen.add(target)
            other = component_of(target)
            if other is not None:
                if other != name:
                    found.add(other)
            else:
                # A helper target of a component (such as a whole-archive wrapper): look through it.
                stack.extend(targets.get(target, []))
        result[name] = found
    return result


def find_cycle(dependencies):
    """One dependency cycle as a list of components (first == last), or None."""
    WHITE, GREY, BLACK = 0, 1, 2
    colour = {name: WHITE for name in dependencies}
    path = []

    def visit(name):
        colour[name] = GREY
        path.append(name)
        for other in sorted(dependencies.get(name, ())):
            if colour.get(other, BLACK) == GREY:
                return path[path.index(other):] + [other]
            if colour.get(other) == WHITE:
                cycle = visit(other)
                if cycle:
                    return cycle
        path.pop()
        colour[name] = BLACK
        return None

    for name in sorted(dependencies):
        if colour[name] == WHITE:
            cycle = visit(name)
            if cycle:
                return cycle
    return None


def layer_of(name):
    for index, members in enumerate(LAYERS):
        if name in members:
            return index
    return None


def closure(name, dependencies):
    reached, stack = set(), list(dependencies.get(name, ()))
    while stack:
        other = stack.pop()
        if other not in reached:
            reached.add(other)
            stack.extend(dependencies.get(other, ()))
    return reached


def check(graph):
    """The list of problems, one text each."""
    problems = []
    components = graph['components']
    dependencies = direct_dependencies(graph)
    cycle = find_cycle(dependencies)
    if cycle:
        problems.append('dependency cycle: ' + ' -> '.join(cycle))
    for name in sorted(dependencies):
        for other in sorted(dependencies[name]):
            low, high = layer_of(name), layer_of(other)
            if low is not None and high is not None and high > low:
                problems.append('%s depends on %s, a higher layer' % (name, other))
    for name in sorted(components):
        allowed = closure(name, dependencies) | {name}
        source_dir = components[name]['source_dir']
        for root, _, files in os.walk(source_dir):
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, file_name)
                with open(path, encoding='utf-8', errors='replace') as source:
                    text = source.read()
                for include in INCLUDE.findall(text):
                    owner = owner_of(include, components)
                    if owner is not None and owner not in allowed:
                        problems.append('%s: includes "%s" but %s does not depend on %s (marok_%s)'
                                        % (os.path.relpath(path, graph.get('root', '.')), include,
                                           components[name]['target'], owner, owner))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('graph', help='the component graph CMake writes at configure time (JSON)')
    arguments = parser.parse_args()
    with open(arguments.graph, encoding='utf-8') as graph_file:
        graph = json.load(graph_file)
    problems = check(graph)
    for problem in problems:
        print(problem)
    components = graph['components']
    print('%d components checked, %d problems' % (len(components), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
