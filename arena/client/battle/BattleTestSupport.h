#pragma once
// The battle scene in a headless application, over the real offline server: a player signed in from
// an empty device, the stage entered through the facade, and the battle scene built with its own
// context (the scene's package rows of the battle). A room maker can stand in for the server's room
// so that a test sends its own snapshots and reads what the screen answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/facade/BattleRoom.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "arena/server/player/PlayerSave.h"
#include "foundation/core/Updater.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"

namespace battle_test {

using arena::server::LocalServerManager;

// The battle scene's context: started at the root's first frame, as the hub's and the battle's are.
class BattleContextView : public platform::ContextView {
 protected:
  void Initialise() override { CreateContext<platform::Context>(*this); }
  void OnFirstFrame() override { StartContext(); }
};

class BattlePackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder& commands, platform::InjectionBinder&,
                   platform::MediationBinder& mediation) override {
    BindBattleScene(commands, mediation);
  }
};

class Replies : public arena::server::ServerReplies {
 public:
  void LoadScene(SceneCode code) override { scenes.push_back(code); }
  std::vector<SceneCode> scenes;
};

// Stands in for the server's battle room: records what the screen sends.
class RecordingRoom : public arena::server::BattleRoom {
 public:
  void OnPlayerJoined() override {}
  void OnPlayerLoadedBattleScene() override {
    ++readies;
    if (onReady) onReady();
  }
  void OnActionRequested(const BattleActionData& action) override { actions.push_back(action); }
  void OnEventResponse(int32_t eventId) override { confirmed.push_back(eventId); }
  bool TryToRunAway() override { return runAway; }
  void EndGame() override { ++ended; }
  void UpdateBattleController(float) override {}
  bool IsFinished() const override { return false; }

  std::function<void()> onReady;
  int32_t readies = 0, ended = 0;
  bool runAway = false;
  std::vector<int32_t> confirmed;
  std::vector<BattleActionData> actions;
};

class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::HeadlessOptions options;
    options.dt = 1.f / 30.f;
    options.drawEveryFrame = false;
    app = std::make_unique<platform::testing::HeadlessApp>(options);
    app->FixClock(platform::MakeDateTime(2026, 5, 2, 9, 0, 0));
    LobbyContent::Clear();
    lease = arena::server::ServerReplies::Lend(&replies);
    arena::server::InstallBattleServer();
    arena::server::FighterGeneration::VarrinDisplayName();
    RegisterBattleUnitTemplates();
    LobbyData::UnitTemplates = platform::Templates::ListFolder(LobbyData::UNIT_TEMPLATE_FOLDER);
  }
  void TearDown() override {
    LocalServerManager::Reset();
    arena::server::BattleRoom::Create = nullptr;
    arena::server::PlayerProgressManager::EnemyGenerator = nullptr;
    lease = {};
    app.reset();
    LobbyContent::Clear();
    LobbyData::UnitTemplates.clear();
  }

  // A player from an empty device, with one warrior whose points are spent and sword worn.
  arena::server::PlayerInstance& SignIn() {
    arena::server::PlayerSave::WriteDeviceCopy({}, {});
    LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    arena::server::PlayerInstance* player = LocalServerManager::PlayerInstance();
    EXPECT_NE(player, nullptr);
    CharacterDataExpanded request;
    request.CombinedData.CharacterName = "Rookie";
    request.CombinedData.ClassId = static_cast<int32_t>(ClassType::Warrior);
    LocalServerManager::CreateCharacter(request);
    const std::string id = player->CharacterManager->Characters().front()->CharacterId();
    LocalServerManager::SelectCharacter(id);
    arena::server::CharacterInstance* fighter = player->SelectedCharacter();
    CharacterCombinedData spend;
    spend.TotalStats.StatValues.emplace();
    spend.TotalStats.StatValues->Set("0", StatFloat{static_cast<float>(fighter->CharacterData->StatPoints), 0});
    LocalServerManager::AllocateCharacterStats(id, spend);
    for (const auto& item : player->InventoryManager->ItemsAt(static_cast<int32_t>(ItemLocation::Inventory)))
      if (item->ItemType() == ItemType::Weapon) LocalServerManager::EquipItem(*item, DescriptionType::ItemEquip);
    shell.askServer = true;
    return *player;
  }

  // The manager scene's services and the battle scene, as the server's scene switch would load them.
  // viewFirst: the interface comes before the unit registry in the scene, so it starts first.
  void BuildBattle(bool viewFirst = false) {
    app->BuildScene([viewFirst](platform::Scene&) {
      platform::SceneObject* manager = platform::SceneObject::Create("Manager");
      platform::SceneObject::Create("Updater", manager)->AddComponent<Updater>();
      platform::SceneObject::Create("Server", manager)->AddComponent<LocalServerManager>();
      platform::SceneObject::Create("PopUps", manager)->AddComponent<PopUpSubHandler>();
      platform::SceneObject* root = platform::SceneObject::Create("Battle");
      root->AddComponent<BattleContextView>();
      root->AddComponent<BattlePackage>();
      BuildBattleScene(*root);
      if (viewFirst) root->FindChild("BattleCanvas")->SetAsFirstSibling();
    });
  }

  // A room maker whose rooms record instead of playing; the stage is entered through the facade.
  RecordingRoom* EnterRecordingRoom() {
    RecordingRoom* made = nullptr;
    arena::server::BattleRoom::Create = [&made](const GameLobbyPreferenceData&, arena::server::PlayerInstance&) {
      auto room = std::make_unique<RecordingRoom>();
      made = room.get();
      return std::unique_ptr<arena::server::BattleRoom>(std::move(room));
    };
    LocalServerManager::EnterArena(0, 0);
    return made;
  }

  static BattleMediator& Mediator() { return *BattleMediator::Instance(); }
  static VisualBattleManager& Visuals() { return *VisualBattleManager::Instance(); }
  static BattleView& View() { return *Mediator().View(); }

  std::unique_ptr<platform::testing::HeadlessApp> app;
  Replies replies;
  platform::Lease lease;
  platform::Lifetimed seams;
  // The shell as the battle asks it: whose fighters are the player's, and no cinematic viewer.
  struct BattleShell : FakeShellPort {
    bool askServer = false;
    bool onlineGame = false;
    std::vector<std::string> ownIds;
    BattleShell() { cinematicStarts = false; }
    bool IsOwnCharacter(const std::string& id) override {
      if (askServer)
        if (arena::server::PlayerInstance* p = LocalServerManager::PlayerInstance();
            p && p->CharacterManager->FindCharacterById(id) != nullptr)
          return true;
      if (std::find(ownIds.begin(), ownIds.end(), id) != ownIds.end()) return true;
      return FakeShellPort::IsOwnCharacter(id);
    }
    bool IsOnlineGame() override { return onlineGame; }
  } shell;
};

