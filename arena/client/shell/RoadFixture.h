#pragma once
// Test use only: the arena's manager scene and hub as the executable lays them out, over the
// shipped data, with a new player signed in on the offline server (one warrior, selected) and
// the store filled from it. Every reply of the server is recorded on its way to the commands.
// The same with the hub's menus on their canvas; and the road from the title, nobody signed in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/client/battle/BattleScene.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/descriptions/DescriptionManagerView.h"
#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/kit/items/ItemButton.h"
#include "arena/client/kit/ports/ItemRequestSeams.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/shell/ArenaScenes.h"
#include "arena/client/shell/ArenaScreenRegistration.h"
#include "arena/client/shell/ClientManager.h"
#include "arena/client/shell/ItemCommands.h"
#include "arena/client/shell/LobbyMediator.h"
#include "arena/client/shell/MenuManagerMediator.h"
#include "arena/client/shell/RequestReplies.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "arena/client/world/story/StageNodeMap.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/OptionManager.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/fakes/FakeGameBackend.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/services/GameBackend.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace road_testing {

inline std::vector<std::string> g_replies;
// The screen the next road's application opens (a suite may ask for another size).
inline platform::testing::HeadlessOptions g_roadScreen;

// A tap at the middle of an interface object shown on a screen-space canvas.
inline void TapMiddleOf(platform::testing::HeadlessApp& app, platform::SceneObject* o) {
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
  app.Tap(platform::RectTransform::Get(o)->ScreenRect().Center());
  app.Step();
}

// The shown object of that name in any loaded scene; null when none shows.
inline platform::SceneObject* ShownNamed(const std::string& name) {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      for (platform::RectTransform* r : root->GetComponentsInChildren<platform::RectTransform>(false))
        if (r->Object()->Name() == name) return r->Object();
  return nullptr;
}

// The next language of the options' picker chosen as a player does, from the title or the lobby
// (where the options icon shows): the icon, the picker's forward arrow, then back.
inline void NextLanguageByTaps(platform::testing::HeadlessApp& app) {
  ASSERT_NO_FATAL_FAILURE(TapMiddleOf(app, ShownNamed("OptionsIcon")));
  app.Step(2);
  platform::SceneObject* window = ShownNamed("Options");
  OptionManager* options = window ? window->GetComponent<OptionManager>() : nullptr;
  ASSERT_TRUE(options && options->_language) << "the options opened";
  ASSERT_NO_FATAL_FAILURE(TapMiddleOf(app, options->_language->FindChild("Forward")));
  ASSERT_NO_FATAL_FAILURE(TapMiddleOf(app, ShownNamed("BackButton")));
  app.Step(2);
}

inline bool InBattle() {
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
    for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
      if (root->Name() == "BattleContext") return true;
  return false;
}

// From the lobby, a tap on its Adventure button: the chapter page shown (null when it did not open).
inline ChapterSelectionManager* OpenChapterPageByTaps(platform::testing::HeadlessApp& app) {
  kit::Menu* lobby = ShellPort::Get().CurrentMenu();
  EXPECT_TRUE(lobby && lobby->MenuType() == kit::Menu::TypeOfMenu::Lobby);
  if (!lobby) return nullptr;
  platform::SceneObject* adventure = nullptr;
  for (platform::Button* b : lobby->Object()->GetComponentsInChildren<platform::Button>(true))
    if (b->Object()->Name() == "Button Adventure") adventure = b->Object();
  TapMiddleOf(app, adventure);
  ChapterSelectionManager* page = ChapterSelectionManager::Instance();
  EXPECT_TRUE(page && page->Object()->ActiveInHierarchy()) << "the chapter page opened";
  return page && page->Object()->ActiveInHierarchy() ? page : nullptr;
}

// The first stage's node on the chapter page, tapped once the page has settled.
inline void TapFirstStage(platform::testing::HeadlessApp& app, ChapterSelectionManager* page) {
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->NodeMap, nullptr);
  ASSERT_FALSE(page->NodeMap->Nodes().empty());
  app.Step(30);
  TapMiddleOf(app, page->NodeMap->Nodes().front().button->Object());
}

