// Whole battles on the shipped arena data: three fighters against endless waves, a story stage
// and a roaming stage, entered and played through the facade, run to the end with rewards, wear,
// hunger, trophies and a device save; the same seed gives the same snapshots and records.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "arena/data/LobbyContent.h"
#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/facade/NewPlayerRun.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/TrophyManager.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Random.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/fakes/FakeStores.h"

namespace arena::server {
namespace {

// SetUp pins the clock to this moment, so records that carry a time can match between two runs of
// the same seed.
const platform::DateTime kStart = platform::MakeDateTime(2026, 5, 2, 9, 0, 0);

// Instance ids are fresh GUIDs in every run: they are compared by order of first appearance.
std::string NormaliseIds(const std::string& text) {
  static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::map<std::string, std::string> names;
  std::string out;
  auto begin = std::sregex_iterator(text.begin(), text.end(), guid);
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    out += text.substr(last, static_cast<size_t>(it->position()) - last);
    // The size is taken before the insertion and emplace keeps an existing entry, so a text
    // holding A, B, A comes out as id0, id1, id0. Two runs whose ids differ but recur in the same
    // places give equal texts.
    auto [name, added] = names.emplace(it->str(), "id" + std::to_string(names.size()));
    out += name->second;
    last = static_cast<size_t>(it->position() + it->length());
  }
  return out + text.substr(last);
}

// The battle screen: keeps each snapshot, confirms at the end of the frame, and plays the
// player's fighters by attacking the first enemy standing.
class Screen : public platform::Lifetimed {
 public:
  // OnBattleUpdate belongs to the class and not to one room, so the screen can listen before a
  // room exists. The handler only stores the id; Play confirms it later, so the room is not called
  // back while it is still sending.
  Screen() {
    BattleInstance::OnBattleUpdate.Add(this, [this](const BattleMessage& m) {
      stream += RecordSerializer::Serialize(m).value_or("?") + "\n";
      pending.push_back(m.BattleEventId);
      ++snapshots;
    });
  }

  // Frames until the room is finished; false when the bound is reached first.
  bool Play(BattleInstance& room, const std::function<void(int32_t)>& confirm,
            const std::function<void(const BattleActionData&)>& request, const std::function<void(float)>& tick,
            int32_t maxFrames) {
    // One frame is half a second of game time: the controller is ticked once, then confirmations
    // and actions are handed over until nothing is left to do.
    for (int32_t frame = 0; frame < maxFrames; ++frame) {
      if (room.IsCompleted()) return true;
      platform::Time::Advance(0.5f);
      tick(platform::Time::GameTime());
      // The bound of 1000 exchanges a frame stops a room that keeps answering from holding the
      // loop forever; what is left waits for the next frame.
      for (int32_t k = 0; k < 1000 && !room.IsCompleted(); ++k) {
        if (!pending.empty()) {
          // Confirming can bring new snapshots, which append to pending. Moving the list out first
          // leaves the loop walking a vector nobody changes, and the new ids are taken on the next
          // pass.
          for (int32_t id : std::exchange(pending, {})) confirm(id);
          continue;
        }
        // When the picker has no action to offer, only more time, in the next frame, can carry the
        // battle on.
        if (!Act(room, request)) break;
      }
    }
    return room.IsCompleted();
  }

  std::string stream;
  std::vector<int32_t> pending;
  int32_t snapshots = 0;

