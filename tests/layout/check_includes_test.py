#!/usr/bin/env python3
"""The include check on small made-up trees: it must catch what it exists for."""

import os
import sys
import tempfile
import unittest
from unittest import mock

# No bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.root = self.directory.name
        self.components = {}
        self.targets = {}
        # The real tree's known violations mean nothing to a made-up one.
        for name in ('KNOWN_VIOLATIONS', 'WIDGETS_FRAMEWORK_ALLOWED', 'KNOWN_FEATURE_TIES'):
            patcher = mock.patch.object(check_includes, name, {})
            patcher.start()
            self.addCleanup(patcher.stop)

    def tearDown(self):
        self.directory.cleanup()

    def component(self, name, links, sources):
        """A component with its sources {relative path: text} and the targets it links."""
        source_dir = os.path.join(self.root, 'src', name)
        for relative, text in sources.items():
            path = os.path.join(source_dir, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as source:
                source.write(text)
        os.makedirs(source_dir, exist_ok=True)
        self.components[name] = {'target': 'marok_' + name, 'source_dir': source_dir}
        self.targets['marok_' + name] = links

    def problems(self):
        return check_includes.check({'root': self.root, 'components': self.components, 'targets': self.targets})

    def assertOneProblem(self, *fragments):
        problems = self.problems()
        self.assertEqual(len(problems), 1, problems)
        for fragment in fragments:
            self.assertIn(fragment, problems[0])
        return problems[0]

    def test_declared_includes_and_forward_declarations_pass(self):
        self.component('shared', [], {'io/reader.h': 'namespace shared {\nclass TReader {\n};\n}\n'})
        self.component('config', ['marok_shared'], {'options.h': '#include "shared/io/reader.h"\n'})
        self.component('network', ['marok_config', 'marok_shared', 'Qt5::Core'],
                       {'link.cpp': '#include "network/link.h"\n#include "config/options.h"\n'
                                    '#include "shared/io/reader.h"\n#include <QObject>\n#include "local.h"\n'
                                    'namespace shared {\nclass TReader;\nclass QUnknown;\n}\n'})
        self.assertEqual(self.problems(), [])

    def test_a_component_in_no_layer_fails_and_says_where_to_add_it(self):
        self.component('shared', [], {'io.h': '#pragma once\n'})
        self.component('weather', ['marok_shared'], {'rain.h': '#include "shared/io.h"\n'})
        self.assertOneProblem('weather', 'no layer', 'LAYERS', 'check_includes.py')

    def test_an_include_of_a_higher_layer_fails(self):
        self.component('protocol', [], {'queue.h': '#pragma once\n'})
        self.component('network', [], {'link.cpp': '#include "protocol/queue.h"\n'})
        self.assertOneProblem(os.path.join('src', 'network', 'link.cpp'), '"protocol/queue.h"',
                              'protocol is in the protocol layer, above network')

    def test_a_declared_dependency_on_a_higher_layer_fails(self):
        self.component('protocol', [], {'queue.h': '#pragma once\n'})
        self.component('network', ['marok_protocol'], {'link.cpp': '#include "protocol/queue.h"\n'})
        problems = self.problems()
        self.assertIn('network depends on protocol, a higher layer', problems[0])
        self.assertEqual(len(problems), 2, problems)

    def test_domain_code_that_names_the_ui_fails(self):
        self.component('qmlcomponents', [], {'soundhelperservice.h': 'namespace marok::qmlcomponents {\n'
                                                                     'class TSoundHelperService {\n};\n}\n'})
        for name, source in (('chat', '#include "qmlcomponents/soundhelperservice.h"\n'),
                             ('game', 'namespace marok::qmlcomponents {\nclass TSoundHelperService;\n}\n')):
            with self.subTest(name):
                self.components.pop('chat', None)
                self.components.pop('game', None)
                self.component(name, [], {'channel.cpp': source})
                self.assertOneProblem(name, 'names the UI (qmlcomponents)', 'signal', 'interface')
        # The client above the UI may.
        self.components.pop('game')
        self.component('client', ['marok_qmlcomponents'],
                       {'client.cpp': '#include "qmlcomponents/soundhelperservice.h"\n'})
        self.assertEqual(self.problems(), [])

    def test_an_include_reached_only_through_another_component_fails(self):
        self.component('shared', [], {'io.h': '#pragma once\n'})
        self.component('config', ['marok_shared'], {'options.h': '#include "shared/io.h"\n'})
        self.component('network', ['marok_config'], {'sub/link.cpp': '#include "config/options.h"\n'
                                                                     '  #  include "shared/io.h"\n'})
        self.assertOneProblem(os.path.join('src', 'network', 'sub', 'link.cpp'), '"shared/io.h"',
                              'marok_network does not declare a dependency on shared', 'marok_shared')

    def test_a_forward_declared_type_of_an_undeclared_component_fails(self):
        self.component('cyclopedia', [], {'storages/itemprice.h': 'namespace marok::cyclopedia {\n'
                                                                  'class TItemPriceStorage : public QObject\n{\n'
                                                                  '    Q_OBJECT\n};\n}\n'})
        declarations = {
            'one block': 'namespace marok::cyclopedia {\nclass TItemPriceStorage;\n}\n',
            'nested blocks': 'namespace marok {\nnamespace cyclopedia {\nclass TItemPriceStorage;\n}\n}\n',
            'after other code': 'namespace marok::chat {\nstruct TLine { int a; };\n}\n'
                                'namespace marok { namespace cyclopedia { class TItemPriceStorage; } }\n',
        }
        for case, text in declarations.items():
            with self.subTest(case):
                self.component('chat', [], {'handler.h': '#pragma once\n' + text})
                problem = self.assertOneProblem(os.path.join('src', 'chat', 'handler.h'),
                                                'forward-declares marok::cyclopedia::TItemPriceStorage of cyclopedia',
                                                'marok_chat does not declare a dependency on cyclopedia')
                line = text[:text.index('TItemPriceStorage;')].count('\n') + 2
                self.assertIn('handler.h:%d:' % line, problem)
                self.component('chat', ['marok_cyclopedia'], {'handler.h': '#pragma once\n' + text})
                self.assertEqual(self.problems(), [])

    def test_a_forward_declared_type_of_a_higher_layer_fails(self):
        self.component('game', [], {'playerdata.h': 'namespace marok::game {\nclass TPlayerData\n{\n};\n}\n'})
        self.component('market', [], {'storage.h': 'namespace marok::game {\nclass TPlayerData;\n}\n'})
        self.assertOneProblem('forward-declares marok::game::TPlayerData of game',
                              'game is in the session layer, above market')

    def test_what_is_not_a_forward_declaration_at_namespace_scope_names_nothing(self):
        self.component('cyclopedia', [], {'itemprice.h': 'namespace marok::cyclopedia {\nclass TItemPriceStorage {};\n}\n'})
        self.component('chat', [], {'handler.h': '// class marok::cyclopedia::TItemPriceStorage;\n'
                                                 'namespace marok::cyclopedia {\n'
                                                 'class THolder\n{\n    friend class TItemPriceStorage;\n};\n'
                                                 'inline void f()\n{\n    class TItemPriceStorage;\n}\n'
                                                 'const char* text = "class TItemPriceStorage;";\n}\n'})
        self.assertEqual(self.problems(), [])

    def test_types_no_header_defines_belong_to_the_component_their_namespace_names(self):
        self.component('protobuf', [], {'pointers.h': '#pragma once\n'})
        self.component('trade', [], {'handler.h': 'namespace marok::protobuf::protocol {\nclass GameserverMessageTrade;\n}\n'
                                                  'namespace marok::nothing {\nclass TUnknown;\n}\n'})
        self.assertOneProblem('forward-declares marok::protobuf::protocol::GameserverMessageTrade of protobuf',
                              'marok_trade does not declare a dependency on protobuf')

    def test_generated_protobuf_headers_belong_to_protobuf_only_under_its_prefix(self):
        self.component('protobuf', [], {'pointers.h': '#pragma once\n'})
        self.component('protocol', [], {'reader.h': '#pragma once\n'})
        for include in ('protobuf/protocol/envelopes.pb.h', 'protobuf/pointers.h'):
            self.component('authentication', ['marok_protocol'], {'link.cpp': '#include "%s"\n' % include})
            self.assertOneProblem('marok_protobuf')
            self.component('authentication', ['marok_protobuf'], {'link.cpp': '#include "%s"\n' % include})
            self.assertEqual(self.problems(), [], include)
        # Under the protocol's prefix a header is the protocol's, generated or not.
        for include in ('protocol/envelopes.pb.h', 'protocol/reader.h'):
            self.component('authentication', ['marok_protobuf'], {'link.cpp': '#include "%s"\n' % include})
            self.assertOneProblem('marok_protocol')

    def test_helper_targets_are_looked_through(self):
        self.component('protobuf', [], {'pointers.h': '#pragma once\n'})
        self.targets['marok_protobuf'] = ['marok_protobuf_archive']
        self.targets['marok_protobuf_archive'] = ['marok_shared']
        self.component('shared', [], {'io.h': '#pragma once\n'})
        self.component('network', ['marok_protobuf_staticdata'], {'link.cpp': '#include "protobuf/pointers.h"\n'})
        self.targets['marok_protobuf_staticdata'] = ['marok_protobuf']
        self.assertEqual(self.problems(), [])

    def test_cycle_fails_and_names_its_components(self):
        self.component('creatures', ['marok_worldmap'], {'a.h': '#include "worldmap/b.h"\n'})
        self.component('worldmap', ['marok_minimap'], {'b.h': '#include "minimap/c.h"\n'})
        self.component('minimap', ['marok_creatures'], {'c.h': '#include "creatures/a.h"\n'})
        problem = self.assertOneProblem('cycle')
        for name in ('creatures', 'worldmap', 'minimap'):
            self.assertIn(name, problem)

    def test_a_known_violation_passes_until_it_is_gone_and_then_must_leave_the_list(self):
        self.component('game', [], {'playerdata.h': 'namespace marok::game {\nclass TPlayerData\n{\n};\n}\n'})
        known = {('market', 'marok::game::TPlayerData'): 'the market waits for the player part'}
        with mock.patch.object(check_includes, 'KNOWN_VIOLATIONS', known):
            self.component('market', [], {'storage.h': 'namespace marok::game {\nclass TPlayerData;\n}\n'})
            self.assertEqual(self.problems(), [])
            self.component('market', [], {'storage.h': '#pragma once\n'})
            self.assertOneProblem('market', 'marok::game::TPlayerData', 'no longer', 'KNOWN_VIOLATIONS')

    def test_a_sidebar_widget_controller_in_the_widgets_framework_folder_fails(self):
        def controller(name):
            return 'namespace marok::gamewindow {\nclass %s\n{\n};\n}\n' % name
        sources = {
            'prey/preywidgetkind.cpp': '#include "gamewindow/prey/preywidgetcontroller.h"\n'
                                       'void registerPreyWidgetKind(TSidebarWidgetsManager& manager) {\n'
                                       '    manager.registerWidgetKind(WIDGET_PREY, '
                                       '{sidebarWidgetFactory<TPreyWidgetController>()});\n}\n',
            'npctrade/npctradewidgetkind.cpp': 'void registerNPCTradeWidget(TSidebarWidgetsManager& manager) {\n'
                                               '    kind.create = [](auto& c) { '
                                               'return std::make_unique<TNPCTradeController>(c); };\n'
                                               '    manager.registerServerWidget(SERVER_WIDGET_NPC_TRADE, kind);\n}\n',
            'widgets/sidebarwidgetsmanager.h': controller('TSidebarWidgetsManager'),
            'prey/preywidgetcontroller.h': controller('TPreyWidgetController'),
            'npctrade/npctradecontroller.h': controller('TNPCTradeController'),
        }
        self.component('gamewindow', [], dict(sources))
        self.assertEqual(self.problems(), [])
        for name, kinds, header in (('TPreyWidgetController', 'prey/preywidgetkind.cpp', 'prey/preywidgetcontroller.h'),
                                    ('TNPCTradeController', 'npctrade/npctradewidgetkind.cpp',
                                     'npctrade/npctradecontroller.h')):
            with self.subTest(controller=name):
                self.root = tempfile.mkdtemp(dir=self.directory.name)
                moved = dict(sources)
                del moved[header]
                moved['widgets/' + os.path.basename(header)] = controller(name)
                self.component('gamewindow', [], moved)
                self.assertOneProblem(os.path.join('src', 'gamewindow', kinds), name, 'widgets\' framework folder',
                                      "feature's folder")

    def test_the_widgets_framework_including_a_feature_folder_fails(self):
        sources = {
            'widgets/sidebarwidgetsmanager.cpp': '#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"\n'
                                                 '#include "gamewindow/framework/featurepart.h"\n'
                                                 '#include "gamewindow/battlelist/battlelistcontrollerstorage.h"\n',
            'sidebar/sidebarwidgetcontrollerbase.h': '#pragma once\n',
            'framework/featurepart.h': '#pragma once\n',
            'battlelist/battlelistcontrollerstorage.h': '#pragma once\n',
            'prey/preywidgetcontroller.h': '#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"\n',
        }
        allowed = {'battlelist': 'the manager owns its storage'}
        with mock.patch.object(check_includes, 'WIDGETS_FRAMEWORK_ALLOWED', allowed):
            self.component('gamewindow', [], dict(sources))
            self.assertEqual(self.problems(), [])
            planted = dict(sources)
            planted['widgets/sidebarwidgetkinds.cpp'] = '#include "gamewindow/prey/preywidgetcontroller.h"\n'
            self.component('gamewindow', [], planted)
            self.assertOneProblem('sidebarwidgetkinds.cpp', "sidebar widgets' framework includes the feature folder "
                                  'prey', 'register its widget kind')
        # An allowance that nothing needs any more must leave the list.
        self.root = tempfile.mkdtemp(dir=self.directory.name)
        with mock.patch.object(check_includes, 'WIDGETS_FRAMEWORK_ALLOWED', dict(allowed, container='its part')):
            self.component('gamewindow', [], dict(sources))
            self.assertOneProblem('no longer includes container', 'WIDGETS_FRAMEWORK_ALLOWED')

    def test_window_folders_that_include_each_other_fail(self):
        chat = {'chat/chatcontroller.cpp': '#include "gamewindow/vip/vipwidgetcontroller.h"\n',
                'vip/vipwidgetcontroller.h': '#pragma once\n'}
        ties = {('chat', 'vip'): 'a name in the chat opens the VIP list', ('vip', 'chat'): 'the other way'}
        with mock.patch.object(check_includes, 'KNOWN_FEATURE_TIES', ties):
            self.component('gamewindow', [], dict(chat))
            self.assertOneProblem('vip no longer includes chat')
            chat['vip/vipwidgetcontroller.cpp'] = '#include "gamewindow/chat/chatcontroller.h"\n'
            self.component('gamewindow', [], chat)
            self.assertOneProblem('chat and vip include each other', 'chatcontroller.cpp', 'vipwidgetcontroller.cpp')

    def test_features_build_on_the_shared_floor_and_name_each_other_only_by_a_listed_tie(self):
        tree = {
            'framework/featurepart.h': '#pragma once\n',
            'contextmenu/contextmenuentries.h': '#include "gamewindow/framework/featurepart.h"\n',
            'skills/skillswidget.cpp': '#include "gamewindow/contextmenu/contextmenuentries.h"\n',
            'panels/buttonbar.cpp': '#include "gamewindow/store/storebutton.h"\n',
            'store/storebutton.h': '#include "gamewindow/framework/featurepart.h"\n',
            'sidebarwidgetkinds/every.cpp': '#include "gamewindow/skills/skillswidget.h"\n',
        }
        ties = {('panels', 'store'): 'the button bar holds the store button'}
        with mock.patch.object(check_includes, 'KNOWN_FEATURE_TIES', ties):
            self.component('gamewindow', [], dict(tree))
            self.assertEqual(self.problems(), [])
            # Each planted stray alone, with the words that tell its fix.
            strays = {
                'a new feature tie': ('skills/skillsmenu.cpp', '#include "gamewindow/store/storebutton.h"\n',
                                      ('the feature skills includes the feature store', 'WINDOW_SHARED_FLOOR')),
                'the floor naming a feature': ('contextmenu/menu.cpp', '#include "gamewindow/store/storebutton.h"\n',
                                               ("shared floor (contextmenu) includes the feature folder store",)),
                'a composition included': ('store/list.cpp', '#include "gamewindow/sidebarwidgetkinds/every.h"\n',
                                           ('includes the composition sidebarwidgetkinds',)),
            }
            for name, (path, text, fragments) in strays.items():
                with self.subTest(stray=name):
                    self.root = tempfile.mkdtemp(dir=self.directory.name)
                    self.component('gamewindow', [], dict(tree, **{path: text}))
                    self.assertOneProblem(*fragments)
        # A listed tie that nothing needs any more must leave the list.
        self.root = tempfile.mkdtemp(dir=self.directory.name)
        with mock.patch.object(check_includes, 'KNOWN_FEATURE_TIES', {**ties, ('panels', 'news'): 'a button'}):
            self.component('gamewindow', [], dict(tree))
            self.assertOneProblem('panels no longer includes news', 'KNOWN_FEATURE_TIES')

    def test_the_window_framework_including_a_feature_folder_fails(self):
        self.component('gamewindow', [], {
            'framework/dialogcontrollerbase.cpp': '#include "gamewindow/framework/dialogstack.h"\n'
                                                  '#include "gamewindow/contextmenu/contextmenucontroller.h"\n',
            'contextmenu/contextmenucontroller.h': '#include "gamewindow/framework/dialogcontrollerbase.h"\n'})
        problems = sorted(self.problems())
        self.assertEqual(len(problems), 2, problems)
        self.assertIn('contextmenu and framework include each other', problems[0])
        self.assertIn("the window's framework includes its folder contextmenu", problems[1])


if __name__ == '__main__':
    unittest.main()
