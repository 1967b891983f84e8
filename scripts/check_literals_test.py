#!/usr/bin/env python3
"""Tests of scripts/check-literals on small made-up trees (and once on the real one)."""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("check_literals", os.path.join(HERE, "check-literals"))
module_spec = importlib.util.spec_from_loader("check_literals", loader)
checker = importlib.util.module_from_spec(module_spec)
loader.exec_module(checker)


class CheckLiteralsTest(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return checker.check(root)

    def shown(self, line, path="arena/client/hub/Shop.cpp"):
        return self.problems({path: "void F() {\n  " + line + "\n}\n"})

    def test_words_handed_to_a_label_pop_up_or_field_fail(self):
        cases = {
            "a label's text": 'label->SetText("Lv: " + std::to_string(level));',
            "built with a format": 'label->SetText(FormatText("<color={0}>Level {1}</color>", {c, n}));',
            "an error pop-up": 'popUps->ShowErrorPopUp("Error buying item");',
            "a pop-up's button": 'popUps->ShowPopUp(WarningCategory::Warning, text, "Ok", [] {});',
            "a made label": 'DefaultControls::CreateLabel(root, "Versus", "VS", 80, {200, 120});',
            "a field's text": 'field->SetTextWithoutNotify("Random");',
            "a Russian word": 'label->SetText("Уровень");',
        }
        for label, line in cases.items():
            with self.subTest(label):
                problems = self.shown(line)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("arena/client/hub/Shop.cpp:2:", problems[0])

    def test_numbers_keys_logs_and_developer_screens_pass(self):
        cases = {
            "numbers and separators": 'label->SetText("+" + std::to_string(n) + " / ...");',
            "a colour and its tags": 'label->SetText(FormatText("<color={1}>{0}</color>", {n, "#ffd200ff"}));',
            "a tag split across literals": 'label->SetText("<color=" + c + ">" + n + "</color>");',
            "a table key": 'label->SetText(GameStringPool::GetString("PURCHASE_DELIVERED_LATER"));',
            "a key with an English fallback": 'label->SetText(GameStringPool::GetString(S::LEVEL, "Level"));',
            "a menu key and its file": 'label->SetText(kit::MenuText("SHOP_TITLE", "Setup/ShopTexts"));',
            "the name of a made label": 'DefaultControls::CreateLabel(root, "Title", text, 80, {200, 120});',
            "a log line in a callback": 'popUps->ShowPopUp(c, text, ok, [] { Log::Debug("closed the window"); });',
            "a lambda's body": 'popUps->ShowPopUp(c, text, ok, [] { Remember("chosen"); });',
            "a comment": 'label->SetText(text);  // SetText("Old words")',
            "an escaped glyph": 'label->SetText("\\xE2\\x96\\xB6");',
            "an allowed cross": 'close->SetText("X");',
        }
        for label, line in cases.items():
            with self.subTest(label):
                self.assertEqual(self.shown(line), [])
        self.assertEqual(self.shown('label->SetText("ItemId: " + id);', "arena/client/authoring/Catalog.cpp"), [])
        self.assertEqual(self.shown('label->SetText("Old words");', "arena/client/hub/Shop_test.cpp"), [])

    def test_an_argument_spanning_lines_is_read_whole(self):
        problems = self.problems({"arena/client/kit/Bar.cpp": 'void F() {\n  label->SetText(\n      cond ? a\n           : "Endless Battle");\n}\n'})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("Bar.cpp:4:", problems[0])

    def test_the_real_tree_passes(self):
        self.assertEqual(checker.check(os.path.dirname(HERE)), [])


if __name__ == "__main__":
    unittest.main()
