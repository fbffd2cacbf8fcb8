#!/usr/bin/env python3
"""Checks that every component under src/ names only components it declares, in layers.

Every component stands in one layer of LAYERS. A component names another one in two ways: by
an include "X/..." (X by its first path segment) or by a forward declaration of a type that X's
headers define (`namespace marok::x { class TFoo; }`, nested namespace blocks too). Either way
the named component must be
  - in the same layer or a lower one; domain code (everything below the UI layer) never names
    the UI: it emits a signal or calls an interface that the UI side provides;
  - a declared direct dependency: one the component's own targets link, as the graph CMake
    writes at configure time says. Reaching it through another component is not enough.
The declared dependencies themselves must respect the layers and form no cycle.

A sidebar widget lives in its feature's folder: the controller that a widget kind's row names
(`sidebarWidgetFactory<TFoo>`, or `std::make_unique<TFooController>` beside it) is defined in a
header outside the folder of the file that lists the kinds, which holds the widgets' framework only.

Inside the game window (src/gamewindow), folders name each other one way only: no two folders
include each other, and the dialogs' framework (framework/) includes no other folder of the window.
The window's folders stand on two floors: the shared floor (WINDOW_SHARED_FLOOR: the framework,
the sidebars and their widgets' framework, the dialogs several features open, the message dialog,
the context menu, the item lists, drag and drop), which every feature may use and which includes
no feature, and the features above it. A feature names another feature only where
KNOWN_FEATURE_TIES lists the tie, with why; a list that only shrinks. The compositions
(WINDOW_COMPOSITIONS, which list every feature for the client) are included by no folder.

Exits 1 and names the file, what it names and the broken rule for every violation.
"""

import argparse
import json
import os
import re
import sys

# The layers from the bottom up; a component may name its own layer and those below it.
LAYERS = [
    # Libraries on the standard library alone: the skill wheel's layout and point rules.
    ('standard library', {'skillwheelgrid'}),
    ('shared', {'shared', 'protobuf'}),
    # The game actions' value types, which input and every feature pass around.
    ('game actions', {'gameactions'}),
    ('configuration', {'config'}),
    ('input', {'input'}),
    # What the game is drawn and played from: appearances, sprites, animation, sounds, the
    # and the news shown before login.
    ('data', {'animation', 'appearances', 'sprites', 'sound', 'news'}),
    ('network', {'network'}),
    # The protocol and what talks to servers before and beside the game: the login stands here
    # and reaches the game only through interfaces of its own that the game implements.
    ('protocol', {'protocol', 'authentication', 'sessiondump'}),
    # The game's features: storages, message handlers, providers and game-action handlers.
    ('domain', {'assets', 'bossbestiary', 'chat', 'container', 'creatures', 'cyclopedia', 'dailyreward',
                'effects', 'exaltation', 'exivaoptions', 'friends', 'highscores', 'imbuing', 'market', 'prey',
                'minimap', 'questlog', 'quickloot', 'renderer', 'reporting', 'screenshot', 'skillwheel', 'store',
                'teamfinder', 'tournament', 'trade', 'tutorial', 'worldmap'}),
    ('session', {'game'}),
    ('UI', {'qmlcomponents', 'uihelpers', 'gamewindow'}),
    ('client', {'client'}),
]
UI_LAYER = 'UI'

# Forward declarations that still name a type the layers forbid, each with what resolves it:
# (component, qualified type) -> reason. The check fails once one of them is gone, so that the
# list only shrinks.
KNOWN_VIOLATIONS = {
    ('input', 'marok::chat::TTextStorage'):
        'the movement intent handler keeps collaborators of the session for its planning; it sees the world '
        'through IPlayerMovementWorld and gives them up when the planning moves there',
    ('input', 'marok::creatures::TCreature'): 'as its text storage',
    ('input', 'marok::creatures::TCreatureMovementSpeedCalculator'): 'as its text storage',
    ('input', 'marok::creatures::TCreatureStorage'): 'as its text storage',
    ('input', 'marok::game::TPlayerData'): 'as its text storage',
    ('input', 'marok::game::TPlayerMovementIntentHandlerConfiguration'): 'as its text storage',
    ('input', 'marok::minimap::TMinimapTileStorage'): 'as its text storage',
    ('input', 'marok::worldmap::TWorldMapStorage'): 'as its text storage',
}

