#!/usr/bin/env python3
"""Tests of scripts/check-ports on small made-up trees (and once on the real one)."""
import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_ports", os.path.join(HERE, "check-ports"))
module_spec = importlib.util.spec_from_loader("check_ports", loader)
checker = importlib.util.module_from_spec(module_spec)
loader.exec_module(checker)

PORT = textwrap.dedent("""\
    #pragma once
    class HubPort : public Port<HubPort> {
     public:
      virtual void Open(int code) { Unanswered("Open"); }
    };
    """)
IMPL = "class HubAnswers : public platform::Component, public HubPort {\n};\n"


class CheckPortsTest(unittest.TestCase):
    def problems(self, files, known=None):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return checker.check(root, known or set())

    def test_one_implementation_outside_the_tests_passes(self):
        self.assertEqual(self.problems({
            "arena/client/kit/ports/HubPort.h": PORT,
            "arena/client/hub/HubAnswers.h": IMPL,
            "arena/client/hub/Hub_test.cpp": "class FakeHub : public HubPort {\n};\n",
        }), [])

    def test_a_port_with_no_or_two_implementations_fails(self):
        cases = {
            "none": ({"arena/client/hub/Hub_test.cpp": "class FakeHub : public HubPort {\n};\n"}, "no implementation"),
            "two": ({"arena/client/hub/HubAnswers.h": IMPL,
                     "arena/client/shell/Other.h": "struct Other : HubPort {};\nclass Again : public ::HubPort {\n};\n"},
                    "3 implementations"),
        }
        for label, (files, expected) in cases.items():
            with self.subTest(label):
                problems = self.problems({"arena/client/kit/ports/HubPort.h": PORT, **files})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_a_new_provider_in_a_kit_header_fails_and_a_known_one_passes(self):
        header = textwrap.dedent("""\
            struct Seams {
              static inline platform::Provider<void(int)> Known;
              // static inline platform::Provider<void()> Commented;
              static inline platform::Provider<std::function<void()>(const std::string&,
                                                                      int)> SpreadOver;
              static inline platform::Provider<bool(int)> First, Second;
            };
            """)
        problems = self.problems({"arena/client/kit/Seams.h": header}, known={"Known"})
        self.assertEqual(len(problems), 3, problems)
        self.assertIn("'SpreadOver'", problems[0])
        self.assertIn("'First'", problems[1])
        self.assertIn("'Second'", problems[2])

    def test_the_real_tree_passes(self):
        root = os.path.dirname(HERE)
        self.assertEqual(checker.check(root), [])


if __name__ == "__main__":
    unittest.main()
