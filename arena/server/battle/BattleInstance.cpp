/*
 * Runs one battle room: it fields waves, the player's fighters and summons, moves the fallen
 * aside, passes the player's requests to the battle controller and builds the snapshots that
 * screens read. A wave goes from GetNextEnemyWave through InstantiateEnemies to AddUnit, which
 * keys each unit by its character id. AddToDeadUnits later shifts a unit from UnitsOnScreen to
 * DeadUnits. Change counters beside both lists tell cached views and snapshot walks when they are
 * stale, so code that alters a list must raise its counter. SendBattleInstanceUpdate sends pending
 * changes, or discards them when no screen watches.
 */
#include "arena/server/battle/BattleInstance.h"

#include <algorithm>
#include <fmt/format.h>

#include "arena/rules/GameInfo.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/battle/EnemyCreator.h"
#include "arena/server/battle/EnemyInstance.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/player/CharacterInstance.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/UnitInstance.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"

namespace arena::server {

namespace {
// The room built last, not owned. Each constructor overwrites it, so with two rooms alive the
// static lookups answer for the newer one.
BattleInstance* s_instance = nullptr;
}

// Builds a bare room with no enemy creator and no first wave. The controller receives a pointer to
// a room that is still under construction.
BattleInstance::BattleInstance(::GameType gameType, server::PlayerInstance* player)
    : GameType(gameType), PlayerInstance(player), BattleController(std::make_unique<server::BattleController>(this)) {
  s_instance = this;
  BattleSpell::MissingBaseSpells();
}

BattleInstance::BattleInstance(const ::GameLobbyPreferenceData* preferences, server::PlayerInstance* player)
    : BattleInstance(preferences, player, {}) {}

BattleInstance::BattleInstance(const ::GameLobbyPreferenceData* preferences, server::PlayerInstance* player,
                               const std::vector<server::CharacterInstance*>& opponents)
    : GameType(preferences ? static_cast<::GameType>(preferences->GameType) : ::GameType::StoryMode),
      PlayerInstance(player),
      BattleController(std::make_unique<server::BattleController>(this)) {
  // Set before the enemy creator and the opening wave are built, so code they run can already
  // reach this room through Instance().
  s_instance = this;
  BattleSpell::MissingBaseSpells();
  if (!preferences) {
    HasError = true;
    platform::Log::Debug("ERROR Battle Instance");
    return;
  }
  GameLobbyPreferenceData = *preferences;
  ArenaNumber = preferences->ArenaID;
  MapInitialData = preferences->MapInitialData;
  GamePlayerLimit = preferences->Players ? static_cast<int32_t>(preferences->Players->size()) : 0;
  // An exception must not leave the constructor: the destructor would then not run, and s_instance
  // would go on pointing at a destroyed room. The failure is kept in HasError instead, and no
  // first wave is built.
  try {
    BattleEnemyCreator = std::make_unique<server::EnemyCreator>(this);
  } catch (const std::exception& e) {
    HasError = true;
    platform::Log::Error(std::string("Failed to create binstance: ") + e.what());
    return;
  }
  // Given opponents form the opening wave, which GetNextEnemyWave hands out before it asks any
  // other source. A fighter whose unit was not created is left out.
  for (server::CharacterInstance* fighter : opponents) {
    auto unit = std::make_shared<EnemyInstance>(this, fighter, 1);
    if (!unit->IsCreated()) continue;
    // Another player's fighter may carry the id of one of ours or of another one loaded.
    bool taken = std::any_of(_openingWave.begin(), _openingWave.end(),
                             [&](const UnitPtr& other) { return other->CharacterId == unit->CharacterId; });
    if (player && player->CharacterManager)
      for (const auto& own : player->CharacterManager->Characters()) taken = taken || own->CharacterId() == unit->CharacterId;
    // The id is the key in UnitsOnScreen, where a second unit with the same id is refused. This
    // wave is placed before the player's fighters join, so a shared id would hold the key that the
    // player's own fighter needs.
    if (taken || unit->CharacterId.empty()) unit->CharacterId = platform::Guid::NewGuid();
    _openingWave.push_back(std::move(unit));
  }
  BuildFirstWave();
}

BattleInstance::~BattleInstance() {
  // A newer room may have taken the pointer already. If room B was built while room A was alive,
  // destroying A must leave B in place.
  if (s_instance == this) s_instance = nullptr;
}

BattleInstance* BattleInstance::Instance() { return s_instance; }

// Searches the room built last, which need not be the one the caller works with. Gives null for an
// empty id, with no room, or when the unit is not on screen.
UnitInstance* BattleInstance::FindUnit(const std::string& characterId) {
  if (characterId.empty() || !s_instance) return nullptr;
  return s_instance->GetUnitInstance(characterId);
}

// The result is a borrowed pointer into the room's own table. Fallen units are not found, because
// AddToDeadUnits takes them out of it.
UnitInstance* BattleInstance::GetUnitInstance(const std::string& characterId) const {
  const UnitPtr* unit = UnitsOnScreen.Find(characterId);
  return unit ? unit->get() : nullptr;
}

bool BattleInstance::AddUnit(UnitPtr unit) {
  if (!unit) return false;
  // The key is read from the unit itself, which the moved pointer keeps alive through the call.
  const std::string& id = unit->CharacterId;
  // Raised even when Add then refuses a duplicate id. That costs at most a needless rebuild of the
  // cached views, whereas a missed raise would leave them stale.
  ++UnitsOnScreenChanges;
  return UnitsOnScreen.Add(id, std::move(unit));
}

// Returns a copy, so a caller may add or remove units while walking it. The pointers are still
// borrowed, and a unit that loses its last owner leaves a dangling one behind.
std::vector<UnitInstance*> BattleInstance::Units() const {
  const std::span<UnitInstance* const> units = OnScreen();
  return {units.begin(), units.end()};
}

// Rebuilds the cached pointer list behind OnScreen() and stamps it with the change counter and the
// table's size, the values that show later whether the cache still fits.
void BattleInstance::MakeOnScreen() const {
  _onScreen.clear();
  for (const auto& [id, unit] : UnitsOnScreen) _onScreen.push_back(unit.get());
  _onScreenMade.Take(0, UnitsOnScreenChanges, UnitsOnScreen.size());
}

bool BattleInstance::IsOnline() const { return GameInfo::IsOnline(GameType); }

std::vector<UnitInstance*> BattleInstance::GetLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf) const {
  std::vector<UnitInstance*> targets;
  if (unit) targets.reserve(UnitsOnScreen.size());
  CollectLiveTargets(unit, allyTeam, includeSelf, targets);
  return targets;
}

