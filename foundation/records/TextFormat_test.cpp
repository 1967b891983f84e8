/*
 * Tests placeholder filling, the once-per-text warning and number grouping. The first and last
 * tests run tables of inputs with expected texts and print the row's input when it fails. The
 * middle one reads the captured log, and its order matters because reported texts are remembered
 * for the whole process.
 */
#include "foundation/records/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/Log.h"

namespace {

struct Case {
  const char* format;
  std::vector<std::string> args;
  const char* expected;
};

TEST(TextFormat, FillsPlaceholdersInOnePassAndToleratesWhatIsMissingOrExtra) {
  // "{{0}}" gives "{A}": the first brace has no digit after it and is copied, {0} is filled, and
  // the last brace is plain text. The long run of nines trips the overflow flag, so that
  // placeholder stays as written.
  const Case cases[] = {
      {"You deal {0} DMG!", {"12"}, "You deal 12 DMG!"},
      {"<color={1}>+{0} Gold</color>", {"5", "#ffd200ff"}, "<color=#ffd200ff>+5 Gold</color>"},
      {"{0}-{0}", {"a"}, "a-a"},
      {"{1}{0}", {"x", "y"}, "yx"},
      {"{0} <color=green>(+{1:0.0})</color>", {"7", "1.5"}, "7 <color=green>(+1.5)</color>"},
      {"hit rate {0:0.0}%", {"33.3"}, "hit rate 33.3%"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      // Missing arguments leave the placeholder as written; extra ones are ignored.
      {"Lv: {0} of {1}", {"3"}, "Lv: 3 of {1}"},
      {"Lv: {0}", {}, "Lv: {0}"},
      {"no placeholder", {"unused", "also unused"}, "no placeholder"},
      // An argument's text is never read as a format.
      {"{0} and {1}", {"{1}", "b"}, "{1} and b"},
      {"{0}", {"{0}{0}"}, "{0}{0}"},
      // Anything that is not a placeholder is plain text.
      {"{} {x} { 0} {-1} {0 {0", {"A"}, "{} {x} { 0} {-1} {0 {0"},
      {"{{0}}", {"A"}, "{A}"},
      {"{0:{1}}", {"A", "B"}, "{0:B}"},
      {"", {"A"}, ""},
      {"{99999999999999999999999}", {"A"}, "{99999999999999999999999}"},
      {"{0}", {""}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTextList(c.format, c.args), c.expected) << c.format;
  }
  EXPECT_EQ(FormatText("{0}: {1}", {"a", std::string("b")}), "a: b");
}

TEST(TextFormat, AMissingArgumentIsLoggedOncePerText) {
  platform::LogCapture log;
  // This text must not have been formatted earlier in the process, or the set of reported texts
  // would suppress the warning.
  FormatText("only once {3}", {"a"});
  FormatText("only once {3}", {"a"});
  EXPECT_TRUE(log.Contains("only once {3}"));
  // First and last occurrence coincide only if the text was logged a single time.
  EXPECT_EQ(log.Text().find("only once {3}"), log.Text().rfind("only once {3}"));
  log.Clear();
  FormatText("all given {0}", {"a"});
  EXPECT_EQ(log.Text(), "");
}

TEST(TextFormat, CountsAreGroupedByTheLanguage) {
  // INT64_MIN has no positive counterpart in int64_t, so a grouping that simply negated the value
  // would overflow on that row.
  const struct {
    int64_t value;
    const char* language;
    const char* expected;
  } cases[] = {
      {12450, "ENG", "12,450"},
      {12450, "SPA", "12.450"},
      {12450, "POR", "12.450"},
      {12450, "RUS", "12\u00a0450"},
      {1234567, "SPA", "1.234.567"},
      {999, "RUS", "999"},
      {0, "POR", "0"},
      {-1000, "ENG", "-1,000"},
      {INT64_MIN, "ENG", "-9,223,372,036,854,775,808"},
      {1000, "XX", "1,000"},  // a language without its own way: the English one
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCount(c.value, c.language), c.expected) << c.value << " " << c.language;
}

}  // namespace
