#!/usr/bin/env python3
"""Tests of scripts/check-single-instances on small made-up trees (and once on the real one)."""
import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_single_instances", os.path.join(HERE, "check-single-instances"))
module_spec = importlib.util.spec_from_loader("check_single_instances", loader)
checker = importlib.util.module_from_spec(module_spec)
loader.exec_module(checker)


def header(body):
    return "#pragma once\n" + textwrap.dedent(body)


class CheckSingleInstancesTest(unittest.TestCase):
    def problems(self, files, known=None, notes=None):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return checker.check(root, known or set(), notes)

    def test_a_planted_slot_and_hook_are_refused_naming_file_and_line(self):
        problems = self.problems({"zorv/run/Planted.h": header("""\
            class Planted : public platform::Component {
             public:
              static Planted* Instance() { return s_instance; }
              static inline std::function<void(int)> OnThing;
             private:
              static inline Planted* s_instance = nullptr;
            };
            """)})
        self.assertEqual(len(problems), 2, problems)
        self.assertTrue(problems[0].startswith("zorv/run/Planted.h:5: a static function hook 'Planted::OnThing'"), problems[0])
        self.assertTrue(problems[1].startswith("zorv/run/Planted.h:7: a hand-written instance slot 'Planted::s_instance'"),
                        problems[1])

    def test_cases(self):
        cases = [
            # (what, a line inside `class Widget`, refused)
            ("a raw pointer slot", "static Widget* instance;", True),
            ("a raw pointer to another class", "static inline Other* s_current = nullptr;", True),
            ("a Ref to itself", "static inline platform::Ref<Widget> s_instance;", True),
            ("a std::function hook", "static std::function<bool(Widget*)> CreateThing;", True),
            ("a function pointer hook", "static inline void (*OnDone)(int) = nullptr;", True),
            ("a SingleInstance", "static inline platform::SingleInstance<Widget> s_instance;", False),
            ("a Provider", "static inline platform::Provider<bool(Widget*)> CreateThing;", False),
            ("an Event", "static inline platform::Event<int> OnThing;", False),
            ("a Ref to another object", "static inline platform::Ref<platform::Label> s_text;", False),
            ("a constant text", "static constexpr const char* Path = \"A/B\";", False),
            ("a member function returning a pointer", "static Widget* Instance();", False),
            ("a plain function member", "std::function<void()> Action;", False),
            ("a commented-out slot", "// static Widget* instance;", False),
        ]
        for what, line, refused in cases:
            with self.subTest(what):
                problems = self.problems({"foundation/Widget.h": header(f"class Widget {{\n public:\n  {line}\n}};\n")})
                self.assertEqual(bool(problems), refused, problems)

    def test_only_the_source_folders_and_no_test_files_are_read(self):
        line = "static Widget* instance;\n"
        self.assertEqual(self.problems({"foundation/Widget_test.cpp": line, "scripts/x/Widget.h": line,
                                        "scripts/x/Widget.cpp": line}), [])

    def test_source_file_cases(self):
        cases = [
            # (what, the text of zorv/run/Widget.cpp, refused)
            ("a slot in an unnamed namespace", "namespace {\nWidget* g_current = nullptr;\n}\n", True),
            ("a static slot at file scope", "static Widget* s_current;\n", True),
            ("a hook in a named namespace", "namespace run {\nstd::function<void()> g_onDone;\n}\n", True),
            ("a static slot inside a function", "void F() {\n  static Widget* s_last = nullptr;\n}\n", True),
            ("a local pointer inside a function", "void F() {\n  Widget* found = nullptr;\n}\n", False),
            ("a constant text at file scope", "namespace {\nconst char* kName = \"a\";\n}\n", False),
            ("a SingleInstance at file scope", "namespace {\nplatform::SingleInstance<Widget> g_current;\n}\n", False),
            ("a class member in a source file", "class Local {\n  Widget* target = nullptr;\n};\n", False),
        ]
        for what, text, refused in cases:
            with self.subTest(what):
                problems = self.problems({"zorv/run/Widget.cpp": text})
                self.assertEqual(bool(problems), refused, problems)
                if refused:
                    self.assertIn("zorv/run/Widget.cpp:", problems[0])
                    self.assertIn("'Widget.cpp::", problems[0])

    def test_a_known_one_passes_and_a_known_one_that_is_gone_is_named_without_failing(self):
        files = {"zorv/A.h": header("class A {\n  struct Inner { int x; };\n  static A* s_instance;\n};\n")}
        self.assertEqual(self.problems(files, {"A::s_instance"}), [])
        notes = []
        self.assertEqual(self.problems(files, {"A::s_instance", "A::OnGone"}, notes), [])
        self.assertEqual(len(notes), 1, notes)
        self.assertIn("'A::OnGone'", notes[0])

    def test_the_real_tree_passes(self):
        self.assertEqual(checker.check(os.path.dirname(HERE)), [])


if __name__ == "__main__":
    unittest.main()