// Fills the caller's vector, so one buffer can serve many calls. Whatever it held is cleared
// first, and a null unit leaves it empty.
void BattleInstance::CollectLiveTargets(UnitInstance* unit, bool allyTeam, bool includeSelf,
                                        std::vector<UnitInstance*>& targets) const {
  targets.clear();
  if (!unit) return;
  // There are two teams, 0 and 1, and the other side comes from the remainder: team 0 gives (0 +
  // 1) % 2 = 1, team 1 gives (1 + 1) % 2 = 0.
  const int32_t team = allyTeam ? unit->TeamId() : (unit->TeamId() + 1) % 2;
  for (UnitInstance* other : OnScreen()) {
    if (!other->IsAlive || other->TeamId() != team) continue;
    if (other == unit && !includeSelf) continue;
    targets.push_back(other);
  }
}

std::vector<UnitInstance*> BattleInstance::GetPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam,
                                                              bool& mustIncludeAll) const {
  std::vector<UnitInstance*> targets;
  CollectPossibleTargets(unit, target, attackingTeam, mustIncludeAll, targets);
  return targets;
}

// Turns a spell's target kind into candidates. mustIncludeAll tells the caller that the whole list
// is meant rather than a choice from it; it is reset first, so an old value never survives. A
// target kind without a case gives an empty list.
void BattleInstance::CollectPossibleTargets(UnitInstance* unit, SpellTarget target, bool attackingTeam, bool& mustIncludeAll,
                                            std::vector<UnitInstance*>& targets) const {
  mustIncludeAll = false;
  targets.clear();
  // With attackingTeam set, both sides swap: the ally kinds look at the other team and the enemy
  // kinds at the unit's own. For a team 0 unit, Enemy then lists living members of team 0 without
  // the unit itself.
  const bool ally = !attackingTeam;
  switch (target) {
    case SpellTarget::Self:
      mustIncludeAll = true;
      // Unlike the other kinds, Self does not check that the unit is alive.
      if (unit) targets.push_back(unit);
      return;
    case SpellTarget::Ally_Exclude_Self:
      return CollectLiveTargets(unit, ally, false, targets);
    case SpellTarget::Ally:
      return CollectLiveTargets(unit, ally, true, targets);
    case SpellTarget::Allies_All:
      mustIncludeAll = true;
      return CollectLiveTargets(unit, ally, true, targets);
    case SpellTarget::Enemy:
      return CollectLiveTargets(unit, attackingTeam, false, targets);
    case SpellTarget::Enemies_All:
      mustIncludeAll = true;
      return CollectLiveTargets(unit, attackingTeam, false, targets);
    case SpellTarget::All:
      mustIncludeAll = true;
      [[fallthrough]];
    case SpellTarget::Any:
      // Both teams count here, the unit itself included, and neither unit nor attackingTeam plays
      // a part.
      for (UnitInstance* other : OnScreen())
        if (other->IsAlive) targets.push_back(other);
      return;
    default:
      return;
  }
}