 private:
  bool Act(BattleInstance& room, const std::function<void(const BattleActionData&)>& request) {
    std::optional<BattleActionData> action = _picker.Pick(room, snapshots);
    if (!action) return false;
    request(*action);
    return true;
  }
  tools::FighterTurnPicker _picker;
};

class RecordingReplies : public ServerReplies {
 public:
  // Counts the request instead of leaving the battle, so a test can tell that the client was sent
  // away and how often.
  bool TryDisconnectAndQuit(bool) override {
    ++disconnects;
    return true;
  }
  int32_t disconnects = 0;
};

// What one battle left behind. The gains are differences against values read just before it, and
// stream and records are the texts two runs of one seed must share. A refused room returns with
// finished still false, which ExpectPlayedToTheEnd reports.
struct Outcome {
  std::string stream;
  std::string records;
  EndGameData end;
  int32_t goldGained = 0, gemsGained = 0, snapshots = 0;
  std::vector<int32_t> levels, exp;
  float hungerBefore = 0, hungerAfter = 0;
  int32_t wornItems = 0;
  int32_t battlesCounted = 0;
  size_t trophies = 0;
  int32_t lootItems = 0;
  bool finished = false, saved = false, inProgressCleared = false;
};

class FacadeBattleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MainLoop::Clear();
    platform::Clock::SetFake(kStart);
    platform::Time::Reset();
    LobbyContent::Clear();
    repliesLease = ServerReplies::Lend(&replies);
    InstallBattleServer();
    // The run's fighter name code is drawn on first use; drawn here, it shifts no battle's draws.
    FighterGeneration::VarrinDisplayName();
  }
  void TearDown() override {
    // The session goes first, so it is gone before the hooks, the lent replies and the stores it
    // works with.
    LocalServerManager::Reset();
    BattleRoom::Create = nullptr;
    PlayerProgressManager::EnemyGenerator = nullptr;
    repliesLease = {};
    LobbyContent::Clear();
    stores.reset();
    platform::Clock::ClearFake();
    platform::MainLoop::Clear();
  }

  // Signs in, makes three equipped fighters and plays one battle of the kind to its end.
  enum class Kind { Endless, Story, Roaming };
  Outcome Run(Kind kind, uint64_t seed) {
    LocalServerManager::Reset();
    // Every run starts from an empty device, as a new install would.
    stores.reset();
    stores = std::make_unique<platform::testing::FakeStores>();
    LobbyContent::Clear();
    platform::Time::Reset();
    // Seeded after the old session is gone and before the sign-in, so the sign-in, the fighters
    // and the battle all draw from this seed.
    platform::Random::Seed(seed);
    platform::BackendLoginResult login;
    LocalServerManager::OnLoginResult(login);
    PlayerInstance& player = *LocalServerManager::PlayerInstance();
    const char* classes[] = {"Brann", "Cyra", "Dov"};
    const ClassType types[] = {ClassType::Warrior, ClassType::Mage, ClassType::Rogue};
    for (int i = 0; i < 3; ++i) {
      CharacterInstance* f = player.CharacterManager->AddNewCharacter(classes[i], types[i], CharacterCreationData{}, nullptr);
      // Some levels with their points spent, so the first stages are a fair fight.
      // Endless waves grow with the fighters' level, so there they stay modest.
      f->UpdateExp(kind == Kind::Endless ? 30000 : 120000);
      CharacterCombinedData spend;
      spend.TotalStats.StatValues.emplace();
      // All unspent points go under the one key "0". They are read after UpdateExp, so the points
      // that came with the new levels are included.
      spend.TotalStats.StatValues->Set("0", StatFloat{static_cast<float>(f->CharacterData->StatPoints), 0});
      f->OnStatsAllocated(spend);
      player.InventoryManager->AddNewItemToInventory("133", 0, static_cast<int32_t>(ItemLocation::Weapon), f->CharacterId(), 1, false);
      player.InventoryManager->AddNewItemToInventory("114", 0, static_cast<int32_t>(ItemLocation::Armor), f->CharacterId(), 1, false);
    }
    Outcome out;
    // Baselines are taken once the fighters are equipped, so what is measured later comes from the
    // battle alone.
    const int32_t gold = player.UserDefaultData.Gold, gems = player.UserDefaultData.Gem;
    for (const auto& f : player.CharacterManager->Characters()) out.hungerBefore += f->Hunger();
    const int32_t battlesBefore = player.PlayerStatsData.GeneralStats.Battle_Count;

    // The screen listens before the room exists, so the first snapshot is not missed.
    Screen screen;
    // own stays null unless the battle is endless. In the other kinds the session holds the room
    // and the helpers below go through LocalServerManager, so a battle is driven by one route from
    // start to end.
    std::unique_ptr<BattleRoom> own;
    BattleRoom* room = nullptr;
    if (kind == Kind::Endless) {
      const GameLobbyPreferenceData prefs = player.PlayerGameManager->CreateArena(ArenaName::Endless_1, 0);
      own = MakeBattleRoom(prefs, player);
      room = own.get();
      if (!room) return out;
      // This route reports the join itself; after EnterArena only the loaded scene is left to
      // report.
      room->OnPlayerJoined();
      room->OnPlayerLoadedBattleScene();
    } else {
      LocalServerManager::EnterArena(kind == Kind::Story ? 0 : 100, 0);
      room = LocalServerManager::BattleInstance();
      if (!room) return out;
      room->OnPlayerLoadedBattleScene();
    }
    // The cast holds because InstallBattleServer made MakeBattleRoom the maker, and that builds a
    // BattleServerRoom.
    BattleInstance& battle = static_cast<BattleServerRoom*>(room)->Room();
    auto confirm = [&](int32_t id) {
      if (own) own->OnEventResponse(id);
      else LocalServerManager::OnBattleEventConfirmed(id);
    };
    auto request = [&](const BattleActionData& a) {
      if (own) own->OnActionRequested(a);
      else LocalServerManager::RequestBattleAction(a);
    };
    auto tick = [&](float t) {
      if (own) own->UpdateBattleController(t);
      else LocalServerManager::TickBattle(t);
    };
    // 60000 frames of half a second allow 30000 seconds of game time before the battle counts as
    // stuck.
    out.finished = screen.Play(battle, confirm, request, tick, 60000);
    if (!out.finished)
      ADD_FAILURE() << "unfinished: state " << static_cast<int>(battle.State) << " turns " << battle.BattleController->TurnCount
                    << " acting " << battle.BattleController->CurrentTurnCharacterId << " snapshots " << screen.snapshots;
    out.stream = NormaliseIds(screen.stream);
    out.snapshots = screen.snapshots;
    out.end = player.EndGameData;
    out.goldGained = player.UserDefaultData.Gold - gold;
    out.gemsGained = player.UserDefaultData.Gem - gems;
    for (const auto& f : player.CharacterManager->Characters()) {
      out.levels.push_back(f->Level());
      out.exp.push_back(f->CharacterData->Exp);
      out.hungerAfter += f->Hunger();
    }
    for (const auto& item : player.InventoryManager->EquipedItems())
      if (item->HP() < 100) ++out.wornItems;  // new items start at full hit points
    out.lootItems = static_cast<int32_t>(player.InventoryManager->ItemsAt(static_cast<int32_t>(ItemLocation::Loot)).size());
    out.battlesCounted = player.PlayerStatsData.GeneralStats.Battle_Count - battlesBefore;
    out.trophies = player.PlayerStatsData.Trophies.size();
    out.inProgressCleared = !player.UserDefaultData.HasDisconnectedFromGame;
    if (auto device = PlayerSave::ReadDeviceCopy("")) {
      out.saved = device->count("PlayerCharacterData") == 1;
      // Every saved record but PlayerGameProgress is compared, so a difference in that one alone
      // does not fail a test.
      for (const auto& [key, value] : *device)
        if (key != "PlayerGameProgress") out.records += key + "=" + value + "\n";
      out.records = NormaliseIds(out.records);
    }
    return out;
  }

  std::unique_ptr<platform::testing::FakeStores> stores;
  RecordingReplies replies;
  platform::Lease repliesLease;
};