# The window's folders and its framework, whose ties the folder check reads.
WINDOW_COMPONENT = 'gamewindow'
WINDOW_FRAMEWORK = 'framework'
WINDOW_INCLUDE = re.compile(r'^\s*#\s*include\s+"gamewindow/([^/"]+)/[^"]+"', re.M)
# The sidebar widgets' framework builds on the sidebars and the window's framework alone: each
# feature registers its widget kinds from its own folder.
WIDGETS_FRAMEWORK = 'widgets'
WIDGETS_FRAMEWORK_BASES = ('sidebar', WINDOW_FRAMEWORK)
# Feature folders the widgets' framework may include, each with why (none: every feature, the
# battle lists and container windows too, registers itself). The check fails once one of them is
# no longer included, so that the list only shrinks.
WIDGETS_FRAMEWORK_ALLOWED = {}

# The folders every feature of the window may build on. Each includes only the floor itself.
WINDOW_SHARED_FLOOR = ('framework', 'sidebar', 'widgets', 'dialogs', 'messagedialog', 'contextmenu', 'itemlists',
                       'draganddrop')
# Folders that list the features for the client, which therefore no folder of the window includes.
WINDOW_COMPOSITIONS = ('sidebarwidgetkinds', 'qmlregistrations')
# The ties from one feature to another that are left, each with why. The check fails on a tie that
# is not listed and once a listed one is gone, so that the list only shrinks.
KNOWN_FEATURE_TIES = {
    ('actionbars', 'spelllist'): 'the action buttons show spells through the spell list\'s models',
    ('actionbars', 'targetselection'): 'an action button that needs a target starts the target selection',
    ('charactertrade', 'characterselection'): 'an auctioned character is shown with the character list\'s outfit',
    ('cyclopedia', 'cyclopediamap'): 'the map is a tab of the cyclopedia, whose dialog builds it',
    ('cyclopedia', 'inspect'): 'the character pages show the inspection of the character\'s items',
    ('cyclopedia', 'mapwindow'): 'the cyclopedia\'s map draws the world with the map window\'s item',
    ('disconnectreaction', 'waitdialog'): 'a lost connection waits in the wait dialog',
    ('disconnectreaction', 'window'): 'a lost connection returns the game window to its start screen',
    ('inspect', 'store'): 'an inspected offer opens the store on it',
    ('logindialogs', 'characterselection'): 'the login leads into the character list',
    ('logindialogs', 'charactertrade'): 'the login shows the auction\'s due payment reminder',
    ('mapwindow', 'lenshelp'): 'the map window\'s lens opens the lens help',
    ('options', 'actionbars'): 'the action bars\' option page and its assign dialogs are the action bars\' own',
    ('outfits', 'store'): 'an outfit to buy opens the store on it',
    ('overlays', 'window'): 'the overlays lie over the game window\'s items',
    ('servermodaldialog', 'death'): 'the server dialogs\' part builds the death dialog beside the server\'s own',
    ('panels', 'cyclopedia'): 'the button bar holds the cyclopedia\'s button',
    ('panels', 'minimap'): 'the minimap is a sidebar panel',
    ('panels', 'news'): 'the button bar holds the news button',
    ('panels', 'social'): 'the button bar holds the social button',
    ('panels', 'store'): 'the button bar holds the store button',
    ('social', 'cyclopedia'): 'a friend\'s character opens in the cyclopedia\'s character pages',
    ('social', 'teamfinder'): 'the team finder\'s pages are tabs of the social dialog',
    ('statusbar', 'panels'): 'the status bar shows the inventory panel\'s player status',
    ('tournament', 'cyclopedia'): 'a leaderboard character opens in the cyclopedia\'s character pages',
    ('window', 'statusbar'): 'the game window holds the status bar',
    ('window', 'targetselection'): 'the game window holds the target selection',
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')
HEADER_SUFFIXES = ('.h', '.hpp')

# Comments, string and character literals and preprocessor lines, blanked before declarations
# are looked for (newlines kept so that line numbers hold).
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^[ \t]*#[^\n]*(?:\\\n[^\n]*)*',
                      re.S | re.M)