namespace {

// Makes a unit on the summoner's team at a free summon place, or null when there is none. The unit
// is not on the field yet: the caller must still give it stats and spells, call Init and then
// AddUnit. The summoner must not be null.
std::shared_ptr<UnitInstance> PlaceBeside(BattleInstance& room, UnitInstance* summoner, int32_t kind, int32_t level,
                                          bool joinedAtBeginning, const std::string& prefix) {
  std::vector<UnitInstance*> units = room.Units();
  const int32_t position = PositionTracker::FindEmptySummonPosition(summoner, &units);
  if (position < 0) return nullptr;
  auto unit = std::make_shared<UnitInstance>();
  std::string id;
  // SummonCount is shared by both prefixes, so a first summon may be "summon-1" and the illusion
  // after it "illusion-2". The loop passes over ids already on the field, which AddUnit would
  // refuse.
  do id = prefix + std::to_string(++room.SummonCount);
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
  // For each action in the unit data, the first catalogue entry with that action is taken and the
  // search stops, so later entries for it are ignored. An action without an entry adds no spell,
  // and without a catalogue the list stays empty.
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
  // The raw pointer is taken before the shared one is moved away. It stays usable because the
  // room's table now owns the unit.
  UnitInstance* placed = unit.get();
  AddUnit(std::move(unit));
  // The field has changed, so auras are due for another check. The newcomer also has to be handed
  // to the controller's turn characters, since AddUnit touches only the room's table.
  if (BattleController) {
    BattleController->AuraNeedsToBeChecked = true;
    BattleController->AddToTurnCharacters({placed});
  }
  return placed;
}

UnitInstance* BattleInstance::SummonIllusion(UnitInstance* original) {
  if (!original) return nullptr;
  auto unit = PlaceBeside(*this, original, static_cast<int32_t>(original->UnitNameType), original->Level(), true, "illusion-");
  if (!unit) return nullptr;
  unit->ClassType = original->ClassType;
  unit->DisplayName = original->DisplayName;
  // Built from the original's initial stats, not from its present ones.
  unit->InitiateStats(original->InitialStats);
  for (const auto& spell : original->KnownSpells) {
    // Spells that come from items are not copied. The others become separate objects, so a
    // cooldown started by the illusion does not touch the original's.
    if (spell->IsItem) continue;
    auto copy = std::make_shared<BattleSpell>(*spell);
    // The copied spell still points at the original as its owner and carries its cooldown, so both
    // are replaced before the illusion holds it.
    copy->UnitInstance = unit.get();
    copy->Cooldown = 0;
    unit->KnownSpells.push_back(std::move(copy));
  }
  unit->Init(this);
  unit->IsIllusion = true;
  UnitInstance* placed = unit.get();
  AddUnit(std::move(unit));
  // Unlike SummonEnemy, this does not add the unit to the controller's turn characters.
  if (BattleController) BattleController->AuraNeedsToBeChecked = true;
  return placed;
}

// Moves a unit from the field to the fallen. The weapon and armour wear is applied before the
// lookup, so it happens even when the unit turns out not to be on screen.
void BattleInstance::AddToDeadUnits(UnitInstance* unit) {
  if (!unit) return;
  unit->DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType::Normal, GameResult::Loss);
  const UnitPtr* entry = UnitsOnScreen.Find(unit->CharacterId);
  if (!entry) {
    platform::Log::Debug("Could not find unit to add to Dead Units");
    return;
  }
  // This extra owner keeps the unit alive to the end of the call. RefreshDeadUnits may drop the
  // list's share and Remove drops the table's, while unit->CharacterId is still being read.
  UnitPtr keep = *entry;
  DeadUnits.push_back(keep);
  ++_deadChanges;
  RefreshDeadUnits();
  UnitsOnScreen.Remove(unit->CharacterId);
  ++UnitsOnScreenChanges;
  // An endless game keeps no death record, which would otherwise hold on to each fallen unit for
  // as long as the room lasts.
  if (!GameInfo::IsEndless(GameType)) BattleDeathRecord.AddDeadUnit(std::move(keep));
}

