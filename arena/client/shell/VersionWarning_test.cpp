// A newer announced version: the player is told so in a warning whose button closes it and opens
// the store page, and only a web address is ever opened.
#include <gtest/gtest.h>

#include "arena/client/shell/RoadFixture.h"
#include "arena/data/LobbyContent.h"
#include "platform/base/BuildSettings.h"
#include "platform/fakes/FakeLinks.h"
#include "platform/ui/Label.h"

using road_testing::RoadTest;

namespace {

class VersionWarningTest : public RoadTest {
 protected:
  // The announced notifications and the build settings are static state that outlives a test, so
  // both are put back here, which runs even when an ASSERT ends the body early.
  void TearDown() override {
    LobbyContent::ServerNotifications.reset();
    platform::BuildSettings::Reload();
    RoadTest::TearDown();
  }
  // A null button or one without a label gives an empty text, so the comparison fails instead of
  // crashing.
  static std::string TextOf(platform::Button* button) {
    platform::Label* label = button ? button->Object()->GetComponentInChildren<platform::Label>(true) : nullptr;
    return label ? label->Text() : "";
  }
};

TEST_F(VersionWarningTest, TheWarningNamesTheNewVersionAndItsButtonOpensOnlyAWebAddress) {
  struct Case {
    const char* edge;
    std::string link;
    bool opened;
  };
  for (const Case& c : {Case{"the store page", "https://store.example/apps/arena", true},
                        Case{"no address in the build", "", false},
                        Case{"no web address", "javascript:alert(1)", false}}) {
    SCOPED_TRACE(c.edge);
    // The link is spliced into the JSON unescaped, so a case's link must hold no quote or
    // backslash.
    ASSERT_TRUE(platform::BuildSettings::LoadFromText(R"({"Links": {"RateLink": ")" + c.link + "\"}}"));
    // Made anew each round, so its lists hold this case's addresses alone.
    platform::testing::FakeLinks links;
    ServerNotifications announced;
    announced.Notifications.emplace_back();
    announced.Notifications.back().GameVersion = "999999.0";
    LobbyContent::ServerNotifications = announced;

    // The result is 0 in all three cases: the link plays no part in the check, only in what the
    // button does.
    EXPECT_EQ(arena::server::LocalServerManager::CheckGameVersion(), 0);
    app.Step(3);
    PopUpWindow* popUp = PopUpSubHandler::Instance()->GetPopUpWindow();
    ASSERT_TRUE(popUp->Object()->ActiveInHierarchy()) << "the player is told why";
    EXPECT_EQ(popUp->WindowMessage()->Text(), GameStringPool::GetString(StringValueType::ERROR_GAME_VERSION));
    ASSERT_TRUE(popUp->YesButton()->Object()->ActiveInHierarchy());
    EXPECT_EQ(TextOf(popUp->YesButton()), GameStringPool::GetString(StringValueType::OK));
    EXPECT_FALSE(popUp->NoButton()->Object()->ActiveInHierarchy()) << "one button";

    road_testing::TapMiddleOf(app, popUp->YesButton()->Object());
    app.StepSeconds(1.f);
    EXPECT_FALSE(popUp->Object()->ActiveInHierarchy()) << "the button closes the warning";
    EXPECT_EQ(links.opened, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    // For the javascript link, an empty opened list is not enough: the refused list must be empty
    // too, so the address has to be dropped before it gets to the opener.
    EXPECT_TRUE(links.refused.empty()) << "nothing but a web address reaches the opener";
  }
}

}  // namespace