void ExpectPlayedToTheEnd(const Outcome& o) {
  EXPECT_TRUE(o.finished);
  EXPECT_TRUE(o.saved) << "the end of the battle saves the device copy";
  EXPECT_TRUE(o.inProgressCleared);
  EXPECT_GT(o.snapshots, 10);
  EXPECT_GT(o.wornItems, 0) << "fighters' equipment wears";
  EXPECT_LT(o.hungerAfter, o.hungerBefore) << "fighters grow hungry";
  EXPECT_EQ(o.battlesCounted, 1);
  EXPECT_GT(o.trophies, 0u) << "the first battle's trophy at least";
  for (int32_t level : o.levels) EXPECT_GT(level, 1);
}

TEST_F(FacadeBattleTest, ThreeFightersAgainstEndlessWaves) {
  const Outcome o = Run(Kind::Endless, 3);
  ExpectPlayedToTheEnd(o);
  EXPECT_EQ(o.end.GameEndType, static_cast<int32_t>(GameResult::Loss)) << "the waves never end";
  // Endless battles pay 15 gold a wave cleared (and a gem every ten).
  EXPECT_GT(o.goldGained, 0);
  // A remainder would mean gold from something other than cleared waves, such as a win reward.
  EXPECT_EQ(o.goldGained % 15, 0);
  EXPECT_EQ(o.end.GoldEarned, o.goldGained);
  // Run rebuilds the stores, the session and the seed, so the second battle owes nothing to the
  // first. Comparing inside EXPECT_TRUE keeps a mismatch from printing both long texts.
  const Outcome again = Run(Kind::Endless, 3);
  EXPECT_TRUE(o.stream == again.stream);
  EXPECT_TRUE(o.records == again.records);
}

