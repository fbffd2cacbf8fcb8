#!/usr/bin/env python3
"""Checks that every view and every QML registration of the game window belongs to its feature.

- A view `qml/<feature>/X.qml` is listed in its feature's resource file,
  `src/gamewindow/<feature>/<feature>qml.qrc`, and in no other; the shared components of
  `qml/qmlcomponents/` are listed in `src/qmlcomponents/qmlcomponents.qrc`, and the client's window
  `qml/clientwindow.qml` in `src/client/clientqml.qrc`. A folder of `qml/` that names no folder of
  `src/gamewindow` holds no view.
- QML types and resource files reach the engine by one route: every `qmlRegister...` and
  `Q_INIT_RESOURCE` of the window (`src/gamewindow`, `src/game`, `src/client` but for the client's
  own resources) lies in a feature's `<feature>/<feature>qml.cpp`, whose `register<Feature>Qml()`
  initialises the feature's resource file when it has one and is called by a row of the one list,
  `registerEveryFeatureQml` (COMPOSITION).
- Every folder of `tests/gamewindow` names a folder of `src/gamewindow`.

Prints the counts it finds and exits 1, naming the file and the broken rule, on any violation.
"""

import argparse
import os
import re
import sys

WINDOW = os.path.join('src', 'gamewindow')
# Resource files of views that are no feature's.
SHARED_VIEW_FOLDERS = {'qmlcomponents': os.path.join('src', 'qmlcomponents', 'qmlcomponents.qrc')}
TOP_LEVEL_VIEWS = os.path.join('src', 'client', 'clientqml.qrc')
COMPOSITION = os.path.join(WINDOW, 'qmlregistrations', 'everyfeatureqml.cpp')
# What the client itself initialises: its window and its translations, before any feature.
CLIENT_OWN_RESOURCES = os.path.join('src', 'client', 'qmlresources.cpp')
REGISTRATION_ROOTS = (WINDOW, os.path.join('src', 'game'), os.path.join('src', 'client'))

FILE_ENTRY = re.compile(r'<file(?:\s+alias="[^"]*")?\s*>([^<]+)</file>')
REGISTRATION = re.compile(r'\bregister(?:Creatable|Uncreatable)QmlType\s*<|\bqmlRegister\w*\s*<|\bqmlRegister\w*\s*\(|\bQ_INIT_RESOURCE\s*\(')
INIT_RESOURCE = re.compile(r'\bQ_INIT_RESOURCE\s*\(\s*(\w+)\s*\)')
REGISTER_FUNCTION = re.compile(r'^void\s+(register\w+Qml)\s*\(\s*\)', re.M)
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def read(path):
    with open(path, encoding='utf-8') as source:
        return source.read()


def window_folders(root):
    window = os.path.join(root, WINDOW)
    return sorted(name for name in os.listdir(window) if os.path.isdir(os.path.join(window, name)))


def resource_files(root):
    for directory, _, files in os.walk(os.path.join(root, 'src')):
        for name in sorted(files):
            if name.endswith('.qrc'):
                yield os.path.join(directory, name)


def owning_resource_file(view, folders):
    """The resource file that must list `view` (relative to qml/), or None for no folder's view."""
    parts = view.split('/')
    if len(parts) == 1:
        return TOP_LEVEL_VIEWS
    if parts[0] in SHARED_VIEW_FOLDERS:
        return SHARED_VIEW_FOLDERS[parts[0]]
    if parts[0] in folders:
        return os.path.join(WINDOW, parts[0], parts[0] + 'qml.qrc')
    return None


def view_problems(root, folders):
    problems = []
    qml_root = os.path.realpath(os.path.join(root, 'qml'))
    for resource in resource_files(root):
        relative_resource = os.path.relpath(resource, root)
        for entry in FILE_ENTRY.findall(read(resource)):
            path = os.path.realpath(os.path.join(os.path.dirname(resource), entry.strip()))
            if not path.startswith(qml_root + os.sep):
                continue
            view = os.path.relpath(path, qml_root).replace(os.sep, '/')
            owner = owning_resource_file(view, folders)
            if owner is None:
                problems.append('%s: lists qml/%s, whose folder names no folder of src/gamewindow: move the '
                                'view into its feature\'s qml/<feature>/' % (relative_resource, view))
            elif owner != relative_resource:
                problems.append('%s: lists qml/%s, a view of another folder: list it in %s' %
                                (relative_resource, view, owner))
    return problems


def registration_sources(root):
    for registration_root in REGISTRATION_ROOTS:
        for directory, _, files in os.walk(os.path.join(root, registration_root)):
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.join(directory, name)


def feature_registration_file(relative, folders):
    """The feature whose registration file `relative` is, or None."""
    parts = relative.split(os.sep)
    if len(parts) == 4 and parts[:2] == ['src', 'gamewindow'] and parts[2] in folders:
        if parts[3] == parts[2] + 'qml.cpp':
            return parts[2]
    return None


def registration_problems(root, folders):
    problems = []
    composition_path = os.path.join(root, COMPOSITION)
    composition = COMMENT.sub('', read(composition_path)) if os.path.exists(composition_path) else ''
    for source in registration_sources(root):
        relative = os.path.relpath(source, root)
        text = COMMENT.sub('', read(source))
        if relative in (COMPOSITION, CLIENT_OWN_RESOURCES) or not REGISTRATION.search(text):
            continue
        feature = feature_registration_file(relative, folders)
        if feature is None:
            problems.append('%s: registers QML types or a resource file outside a feature\'s '
                            '<feature>/<feature>qml.cpp: move it into its feature\'s register<Feature>Qml()' %
                            relative)
    for feature in folders:
        relative = os.path.join(WINDOW, feature, feature + 'qml.cpp')
        resource = os.path.join(root, WINDOW, feature, feature + 'qml.qrc')
        path = os.path.join(root, relative)
        text = COMMENT.sub('', read(path)) if os.path.exists(path) else ''
        if os.path.exists(resource) and feature + 'qml' not in INIT_RESOURCE.findall(text):
            problems.append('%s: %sqml.qrc is initialised by no Q_INIT_RESOURCE(%sqml) in %s' %
                            (os.path.relpath(resource, root), feature, feature, relative))
        for function in REGISTER_FUNCTION.findall(text):
            if not re.search(r'\b%s\s*\(' % function, composition):
                problems.append('%s: %s() is called by no row of %s' % (relative, function, COMPOSITION))
    return problems


def test_folder_problems(root, folders):
    tests = os.path.join(root, 'tests', 'gamewindow')
    if not os.path.isdir(tests):
        return []
    return ['tests/gamewindow/%s: names no folder of src/gamewindow: name the test folder after the source '
            'folder it tests' % name for name in sorted(os.listdir(tests))
            if os.path.isdir(os.path.join(tests, name)) and name not in folders]


def check(root):
    """(problems, the count of views outside their resource file, of registrations outside a feature)."""
    folders = window_folders(root)
    views = view_problems(root, folders)
    registrations = registration_problems(root, folders)
    return views + registrations + test_folder_problems(root, folders), len(views), len(registrations)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root', help='the source tree')
    arguments = parser.parse_args()
    problems, views, registrations = check(arguments.root)
    for problem in problems:
        print(problem)
    print('%d views listed outside their feature\'s resource file, %d QML type registrations or resource files '
          'outside a feature\'s register<Feature>Qml() in the one list, %d problems' %
          (views, registrations, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