// Trims the fallen to 20, walking from the back of the list. With 23 entries the excess is 3, so
// up to three are erased. Units that just died or are still in their dying animation are skipped
// because snapshots have yet to report them, so the list can stay above 20 for a while.
void BattleInstance::RefreshDeadUnits() {
  int64_t excess = static_cast<int64_t>(DeadUnits.size()) - 20;
  if (excess <= 0) return;
  bool bossKept = false;
  for (size_t i = DeadUnits.size(); i-- > 0 && excess > 0;) {
    UnitInstance& unit = *DeadUnits[i];
    if (unit.JustDied || unit.CurrentActionSubEvent == ActionSubEvent::DieingAnimation) continue;
    // The first boss met from the back is spared; further bosses can be dropped like other units.
    if (!bossKept && UnitInfo::IsBoss(unit.UnitNameType)) {
      bossKept = true;
      continue;
    }
    platform::Log::Error("Dumping UNIT :" + unit.DisplayName);
    // Erasing at i moves only later entries, which the backward walk has already passed, so no
    // index needs correcting.
    DeadUnits.erase(DeadUnits.begin() + static_cast<std::ptrdiff_t>(i));
    ++_deadChanges;
    --excess;
  }
}

std::vector<UnitInstance*> BattleInstance::LiveUnits() const {
  const std::span<UnitInstance* const> units = OnScreen();
  std::vector<UnitInstance*> live;
  live.reserve(units.size());
  for (UnitInstance* unit : units)
    if (unit->IsAlive) live.push_back(unit);
  return live;
}

// --- Waves -----------------------------------------------------------------------------------

bool BattleInstance::BuildFirstWave() {
  // Failures are kept apart: NoFirstWave means that no source had enemies, HasError that building
  // them threw.
  try {
    std::optional<std::vector<UnitPtr>> wave = GetNextEnemyWave();
    if (!wave || wave->empty()) {
      platform::Log::Debug("enemies NULL");
      NoFirstWave = true;
      return false;
    }
    InstantiateEnemies(std::move(*wave), nullptr);
    State = PreviousState = BattleState::Null;
    return true;
  } catch (const std::exception& e) {
    HasError = true;
    platform::Log::Error(std::string("Failed to create binstance: ") + e.what());
    return false;
  }
}

int32_t BattleInstance::CurrentEnemyWave() const { return BattleEnemyCreator ? BattleEnemyCreator->CurrentEnemyWave() : 0; }

