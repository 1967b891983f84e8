// The sign-in panel as a new player meets it, by taps from the title: offline play without an
// account, and the new-account form saying why Create cannot be pressed.
#include <gtest/gtest.h>

#include "arena/client/shell/RoadFixture.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

class SignInRoadTest : public road_testing::TitleRoadTest {
 protected:
  // A path that finds no object counts as not shown, so a false result does not tell a hidden
  // object from an absent one.
  static bool Shown(const std::string& path) {
    SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
};

TEST_F(SignInRoadTest, OfflinePlayFromTheFirstPanelNeedsNoAccount) {
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Login));
  for (const char* path : {"ChooseAccount/OfflineNote", "ChooseAccount/PlayOffline", "ChooseAccount/ExistingAccount",
                           "ChooseAccount/NewAccount"})
    EXPECT_TRUE(Shown(path)) << path;
  app.Screenshot(platform::testing::OutputDir() + "/arena-sign-in-panel.png");
  TapAt("ChooseAccount/PlayOffline");
  // Either menu ends the wait, so the test does not depend on whether the offline player already
  // has a fighter.
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::CharacterCreation || Current() == Code::Lobby; }, 400))
      << "the offline player reaches the fighters";
  // The offline server must hold a player by now, though no account was entered.
  EXPECT_NE(arena::server::LocalServerManager::PlayerInstance(), nullptr);
}

TEST_F(SignInRoadTest, MismatchedPasswordsAreNamedAndCreateWaitsUntilTheyMatch) {
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Login));
  TapAt("ChooseAccount/NewAccount");
  TypeInto("NewAccount/Email", "rookie@example.com");
  TypeInto("NewAccount/Password", "secret-words");
  // One letter shorter than the first password, so that a single typed letter can make them match
  // later.
  TypeInto("NewAccount/Password2", "secret-word");
  ASSERT_TRUE(Shown("NewAccount/Reason"));
  app.Screenshot(platform::testing::OutputDir() + "/arena-sign-in-mismatch.png");
  // Compared with the pool's own text, so the check follows the message if its wording changes.
  EXPECT_EQ(Find("NewAccount/Reason")->GetComponent<Label>()->Text(),
            GameStringPool::GetString(StringValueType::ERROR_PASSWORDS_NO_MATCH));
  Button* create = Find("NewAccount/CreateRow/Create")->GetComponent<Button>();
  EXPECT_FALSE(create->Interactable());
  // The tap is made although the button is greyed, and the 30 frames give a wrongly sent request
  // time to change the menu.
  TapAt("NewAccount/CreateRow/Create");
  app.Step(30);
  EXPECT_EQ(Current(), Code::Login) << "a greyed Create sends nothing";
  // The missing letter typed at the end of the second password.
  TapAt("NewAccount/Password2");
  // The text goes to the field that has the focus, which is why the second password is tapped
  // first.
  Input::InjectText("s");
  app.Step(2);
  // Makes sure the letter landed at the end of this field before the vanished reason is credited
  // to matching passwords.
  ASSERT_EQ(Find("NewAccount/Password2")->GetComponent<InputField>()->Text(), "secret-words");
  EXPECT_FALSE(Shown("NewAccount/Reason"));
  EXPECT_TRUE(create->Interactable());
  // The same tap that did nothing before now leads on to character creation.
  TapAt("NewAccount/CreateRow/Create");
  EXPECT_TRUE(WaitFor(Code::CharacterCreation));
}

}  // namespace
