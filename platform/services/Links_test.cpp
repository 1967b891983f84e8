/*
 * Checks which addresses may be opened, how the local opener hands one on, and how text is escaped
 * for use in an address. The opener test swaps in a launcher that records its arguments, so no
 * browser starts, while the spawn test runs a real script in a scratch directory and reads back
 * what it received.
 */
#include "platform/services/Links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/fakes/FakeLinks.h"

namespace platform {
namespace {

TEST(Links, OnlyHttpHttpsAndMailtoAreAllowed) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://brightkiln.example/terms", true},
      {"http://brightkiln.example", true},
      {"HTTPS://Brightkiln.example", true},
      {"mailto:support@brightkiln.example?subject=Bug%20Report", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"intent://scan#Intent;end", false},
      {"ftp://host/file", false},
      {"data:text/html,hi", false},
      {"https://", false},
      {"mailto:", false},
      {"", false},
      {" https://leading.space", false},
      {"https://a.example/x y", false},
      {"https://a.example/\nsecond-line", false},
      {"httpsx://a.example", false},
      {"/usr/bin/xcalc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Links::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(Links, TheLocalOpenerStartsXdgOpenWithTheAddressAsOneArgument) {
  std::vector<std::vector<std::string>> started;
  LocalLinks links([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  LogCapture log;
  EXPECT_TRUE(links.OpenUrl("https://brightkiln.example/a?b=1&c=$(id)"));
  EXPECT_FALSE(links.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(links.OpenUrl("javascript:alert(document.cookie)"));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://brightkiln.example/a?b=1&c=$(id)"}));
  EXPECT_TRUE(log.Contains("link refused"));
  EXPECT_TRUE(log.Contains("\"javascript\""));
  // The warning quotes only what stands before the colon, so text from the rest of the refused
  // address must not show up.
  EXPECT_FALSE(log.Contains("cookie"));
}

TEST(Links, SpawnedProgramsGetArgumentsWithoutAShell) {
  storetest::ScratchDir dir;
  const std::string script = dir.File("echo-arg");
  const std::string out = dir.File("out");
  storetest::WriteFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + out + "'\n");
  ::chmod(script.c_str(), 0700);
  // A shell would run the touch commands in this address; passed as a plain argument it must
  // arrive unchanged and create neither file.
  const std::string hostile = "https://x.example/;touch " + dir.File("pwned") + ";$(touch " + dir.File("pwned2") + ")";
  int pid = SpawnProgram({script, hostile});
  ASSERT_GT(pid, 0);
  int status = 0;
  // SpawnProgram leaves the child to its caller, and the script's output is complete only once it
  // has exited.
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_EQ(storetest::ReadFile(out), hostile);
  EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("pwned2")));

  LogCapture log;
  EXPECT_EQ(SpawnProgram({dir.File("no-such-program")}), -1);
  EXPECT_TRUE(log.Contains("cannot start"));
}

TEST(Links, EscapingWritesSpacesAsPlusAndEveryOtherByteAsHex) {
  EXPECT_EQ(Links::EscapeUrl("Bug Report - Ostrafen II "), "Bug+Report+-+Ostrafen+II+");
  EXPECT_EQ(Links::EscapeUrl("\r\nUserName: a&b=c"), "%0D%0AUserName%3A+a%26b%3Dc");
  // Escaping works on bytes: this letter is two in UTF-8, C3 and A9.
  EXPECT_EQ(Links::EscapeUrl("é"), "%C3%A9");
  EXPECT_EQ(Links::EscapeUrl("a+b"), "a%2Bb");
}

TEST(Links, TheFakeRecordsAndAppliesTheSameRule) {
  testing::FakeLinks fake;
  EXPECT_TRUE(Links::Instance().OpenUrl("mailto:a@b.example"));
  EXPECT_FALSE(Links::Instance().OpenUrl("file:///x"));
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"mailto:a@b.example"}));
  EXPECT_EQ(fake.refused, (std::vector<std::string>{"file:///x"}));
}

}  // namespace
}  // namespace platform
