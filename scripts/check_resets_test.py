#!/usr/bin/env python3
"""Tests of scripts/check-resets on small made-up trees (and once on the real one)."""
import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_resets", os.path.join(HERE, "check-resets"))
module_spec = importlib.util.spec_from_loader("check_resets", loader)
checker = importlib.util.module_from_spec(module_spec)
loader.exec_module(checker)

RESET_INCLUDE = '#include "platform/core/ResetList.h"\n'


class CheckResetsTest(unittest.TestCase):
    def problems(self, files, allowed=None, notes=None):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(textwrap.dedent(text))
            return checker.check(root, allowed or {}, notes)

    def test_a_planted_field_is_refused_naming_file_line_and_fix(self):
        problems = self.problems({"arena/client/kit/Planted.h": """\
            #pragma once
            class Planted {
             public:
              static Planted* Instance();
              static inline int s_count = 0;
            };
            """})
        self.assertEqual(len(problems), 1, problems)
        self.assertTrue(problems[0].startswith("arena/client/kit/Planted.h:5: class-wide field 's_count' is reset by nothing"),
                        problems[0])
        self.assertIn("Planted.cpp", problems[0])

    def test_a_field_passes_only_when_its_own_reset_names_it(self):
        header = """\
            #pragma once
            class Counter {
             public:
              static inline int s_count = 0;
              static inline bool s_seen = false;
            };
            """
        cases = [
            # (what, Counter.cpp, the fields refused)
            ("no reset", "void Touch() { ++Counter::s_count; }\n", ["s_count", "s_seen"]),
            ("a reset naming both",
             RESET_INCLUDE + 'const bool kReset = platform::ResetList::Add("counter", [] {\n'
             "  Counter::s_count = 0;\n  Counter::s_seen = false;\n});\n", []),
            ("a reset that forgets one",
             RESET_INCLUDE + 'const bool kReset = platform::ResetList::Add("counter", [] { Counter::s_count = 0; });\n',
             ["s_seen"]),
            ("a reset through functions of the file",
             "void Inner() { Counter::s_seen = false; }\nvoid Outer() { Counter::s_count = 0; Inner(); }\n"
             'const bool kReset = platform::ResetList::Add("counter", &Outer);\n', []),
            ("the name used outside any reset",
             'void Touch() { ++Counter::s_count; Counter::s_seen = true; }\n'
             'const bool kReset = platform::ResetList::Add("other", [] {});\n', ["s_count", "s_seen"]),
        ]
        for what, source, refused in cases:
            with self.subTest(what):
                problems = self.problems({"arena/client/kit/Counter.h": header, "arena/client/kit/Counter.cpp": source})
                self.assertEqual(sorted(p.split("'")[1] for p in problems), refused, problems)

    def test_what_counts_as_a_field(self):
        cases = [
            # (what, a .cpp file's text, the fields refused)
            ("a namespace-scope variable", "namespace {\nint g_calls = 0;\n}\n", ["g_calls"]),
            ("a variable of a named namespace", "namespace kit {\nstd::vector<int> pending;\n}\n", ["pending"]),
            ("a function-local cache", "Cache& Items() {\n  static Cache cache;\n  return cache;\n}\n", ["cache"]),
            ("a function-local made with arguments", "void F() {\n  static Table t(1, 2);\n}\n", ["t"]),
            ("three on one line", "struct S {\n  static inline int a, b = 1, c;\n};\n", ["a", "b", "c"]),
            ("a pointer to constants can move", "const char* g_last = nullptr;\n", ["g_last"]),
            ("after an access label", "class C {\n public:\n  static inline float t = 0;\n};\n", ["t"]),
            ("after a whole-line macro", "RECORD(A, x)\nstd::string g_name;\n", ["g_name"]),
            ("constants", "namespace {\nconstexpr int kMax = 3;\nconst std::string kName = \"a\";\n"
             "const char* const kPath = \"p\";\n}\nvoid F() {\n  static constexpr int kLimit = 2;\n"
             "  static const std::vector<int> kTable = {1};\n}\n", []),
            ("self-emptying slots", "class W {\n  static inline platform::SingleInstance<W> s_instance;\n"
             "  static inline platform::Event<int> Changed;\n  static inline platform::Provider<int()> Ask;\n};\n", []),
            ("functions and declarations", "class W {\n  static W* Instance();\n  static void Reset() { n = 0; }\n"
             "  int n = 0;\n};\nint Count(int a);\nW::W() : n(0) {}\nint W::s_count = 0;\n", []),
            ("a class-wide counter defined out of line is counted where declared", "int W::s_count = 0;\n", []),
            ("locals, members and a macro's continued lines",
             "#define LIST(X) \\\n  X(A, 0) \\\n  X(B, 1)\nstruct S { int a = 0; };\n"
             "void F() {\n  int local = 0;\n  std::vector<int> v;\n}\n", []),
            ("a lambda's static", "const auto f = [] {\n  static int n = 0;\n  return ++n;\n};\n", ["n"]),
            ("a lambda object that can be replaced", "auto f = [] { return 1; };\n", ["f"]),
        ]
        for what, source, refused in cases:
            with self.subTest(what):
                problems = self.problems({"arena/client/kit/File.cpp": source})
                self.assertEqual(sorted(p.split("'")[1] for p in problems), sorted(refused), problems)

    def test_test_code_other_rooms_and_allowed_fields_pass(self):
        planted = "namespace {\nint g_calls = 0;\n}\n"
        notes = []
        problems = self.problems({
            "arena/client/kit/Widget_test.cpp": planted,
            "arena/client/kit/WidgetFixture.h": "#pragma once\n" + planted,
            "arena/client/battle/BattleTestSupport.h": "#pragma once\n" + planted,
            "arena/client/kit/ports/testing/FakePort.h": "#pragma once\n" + planted,
            "zorv/run/Run.cpp": planted,
            "arena/client/kit/Lent.cpp": planted,
        }, allowed={"Lent.cpp::g_calls": "reason", "Gone.cpp::g_old": "reason"}, notes=notes)
        self.assertEqual(problems, [])
        self.assertEqual(len(notes), 1, notes)
        self.assertIn("'Gone.cpp::g_old'", notes[0])

    def test_the_real_tree_passes(self):
        notes = []
        self.assertEqual(checker.check(os.path.dirname(HERE), notes=notes), [])
        self.assertEqual(notes, [])


if __name__ == "__main__":
    unittest.main()