// From the lobby by taps: its fighter button, then the character page's Inventory button, until the
// inventory is the menu shown.
inline void TapIntoInventory(platform::testing::HeadlessApp& app) {
  using Code = kit::Menu::TypeOfMenu;
  kit::Menu* lobby = ShellPort::Get().CurrentMenu();
  ASSERT_TRUE(lobby && lobby->MenuType() == Code::Lobby);
  platform::SceneObject* character = nullptr;
  for (platform::Button* b : lobby->Object()->GetComponentsInChildren<platform::Button>(true))
    if (b->Object()->Name() == "Button Character") character = b->Object();
  ASSERT_NO_FATAL_FAILURE(TapMiddleOf(app, character));
  platform::SceneObject* inventory = nullptr;
  ASSERT_TRUE(app.StepUntil(
      [&] {
        for (platform::Button* b : lobby->Object()->GetComponentsInChildren<platform::Button>(false))
          if (b->Object()->Name() == "Button Inventory") inventory = b->Object();
        return inventory != nullptr;
      },
      600));
  app.Step(10);
  ASSERT_NO_FATAL_FAILURE(TapMiddleOf(app, inventory));
  ASSERT_TRUE(app.StepUntil(
      [] { return ShellPort::Get().CurrentMenu() && ShellPort::Get().CurrentMenu()->MenuType() == Code::InventorySelect; },
      600));
  app.Step(30);
}

// The manager scene as the executable registers it, with the settings' objects.
inline void RegisterManagerScene() {
  platform::SceneManager::Register(0, "ManagerScene", [](platform::Scene&) {
    BuildArenaManagerScene([](platform::SceneObject* root) {
      platform::SceneObject* settings = platform::SceneObject::Create("Settings", root);
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SoundPlayer::Create(settings);
    });
  });
}

// The hub's scene as the executable lays it out: its root, then the menus on their canvas.
inline void RegisterHubWithMenus() {
  platform::SceneManager::Register(1, "Main", [](platform::Scene&) {
    BuildArenaSceneRoot(SceneCode::Main);
    platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("Canvas");
    platform::Templates::Instantiate("Prefabs/Menus/MenuShell", canvas->Object());
  });
}

// The offline server's battles taken down again after a road that installed them.
inline void RemoveBattleServer() {
  arena::server::BattleRoom::Create = nullptr;
  arena::server::PlayerProgressManager::EnemyGenerator = nullptr;
}

class RecordingServer : public RequestReplies::Server {
 public:
  void SwapItem(int32_t code, const Items& items) override {
    g_replies.push_back("SwapItem:" + std::to_string(code));
    Server::SwapItem(code, items);
  }
  void UseItem(const std::string& id, const Items* items) override {
    g_replies.push_back("UseItem");
    Server::UseItem(id, items);
  }
  void EquipItem(const Items& items) override {
    g_replies.push_back("EquipItem");
    Server::EquipItem(items);
  }
  void UnequipItem(const Items& items) override {
    g_replies.push_back("UnequipItem");
    Server::UnequipItem(items);
  }
  void GrabLootItem(const Items& items) override {
    g_replies.push_back("GrabLootItem");
    Server::GrabLootItem(items);
  }
  void UnlockItem(int32_t code, const InventoryData& item) override {
    g_replies.push_back("UnlockItem:" + std::to_string(code));
    Server::UnlockItem(code, item);
  }
};

class RecordingClient : public RequestReplies::Client {
 public:
  void FoodEaten(const std::string& itemId, const CharacterDataExpanded& fighter) override {
    g_replies.push_back("FoodEaten");
    Client::FoodEaten(itemId, fighter);
  }
  void IngredientLearned(const UserDefaultData* account, const std::string& itemId) override {
    g_replies.push_back("IngredientLearned");
    Client::IngredientLearned(account, itemId);
  }
  void RewardItemReceived(const Items& items) override {
    g_replies.push_back("RewardItemReceived");
    Client::RewardItemReceived(items);
  }
};