int32_t BattleInstance::CurrentEnemyGroupNumber() const {
  // The room's own counter rises for the opening wave and for EnemyWaves, not for waves from the
  // creator, so the sum counts nothing twice. With the creator at group 3 and one opening wave
  // taken, the number is 4.
  return BattleEnemyCreator && !EnemyWaves ? BattleEnemyCreator->CurrentEnemyGroup() + CurrentEnemyGroup : CurrentEnemyGroup;
}

std::optional<std::vector<BattleInstance::UnitPtr>> BattleInstance::GetNextEnemyWave() {
  std::optional<std::vector<UnitPtr>> wave;
  // Sources are tried in a fixed order: the opening wave, then the EnemyWaves callback, then the
  // creator. The exchange empties the opening wave, so it is served once and the next call goes on
  // to the other sources.
  if (!_openingWave.empty()) {
    wave = std::exchange(_openingWave, {});
    ++CurrentEnemyGroup;
  } else if (EnemyWaves) {
    wave = EnemyWaves();
    if (wave && !wave->empty()) ++CurrentEnemyGroup;
  } else if (BattleEnemyCreator) {
    if (std::optional<EnemyCreator::EnemyList> enemies = BattleEnemyCreator->GetNextEnemies()) {
      wave.emplace();
      for (auto& enemy : *enemies)
        if (enemy) wave->push_back(std::move(enemy));
    }
  }
  // The screen's wave counter; repeated when no further wave exists.
  AddStringValue(
      StringValue{static_cast<int32_t>(StringValueType::GAME_MODE_STORY), {std::to_string(CurrentEnemyGroupNumber())}});
  // An empty wave and no wave become the same answer, so callers need only test whether the
  // optional holds a value.
  if (wave && wave->empty()) wave.reset();
  return wave;
}

// Puts a wave on the field and returns the units that got there, which may be fewer than were
// given. With a summoner the places are sought beside it, otherwise on each enemy's own team.
std::vector<UnitInstance*> BattleInstance::InstantiateEnemies(std::vector<UnitPtr> enemies, UnitInstance* summoner) {
  std::vector<UnitInstance*> placed;
  // Null entries count too, so a wave of one enemy and one null is not treated as a single enemy
  // in the place search.
  const size_t count = enemies.size();
  bool transformable = false;
  for (const auto& dead : DeadUnits)
    if (UnitInfo::IsTransformable(dead->UnitNameType)) transformable = true;
  // The field as the places are sought: the units on screen, and each one placed here after them
  // (a place is free or taken whatever the order).
  std::vector<UnitInstance*> units = Units();
  for (UnitPtr& enemy : enemies) {
    if (!enemy) continue;
    const int32_t position = summoner ? PositionTracker::FindEmptySummonPosition(summoner, &units)
                                      : PositionTracker::FindNextEmptyPositionID(enemy->TeamId(), &units, count == 1);
    if (position < 0) {
      platform::Log::Error("No Position Found for Unit!");
      // Without a free place the rest of the wave is dropped; units already placed stay.
      break;
    }
    BattleCharacterDefaultData data = enemy->GetDefaultDataCopy();
    data.PositionId = position;
    // Once a transformable unit has fallen, later arrivals are marked as present from the
    // beginning.
    if (transformable) data.JoinedAtBeginning = true;
    enemy->SetDefaultData(data);
    enemy->BattleInstance = this;
    enemy->BattleController = BattleController.get();
    UnitInstance* unit = enemy.get();
    // The list still holds the unit, so a refused one can still be named.
    if (!AddUnit(enemy)) {
      platform::Log::Error("A wave unit's id is already on the field: " + unit->CharacterId);
      continue;
    }
    // Added to the local list at once, so the next enemy's search sees this place as taken.
    units.push_back(unit);
    placed.push_back(unit);
  }
  return placed;
}

// --- Joining and the client's requests ---------------------------------------------------------

