#include "arena/server/battle/BattleInstance.h"

#include <fmt/format.h>

#include "arena/rules/GameInfo.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {
BattleInstance* s_instance = nullptr;
}

BattleInstance::BattleInstance(::GameType gameType, server::PlayerInstance* player)
    : GameType(gameType), PlayerInstance(player), BattleController(std::make_unique<server::BattleController>(this)) {
  s_instance = this;
  BattleSpell::MissingBaseSpells();
}

BattleInstance::~BattleInstance() {
  if (s_instance == this) s_instance = nullptr;
}

BattleInstance* BattleInstance::Instance() { return s_instance; }

UnitInstance* BattleInstance::FindUnit(const std::string& characterId) {
  if (characterId.empty() || !s_instance) return nullptr;
  return s_instance->GetUnitInstance(characterId);
}

UnitInstance* BattleInstance::GetUnitInstance(const std::string& characterId) const {
  const UnitPtr* unit = UnitsOnScreen.Find(characterId);
  return unit ? unit->get() : nullptr;
}

bool BattleInstance::AddUnit(UnitPtr unit) {
  if (!unit) return false;
  const std::string id = unit->CharacterId;
  return UnitsOnScreen.Add(id, std::move(unit));
}

std::vector<UnitInstance*> BattleInstance::Units() const {
  std::vector<UnitInstance*> units;
  for (const auto& [id, unit] : UnitsOnScreen) units.push_back(unit.get());
  return units;
}

bool BattleInstance::IsOnline() const { return GameInfo::IsOnline(GameType); }

std::vector<UnitInstance*> BattleInstance::GetLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf) const {
  std::vector<UnitInstance*> targets;
  if (!unit) return targets;
  const int32_t team = allyTeam ? unit->TeamId() : (unit->TeamId() + 1) % 2;
  for (const auto& [id, other] : UnitsOnScreen) {
    if (!other->IsAlive || other->TeamId() != team) continue;
    if (other.get() == unit && !includeSelf) continue;
    targets.push_back(other.get());
  }
  return targets;
}

std::vector<UnitInstance*> BattleInstance::GetPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam,
                                                              bool& mustIncludeAll) const {
  mustIncludeAll = false;
  const bool ally = !attackingTeam;
  switch (target) {
    case SpellTarget::Self:
      mustIncludeAll = true;
      return unit ? std::vector<UnitInstance*>{unit} : std::vector<UnitInstance*>{};
    case SpellTarget::Ally_Exclude_Self:
      return GetLiveTargets(unit, ally, false);
    case SpellTarget::Ally:
      return GetLiveTargets(unit, ally, true);
    case SpellTarget::Allies_All:
      mustIncludeAll = true;
      return GetLiveTargets(unit, ally, true);
    case SpellTarget::Enemy:
      return GetLiveTargets(unit, attackingTeam, false);
    case SpellTarget::Enemies_All:
      mustIncludeAll = true;
      return GetLiveTargets(unit, attackingTeam, false);
    case SpellTarget::All:
      mustIncludeAll = true;
      [[fallthrough]];
    case SpellTarget::Any: {
      std::vector<UnitInstance*> all;
      for (const auto& [id, other] : UnitsOnScreen)
        if (other->IsAlive) all.push_back(other.get());
      return all;
    }
    default:
      return {};
  }
}

namespace {

int32_t s_summonCount = 0;

std::shared_ptr<UnitInstance> PlaceBeside(BattleInstance& room, UnitInstance* summoner, int32_t kind, int32_t level,
                                          bool joinedAtBeginning, const std::string& prefix) {
  std::vector<UnitInstance*> units = room.Units();
  const int32_t position = PositionTracker::FindEmptySummonPosition(summoner, &units);
  if (position < 0) return nullptr;
  auto unit = std::make_shared<UnitInstance>();
  std::string id;
  do id = prefix + std::to_string(++s_summonCount);
  while (room.UnitsOnScreen.ContainsKey(id));
  unit->CharacterId = id;
  BattleCharacterDefaultData data;
  data.Type = kind;
  data.TeamId = summoner->TeamId();
  data.PositionId = position;
  data.Level = level;
  data.JoinedAtBeginning = joinedAtBeginning;
  unit->SetDefaultData(data);
  unit->BattleInstance = &room;
  return unit;
}

}  // namespace

UnitInstance* BattleInstance::SummonEnemy(::UnitNameType kind, int32_t level, UnitInstance* summoner, bool joinedAtBeginning) {
  if (!summoner) return nullptr;
  // A creature without unit data would stand with no hit points at all.
  const GameUnitData* data = TitleData::GetGameUnitData(static_cast<int32_t>(kind));
  if (!data) {
    platform::Log::Error(fmt::format("No unit data for the summoned kind {}; nothing is summoned", static_cast<int32_t>(kind)));
    return nullptr;
  }
  auto unit = PlaceBeside(*this, summoner, static_cast<int32_t>(kind), level, joinedAtBeginning, "summon-");
  if (!unit) return nullptr;
  unit->InitiateStats(data->Stats);
  std::vector<SpellData> spells;
  if (ItemCatalog::Instance())
    for (int32_t action : data->Spells)
      for (const auto& entry : ItemCatalog::Instance()->Spells())
        if (entry->CustomCatalogSpellData && entry->CustomCatalogSpellData->actionName == action) {
          SpellData spell;
          spell.ItemId = entry->ItemId();
          spells.push_back(spell);
          break;
        }
  unit->InitSpells(&spells);
  unit->Init(this);
  UnitInstance* placed = unit.get();
  AddUnit(std::move(unit));
  if (BattleController) BattleController->AuraNeedsToBeChecked = true;
  return placed;
}

UnitInstance* BattleInstance::SummonIllusion(UnitInstance* original) {
  if (!original) return nullptr;
  auto unit = PlaceBeside(*this, original, static_cast<int32_t>(original->UnitNameType), original->Level(), true, "illusion-");
  if (!unit) return nullptr;
  unit->ClassType = original->ClassType;
  unit->DisplayName = original->DisplayName;
  unit->InitiateStats(original->InitialStats);
  for (const auto& spell : original->KnownSpells) {
    if (spell->IsItem) continue;
    auto copy = std::make_shared<BattleSpell>(*spell);
    copy->UnitInstance = unit.get();
    copy->Cooldown = 0;
    unit->KnownSpells.push_back(std::move(copy));
  }
  unit->Init(this);
  unit->IsIllusion = true;
  UnitInstance* placed = unit.get();
  AddUnit(std::move(unit));
  if (BattleController) BattleController->AuraNeedsToBeChecked = true;
  return placed;
}

void BattleInstance::AddToDeadUnits(UnitInstance* unit) {
  if (!unit) return;
  unit->DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType::Normal, GameResult::Loss);
  const UnitPtr* entry = UnitsOnScreen.Find(unit->CharacterId);
  if (!entry) {
    platform::Log::Debug("Could not find unit to add to Dead Units");
    return;
  }
  UnitPtr keep = *entry;
  DeadUnits.push_back(keep);
  UnitsOnScreen.Remove(unit->CharacterId);
}

bool BattleInstance::HasAllAbilities() { return hasAllAbilities && platform::Log::IsDebugBuild(); }
bool BattleInstance::HasInfiniteSP() { return hasInfiniteSP && platform::Log::IsDebugBuild(); }
bool BattleInstance::InstaKill_ON() { return instaKill_ON && platform::Log::IsDebugBuild(); }
bool BattleInstance::IsPlayerInvinsible() { return isPlayerInvinsible && platform::Log::IsDebugBuild(); }

}  // namespace arena::server