TEST_F(FacadeBattleTest, ThreeFightersAgainstAStoryStageEnteredThroughTheFacade) {
  const Outcome o = Run(Kind::Story, 5);
  ExpectPlayedToTheEnd(o);
  // The checks after this one are about a won battle, so a loss stops the test here.
  ASSERT_EQ(o.end.GameEndType, static_cast<int32_t>(GameResult::Win));
  EXPECT_GT(o.end.GoldEarned, 10);
  EXPECT_GT(o.end.ExperienceGained, 27);
  EXPECT_TRUE(o.end.DailyBonus) << "the first win of the day";
  // The crowd bonus is paid on top of GoldEarned: 40 earned and a bonus of 5 must raise the
  // balance by 45.
  EXPECT_EQ(o.goldGained, o.end.GoldEarned + o.end.CrowdBonusEarned);
  EXPECT_EQ(o.gemsGained, o.end.Gems);
  EXPECT_GE(o.end.Gems, 4);
  EXPECT_GT(o.lootItems, 0);
  for (int32_t exp : o.exp) EXPECT_GT(exp, 0);
  const Outcome again = Run(Kind::Story, 5);
  EXPECT_TRUE(o.stream == again.stream);
  EXPECT_TRUE(o.records == again.records);
  // Another seed must change the stream; otherwise the equality above would hold even if nothing
  // were drawn at random.
  EXPECT_FALSE(o.stream == Run(Kind::Story, 6).stream);
}

TEST_F(FacadeBattleTest, ThreeFightersAgainstAnAuthoredRoamingStage) {
  const Outcome o = Run(Kind::Roaming, 9);
  ExpectPlayedToTheEnd(o);
  ASSERT_EQ(o.end.GameEndType, static_cast<int32_t>(GameResult::Win));
  EXPECT_GE(o.end.GoldEarned, 10);
  EXPECT_GT(o.lootItems, 0);
  const Outcome again = Run(Kind::Roaming, 9);
  EXPECT_TRUE(o.stream == again.stream);
  EXPECT_TRUE(o.records == again.records);
}

}  // namespace
}  // namespace arena::server

namespace arena::server {
namespace {

TEST_F(FacadeBattleTest, AStageWithoutEnemiesIsNeverJoined) {
  // Only Run creates the stores, so a test that signs in by itself has to bring its own.
  stores = std::make_unique<platform::testing::FakeStores>();
  // Stages generated without an enemy maker hold empty groups.
  PlayerProgressManager::EnemyGenerator = nullptr;
  LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
  LocalServerManager::EnterArena(0, 0);
  EXPECT_EQ(LocalServerManager::BattleInstance(), nullptr);
  EXPECT_EQ(replies.disconnects, 1) << "the client goes back to the hub";
  // The refusal must not leave the player marked as being in a battle.
  EXPECT_FALSE(LocalServerManager::PlayerInstance()->UserDefaultData.HasDisconnectedFromGame);
}

// Other players' fighters as the computer's side of a world arena: only world and endless arenas,
// and a loaded fighter never takes the place of one of ours, even under the same id.
TEST_F(FacadeBattleTest, OtherPlayersFightersAreTheComputersSideOfAWorldArena) {
  stores = std::make_unique<platform::testing::FakeStores>();
  LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
  PlayerInstance& player = *LocalServerManager::PlayerInstance();
  CharacterInstance* ours = player.CharacterManager->AddNewCharacter("Brann", ClassType::Warrior, CharacterCreationData{}, nullptr);
  std::vector<std::shared_ptr<CharacterInstance>> others;
  // The three ids are one already held by our fighter, an empty one and an ordinary one. The first
  // two have to be replaced, the third is kept.
  for (const std::string& id : {ours->CharacterId(), std::string(), std::string("other")}) {
    auto record = std::make_shared<CharacterData>();
    record->ID = id;
    record->Name = "Other " + id;
    others.push_back(std::make_shared<CharacterInstance>(record, nullptr));
  }
  EXPECT_FALSE(LocalServerManager::EnterArenaAgainst(ArenaName::Chapter_0, others));
  EXPECT_EQ(LocalServerManager::BattleInstance(), nullptr);

  ASSERT_TRUE(LocalServerManager::EnterArenaAgainst(ArenaName::World_3, others));
  BattleInstance& room = static_cast<BattleServerRoom*>(LocalServerManager::BattleInstance())->Room();
  ASSERT_NE(ours->PlayerUnitInstance, nullptr);
  EXPECT_EQ(room.GetUnitInstance(ours->CharacterId()), static_cast<UnitInstance*>(ours->PlayerUnitInstance)) << "our fighter stands on the field";
  std::set<std::string> ids;
  for (UnitInstance* unit : room.Units())
    if (unit->TeamId() == 1) {
      EXPECT_EQ(unit->UnitNameType, UnitNameType::PlayerAI);
      ids.insert(unit->CharacterId);
    }
  // A set drops repeats, so a size of 3 means the replaced ids are different from each other too.
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids.count(ours->CharacterId()), 0u);
  EXPECT_EQ(ids.count(""), 0u);
  EXPECT_EQ(ids.count("other"), 1u);
  EXPECT_EQ(room.GameType, GameType::World3v3);
}

}  // namespace
}  // namespace arena::server
