#!/usr/bin/env python3
"""The views check on a small made-up tree: each planted stray must fail it, the clean tree not."""

import os
import sys
import tempfile
import unittest

# No bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_views  # noqa: E402


def resource(*entries):
    """A resource file of `(prefix, alias, path)` rows."""
    return '<RCC>\n%s</RCC>\n' % ''.join('    <qresource prefix="%s">\n        <file alias="%s">%s</file>\n'
                                          '    </qresource>\n' % entry for entry in entries)


def registration(feature, name, initialised=True, types=''):
    init = ('static void init()\n{\n    Q_INIT_RESOURCE(%sqml);\n}\n' % feature) if initialised else ''
    return '%s\nnamespace marok::gamewindow {\n\nvoid %s()\n{\n%s}\n\n}\n' % (init, name, types)


# The clean tree: two features with a view each, a shared component, the client's window, and
# the one list that calls both features' registrations.
CLEAN = {
    'qml/clientwindow.qml': '',
    'qml/qmlcomponents/MarokDialog.qml': '',
    'qml/prey/PreyDialog.qml': '',
    'qml/tutorial/TutorialOverlayTemplate.qml': '',
    'src/client/clientqml.qrc': resource(('/qml', 'clientwindow.qml', '../../qml/clientwindow.qml')),
    'src/client/qmlresources.cpp': 'static void init()\n{\n    Q_INIT_RESOURCE(clientqml);\n}\n',
    'src/qmlcomponents/qmlcomponents.qrc': resource(
        ('/qmlcomponents', 'MarokDialog.qml', '../../qml/qmlcomponents/MarokDialog.qml')),
    'src/gamewindow/prey/preyqml.qrc': resource(('/qml', 'PreyDialog.qml', '../../../qml/prey/PreyDialog.qml')),
    'src/gamewindow/prey/preyqml.cpp': registration('prey', 'registerPreyQml', types='    qmlRegisterType<T>();\n'),
    'src/gamewindow/prey/preydialogcontroller.cpp': 'const char* URL = "qrc:/qml/PreyDialog.qml";\n',
    'src/gamewindow/tutorial/tutorialqml.qrc': resource(
        ('/qmlcomponents', 'TutorialOverlayTemplate.qml', '../../../qml/tutorial/TutorialOverlayTemplate.qml')),
    'src/gamewindow/tutorial/tutorialqml.cpp': registration('tutorial', 'registerTutorialQml'),
    'src/gamewindow/qmlregistrations/everyfeatureqml.cpp':
        'void registerEveryFeatureQml()\n{\n    registerPreyQml();\n    registerTutorialQml();\n}\n',
    'tests/gamewindow/prey/preydialog_test.cpp': '',
}

# One stray per row: (name, {path: text, or None to delete}, a fragment of the one problem).
STRAYS = [
    ('view_in_another_features_resource_file',
     {'src/gamewindow/tutorial/tutorialqml.qrc': resource(
         ('/qmlcomponents', 'TutorialOverlayTemplate.qml', '../../../qml/tutorial/TutorialOverlayTemplate.qml'),
         ('/qml', 'PreyDialog.qml', '../../../qml/prey/PreyDialog.qml'))},
     'list it in src/gamewindow/prey/preyqml.qrc'),
    ('view_in_a_shared_resource_file_of_the_window',
     {'src/gamewindow/gamewindowqml.qrc': resource(('/qml', 'PreyDialog.qml', '../../qml/prey/PreyDialog.qml'))},
     'src/gamewindow/gamewindowqml.qrc: lists qml/prey/PreyDialog.qml'),
    ('feature_view_in_the_components_resource_file',
     {'src/qmlcomponents/qmlcomponents.qrc': resource(
         ('/qmlcomponents', 'MarokDialog.qml', '../../qml/qmlcomponents/MarokDialog.qml'),
         ('/qmlcomponents', 'TutorialOverlayTemplate.qml', '../../qml/tutorial/TutorialOverlayTemplate.qml'))},
     'list it in src/gamewindow/tutorial/tutorialqml.qrc'),
    ('view_folder_naming_no_source_folder',
     {'qml/gamewindow/WaitDialog.qml': '',
      'src/gamewindow/prey/preyqml.qrc': resource(('/qml', 'PreyDialog.qml', '../../../qml/prey/PreyDialog.qml'),
                                                  ('/qml', 'WaitDialog.qml', '../../../qml/gamewindow/WaitDialog.qml'))},
     'qml/gamewindow/WaitDialog.qml, whose folder names no folder'),
    ('test_folder_naming_no_source_folder', {'tests/gamewindow/preywidget/preywidget_test.cpp': ''},
     'tests/gamewindow/preywidget: names no folder'),
    ('qml_type_registered_by_a_controller',
     {'src/gamewindow/prey/preywidgetcontroller.cpp': 'void f()\n{\n    qmlRegisterUncreatableType<T>("m", 1, 0, "T", r);\n}\n'},
     'src/gamewindow/prey/preywidgetcontroller.cpp: registers QML types'),
    ('qml_type_registered_through_the_components_helper',
     {'src/gamewindow/prey/preyquickitem.cpp': 'void f()\n{\n    qmlcomponents::registerCreatableQmlType<T>("T");\n}\n'},
     'src/gamewindow/prey/preyquickitem.cpp: registers QML types'),
    ('qml_type_registered_by_the_session_layer',
     {'src/game/skillsentry.cpp': 'void f()\n{\n    qmlRegisterType<T>("Marok.Game", 1, 0, "T");\n}\n'},
     'src/game/skillsentry.cpp: registers QML types'),
    ('resource_initialised_by_a_shared_file',
     {'src/gamewindow/window/gamewindowpart.cpp': 'static void init()\n{\n    Q_INIT_RESOURCE(preyqml);\n}\n'},
     'src/gamewindow/window/gamewindowpart.cpp: registers QML types or a resource file'),
    ('resource_file_that_its_feature_does_not_initialise',
     {'src/gamewindow/prey/preyqml.cpp': registration('prey', 'registerPreyQml', initialised=False)},
     'preyqml.qrc is initialised by no Q_INIT_RESOURCE(preyqml)'),
    ('feature_registration_missing_from_the_list',
     {'src/gamewindow/qmlregistrations/everyfeatureqml.cpp': 'void registerEveryFeatureQml()\n{\n    '
                                                             'registerPreyQml();\n}\n'},
     'registerTutorialQml() is called by no row'),
]


class CheckViewsTest(unittest.TestCase):
    def plant(self, files):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        tree = dict(CLEAN)
        tree.update(files)
        for relative, text in tree.items():
            path = os.path.join(directory.name, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as source:
                source.write(text)
        return check_views.check(directory.name)[0]

    def test_clean_tree_passes(self):
        self.assertEqual(self.plant({}), [])

    def test_every_planted_stray_fails(self):
        for name, files, fragment in STRAYS:
            with self.subTest(name):
                problems = self.plant(files)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(fragment, problems[0])


if __name__ == '__main__':
    unittest.main()