# The pieces of C++ that decide at which scope a class is declared or defined.
DECLARATION = re.compile(
    r'(?P<namespace>namespace\s+(?P<namespace_name>[\w:]+)?\s*\{)'
    r'|(?:template\s*<[^;{}]*>\s*)?(?:class|struct)\s+(?:[A-Z][A-Z0-9_]+\s+)?(?P<declared>\w+)\s*;'
    r'|enum\s+(?:class|struct)\s+(?P<declared_enum>\w+)\s*(?::\s*[\w:]+\s*)?;'
    r'|(?:class|struct|enum\s+class|enum\s+struct|enum)\s+(?:[A-Z][A-Z0-9_]+\s+)?(?P<defined>\w+)\s*'
    r'(?:final\s*)?(?::[^;{}]*)?\{'
    r'|(?P<open>\{)|(?P<close>\})')
# What names a sidebar widget kind's controller in the file that registers the kind.
WIDGET_KINDS = re.compile(r'\bregisterWidgetKind\s*\(|\bregisterServerWidget\s*\(')
WIDGET_CONTROLLER = re.compile(r'sidebarWidgetFactory<\s*(\w+)\s*>|make_unique<\s*(\w+Controller)\s*>')


def layer_index(name):
    for index, (_, members) in enumerate(LAYERS):
        if name in members:
            return index
    return None


def layer_name(name):
    index = layer_index(name)
    return LAYERS[index][0] if index is not None else None


def is_domain_naming_ui(name, other):
    return layer_name(other) == UI_LAYER and layer_index(name) < layer_index(other)


def owner_of_include(include, components):
    """The component an include belongs to, or None for includes of no component."""
    if '/' not in include:
        return None
    first = include.split('/', 1)[0]
    return first if first in components else None


def declarations(text):
    """(forward declarations, definitions) at namespace scope: (qualified name, line) each."""
    code = NOT_CODE.sub(lambda match: '\n' * match.group(0).count('\n'), text)
    scopes = []  # a namespace name per namespace block ('' when anonymous), None for other braces
    forward, defined = [], []
    for match in DECLARATION.finditer(code):
        at_namespace_scope = all(scope is not None for scope in scopes)
        qualifier = '::'.join(scope for scope in scopes if scope)
        line = code.count('\n', 0, match.start()) + 1

        def qualified(name):
            return qualifier + '::' + name if qualifier else name

        if match.group('namespace'):
            scopes.append(match.group('namespace_name') or '')
        elif match.group('declared') or match.group('declared_enum'):
            if at_namespace_scope:
                forward.append((qualified(match.group('declared') or match.group('declared_enum')), line))
        elif match.group('defined'):
            if at_namespace_scope:
                defined.append((qualified(match.group('defined')), line))
            scopes.append(None)
        elif match.group('open'):
            scopes.append(None)
        elif scopes:
            scopes.pop()
    return forward, defined


def sources(source_dir):
    for root, directories, files in os.walk(source_dir):
        directories.sort()
        for file_name in sorted(files):
            if file_name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(root, file_name)
                with open(path, encoding='utf-8', errors='replace') as source:
                    yield path, source.read()


def direct_dependencies(graph):
    """component -> the components its target links directly (through helper targets too)."""
    targets = graph['targets']
    components = graph['components']
    component_of_target = {info['target']: name for name, info in components.items()}

    result = {}
    for name, info in components.items():
        found, seen, stack = set(), set(), list(targets.get(info['target'], []))
        while stack:
            target = stack.pop()
            if target in seen:
                continue
            seen.add(target)
            other = component_of_target.get(target)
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