// The shown description's button of that kind (null, with a failure, when none is shown).
inline platform::SceneObject* DescriptionButton(DescriptionButtonType type) {
  DescriptionManagerView* descriptions = DescriptionManagerMediator::Instance()->GetView();
  if (!descriptions || !descriptions->CurrentDescriptionView) {
    ADD_FAILURE() << "no description is shown";
    return nullptr;
  }
  for (auto& button : descriptions->CurrentDescriptionView->ItemButtonList)
    if (button->Object()->ActiveInHierarchy() && button->ButtonType() == type) return button->Object();
  ADD_FAILURE() << "no " << EnumToString(type) << " button";
  return nullptr;
}

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_replies.clear();
    platform::Log::SetDebugBuild(true);
    arena::server::LocalServerManager::Reset();
    arena::server::PlayerSave::WriteDeviceCopy({}, {});
    RegisterManagerScene();
    platform::SceneManager::Register(1, "Main", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::Main); });
    platform::SceneManager::LoadScene(0);
    // The manager scene loads the hub.
    ASSERT_TRUE(app.StepUntil([] { return HubRoot() != nullptr; }, 300));
    app.Step(2);
    _server = arena::server::ServerReplies::Lend(&server);
    _client = arena::server::ClientReplies::Lend(&client);
    arena::server::LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    ASSERT_NE(Player(), nullptr);
    CharacterDataExpanded request;
    request.CombinedData.CharacterName = "Rookie";
    request.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    arena::server::LocalServerManager::CreateCharacter(request);
    ASSERT_FALSE(Player()->CharacterManager->Characters().empty());
    arena::server::LocalServerManager::SelectCharacter(FighterId());
    ASSERT_NE(Store(), nullptr);
    const PlayerCombinedPayLoad payLoad = Player()->CreatePayLoad();
    Store()->UpdatePlayerData(&payLoad);
    for (const CharacterDataExpanded& fighter : payLoad.CharacterList)
      if (fighter.CombinedData.CharacterId == FighterId()) Store()->SetCharacter(&fighter);
    g_replies.clear();
  }
  void TearDown() override {
    arena::server::LocalServerManager::Reset();
    platform::Log::SetDebugBuild(false);
  }

  static platform::SceneObject* HubRoot() {
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
      for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
        if (root->Name() == "MainContext") return root;
    return nullptr;
  }
  static platform::Context& Hub() { return *HubRoot()->GetComponent<platform::ContextView>()->GetContext(); }
  static arena::server::PlayerInstance* Player() { return arena::server::LocalServerManager::PlayerInstance(); }
  static PlayerData* Store() { return PlayerData::Instance(); }
  static std::string FighterId() { return Player()->CharacterManager->Characters().front()->CharacterId(); }

  // A new item of the catalog in the player's grid, and the client's copy of it.
  std::shared_ptr<InventoryItem> Give(const std::string& itemId, int32_t slot, int32_t quantity = 1) {
    auto item = Player()->InventoryManager->AddNewItemToInventory(itemId, slot, 20, "", quantity, false);
    if (!item) return nullptr;
    ReplyItems added;
    added.Set(item->Id, item->GetInventoryItemDataForClient());
    Store()->UpdateInventoryItems(&added);
    return ClientItem(item->Id);
  }
  // The store's item of that instance id, as a screen would hand it to a request.
  static std::shared_ptr<InventoryItem> ClientItem(const std::string& instanceId) {
    if (!Store()->InventoryItems) return nullptr;
    const InventoryItem* held = Store()->InventoryItems->Find(instanceId);
    return held ? std::make_shared<InventoryItem>(*held) : nullptr;
  }
  static bool Holds(const std::string& instanceId) {
    return Store()->InventoryItems && Store()->InventoryItems->ContainsKey(instanceId);
  }
  // The device's saved record of that name.
  template <class T>
  static std::optional<T> Saved(const std::string& name) {
    auto map = arena::server::PlayerSave::ReadDeviceCopy(Player()->BackendPlayerId());
    if (!map) return std::nullopt;
    auto it = map->find(name);
    if (it == map->end()) return std::nullopt;
    return RecordSerializer::Deserialize<T>(it->second);
  }

  platform::testing::HeadlessApp app{g_roadScreen};
  RecordingServer server;
  RecordingClient client;

 private:
  platform::Lease _server, _client;
};