void BattleInstance::OnPlayerJoined() {
  if (!PlayerInstance) return;
  // Raised for as long as the battle runs and lowered by ClearInProgressMark from EndGame, so a
  // battle that breaks off earlier leaves it set.
  PlayerInstance->UserDefaultData.HasDisconnectedFromGame = true;
  if (!PlayerInstance->CharacterManager) return;
  for (const auto& fighter : PlayerInstance->CharacterManager->Characters()) {
    // On a second join the fighter is linked to the unit it already has, and no new one is made.
    // The IsPlayerUnit check is what makes the cast below valid.
    if (UnitInstance* existing = GetUnitInstance(fighter->CharacterId()); existing && existing->IsPlayerUnit()) {
      platform::Log::Debug("Existing PlayerUnit found...");
      fighter->PlayerUnitInstance = static_cast<PlayerUnitInstance*>(existing);
      continue;
    }
    // Read again for each fighter, because the one added before has taken a place.
    std::vector<UnitInstance*> units = Units();
    const int32_t position = PositionTracker::FindNextEmptyPositionID(0, &units, GameInfo::IsSolo(GameType));
    if (position < 0) {
      platform::Log::Error("Error: No Room found for player " + fighter->CharacterId());
      break;
    }
    BattleCharacterDefaultData data;
    data.Type = 0;
    data.TeamId = 0;
    data.PositionId = position;
    data.JoinedAtBeginning = true;
    data.Offset = GetOffset();
    if (PlayerInstance->PlayerGameManager) PlayerInstance->PlayerGameManager->TeamId = 0;
    auto unit = std::make_shared<PlayerUnitInstance>(fighter.get(), data, this);
    unit->BattleController = BattleController.get();
    fighter->PlayerUnitInstance = unit.get();
    // FighterUnits shares ownership, so the raw pointer held by the fighter does not depend on
    // UnitsOnScreen or DeadUnits, from which units are removed.
    FighterUnits.push_back(unit);
    AddUnit(std::move(unit));
    if (PlayerInstance->PlayerGameManager) PlayerInstance->PlayerGameManager->OnGameEntered();
  }
}

void BattleInstance::OnPlayerLoadedBattleScene() { BattleController->Play(); }

void BattleInstance::OnActionRequested(const BattleActionData& request) { BattleController->OnActionRequested(request); }

void BattleInstance::OnEventResponse(int32_t eventId) {
  if (platform::Log::IsDebugBuild()) LogResponse(eventId);
  BattleController->OnEventResponse(eventId);
}

void BattleInstance::LogResponse(int32_t eventId) {
  platform::Log::Debug("Received response for event: " + std::to_string(eventId));
}

bool BattleInstance::TryToRunAway() {
  if (!PlayerInstance) return true;
  // A boss outweighs the arena: arena 105 gives 25 with a boss and 75 without, while arena 111
  // without a boss gives 50.
  const int32_t chance = StageHasBoss ? 25 : (ArenaNumber >= 100 && ArenaNumber <= 110 ? 75 : 50);
  return GameSpecs::IsSuccess(chance);
}

void BattleInstance::OnFailedToRunAway() {
  if (BattleController) BattleController->OnFailedToRunAway();
}

// Settles a quit for the player and the fighters but does not end the room; EndGame does that.
// Fighters that never got a unit have no gear wear to apply.
void BattleInstance::OnPlayerQuitting() {
  if (!PlayerInstance) return;
  CalculateEndGameResult(PlayerInstance, GameResult::Quit);
  if (PlayerInstance->CharacterManager) {
    PlayerInstance->CharacterManager->OnBattleCompleted(GameResult::Quit, GameType);
    for (const auto& fighter : PlayerInstance->CharacterManager->Characters())
      if (fighter->PlayerUnitInstance) fighter->PlayerUnitInstance->DegradeOnQuit();
  }
  PlayerInstance->OnQuitBattle();
}

void BattleInstance::Kill() { platform::Log::Debug("On battleInstance KILLed"); }

// Each call uses up a draw from platform::Random. Under a fixed seed, adding or removing a call
// therefore shifts the random results that follow.
std::string BattleInstance::GetOffset() { return fmt::format("{:.2f}", platform::Random::Value()); }

void BattleInstance::ClearInProgressMark() {
  if (!PlayerInstance) return;
  PlayerInstance->UserDefaultData.HasDisconnectedFromGame = false;
  // Saved after the mark is lowered, so the stored copy no longer shows a battle in progress.
  PlayerInstance->SavePlayerDataLocally();
}