class TypeOwners:
    """Which component defines a type, from the class definitions in every component's headers.

    Types no header defines (protoc's messages, generated at build time) belong to the
    component their namespace names: marok::protobuf::protocol::X is protobuf's."""

    def __init__(self, components, texts):
        self.components = components
        self.owners = {}
        for name in sorted(components):
            for path, text in texts[name]:
                if path.endswith(HEADER_SUFFIXES):
                    for qualified, _ in declarations(text)[1]:
                        self.owners.setdefault(qualified, name)

    def owner_of(self, qualified):
        if qualified in self.owners:
            return self.owners[qualified]
        parts = qualified.split('::')
        if len(parts) > 2 and parts[0] == 'marok' and parts[1] in self.components:
            return parts[1]
        return None


def reference_problem(name, other, dependencies, components):
    """Why component name may not name other, or None."""
    if other == name:
        return None
    if is_domain_naming_ui(name, other):
        return ('domain code names the UI (%s): emit a signal or call an interface of %s that the UI side '
                'provides' % (other, name))
    if layer_index(other) > layer_index(name):
        return ('%s is in the %s layer, above %s in the %s layer'
                % (other, layer_name(other), name, layer_name(name)))
    if other not in dependencies[name]:
        return ('%s does not declare a dependency on %s (marok_%s): link it directly'
                % (components[name]['target'], other, other))
    return None


def widget_placement_problems(texts, root):
    """A registered widget kind's controller defined in the widgets' framework folder, one text each."""
    problems = []
    for name, component_texts in sorted(texts.items()):
        headers = {}
        for path, text in component_texts:
            if path.endswith(HEADER_SUFFIXES):
                for qualified, _ in declarations(text)[1]:
                    headers.setdefault(qualified.rsplit('::', 1)[-1], path)
        for path, text in component_texts:
            if not path.endswith('.cpp') or not WIDGET_KINDS.search(text):
                continue
            for match in WIDGET_CONTROLLER.finditer(text):
                controller = match.group(1) or match.group(2)
                header = headers.get(controller)
                framework = header and os.path.dirname(header)
                if framework and os.path.basename(framework) == WIDGETS_FRAMEWORK:
                    problems.append('%s: the sidebar widget controller %s lies in the widgets\' framework folder %s: '
                                    'move it to its feature\'s folder'
                                    % (os.path.relpath(path, root), controller, os.path.relpath(framework, root)))
    return problems


def window_folder_problems(component_texts, source_dir, root):
    """Folders of the window that include each other, and the framework including a folder."""
    includes = {}
    for path, text in component_texts:
        parts = os.path.relpath(path, source_dir).split(os.sep)
        if len(parts) < 2:
            continue
        for other in WINDOW_INCLUDE.findall(text):
            if other != parts[0]:
                includes.setdefault((parts[0], other), path)
    problems = []
    for (folder, other), path in sorted(includes.items()):
        if folder == WINDOW_FRAMEWORK:
            problems.append('%s: the window\'s framework includes its folder %s: pass what it needs in, or move '
                            'the shared piece into the framework' % (os.path.relpath(path, root), other))
        if folder == WIDGETS_FRAMEWORK and other not in WIDGETS_FRAMEWORK_BASES + tuple(WIDGETS_FRAMEWORK_ALLOWED):
            problems.append('%s: the sidebar widgets\' framework includes the feature folder %s: let the feature '
                            'register its widget kind from its own folder and reach it through the widget base\'s '
                            'hooks' % (os.path.relpath(path, root), other))
        if folder < other and (other, folder) in includes:
            problems.append('%s and %s include each other (%s, %s): let one name the other, or share the piece '
                            'through the framework' % (folder, other, os.path.relpath(path, root),
                                                       os.path.relpath(includes[(other, folder)], root)))
    problems.extend(floor_problems(includes, source_dir, root))
    if os.path.isdir(os.path.join(source_dir, WIDGETS_FRAMEWORK)):
        for other in sorted(WIDGETS_FRAMEWORK_ALLOWED):
            if (WIDGETS_FRAMEWORK, other) not in includes:
                problems.append('the sidebar widgets\' framework no longer includes %s: remove it from '
                                'WIDGETS_FRAMEWORK_ALLOWED in tests/layout/check_includes.py' % other)
    return problems


