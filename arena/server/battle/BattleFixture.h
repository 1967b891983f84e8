#pragma once
// Test battle room: the player fixture's catalogue, title data and player, a room of a game type
// under a fixed seed, and hand-built units placed team by team. Test use only.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "arena/rules/StatBuilder.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/PlayerFixture.h"

namespace arena::server::testing {

using StatList = std::initializer_list<std::pair<StatName, float>>;

inline ::Stats MakeStats(StatList stats) {
  ::Stats set;
  set.StatValues.emplace();
  for (const auto& [stat, value] : stats) set.StatValues->Set(StatBuilder::Key(stat), StatFloat{value, 0});
  return set;
}

class BattleFixture : public PlayerFixture {
 public:
  explicit BattleFixture(GameType gameType = GameType::StoryMode, uint64_t seed = 35) {
    room = std::make_unique<BattleInstance>(gameType, player.get());
    platform::Random::Seed(seed);
  }
  ~BattleFixture() { room.reset(); }

  // A computer unit of a kind on a team, at the next free place of the first order.
  UnitInstance& AddUnit(int32_t team, UnitNameType kind, StatList stats, ClassType classType = ClassType::Unassigned,
                        int32_t level = 1) {
    auto unit = std::make_shared<UnitInstance>();
    unit->CharacterId = "unit-" + std::to_string(++_count);
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(kind);
    data.TeamId = team;
    data.Level = level;
    data.JoinedAtBeginning = true;
    std::vector<UnitInstance*> units = room->Units();
    data.PositionId = PositionTracker::FindNextEmptyPositionID(team, &units, true);
    unit->ClassType = classType;
    unit->SetDefaultData(data);
    unit->BattleInstance = room.get();
    unit->InitiateStats(MakeStats(stats));
    unit->InitSpells(nullptr);
    unit->Init(room.get());
    UnitInstance& placed = *unit;
    room->AddUnit(std::move(unit));
    return placed;
  }

  // One of the player's fighters as a unit of team 0.
  PlayerUnitInstance& JoinFighter(ClassType classType, const std::string& name = "Brann") {
    CharacterInstance* fighter = AddFighter(classType, name);
    BattleCharacterDefaultData data;
    data.TeamId = 0;
    std::vector<UnitInstance*> units = room->Units();
    data.PositionId = PositionTracker::FindNextEmptyPositionID(0, &units, true);
    data.JoinedAtBeginning = true;
    auto unit = std::make_shared<PlayerUnitInstance>(fighter, data, room.get());
    fighter->PlayerUnitInstance = unit.get();
    PlayerUnitInstance& placed = *unit;
    room->AddUnit(std::move(unit));
    return placed;
  }

  // A spell of the unit with hand-made data.
  static std::shared_ptr<BattleSpell> MakeSpell(UnitInstance& unit, const CustomCatalogSpellData& data,
                                                const std::string& id = "spell") {
    auto item = std::make_shared<::CatalogItem>();
    item->ItemId = id;
    auto spell = std::make_shared<BattleSpell>(CatalogItemExpanded(item), &unit);
    spell->SpellData = data;
    spell->MakeSpellsAndEffectsNoneNull();
    return spell;
  }

  static void AddEffect(UnitInstance& unit, EffectName name, UnitInstance* caster = nullptr, StatList stats = {}) {
    auto effect = std::make_shared<UnitEffect>(name, caster, 3);
    effect->Stats = MakeStats(stats);
    unit.UnitEffectManager->AddEffect(std::move(effect));
  }

  std::unique_ptr<BattleInstance> room;

 private:
  int32_t _count = 0;
};

}  // namespace arena::server::testing
