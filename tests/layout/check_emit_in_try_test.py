#!/usr/bin/env python3
"""The emission check on small made-up sources: it must catch what it exists for."""

import os
import sys
import tempfile
import unittest

# No bytecode cache in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_emit_in_try  # noqa: E402


class EmissionsInTryBlocksTest(unittest.TestCase):
    def test_emissions_inside_a_try_block_are_found_with_their_lines(self):
        text = ('void f()\n{\n    try {\n        build();\n        Q_EMIT changed();\n'
                '        if (x) {\n            emit other();\n        }\n    } catch (...) {\n    }\n}\n')
        self.assertEqual(check_emit_in_try.emissions_in_try_blocks(text), [5, 7])

    def test_an_emission_in_a_lambda_inside_a_try_block_is_found(self):
        text = 'try {\n    run([this] { Q_EMIT done(); });\n} catch (...) {\n}\n'
        self.assertEqual(check_emit_in_try.emissions_in_try_blocks(text), [2])

    def test_a_function_try_block_is_searched_too(self):
        text = 'void f() try {\n    Q_EMIT changed();\n} catch (...) {\n}\n'
        self.assertEqual(check_emit_in_try.emissions_in_try_blocks(text), [2])

    def test_emitting_after_the_boundary_passes(self):
        text = ('void f()\n{\n    try {\n        rows = build();\n    } catch (const std::exception& e) {\n'
                '        return;\n    }\n    Q_EMIT changed();\n}\n')
        self.assertEqual(check_emit_in_try.emissions_in_try_blocks(text), [])

    def test_comments_strings_and_other_words_are_no_emissions(self):
        text = ('try {\n    // Q_EMIT in a comment\n    /* emit */ log("emit Q_EMIT");\n'
                '    auto raw = R"x(try { Q_EMIT })x";\n    emitLater(); m_emitted = true; retry();\n'
                '} catch (...) {\n}\n#define RETRY try { emit }\nQ_EMIT outside();\n')
        self.assertEqual(check_emit_in_try.emissions_in_try_blocks(text), [])


class CheckTreeTest(unittest.TestCase):
    def test_the_tree_is_searched_and_each_emission_named_by_file_and_line(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, 'feature'))
            with open(os.path.join(root, 'feature', 'controller.cpp'), 'w', encoding='utf-8') as source:
                source.write('void f()\n{\n    try {\n        Q_EMIT changed();\n    } catch (...) {\n    }\n}\n')
            with open(os.path.join(root, 'feature', 'notes.txt'), 'w', encoding='utf-8') as other:
                other.write('try { Q_EMIT changed(); }\n')
            problems = check_emit_in_try.check(root)
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith(os.path.join('feature', 'controller.cpp') + ':4:'), problems[0])


if __name__ == '__main__':
    unittest.main()
