#!/usr/bin/env python3
"""The include check on small made-up trees: it must catch what it exists for."""

import os
import sys
import tempfile
import unittest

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

    def test_declared_and_transitive_includes_pass(self):
        self.component('shared', [], {'io/reader.h': '#pragma once\n'})
        self.component('config', ['marok_shared'], {'options.h': '#include "shared/io/reader.h"\n'})
        self.component('network', ['marok_config', 'Qt5::Core'],
                       {'link.cpp': '#include "network/link.h"\n#include "config/options.h"\n'
                                    '#include "shared/io/reader.h"\n#include <QObject>\n#include "local.h"\n'})
        self.assertEqual(self.problems(), [])

    def test_undeclared_include_names_file_include_and_dependency(self):
        self.component('store', [], {'data.h': '#pragma once\n'})
        self.component('protocol', [], {'sub/conversions.h': '#pragma once\n  #  include "store/data.h"\n'})
        problems = self.problems()
        self.assertEqual(len(problems), 1)
        self.assertIn(os.path.join('src', 'protocol', 'sub', 'conversions.h'), problems[0])
        self.assertIn('"store/data.h"', problems[0])
        self.assertIn('marok_store', problems[0])

    def test_generated_protobuf_headers_belong_to_protobuf_under_either_prefix(self):
        self.component('protobuf', [], {'pointers.h': '#pragma once\n'})
        self.component('protocol', [], {'reader.h': '#pragma once\n'})
        for include in ('protocol/envelopes.pb.h', 'protobuf/protocol/envelopes.pb.h', 'protobuf/pointers.h'):
            self.component('authentication', ['marok_protocol'], {'link.cpp': '#include "%s"\n' % include})
            self.assertEqual(len(self.problems()), 1, include)
            self.assertIn('marok_protobuf', self.problems()[0])
            self.component('authentication', ['marok_protobuf'], {'link.cpp': '#include "%s"\n' % include})
            self.assertEqual(self.problems(), [], include)
        # A hand-written protocol header is the protocol component's, not protobuf's.
        self.component('authentication', ['marok_protobuf'], {'link.cpp': '#include "protocol/reader.h"\n'})
        self.assertEqual(len(self.problems()), 1)

    def test_helper_targets_are_looked_through(self):
        self.component('protobuf', [], {'pointers.h': '#pragma once\n'})
        self.targets['marok_protobuf'] = ['marok_protobuf_archive']
        self.targets['marok_protobuf_archive'] = ['marok_shared']
        self.component('shared', [], {'io.h': '#pragma once\n'})
        self.component('network', ['marok_protobuf'], {'link.cpp': '#include "shared/io.h"\n'})
        self.assertEqual(self.problems(), [])

    def test_cycle_fails_and_names_its_components(self):
        self.component('input', ['marok_worldmap'], {'a.h': '#include "worldmap/b.h"\n'})
        self.component('worldmap', ['marok_minimap'], {'b.h': '#include "minimap/c.h"\n'})
        self.component('minimap', ['marok_input'], {'c.h': '#include "input/a.h"\n'})
        problems = self.problems()
        self.assertEqual(len(problems), 1)
        self.assertIn('cycle', problems[0])
        for name in ('input', 'worldmap', 'minimap'):
            self.assertIn(name, problems[0])

    def test_a_lower_layer_never_depends_on_a_higher_one(self):
        self.component('protocol', [], {'queue.h': '#pragma once\n'})
        self.component('network', ['marok_protocol'], {'link.cpp': '#include "protocol/queue.h"\n'})
        problems = self.problems()
        self.assertEqual(len(problems), 1)
        self.assertIn('network depends on protocol', problems[0])


if __name__ == '__main__':
    unittest.main()
