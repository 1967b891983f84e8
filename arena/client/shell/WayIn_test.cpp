// The way into the arena by input, through the real scenes and menus: the title's Play, the login
// menu's new account, fighter creation and selection, the lobby; then back at the title a tap signs
// in again by the remembered ticket alone.
#include <gtest/gtest.h>

#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/CinematicViewer.h"
#include "arena/client/kit/RequestSignals.h"
#include "arena/client/kit/SubMenu.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/CharacterCommands.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/ShellFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using namespace shell_testing;
using Code = kit::Menu::TypeOfMenu;

namespace {

class WayInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetDebugBuild(true);
    LocalServerManager::Reset();
    arena::server::PlayerSave::WriteDeviceCopy({}, {});
    backend = platform::testing::FakeGameBackend::Install();
    RegisterArenaScreens();
    SceneManager::Register(0, "ManagerScene", [](Scene&) {
      BuildArenaManagerScene([](SceneObject* root) {
        SceneObject* settings = SceneObject::Create("Settings", root);
        settings->AddComponent<Option>();
        settings->AddComponent<GameStringPool>();
        SoundPlayer::Create(settings);
      });
    });
    // The hub as the executable lays it out: its context, and the menus on a canvas.
    SceneManager::Register(1, "Main", [](Scene&) {
      BuildArenaSceneRoot(SceneCode::Main);
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
    });
    SceneManager::LoadScene(0);
    ASSERT_TRUE(app.StepUntil([] { return MenuManagerMediator::Instance() && Menus().CurrentMenu(); }, 400));
    app.Step(3);
  }
  void TearDown() override {
    LocalServerManager::Reset();
    GameBackend::SetInstance(nullptr);
    Log::SetDebugBuild(false);
  }

  static MenuManagerMediator& Menus() { return *MenuManagerMediator::Instance(); }
  static Code Current() { return Menus().CurrentMenuType(); }
  static SceneObject* Find(const std::string& path) { return Menus().CurrentMenu()->Object()->FindChild(path); }
  void TapAt(const std::string& path) {
    SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->ActiveInHierarchy()) << path;
    const Rect r = RectTransform::Get(o)->ScreenRect();
    app.Tap({r.x + r.width / 2, r.y + r.height / 2});
    app.Step(2);
  }
  void TypeInto(const std::string& path, const std::string& text) {
    TapAt(path);
    Input::InjectText(text);
    app.Step(2);
    ASSERT_EQ(Find(path)->GetComponent<InputField>()->Text(), text) << path;
  }
  bool WaitFor(Code code) {
    return app.StepUntil([code] { return Current() == code; }, 300);
  }

  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080, .drawEveryFrame = false}};
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
};

TEST_F(WayInTest, FromTheTitleThroughANewAccountToTheLobbyAndBackInByTheTicket) {
  ASSERT_EQ(Current(), Code::TouchScreen);
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Login));
  TapAt("ChooseAccount/NewAccount");
  TypeInto("NewAccount/Email", "rookie@example.com");
  TypeInto("NewAccount/Password", "secret-word");
  TypeInto("NewAccount/Password2", "secret-word");
  TapAt("NewAccount/CreateRow/Create");
  ASSERT_TRUE(WaitFor(Code::CharacterCreation)) << "a new player makes a fighter first";
  // The welcome over it is closed by its OK.
  ASSERT_TRUE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy());
  PopUpSubHandler::Instance()->ClosePopUpWindow();
  ASSERT_NE(LocalServerManager::PlayerInstance(), nullptr);
  EXPECT_EQ(backend->CallCount("RegisterUser"), 1);

  // Fighter creation and selection are not screens yet: their requests stand in for them.
  auto message = std::make_shared<CharacterMessage>();
  CharacterDataExpanded fighter;
  fighter.CombinedData.CharacterName = "Rookie";
  fighter.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
  message->Characters.Characters.push_back(fighter);
  Root("MainContext")->GetComponent<ContextView>()->GetContext()->GetInjectionBinder().Get<CreateCharacterSignal>()->Dispatch(message);
  ASSERT_TRUE(WaitFor(Code::CharacterSelection));
  LobbyMediator::Instance()->SelectCharacter(
      LocalServerManager::PlayerInstance()->CharacterManager->Characters().front()->CharacterId());
  ASSERT_TRUE(WaitFor(Code::Lobby));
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
  app.StepSeconds(2.5f);
  if (NewVarrinWindow* recruit = NewVarrinWindow::instance(); recruit && recruit->Object()->GetChild(0)->ActiveSelf())
    recruit->OnNo();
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
  // The fighter selection's own choice of the last fighter is not built yet: it waits there.
  ASSERT_TRUE(app.StepUntil([] { return Current() == Code::Lobby || Current() == Code::CharacterSelection; }, 300));
  EXPECT_EQ(backend->CallCount("LoginWithSessionTicket"), tickets + 1);
  EXPECT_EQ(backend->CallCount("LoginWithEmail"), 1) << "the password was asked for once";
}

}  // namespace