void BattleInstance::EndGame() {
  if (PlayerInstance && !IsOnline()) {
    // Team 0 leaves the field by default. When the player is quitting, it is the team of the last
    // fighter found on screen instead.
    int32_t side = 0;
    if (PlayerInstance->IsQuitting && PlayerInstance->CharacterManager)
      for (const auto& fighter : PlayerInstance->CharacterManager->Characters())
        if (UnitInstance* unit = GetUnitInstance(fighter->CharacterId())) {
          side = unit->TeamId();
          unit->RunAwayFromScreen();
        }
    // Taken after the fighters have run, so those already gone from the field are not in it. The
    // walk uses this copy, and running away may change the real table.
    std::vector<UnitInstance*> units = Units();
    for (auto it = units.rbegin(); it != units.rend(); ++it)
      if ((*it)->TeamId() == side) (*it)->RunAwayFromScreen();
    // Comes before the State test below, because this check may already bring the battle to
    // Finishing; the controller is told to end the game only if it did not.
    BattleController->CheckEndGameCondition();
  }
  // A quit while the battle is undecided still ends the room.
  if (State != BattleState::Finishing) BattleController->EndGame();
  ClearInProgressMark();
  if (PlayerInstance) PlayerInstance->OnGameOver();
}

// --- Snapshots -------------------------------------------------------------------------------

platform::Dictionary<std::string, BattleCharacterData> BattleInstance::GetBattleCharacterData(bool includeAll) {
  platform::Dictionary<std::string, BattleCharacterData> records;
  // Without includeAll only units with unsent changes are recorded. The fallen follow their own
  // rule in both cases.
  ForEachSnapshotUnit(includeAll, [&](UnitInstance& unit) { records.Set(unit.CharacterId, unit.GetBattleCharacterData(includeAll)); });
  return records;
}

// Visits the units a snapshot reports: dirty ones on screen, or all of them with includeAll, then
// the fallen. With onScreen false only the fallen are visited.
template <class Take>
void BattleInstance::ForEachSnapshotUnit(bool includeAll, Take&& take, bool onScreen) {
  if (onScreen)
    for (UnitInstance* unit : OnScreen())
      if (includeAll || unit->IsDirty()) take(*unit);
  ForEachFallenSnapshotUnit(take);
}

template <class Take>
void BattleInstance::ForEachFallenSnapshotUnit(Take&& take) {
  // The walk below takes only a unit that just died or is dying; without one it looks up no id.
  // Found settled, the fallen stay so until a unit dies or begins dying, or the list changes.
  if (_deadSettled.Still(UnitInstance::DyingMarks(), _deadChanges, DeadUnits.size())) return;
  if (std::none_of(DeadUnits.begin(), DeadUnits.end(), [](const UnitPtr& unit) {
        return unit->JustDied || unit->CurrentActionSubEvent == ActionSubEvent::DieingAnimation;
      })) {
    _deadSettled.Take(UnitInstance::DyingMarks(), _deadChanges, DeadUnits.size());
    return;
  }
  // Some unit still has to be reported, so the settled mark is withdrawn and the next call looks
  // again.
  _deadSettled.taken = false;
  // Goes through the list in order and stops at the first unit in its dying animation. Take A
  // settled, B just died, C in the animation, D just died: B and C are taken, and D waits for a
  // later walk.
  for (const auto& unit : DeadUnits) {
    // A unit with this id is on the field again. A record for the fallen one would go under the
    // same key as the living unit's, so the walk ends here.
    if (UnitsOnScreen.ContainsKey(unit->CharacterId)) break;
    if (unit->CurrentActionSubEvent == ActionSubEvent::DieingAnimation) {
      take(*unit);
      break;
    }
    if (unit->JustDied) {
      // Cleared before the unit is taken, so a just-fallen unit is reported by one snapshot only.
      unit->ClearJustDied();
      take(*unit);
    }
  }
}