def floor_problems(includes, source_dir, root):
    """Ties that break the window's floors: the floor naming a feature, a feature naming a feature
    that KNOWN_FEATURE_TIES does not list, a composition included, and listed ties that are gone."""
    problems = []
    seen = set()
    for (folder, other), path in sorted(includes.items()):
        where = os.path.relpath(path, root)
        if other in WINDOW_COMPOSITIONS:
            problems.append('%s: includes the composition %s, which lists every feature for the client: reach what '
                            'you need through the feature itself' % (where, other))
        elif folder in WINDOW_COMPOSITIONS or other in WINDOW_SHARED_FLOOR:
            continue
        elif folder in WINDOW_SHARED_FLOOR:
            # The framework and the widgets' framework have stricter rules of their own above.
            if folder not in (WINDOW_FRAMEWORK, WIDGETS_FRAMEWORK):
                problems.append('%s: the window\'s shared floor (%s) includes the feature folder %s: pass what it needs '
                                'in, or move the piece onto the floor' % (where, folder, other))
        elif (folder, other) in KNOWN_FEATURE_TIES:
            seen.add((folder, other))
        else:
            problems.append('%s: the feature %s includes the feature %s: move the shared piece onto the window\'s '
                            'shared floor (WINDOW_SHARED_FLOOR), or into the one feature that uses it'
                            % (where, folder, other))
    if os.path.isdir(source_dir):
        for folder, other in sorted(set(KNOWN_FEATURE_TIES) - seen):
            problems.append('the feature %s no longer includes %s: remove the tie from KNOWN_FEATURE_TIES in '
                            'tests/layout/check_includes.py' % (folder, other))
    return problems


def check(graph):
    """The list of problems, one text each."""
    problems = []
    components = graph['components']
    root = graph.get('root', '.')
    unplaced = sorted(name for name in components if layer_index(name) is None)
    for name in unplaced:
        problems.append('component %s is in no layer: add it to LAYERS in tests/layout/check_includes.py' % name)
    if unplaced:
        return problems

    dependencies = direct_dependencies(graph)
    cycle = find_cycle(dependencies)
    if cycle:
        problems.append('dependency cycle: ' + ' -> '.join(cycle))
    for name in sorted(dependencies):
        for other in sorted(dependencies[name]):
            if is_domain_naming_ui(name, other):
                problems.append('%s depends on %s: domain code never depends on the UI' % (name, other))
            elif layer_index(other) > layer_index(name):
                problems.append('%s depends on %s, a higher layer (%s above %s)'
                                % (name, other, layer_name(other), layer_name(name)))

    texts = {name: list(sources(info['source_dir'])) for name, info in components.items()}
    owners = TypeOwners(components, texts)
    known_seen = set()
    for name in sorted(components):
        for path, text in texts[name]:
            relative = os.path.relpath(path, root)
            for include in INCLUDE.findall(text):
                other = owner_of_include(include, components)
                problem = other and reference_problem(name, other, dependencies, components)
                if problem:
                    problems.append('%s: includes "%s" but %s' % (relative, include, problem))
            for qualified, line in declarations(text)[0]:
                other = owners.owner_of(qualified)
                problem = other and reference_problem(name, other, dependencies, components)
                if problem and (name, qualified) in KNOWN_VIOLATIONS:
                    known_seen.add((name, qualified))
                elif problem:
                    problems.append('%s:%d: forward-declares %s of %s but %s'
                                    % (relative, line, qualified, other, problem))
    problems.extend(widget_placement_problems(texts, root))
    if WINDOW_COMPONENT in components:
        problems.extend(window_folder_problems(texts[WINDOW_COMPONENT], components[WINDOW_COMPONENT]['source_dir'],
                                               root))
    for name, qualified in sorted(set(KNOWN_VIOLATIONS) - known_seen):
        problems.append('%s no longer forward-declares %s against the layers: remove it from KNOWN_VIOLATIONS in '
                        'tests/layout/check_includes.py' % (name, qualified))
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
    print('%d components checked, %d problems; %d ties from one window feature to another, each listed in '
          'KNOWN_FEATURE_TIES' % (len(components), len(problems), len(KNOWN_FEATURE_TIES)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
