/*
 * Builds computer-controlled units from one of three sources and lets the battle AI play their
 * turns. Each constructor runs Begin first, then fills in id, type, level, stats, spells, name and
 * class, and ends in Finish, which packs those members into the default data and calls Init with
 * the room. A source that yields nothing makes the constructor return early, so _created stays
 * false and neither the stats nor Init have run; IsCreated tells the two outcomes apart.
 */
#include "arena/server/battle/EnemyInstance.h"

#include <utility>

#include <fmt/format.h>

#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/rules/StatBuilder.h"
#include "arena/server/battle/BattleAI.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/EnemyGenerator.h"
#include "arena/server/player/CharacterInstance.h"
#include "platform/base/Guid.h"
#include "platform/base/Random.h"

namespace arena::server {

namespace {
// The shortest text that reads back as the drawn number, as "{}" writes it.
std::string RandomOffset() { return fmt::to_string(platform::Random::Value()); }
}  // namespace

void EnemyInstance::Begin(server::BattleInstance* room) {
  IsAlive = true;
  BattleInstance = room;
  HungerRatio = 1;
  PlayerAvgLevel = room && room->GameLobbyPreferenceData ? room->GameLobbyPreferenceData->LevelAvg : 0;
  Level = 1;
}

// Reads DisplayName, Level, UnitNameType and BattleInstance from the unit, so they must be set
// before the call. The constructors fill in nothing but the appearance in data.
void EnemyInstance::Finish(int32_t team, bool joined, BattleCharacterDefaultData data) {
  // Folds any integer onto team 0 or 1, negative ones too: -1 % 2 is -1, plus 2 is 1, and 1 % 2 is
  // 1.
  data.TeamId = ((team % 2) + 2) % 2;
  data.JoinedAtBeginning = joined;
  data.Type = static_cast<int32_t>(UnitNameType);
  data.Offset = RandomOffset();
  data.Name = DisplayName;
  data.Level = Level;
  SetDefaultData(data);
  Init(BattleInstance);
}

EnemyInstance::EnemyInstance(bool joinedAtBeginning, const ::StageEnemy& stageEnemy, server::BattleInstance* room,
                             int32_t team) {
  Begin(room);
  CharacterId = platform::Guid::NewGuid();
  StageEnemy = stageEnemy;
  UnitNameType = static_cast<::UnitNameType>(stageEnemy.UnitType);
  // This level remains only when the generator below makes nothing; otherwise generator.Level()
  // replaces it.
  if (const GameUnitData* unit = TitleData::GetGameUnitData(stageEnemy.UnitType); unit && unit->Stats.StatValues)
    if (const StatFloat* level = unit->Stats.StatValues->Find(StatBuilder::Key(StatName::Level)))
      Level = static_cast<int32_t>(UnitInstance::Finite(level->A));
  EnemyGenerator generator(room, stageEnemy);
  if (!generator.IsCreated) return;
  _created = true;
  Level = generator.Level();
  BattleCharacterDefaultData look;
  if (UnitNameType == ::UnitNameType::VarrinAI) look.AppearanceData = generator.CharacterAppearanceData;
  // Moves the stats out of the generator; the lines after this read its other members.
  InitiateStats(std::move(generator.StatsCombined));
  const std::vector<SpellData>* spells = generator.Spells ? &*generator.Spells : nullptr;
  InitSpells(spells);
  DisplayName = generator.DisplayName;
  ClassType = generator.ClassType;
  Finish(team, joinedAtBeginning, std::move(look));
}

EnemyInstance::EnemyInstance(const Gen_EnemyData& d, bool joinedAtBeginning, server::BattleInstance* room, int32_t team) {
  Begin(room);
  CharacterId = platform::Guid::NewGuid();
  UnitNameType = static_cast<::UnitNameType>(d.UnitNameType);
  _created = true;
  Level = d.Level;
  BattleCharacterDefaultData look;
  if (UnitNameType == ::UnitNameType::VarrinAI) look.AppearanceData = d.CharacterAppearanceData;
  // Stages generated before the floor existed are kept in saves as they were made.
  ::Stats stats = d.StatsCombined;
  EnemyGenerator::KeepHpMaxPositive(stats, static_cast<::ClassType>(d.ClassType), d.Level, d.DisplayName);
  InitiateStats(std::move(stats));
  InitSpells(&d.Spells);
  // A stage generated ahead keeps the name of the language of that day; the battle speaks today's.
  DisplayName = EnemyGenerator::LocalName(UnitNameType).value_or(d.DisplayName);
  ClassType = static_cast<::ClassType>(d.ClassType);
  Finish(team, joinedAtBeginning, std::move(look));
}

// A null fighter leaves just an id, a type and the values from Begin. With a fighter, joined is
// passed as true, so the unit counts as present from the start.
EnemyInstance::EnemyInstance(server::BattleInstance* room, server::CharacterInstance* fighter, int32_t team) {
  Begin(room);
  UnitNameType = ::UnitNameType::PlayerAI;
  // A fighter's unit takes the fighter's id: only one without a fighter is given a new one.
  if (!fighter) {
    CharacterId = platform::Guid::NewGuid();
    return;
  }
  _created = true;
  CharacterId = fighter->CharacterId();
  Level = fighter->Level();
  BattleCharacterDefaultData look;
  look.AppearanceData = fighter->GetAppearanceData();
  InitiateStats(fighter->GetCombinedStats());
  InitSpells(&fighter->KnownSpells);
  DisplayName = fighter->CharacterName();
  ClassType = fighter->ClassType;
  Finish(team, true, std::move(look));
}

// Turns an already built unit into a copy of original: record and level first, then the bars.
// Clearing KnownSpells leaves it without the spells it was built with.
void EnemyInstance::SetAsIllusion(const UnitInstance& original) {
  SetDefaultData(original.GetDefaultDataCopy());
  Level = original.DefaultData.Level;
  // Bars copied as they stand; the ratios are against this unit's own maxima.
  SetBarsFrom(original);
  KnownSpells.clear();
}

void EnemyInstance::OnTurnResumed() {
  TryMakeUnitSpeak_Generic(UnitInfo::IsBoss(UnitNameType) ? 75 : 25);
  AI().DoNextAction();
}

void EnemyInstance::OnTurnFinish() { AI().OnTurnFinish(); }

// Hands the cut-scene number over once: exchange returns the slot's value and leaves 0, so a
// second call gives 0 and HasStartCutscene or HasEndCutscene turns false.
int32_t EnemyInstance::TakeCutscene(bool start) {
  int32_t& slot = start ? StartCutscene : EndCutscene;
  return std::exchange(slot, 0);
}

std::string EnemyInstance::ToString() const { return "EnemyInstance: " + std::string(EnumToString(UnitNameType)); }

}  // namespace arena::server