// The road with every screen's template registered, the battle scene and the offline server's
// battles, and the hub loaded again with its menus once the player is in.
class MenuRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    platform::Templates::Clear();
    RegisterArenaScreens();
    platform::SceneManager::Register(2, "Battle", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::Battle); });
    arena::server::InstallBattleServer();
    RoadTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterHubWithMenus();
    platform::SceneManager::UnloadScene(platform::SceneManager::GetSceneByBuildIndex(1));
    app.Step();
    platform::SceneManager::LoadScene(1, platform::LoadSceneMode::Additive);
    ASSERT_TRUE(app.StepUntil([] { return MenuManagerMediator::Instance() && CameraMediator::Instance(); }, 300));
    app.Step(2);
  }
  void TearDown() override {
    RemoveBattleServer();
    RoadTest::TearDown();
  }
};

// The menu road with the new fighter's sheet tutorials seen: none plays over the screens it opens.
class SheetRoadTest : public MenuRoadTest {
 protected:
  void SetUp() override {
    MenuRoadTest::SetUp();
    if (HasFatalFailure()) return;
    if (PlayerData* store = PlayerData::Instance())
      store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
    app.Step(2);
  }
};

// The screen the title's road is played on (a suite may pick another size for itself).
inline platform::testing::HeadlessOptions g_titleRoadScreen{.width = 1920, .height = 1080, .drawEveryFrame = false};

// The road from the title by input, on a fake local backend with nobody signed in: the manager
// scene up and its first menu shown.
class TitleRoadTest : public ::testing::Test {
 protected:
  using Code = kit::Menu::TypeOfMenu;

  void SetUp() override {
    platform::Log::SetDebugBuild(true);
    arena::server::LocalServerManager::Reset();
    arena::server::PlayerSave::WriteDeviceCopy({}, {});
    backend = platform::testing::FakeGameBackend::Install();
    RegisterArenaScreens();
    RegisterBattleUnitTemplates();
    RegisterManagerScene();
    RegisterHubWithMenus();
    platform::SceneManager::Register(2, "Battle", [](platform::Scene&) { BuildArenaSceneRoot(SceneCode::Battle); });
    StartTheGame();
  }
  void StartTheGame() {
    platform::SceneManager::LoadScene(0);
    ASSERT_TRUE(app.StepUntil([] { return MenuManagerMediator::Instance() && Menus().CurrentMenu(); }, 400));
    app.Step(3);
  }
  // The game closed and started again on the same stores and backend: every scene goes, the
  // offline server and the client's remembered fighter are forgotten, the stores reopen.
  void RestartTheGame() {
    for (int i = platform::SceneManager::SceneCount(); i-- > 0;)
      platform::SceneManager::UnloadScene(platform::SceneManager::GetSceneAt(i));
    app.Step(2);
    arena::server::LocalServerManager::Reset();
    ClientManager::CachedCharacterId.clear();
    ASSERT_NE(app.Stores(), nullptr);
    app.Stores()->Restart();
    StartTheGame();
  }
  void TearDown() override {
    arena::server::LocalServerManager::Reset();
    platform::GameBackend::SetInstance(nullptr);
    ClientManager::CachedCharacterId.clear();
    platform::Log::SetDebugBuild(false);
  }

  static MenuManagerMediator& Menus() { return *MenuManagerMediator::Instance(); }
  static Code Current() { return Menus().CurrentMenuType(); }
  // The current menu's object at that path.
  static platform::SceneObject* Find(const std::string& path) { return Menus().CurrentMenu()->Object()->FindChild(path); }
  void TapOn(platform::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    app.Tap(platform::RectTransform::Get(o)->ScreenRect().Center());
    app.Step(2);
  }
  void TapAt(const std::string& path) {
    platform::SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    TapOn(o);
  }
  // A tap on the field, then the words typed into it.
  void TypeInto(const std::string& path, const std::string& text) {
    TapAt(path);
    platform::Input::InjectText(text);
    app.Step(2);
    ASSERT_EQ(Find(path)->GetComponent<platform::InputField>()->Text(), text) << path;
  }
  bool WaitFor(Code code) {
    return app.StepUntil([code] { return Current() == code; }, 300);
  }

