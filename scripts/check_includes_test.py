#!/usr/bin/env python3
"""Tests of scripts/check-includes on small made-up trees (and once on the real one)."""
import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_includes", os.path.join(HERE, "check-includes"))
module_spec = importlib.util.spec_from_loader("check_includes", loader)
check_includes = importlib.util.module_from_spec(module_spec)
loader.exec_module(check_includes)

# Three floors: low <- mid <- high, and the fixture above low (as platform_testing is).
CMAKE = {
    "CMakeLists.txt": "set(ZORV_MODULES\n  low mid top/high platform/testing)  # floor by floor\n",
    "low/CMakeLists.txt": "zorv_module(low DEPS fmt::fmt STANDALONE_TESTS)\n",
    "mid/CMakeLists.txt": "# the middle\nzorv_module(mid DEPS low TEST_DEPS top_high)\n",
    "top/high/CMakeLists.txt": "zorv_module(top_high DEPS mid\n  STANDALONE_TESTS)\n",
    "platform/testing/CMakeLists.txt": "zorv_module(platform_testing DEPS low)\n",
    "app/CMakeLists.txt": "add_executable(x main.cpp)\ntarget_link_libraries(x PRIVATE top_high)\n",
}


def make_tree(root, files):
    for path, text in {**CMAKE, **files}.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))


class CheckIncludesTest(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, files)
            return check_includes.check(root)

    def test_an_upward_include_is_refused_naming_file_and_line(self):
        problems = self.problems({"low/A.h": '#pragma once\n#include <vector>\n#include "mid/B.h"\n'})
        self.assertEqual(len(problems), 1)
        self.assertTrue(problems[0].startswith("low/A.h:3: "), problems[0])
        self.assertIn('"mid/B.h"', problems[0])

    def test_cases(self):
        cases = [
            # (what, file, its text, refused)
            ("own module", "mid/B.cpp", '#include "mid/B.h"', False),
            ("a dependency of a dependency", "top/high/C.cpp", '#include "low/A.h"', False),
            ("the executable on what it links", "app/main.cpp", '#include "low/A.h"', False),
            ("the executable on the fixture", "app/main.cpp", '#include "platform/testing/Fake.h"', True),
            ("system and library headers", "low/A.cpp", "#include <SDL.h>\n#include \"gtest/gtest.h\"", False),
            ("a sibling above", "mid/B.cpp", '#include "top/high/C.h"', True),
            ("a test on its TEST_DEPS", "mid/B_test.cpp", '#include "top/high/C.h"', False),
            ("a test on the fixture", "mid/B_test.cpp", '#include "platform/testing/Fake.h"', False),
            ("a standalone test on the fixture", "low/A_test.cpp", '#include "platform/testing/Fake.h"', True),
            ("a folder that is no module", "low/A.cpp", '#include "top/Stray.h"', True),
            ("a commented-out include", "low/A.cpp", '// #include "mid/B.h"', False),
        ]
        for what, path, text, refused in cases:
            with self.subTest(what):
                problems = self.problems({path: text + "\n"})
                self.assertEqual(bool(problems), refused, problems)
                if refused:
                    self.assertTrue(problems[0].startswith(path + ":"), problems[0])

    def test_a_room_is_held_to_its_module(self):
        rooms = {"mid/CMakeLists.txt": "zorv_module(mid DEPS low ROOMS screens TEST_DEPS top_high)\n"}
        cases = [
            ("a room on its module's dependency", "mid/screens/D.cpp", '#include "low/A.h"', False),
            ("a room above its module", "mid/screens/D.cpp", '#include "top/high/C.h"', True),
            ("a room's test on the module's TEST_DEPS", "mid/screens/D_test.cpp", '#include "top/high/C.h"', False),
        ]
        for what, path, text, refused in cases:
            with self.subTest(what):
                problems = self.problems({**rooms, path: text + "\n"})
                self.assertEqual(bool(problems), refused, problems)

    def test_the_graph_is_held_to_the_floors(self):
        features = {
            "CMakeLists.txt": "set(ZORV_MODULES\n  low mid top/high arena/client/hub arena/client/world "
                              "platform/testing)\n",
            "arena/client/hub/CMakeLists.txt": "zorv_module(arena_client_hub DEPS mid)\n",
        }
        cases = [
            # (what, files, the start of the refusal or None)
            ("deps that point down", {}, None),
            ("a dependency listed later", {"low/CMakeLists.txt": "zorv_module(low DEPS mid)\n"},
             "low/CMakeLists.txt: DEPS names mid"),
            ("a dependency on itself", {"mid/CMakeLists.txt": "zorv_module(mid DEPS mid low)\n"},
             "mid/CMakeLists.txt: DEPS names mid"),
            ("one feature on another",
             {**features, "arena/client/world/CMakeLists.txt": "zorv_module(arena_client_world DEPS arena_client_hub)\n"},
             "arena/client/world/CMakeLists.txt: the feature arena_client_world depends on the feature arena_client_hub"),
            ("features side by side",
             {**features, "arena/client/world/CMakeLists.txt": "zorv_module(arena_client_world DEPS mid)\n"}, None),
        ]
        for what, files, refusal in cases:
            with self.subTest(what):
                problems = self.problems(files)
                if refusal is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(p.startswith(refusal) for p in problems), problems)

    def test_the_repository_passes(self):
        self.assertEqual(check_includes.check(os.path.join(HERE, "..")), [])


if __name__ == "__main__":
    unittest.main()
