#pragma once
// Fills "{n}" placeholders of a text (a translation, a table entry) with ready-made argument texts.
// One pass: an argument's own text is never scanned, so data can never act as a format. "{n:pattern}"
// takes argument n as it is (the caller formats numbers). A placeholder without an argument stays as
// written and is logged once per text; extra arguments are ignored; anything else is literal text.
// Never throws.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);
std::string FormatTextList(std::string_view format, const std::vector<std::string>& args);
