// The way into the arena by input, through the real scenes and menus: the title's Play, the login
// menu's new account, fighter creation by taps and its selection, the lobby; then back at the title a tap signs
// in again by the remembered ticket alone.
#include <gtest/gtest.h>

#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/ShellFixture.h"

using namespace platform;
using namespace shell_testing;
using Code = kit::Menu::TypeOfMenu;

namespace {

class WayInTest : public road_testing::TitleRoadTest {};

TEST_F(WayInTest, FromTheTitleThroughANewAccountToTheLobbyAndBackInByTheTicket) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  EXPECT_EQ(backend->CallCount("RegisterUser"), 1);

  // The new fighter is selected at once: the selection passes on to the lobby.
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  ASSERT_NE(PlayerData::Instance()->Character(), nullptr);
  EXPECT_EQ(PlayerData::Instance()->Character()->CombinedData.CharacterName, "Rookie");
  EXPECT_EQ(PlayerData::Instance()->Character()->CombinedData.ClassId, static_cast<int32_t>(ClassType::Warrior));
  EXPECT_EQ(PlayerData::Instance()->UserDefaultData()->LastCharacterName, "Rookie");
  EXPECT_FALSE(CharacterCreationMediator::IsCharacterJustCreated()) << "read once, by the selection";
  const CharacterCreationData look = PlayerData::Instance()->Character()->AppearanceData.CreationData;
  EXPECT_EQ(PlayerData::Instance()->UserDefaultData()->LastCharacterAppearance.Hair, look.Hair);
  auto* lobby = dynamic_cast<hub::Menu*>(Menus().CurrentMenu());
  ASSERT_NE(lobby, nullptr) << "the real lobby menu";
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::LandingLobby);
  // The forge's lock follows the player's progress.
  app.Step(5);
  ButtonManager* forge = nullptr;
  for (ButtonManager* b : lobby->Object()->GetComponentsInChildren<ButtonManager>(true))
    if (b->Type() == ButtonManagerType::Blacksmiths) forge = b;
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(forge->State() == ButtonManagerState::Locked, !PlayerData::Instance()->GameProgress()->HasBlacksmith);
  // The new player's recruit offer comes first; declined, the lobby takes taps.
  CloseLobbyGreetings();
  // The character page: the new fighter's three points, spent on strength and confirmed.
  TapAt("LandingLobby/Button Character");
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Character);
  // The page's first showing plays the first-equipment tutorial, the allocator's the level-up one
  // half a second after it comes up; each is closed.
  EXPECT_TRUE(PlayerData::Instance()->GameProgress()->TutSeen_Char);
  for (int i = 0; i < 40; ++i) {
    if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->ForceClose();
    app.Step(3);
  }
  const std::string allocator = "Character/CharacterStats/Tabs/Attributes/Content/AttributeAllocator";
  ASSERT_TRUE(app.StepUntil([&] { return Find(allocator) && Find(allocator)->ActiveInHierarchy(); }, 60))
      << "the allocator comes up in its turn";
  auto strengthOf = [] {
    const auto& stats = PlayerData::Instance()->Character()->CombinedData.TotalStats;
    const StatFloat* entry = stats.StatValues ? stats.StatValues->Find("0") : nullptr;
    return entry ? entry->A : 0.f;
  };
  const float strength = strengthOf();
  for (int i = 0; i < 3; ++i) TapAt(allocator + "/Row Strength/Plus");
  TapAt(allocator + "/Confirm");
  ASSERT_TRUE(app.StepUntil([] { return PlayerData::Instance()->Character()->CombinedData.Pts == 0; }, 120));
  EXPECT_FLOAT_EQ(strengthOf(), strength + 3);
  ASSERT_TRUE(WaitFor(Code::Lobby));
  app.StepSeconds(2.5f);
  // The first points spent and the first look at the panel each asked for their tutorial once.
  EXPECT_TRUE(PlayerData::Instance()->GameProgress()->TutSeen_Char);
  EXPECT_TRUE(PlayerData::Instance()->GameProgress()->TutSeen_LvlUp);
  // Both tutorials play in turn; each is closed.
  for (int i = 0; i < 40; ++i) {
    if (CinematicViewer* viewer = CinematicViewer::Instance()) viewer->ForceClose();
    app.Step(3);
  }
  if (NewVarrinWindow* recruit = NewVarrinWindow::instance(); recruit && recruit->Object()->GetChild(0)->ActiveSelf())
    recruit->OnNo();
  app.Step(3);
  lobby->GoToSubMenu(SubMenu::SubMenuType::LandingLobby);
  app.Step(2);
  // The shop by a tap on its button.
  TapAt("LandingLobby/Button Shop");
  EXPECT_EQ(lobby->CurrentSubMenu()->_SubMenuType, SubMenu::SubMenuType::Shop);
  // Its first visit plays the shop's tutorial; the player taps through it.
  for (int frame = 0; frame < 1200 && CinematicViewer::Instance() && CinematicViewer::Instance()->isPlaying; ++frame)
    app.Tap({960, 540});
  app.StepUntil([] { return !CinematicViewer::Instance() || !CinematicViewer::Instance()->Object()->ActiveSelf(); }, 300);

  // Signed out to the title; a tap there signs in again without a form.
  ClientManager::Instance()->TryDisconnectAndQuit(false);
  ASSERT_TRUE(WaitFor(Code::TouchScreen));
  const int tickets = backend->CallCount("LoginWithSessionTicket");
  TapAt("EnterButton");
  // The fighter selection picks the last fighter by itself.
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  EXPECT_EQ(backend->CallCount("LoginWithSessionTicket"), tickets + 1);
  // The same fighter, looks and stats as before.
  ASSERT_NE(PlayerData::Instance()->Character(), nullptr);
  EXPECT_EQ(PlayerData::Instance()->Character()->CombinedData.CharacterName, "Rookie");
  EXPECT_EQ(PlayerData::Instance()->Character()->AppearanceData.CreationData, look);
  EXPECT_EQ(PlayerData::Instance()->Character()->CombinedData.Pts, 0);
  EXPECT_FLOAT_EQ(strengthOf(), strength + 3);
  EXPECT_EQ(backend->CallCount("LoginWithEmail"), 1) << "the password was asked for once";
}

}  // namespace
