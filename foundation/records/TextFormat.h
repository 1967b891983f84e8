#pragma once
// Fills "{n}" placeholders of a text (a translation, a table entry) with ready-made argument texts.
// One pass: an argument's own text is never scanned, so data can never act as a format. "{n:pattern}"
// takes argument n as it is (the caller formats numbers). A placeholder without an argument stays as
// written and is logged once per text; extra arguments are ignored; anything else is literal text.
// Never throws.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
std::string FormatTextList(std::string_view format, const std::vector<std::string>& args);

// A whole number grouped in threes by the language's convention (a language code, "ENG"): "12,450"
// in English, "12.450" in Portuguese and Spanish, "12\u00a0450" in Russian (a space that never breaks).
std::string FormatCount(int64_t value, std::string_view languageCode);
