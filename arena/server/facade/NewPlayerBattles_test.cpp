// A new player's first fighter on the shipped arena data, played through the facade: a reasonable
// player wins the first stages of the first chapter, and one that only defends loses.
#include <gtest/gtest.h>

#include <set>

#include "arena/data/LobbyContent.h"
#include "arena/server/facade/NewPlayerRun.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "platform/base/Clock.h"
#include "platform/base/MainLoop.h"
#include "platform/fakes/FakeStores.h"

namespace arena::server {
namespace {

class NewPlayerBattlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MainLoop::Clear();
    platform::Clock::SetFake(platform::MakeDateTime(2026, 5, 2, 9, 0, 0));
    LobbyContent::Clear();
    repliesLease = ServerReplies::Lend(&replies);
    FighterGeneration::VarrinDisplayName();
  }
  void TearDown() override {
    LocalServerManager::Reset();
    BattleRoom::Create = nullptr;
    PlayerProgressManager::EnemyGenerator = nullptr;
    repliesLease = {};
    LobbyContent::Clear();
    platform::Clock::ClearFake();
    platform::MainLoop::Clear();
  }

  platform::testing::FakeStores stores;
  ServerReplies replies;
  platform::Lease repliesLease;
};

TEST_F(NewPlayerBattlesTest, AReasonableNewPlayerWinsTheFirstStagesAndOneThatOnlyDefendsLoses) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    {
      tools::NewPlayerRun run(tools::PlayStyle::Reasonable);
      ASSERT_TRUE(run.Start(seed));
      // The starting sword is in the new fighter's hand, whatever level it was made at.
      PlayerInstance& player = *LocalServerManager::PlayerInstance();
      const std::string fighter = player.SelectedCharacter()->CharacterId();
      auto sword = player.InventoryManager->FindItemAt(static_cast<int32_t>(ItemLocation::Weapon), 0, fighter);
      ASSERT_NE(sword, nullptr);
      EXPECT_EQ(sword->ItemId(), "133");
      EXPECT_EQ(player.SelectedCharacter()->GetCharacterEquipmentData().SwordId, "133");
      for (const tools::StageOutcome& o : run.PlayArena(0, 3)) {
        SCOPED_TRACE(o.stage);
        EXPECT_TRUE(o.entered);
        EXPECT_TRUE(o.finished);
        EXPECT_TRUE(o.won) << "after " << o.turns << " turns";
      }
    }
    {
      tools::NewPlayerRun run(tools::PlayStyle::DefendOnly);
      ASSERT_TRUE(run.Start(seed));
      const tools::StageOutcome o = run.Play(0, 0);
      EXPECT_TRUE(o.entered);
      EXPECT_TRUE(o.finished);
      EXPECT_FALSE(o.won);
    }
  }
}

// Creatures scale with their arena's level, and their own data may subtract hit points: at the low
// end of the band that once left Rats and Bats starting at -13 of -13. Through the facade, a
// seasoned warrior enters the first chapter's first stage (its enemies generated when the chapter
// opened) and the first roaming arena (generated in battle); every enemy starts alive and full.
TEST_F(NewPlayerBattlesTest, EveryEnemyStartsWithAPositiveMaximumAndFullHitPoints) {
  struct Where {
    int32_t arena, stage;
  } const places[] = {{0, 0}, {100, 0}};
  int32_t enemies = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    tools::NewPlayerRun run(tools::PlayStyle::Reasonable);
    ASSERT_TRUE(run.Start(seed));
    LocalServerManager::PlayerInstance()->SelectedCharacter()->UpdateExp(20000);
    for (const Where& w : places) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " arena " << w.arena << " stage " << w.stage);
      LocalServerManager::EnterArena(w.arena, w.stage);
      BattleRoom* room = LocalServerManager::BattleInstance();
      ASSERT_NE(room, nullptr);
      room->OnPlayerLoadedBattleScene();
      for (UnitInstance* unit : static_cast<BattleServerRoom*>(room)->Room().Units()) {
        if (unit->IsPlayerUnit()) continue;
        ++enemies;
        EXPECT_GT(unit->HPBase, 0) << unit->DefaultData.Name << " level " << unit->DefaultData.Level;
        EXPECT_EQ(unit->HP(), unit->HPBase) << unit->DefaultData.Name;
        EXPECT_TRUE(unit->IsAlive) << unit->DefaultData.Name;
      }
      LocalServerManager::QuitBattle();
    }
  }
  EXPECT_GT(enemies, 80) << "both places fielded their groups";
}

// The creatures of a battle carry the names of the player's language: those of a chapter generated
// when the player signed in under another language as well as those of a roaming arena, made in battle.
TEST_F(NewPlayerBattlesTest, ARussianPlayerMeetsCreaturesNamedInRussian) {
  struct Language : LobbyTexts {
    std::string code = "ENG";
    std::string LanguageCode() const override { return code; }
  };
  auto language = std::make_shared<Language>();
  LobbyTexts::Install(language);
  tools::NewPlayerRun run(tools::PlayStyle::Reasonable);
  ASSERT_TRUE(run.Start(4));
  language->code = "RUS";
  std::set<std::string> seen;
  for (const auto& [arena, stage] : {std::pair{0, 0}, std::pair{100, 0}}) {
    SCOPED_TRACE(arena);
    LocalServerManager::EnterArena(arena, stage);
    BattleRoom* room = LocalServerManager::BattleInstance();
    ASSERT_NE(room, nullptr);
    room->OnPlayerLoadedBattleScene();
    for (UnitInstance* unit : static_cast<BattleServerRoom*>(room)->Room().Units()) {
      if (unit->IsPlayerUnit()) continue;
      const GameUnitData* data = TitleData::GetGameUnitData(unit->DefaultData.Type);
      ASSERT_NE(data, nullptr);
      ASSERT_NE(data->DisplayNames.Find("RUS"), nullptr);
      EXPECT_EQ(unit->DefaultData.Name, *data->DisplayNames.Find("RUS"));
      EXPECT_NE(unit->DefaultData.Name, *data->DisplayNames.Find("ENG"));
      seen.insert(unit->DefaultData.Name);
    }
    LocalServerManager::QuitBattle();
  }
  EXPECT_TRUE(seen.count("\u041a\u0440\u044b\u0441\u0430")) << "the rat leads every first group";
  LobbyTexts::Install(nullptr);
}

}  // namespace
}  // namespace arena::server