  // From the title by taps: Play, a new account with the e-mail and the password twice; fighter
  // creation opens and the welcome over it is closed.
  void MakeAccountByTaps(const std::string& email, const std::string& password) {
    ASSERT_EQ(Current(), Code::TouchScreen);
    TapAt("EnterButton");
    ASSERT_TRUE(WaitFor(Code::Login));
    TapAt("ChooseAccount/NewAccount");
    TypeInto("NewAccount/Email", email);
    TypeInto("NewAccount/Password", password);
    TypeInto("NewAccount/Password2", password);
    TapAt("NewAccount/CreateRow/Create");
    ASSERT_TRUE(WaitFor(Code::CharacterCreation)) << "a new player makes a fighter first";
    ASSERT_TRUE(PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy()) << "the welcome";
    PopUpSubHandler::Instance()->ClosePopUpWindow();
    app.Step(3);
  }
  // A warrior made by taps on fighter creation: its slot, its description's select, a look, the
  // name, create. The new fighter is selected at once and the lobby opens.
  void CreateWarriorByTaps(const std::string& name) {
    ClassSlot* warrior = nullptr;
    for (ClassSlot* slot : Menus().CurrentMenu()->Object()->GetComponentsInChildren<ClassSlot>())
      if (slot->CatalogItemExpanded && ClassOf(*slot->CatalogItemExpanded) == ClassType::Warrior) warrior = slot;
    ASSERT_NE(warrior, nullptr) << "the class row is built";
    TapOn(warrior->Object());
    TapAt("CharacterCreation/CharacterDescription/Frame/Select");
    TapAt("CharacterCreation/Appearance/Selectors/Selector Hair/Right");
    TypeInto("CharacterCreation/Appearance/Name", name);
    TapAt("CharacterCreation/Appearance/Create");
    ASSERT_TRUE(WaitFor(Code::Lobby));
  }
  // Offline from the title's tap, a warrior made through the creation request and picked: the lobby.
  void SignInWithAWarrior(const std::string& name) {
    ClientManager::Instance()->EnterLobbyOffline();
    ASSERT_TRUE(app.StepUntil([] { return arena::server::LocalServerManager::PlayerInstance() != nullptr; }, 300));
    ASSERT_TRUE(WaitFor(Code::CharacterCreation));
    auto message = std::make_shared<CharacterMessage>();
    CharacterDataExpanded fighter;
    fighter.CombinedData.CharacterName = name;
    fighter.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    message->Characters.Characters.push_back(fighter);
    ASSERT_NE(HubContext(), nullptr);
    HubContext()->GetInjectionBinder().Get<CreateCharacterSignal>()->Dispatch(message);
    ASSERT_TRUE(WaitFor(Code::CharacterSelection));
    LobbyMediator::Instance()->SelectCharacter(
        arena::server::LocalServerManager::PlayerInstance()->CharacterManager->Characters().front()->CharacterId());
    ASSERT_TRUE(WaitFor(Code::Lobby));
  }
  // What greets a new player in the lobby, the recruit offer and a message, is closed.
  void CloseLobbyGreetings() {
    app.StepSeconds(2.5f);
    if (NewVarrinWindow* recruit = NewVarrinWindow::instance(); recruit && recruit->Object()->GetChild(0)->ActiveSelf())
      recruit->OnNo();
    if (PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveInHierarchy())
      PopUpSubHandler::Instance()->ClosePopUpWindow();
    app.Step(2);
  }
  static platform::Context* HubContext() {
    for (int i = 0; i < platform::SceneManager::SceneCount(); ++i)
      for (platform::SceneObject* root : platform::SceneManager::GetSceneAt(i)->RootObjects())
        if (root->Name() == "MainContext") return root->GetComponent<platform::ContextView>()->GetContext();
    return nullptr;
  }

  platform::testing::HeadlessApp app{g_titleRoadScreen};
  std::shared_ptr<platform::testing::FakeGameBackend> backend;
};

}  // namespace road_testing