// Building a snapshot is not a plain read: the walk over the fallen clears JustDied, so a second
// one made straight after would lack those units. Build one only if it will be delivered.
BattleInstanceData BattleInstance::GetBattleInstanceData(bool includeAll) {
  BattleInstanceData data;
  data.IncludesAll = includeAll;
  data.State = static_cast<uint8_t>(State);
  data.Msg = GetStringValues();
  data.Timer = UnitInstance::Finite(BattleController->TurnTimerCountdown);
  if (UnitInstance* acting = BattleController->CurrentPlayer()) {
    data.TurnId = acting->CharacterId;
    data.Spells = acting->GetBattleSpellData();
  }
  data.Characters = GetBattleCharacterData(includeAll);
  return data;
}

void BattleInstance::SendBattleInstanceUpdate(int32_t eventId, std::optional<BattleInstanceData> data) {
  if (IsWatched()) {
    BattleMessage message;
    message.BattleEventId = eventId;
    message.BattleInstanceData = data ? std::move(*data) : GetBattleInstanceData(false);
    OnBattleUpdate.Invoke(message);
  } else if (!data) {
    DropBattleInstanceData();
  }
  // Sent with or without a watcher, and after the snapshot, so its listeners can rely on the
  // update having gone out first.
  OnBattleEventSent.Invoke(eventId);
}

void BattleInstance::DropChangedData() {
  // No screen reads snapshots: what they would have taken is let go all the same.
  StringValues.clear();
  // A walk leaves every unit on screen clean: while no unit has been marked since and none has
  // joined or left, there is none to take there.
  if (!_clean.Still(UnitInstance::DirtyMarks(), UnitsOnScreenChanges, UnitsOnScreen.size()))
    for (UnitInstance* unit : OnScreen())
      if (unit->IsDirty()) unit->DropBattleCharacterData(false);
  if (!_deadSettled.Still(UnitInstance::DyingMarks(), _deadChanges, DeadUnits.size())) DropFallenData();
  // Stamped after the drops, so marks they may raise are covered. A unit marked, added or removed
  // later changes these values, and the next call walks the field again.
  _clean.Take(UnitInstance::DirtyMarks(), UnitsOnScreenChanges, UnitsOnScreen.size());
}

void BattleInstance::DropFallenData() {
  // Uses the same walk as a real snapshot, so JustDied is cleared here as well and an unwatched
  // room can still trim its fallen.
  ForEachFallenSnapshotUnit([](UnitInstance& unit) { unit.DropBattleCharacterData(false); });
}

void BattleInstance::SendBattleSpecificationUpdate() {
  if (!PlayerInstance) {
    platform::Log::Error("Trying to send Battle Specification to null player");
    return;
  }
  OnBattleSpecificationUpdate.Invoke(PlayerInstance->GetBattleSpecificationData());
}

// The four switches count only in a debug build. instaKill_ON, for one, is reset to true, yet
// InstaKill_ON() is false in other builds, so ask these methods rather than the fields.
bool BattleInstance::HasAllAbilities() { return hasAllAbilities && platform::Log::IsDebugBuild(); }
bool BattleInstance::HasInfiniteSP() { return hasInfiniteSP && platform::Log::IsDebugBuild(); }
bool BattleInstance::InstaKill_ON() { return instaKill_ON && platform::Log::IsDebugBuild(); }
bool BattleInstance::IsPlayerInvinsible() { return isPlayerInvinsible && platform::Log::IsDebugBuild(); }

}  // namespace arena::server

namespace {
// The developer switches start at their shipped values again.
const bool kReset = platform::ResetList::Add("battle switches", [] {
  // Not every switch goes back to false: instaKill_ON and allArenasUnlocked return to true. A new
  // static switch needs a line here, or its value carries over a reset.
  arena::server::BattleInstance::hasAllAbilities = false;
  arena::server::BattleInstance::hasInfiniteSP = false;
  arena::server::BattleInstance::instaKill_ON = true;
  arena::server::BattleInstance::skipBossCutScene = false;
  arena::server::BattleInstance::isPlayerInvinsible = false;
  arena::server::BattleInstance::allArenasUnlocked = true;
});
}  // namespace