// Snapshot makers.
inline BattleCharacterData Joining(int32_t team, int32_t position, bool atBeginning = true,
                                   UnitNameType kind = UnitNameType::Rat) {
  BattleCharacterData record;
  BattleCharacterDefaultData defaults;
  defaults.Name = "u";
  defaults.Type = static_cast<int32_t>(kind);
  defaults.TeamId = team;
  defaults.PositionId = position;
  defaults.JoinedAtBeginning = atBeginning;
  record.Default = defaults;
  record.STS = BattleCharacterStats{10, 10, 5, 5, 5, 5, std::nullopt};
  // As the server does: a late joiner enters from its side and runs back to its place.
  if (!atBeginning) {
    BattleActionData runBack;
    runBack.SubEvent = static_cast<int32_t>(ActionSubEvent::RunBack);
    record.Action = runBack;
  }
  return record;
}

inline BattleCharacterData Acting(int32_t subEvent = 5, bool confirmAfter = true) {
  BattleCharacterData record;
  record.UpdateType = static_cast<uint8_t>(confirmAfter ? CharacterUpdateType::ConfirmAfterCompletion
                                                        : CharacterUpdateType::Instant);
  BattleActionData action;
  action.SubEvent = subEvent;
  record.Action = action;
  return record;
}

inline BattleCharacterData Hurt() {
  BattleCharacterData record;
  record.STS = BattleCharacterStats{3, 10, 5, 5, 5, 5, std::nullopt};
  return record;
}

inline BattleCharacterData Dead() {
  BattleCharacterData record;
  record.STS = BattleCharacterStats{0, 10, 0, 5, 0, 5, std::nullopt};
  return record;
}

inline BattleMessage Snapshot(int32_t id, std::vector<std::pair<std::string, BattleCharacterData>> records = {},
                              std::string turn = {}, arena::server::BattleState state = arena::server::BattleState::Null,
                              bool includesAll = false) {
  BattleMessage message;
  message.BattleEventId = id;
  message.BattleInstanceData.State = static_cast<uint8_t>(state);
  message.BattleInstanceData.TurnId = std::move(turn);
  message.BattleInstanceData.IncludesAll = includesAll;
  for (auto& [key, record] : records) message.BattleInstanceData.Characters.Set(key, record);
  return message;
}

// The battle scene over a recording room, entered by a signed-in player; the player's fighters are
// the ids that start with "me".
class RoomFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    SignIn();
    room = EnterRecordingRoom();
    ASSERT_NE(room, nullptr);
    shell.askServer = false;
    shell.ownCharacterPrefixes = {"me"};
    BuildBattle();
    app->Step(2);
    ASSERT_EQ(room->readies, 1) << "the view said it is ready once, after the scene had started";
  }
  // A snapshot as the server sends it.
  void Send(const BattleMessage& message) { arena::server::BattleInstance::OnBattleUpdate.Invoke(message); }
  // The end of the frame: what the screen scheduled leaves.
  std::vector<int32_t> Confirmed(int frames = 1) {
    app->Step(frames);
    return std::exchange(room->confirmed, {});
  }
  // Two of ours against two rats; "me1" has the turn in PlayerTurn.
  void Field(int32_t id = 1) {
    Send(Snapshot(id, {{"me1", Joining(0, 0, true, UnitNameType::Player)}, {"me2", Joining(0, 1, true, UnitNameType::Player)},
                       {"rat1", Joining(1, 0)}, {"rat2", Joining(1, 1)}},
                  "me1", arena::server::BattleState::PlayerTurn, true));
    Confirmed();
  }
  RecordingRoom* room = nullptr;
};

// A catalogue entry of an ability on a kind of target.
inline CatalogItemExpanded::Ptr Ability(SpellTarget target, ActionEventName action = ActionEventName::Attack) {
  auto entry = std::make_shared<CatalogItemExpanded>(std::make_shared<CatalogItem>());
  entry->CustomCatalogSpellData = CustomCatalogSpellData{};
  entry->CustomCatalogSpellData->actionName = static_cast<int32_t>(action);
  entry->CustomCatalogSpellData->target = static_cast<uint8_t>(target);
  return entry;
}

}  // namespace battle_test
