/*
 * Turns snapshot records into unit actors standing on the scene's places, and marks the ones an
 * action can aim at. UpdateCharacters runs Init first, looks up the unit by character id, then
 * refreshes it or builds one from the template of its kind. The grid has to be numbered before a
 * unit is placed, because PlaceUnit finds places by team and position. Side queries and target
 * marks are relative to the mediator's CurrentUnit, so their answers change with the turn. An
 * entry of Units can outlive its actor, so lookups check the reference as well as the key.
 */
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <cmath>
#include <limits>

#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/widgets/LfPrefabs.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "platform/core/ResetList.h"

using platform::Log;
using platform::SceneObject;

namespace {

// Each unit template's kind, read once per list of templates by making one copy of it.
struct TemplateKinds {
  // The list the kinds were read from; it is the cache key.
  std::vector<std::string> paths;
  std::vector<std::pair<int32_t, std::string>> kinds;
};
TemplateKinds g_templateKinds;
// The warning that no player store tells the own fighters, given once.
bool g_toldNoStore = false;

const std::vector<std::pair<int32_t, std::string>>& KindsOfTemplates() {
  TemplateKinds& cache = g_templateKinds;
  // The whole list is compared, so a changed, added or reordered path rebuilds the kinds, while an
  // unchanged list costs no instantiation.
  if (cache.paths != LobbyData::UnitTemplates) {
    cache.paths = LobbyData::UnitTemplates;
    cache.kinds.clear();
    SceneObject* probe = SceneObject::Create("Unit template probe");
    // Switched off before the copies are made under it, so they are never shown; destroying the
    // probe takes them all away.
    probe->SetActive(false);
    for (const std::string& path : cache.paths) {
      SceneObject* copy = platform::Templates::Instantiate(path, probe);
      Unit* unit = copy ? copy->GetComponentInChildren<Unit>(true) : nullptr;
      // A template that fails to load or carries no Unit gets no entry, and is not tried again
      // until the list changes.
      if (unit) cache.kinds.emplace_back(static_cast<int32_t>(unit->UnitType), path);
    }
    SceneObject::Destroy(probe);
  }
  return cache.kinds;
}

// When two templates share a kind, the one listed first wins.
std::optional<std::string> FindUnitTemplate(int32_t kind) {
  for (const auto& [k, path] : KindsOfTemplates())
    if (k == kind) return path;
  return std::nullopt;
}

}  // namespace

// --- The placement grid ----------------------------------------------------------------------

void UnitPositionManager::Init() {
  SceneObject* units = SceneObject::Create("Units", Object());
  units->SetLocalPosition({});
  units->SetAsFirstSibling();
  UnitParent = platform::Ref<SceneObject>(units);
  // Emptied first, so a repeated call keeps no places from an earlier numbering.
  Positions = Grid{};
  int32_t team = 0;
  for (UnitTeamPosition* teamMarker : Object()->GetComponentsInChildren<UnitTeamPosition>(true)) {
    // Ids come from the order in which the markers are found, so reordering them in the scene
    // renumbers the places. The second place under the first team becomes team 0, place 1.
    const int32_t teamId = team++;
    teamMarker->UnitTeamId = teamId;
    int32_t position = 0;
    for (UnitPosition* marker : teamMarker->Object()->GetComponentsInChildren<UnitPosition>(true)) {
      const int32_t positionId = position++;
      marker->UnitPositionId = positionId;
      // Checked before indexing the fixed-size grid: a third team marker gets id 2 and its places
      // are skipped with a warning.
      if (!InGrid(teamId, positionId)) {
        Log::Warning("Battle places: team " + std::to_string(teamId) + " place " + std::to_string(positionId) +
                     " lies outside the 2x6 grid and is not used");
        continue;
      }
      Positions[teamId][positionId] = platform::Ref<SceneObject>(marker->Object());
    }
  }
  // The scene's placeholders under the places go.
  for (auto& row : Positions)
    for (auto& cell : row)
      if (cell)
        for (SceneObject* child : cell->Children()) SceneObject::Destroy(child);
}

SceneObject* UnitPositionManager::GetUnitPosition(int32_t teamId, int32_t unitPositionId) const {
  if (!InGrid(teamId, unitPositionId)) {
    Log::Warning("Battle places: team " + std::to_string(teamId) + " place " + std::to_string(unitPositionId) +
                 " is outside the 2x6 grid");
    return nullptr;
  }
  return Positions[teamId][unitPositionId].Get();
}

// --- Figures ---------------------------------------------------------------------------------

SceneObject* UnitHolder::CreateUnit(int32_t unitName) {
  // The player's own template first (the world's walker uses it too), then every unit kind's.
  std::optional<std::string> path = LfPrefabs::GetUnitPrefab(static_cast<::UnitNameType>(unitName));
  // Searched only when LfPrefabs has no path, since the first search may instantiate every
  // template.
  if (!path) path = FindUnitTemplate(unitName);
  if (!path) {
    Log::Error("NULL Unit Prefab!!! for Unit: " + std::to_string(unitName));
    return nullptr;
  }
  SceneObject* figure = platform::Templates::Instantiate(*path, Object());
  if (figure) {
    platform::Vector2 scale = figure->LocalScale();
    // The sign is set from Direction whatever way the template faces, and the size is kept: x of
    // -2 becomes 2 for Direction 1, and stays -2 for Direction -1.
    scale.x = std::abs(scale.x) * (Direction < 0 ? -1.f : 1.f);
    figure->SetLocalScale(scale);
  }
  return figure;
}

void UnitHolder::Clear() {
  for (SceneObject* child : Object()->Children()) SceneObject::Destroy(child);
}

// --- The registry ----------------------------------------------------------------------------

VisualBattleManager::~VisualBattleManager() = default;

void VisualBattleManager::Initialise() {
  s_instance.Claim(this);
  // The leading colons are needed because the member of the same name hides the type inside this
  // class. The timer is made here and not in Init, so it exists before the first snapshot.
  BattleTimer = BattleTimerRef(::BattleTimer::Create(Object()));
}

void VisualBattleManager::OnDestroyed() { s_instance.Release(this); }

void VisualBattleManager::Init() {
  // Both UpdateCharacters and the first frame call this, in either order. A second run would clear
  // Units and lose the units an early snapshot had made.
  if (_initialised) return;
  _initialised = true;
  SceneObject* hidden = SceneObject::Create("Hidden", Object());
  hidden->SetActive(false);
  HiddenObjectsParent = platform::Ref<SceneObject>(hidden);
  Units.Clear();
  PositionManager = platform::Ref<UnitPositionManager>(Object()->GetComponentInChildren<UnitPositionManager>(true));
  if (PositionManager) PositionManager->Init();
  else Log::Warning("The battle scene has no unit places; units stand at the scene's origin");
  BattleDialogManager = std::make_unique<::BattleDialogManager>();
}

void VisualBattleManager::UpdateCharacters(const platform::Dictionary<std::string, BattleCharacterData>* characters,
                                           bool includesAll) {
  // Runs even for a null map, so the grid and the dialogs are ready after the first call.
  Init();
  if (!characters) return;
  int32_t joined = 0;
  if (includesAll)
    for (auto& [id, unit] : Units)
      if (unit) unit->WasUpdated = false;
  for (const auto& [id, record] : *characters) {
    Unit* unit = GetUnit(id);
    // A cutscene record ends the whole pass: the records after it are not handled, and no
    // countdown is set for units that joined before it.
    if (record.CutsceneID != 0) {
      if (BattleMediator* mediator = BattleMediator::Instance()) mediator->PlayCutscene(record.CutsceneID);
      return;
    }
    if (record.Default) {
      if (unit) {
        unit->UpdateDefaultData(WithStoredLook(id, *record.Default));
      } else {
        unit = InstantiateUnit(id, record);
        if (unit) {
          Units.Set(id, platform::Ref<Unit>(unit));
          // Counts only units really made in this pass; a late joiner already on the field, or one
          // that could not be built, does not add to the countdown.
          if (!record.Default->JoinedAtBeginning) ++joined;
        }
      }
    }
    if (unit) unit->WasUpdated = true;
    else if (!record.Default)
      Log::Warning("Battle record for " + id + ", a unit not on the field and without its looks, is skipped");
  }
  if (joined > 0)
    if (BattleMediator* mediator = BattleMediator::Instance()) mediator->SetCountdownEvent(joined);
}

// Works on a copy and replaces only AppearanceData; team, place, name and kind stay as sent. Kinds
// other than Player and PlayerAI, ids the store does not list, and a missing store or list give
// the sent data unchanged.
BattleCharacterDefaultData VisualBattleManager::WithStoredLook(const std::string& characterId,
                                                           const BattleCharacterDefaultData& sent) {
  BattleCharacterDefaultData data = sent;
  const auto kind = static_cast<::UnitNameType>(sent.Type);
  if (kind != ::UnitNameType::Player && kind != ::UnitNameType::PlayerAI) return data;
  PlayerData* store = PlayerData::Instance();
  const std::vector<CharacterDataExpanded>* fighters = store ? store->CharacterList() : nullptr;
  if (!fighters) return data;
  // The player's own fighter (or recruit) is drawn as the hub made it: body, looks and gear.
  for (const CharacterDataExpanded& fighter : *fighters)
    if (fighter.CombinedData.CharacterId == characterId) {
      data.AppearanceData = fighter.AppearanceData;
      break;
    }
  return data;
}

// Builds and places a unit but does not register it: UpdateCharacters puts it into Units after the
// return, so GetUnit cannot find a new id during this call. Returns null when the looks, the id,
// the place or the template do not serve.
Unit* VisualBattleManager::InstantiateUnit(const std::string& characterId, const BattleCharacterData& data) {
  if (!data.Default) return nullptr;
  if (characterId.empty()) {
    Log::Warning("A unit without a character id is not made");
    return nullptr;
  }
  const BattleCharacterDefaultData defaults = WithStoredLook(characterId, *data.Default);
  // Tested before anything is instantiated or announced, so a refused record leaves no figure and
  // no joined message behind.
  if (!UnitPositionManager::InGrid(defaults.TeamId, defaults.PositionId)) {
    Log::Warning("Unit " + characterId + ": team " + std::to_string(defaults.TeamId) + " place " +
                 std::to_string(defaults.PositionId) + " is outside the 2x6 grid; the unit is not made");
    return nullptr;
  }
  int32_t kind = defaults.Type;
  // Looks at the kind as sent. The mapping to Player comes later, so VarrinAI and PlayerAI units
  // are not announced as joined users.
  if (kind == static_cast<int32_t>(::UnitNameType::Player) && ShellPort::Get().IsOnlineGame()) {
    StringValue joinedText{static_cast<int32_t>(StringValueType::USER_JOINED_GAME), {defaults.Name}};
    if (BattleMediator* mediator = BattleMediator::Instance()) mediator->OnUpdateBattleMessage({joinedText});
  }
  if (kind == static_cast<int32_t>(::UnitNameType::VarrinAI) || kind == static_cast<int32_t>(::UnitNameType::PlayerAI))
    kind = static_cast<int32_t>(::UnitNameType::Player);
  std::optional<std::string> path = FindUnitTemplate(kind);
  if (!path) {
    Log::Error("NULL Unit Prefab!!! for Unit: " + std::to_string(kind));
    return nullptr;
  }
  // Without a grid or its Units object the figure goes under the manager itself.
  SceneObject* parent = PositionManager && PositionManager->UnitParent ? PositionManager->UnitParent.Get() : Object();
  SceneObject* figure = platform::Templates::Instantiate(*path, parent);
  Unit* unit = figure ? figure->GetComponentInChildren<Unit>(true) : nullptr;
  if (!unit) {
    Log::Error("The unit template " + *path + " made no unit");
    // The figure may exist without a Unit inside; it is removed so that it does not stay in the
    // scene unregistered.
    if (figure) SceneObject::Destroy(figure);
    return nullptr;
  }
  // On its place before set-up: set-up takes that place as the unit's home.
  unit->TeamId = defaults.TeamId;
  unit->PositionId = defaults.PositionId;
  PlaceUnit(*unit);
  unit->InitUnit(characterId, defaults, false);
  // The flag lives outside the manager, so the warning is given once across battles until the
  // reset list clears it.
  if (!ShellPort::IsLent() && !g_toldNoStore) {
    g_toldNoStore = true;
    Log::Warning("No player store tells the player's own fighters: no unit of this battle is the player's");
  }
  // Asked after InitUnit, so the mediator receives a unit that already has its id, team and place.
  if (ShellPort::Get().IsOwnCharacter(characterId))
    if (BattleMediator* mediator = BattleMediator::Instance()) mediator->AddToOurUnits(unit);
  unit->IsPlayer = true;
  return unit;
}

void VisualBattleManager::PlaceUnit(Unit& unit) {
  // Without a grid, or when the cell holds nothing, the unit stays where it is.
  SceneObject* place = PositionManager ? PositionManager->GetUnitPosition(unit.TeamId, unit.PositionId) : nullptr;
  if (place) unit.Object()->SetPosition(place->Position());
}

void VisualBattleManager::RepositionBattleTimerAtRandom() {
  for (auto& [id, held] : Units) {
    if (BattleTimer) BattleTimer->SetTimerOnUnit(held.Get());
    break;
  }
  // Hidden even when there are no units; ShowBattleTimer brings it back.
  if (BattleTimer) BattleTimer->SetShow(false);
}

void VisualBattleManager::RemoveUnitFromVisualManager(Unit* unit) {
  if (!unit) return;
  // The timer hears of the death before the unit leaves the map.
  if (BattleTimer) BattleTimer->OnUnitDeath(unit);
  Units.Remove(unit->CharacterId);
}

void VisualBattleManager::OnUnitDestroyed(Unit* unit) {
  if (!unit) return;
  const platform::Ref<Unit>* held = Units.Find(unit->CharacterId);
  // The entry goes only if its actor is gone or is this very unit. A destroyed unit lingers for a
  // moment, and if a new one has taken the same id by then, the late call must not remove the
  // newcomer.
  if (held && (!*held || held->Get() == unit)) Units.Remove(unit->CharacterId);
}

void VisualBattleManager::OnBattleSpectatorsDialogReceived(const BattleDialogMsgData* data) {
  if (!data) return;
  // Types other than 1 and 2 play no sound, but their dialogs are still passed on.
  if (data->Type == 2) SoundPlayer::PlayClip(SoundPlayer::GetClip("crowd_boo"), 1);
  else if (data->Type == 1) SoundPlayer::PlayClip(SoundPlayer::GetClip("crowd_victory"), 1);
  if (BattleDialogManager) BattleDialogManager->UpdateBattlDialogs(&data->BattleDialogs);
}

// --- Queries ---------------------------------------------------------------------------------

Unit* VisualBattleManager::GetUnit(const std::string& characterId) const {
  if (characterId.empty()) return nullptr;
  const platform::Ref<Unit>* held = Units.Find(characterId);
  // Null means either an unknown id or an entry whose actor is gone.
  return held ? held->Get() : nullptr;
}

// Keeps the order and the repeats of ids but drops those not found, so the result can be shorter
// and its indexes need not match.
std::vector<Unit*> VisualBattleManager::GetUnits(const std::vector<std::string>& ids) const {
  std::vector<Unit*> out;
  for (const std::string& id : ids)
    if (Unit* unit = GetUnit(id)) out.push_back(unit);
  return out;
}

template <class Keep>
std::optional<std::vector<Unit*>> VisualBattleManager::Living(Keep keep) const {
  // An empty map gives no value, while a map whose units all fail the test gives an empty list;
  // PickOne treats the two alike. The test is run on living units only, so it needs no null check
  // of its own.
  if (Units.empty()) return std::nullopt;
  std::vector<Unit*> out;
  for (const auto& [id, held] : Units)
    if (Unit* unit = held.Get(); unit && unit->IsAlive && keep(*unit)) out.push_back(unit);
  return out;
}

std::optional<std::vector<Unit*>> VisualBattleManager::GetAllUnits() const {
  return Living([](const Unit&) { return true; });
}

std::optional<std::vector<Unit*>> VisualBattleManager::GetAllEnemies() const {
  const Unit* self = GetSelf();
  // With no acting unit there is no side to compare, so every living unit counts as an enemy.
  return Living([self](const Unit& u) { return !self || u.TeamId != self->TeamId; });
}

std::optional<std::vector<Unit*>> VisualBattleManager::GetAllAllies() const {
  const Unit* self = GetSelf();
  // Includes the acting unit itself; with no acting unit the list is empty, the opposite of
  // GetAllEnemies.
  return Living([self](const Unit& u) { return self && u.TeamId == self->TeamId; });
}

std::optional<std::vector<Unit*>> VisualBattleManager::GetAllAlliesExcludingSelf() const {
  const Unit* self = GetSelf();
  return Living([self](const Unit& u) { return self && &u != self && u.TeamId == self->TeamId; });
}

namespace {
Unit* PickOne(const std::optional<std::vector<Unit*>>& units) {
  if (!units || units->empty()) return nullptr;
  // The upper bound has to be exclusive: for three units the valid indexes are 0 to 2, and a 3
  // would read past the end.
  return (*units)[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(units->size())))];
}
}  // namespace

Unit* VisualBattleManager::GetRandomEnemy() const { return PickOne(GetAllEnemies()); }
Unit* VisualBattleManager::GetRandomAllyExcludingSelf() const { return PickOne(GetAllAlliesExcludingSelf()); }

Unit* VisualBattleManager::GetSelf() const {
  BattleMediator* mediator = BattleMediator::Instance();
  // The unit whose turn it is, not necessarily one of the player's own.
  return mediator ? mediator->CurrentUnit.Get() : nullptr;
}

// --- Marks -----------------------------------------------------------------------------------

void VisualBattleManager::OnUIStateChanged() {
  BattleMediator* mediator = BattleMediator::Instance();
  // Entering target selection marks the defaults; a change to any other state, or a missing
  // mediator, clears the marks.
  if (mediator && mediator->UIState() == BattleMediator::BattleUIState::TargetSelection) SelectDefaultTargets();
  else UnSelectAll();
}

void VisualBattleManager::SelectDefaultTargets() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator) return;
  std::vector<Unit*> targets = mediator->GetDefaultTargets();
  if (targets.empty()) return;
  // A single target goes the same way as a tap, with the mediator's check and the click sound;
  // several are only marked.
  if (targets.size() == 1) {
    TryToSelectTarget(targets.front());
    return;
  }
  for (Unit* unit : targets) SelectTarget(unit);
}

void VisualBattleManager::TryToSelectTarget(Unit* target) {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator || mediator->UIState() != BattleMediator::BattleUIState::TargetSelection) return;
  // A refused target returns before UnSelectAll, so the marks already shown stay.
  if (!mediator->TrySelectTarget(target)) return;
  UnSelectAll();
  SelectTarget(target);
  SoundPlayer::PlayClip(SoundPlayer::GetClip("click"), 1);
}

void VisualBattleManager::SelectTarget(Unit* unit) {
  if (!unit) return;
  const Unit* self = GetSelf();
  // The acting unit shares its own team, so aiming at itself counts as friendly. With no acting
  // unit the mark is the plain Target.
  const bool friendly = self && unit->TeamId == self->TeamId;
  unit->Select(friendly ? Selector::SelectorType::TargetFriendly : Selector::SelectorType::Target);
}

void VisualBattleManager::UnSelectTarget(Unit* unit) {
  if (!unit) return;
  BattleMediator* mediator = BattleMediator::Instance();
  // During the player's turn the acting unit gets its Actor mark back instead of none, so clearing
  // targets does not hide whose turn it is.
  const bool actor = mediator && unit == mediator->CurrentUnit.Get() &&
                     mediator->BattleState() == BattleMediator::State::PlayerTurn;
  unit->Select(actor ? Selector::SelectorType::Actor : Selector::SelectorType::None);
}

void VisualBattleManager::UnSelectAll() {
  if (!_initialised) return;
  // Entries whose actor is gone pass null here, which UnSelectTarget ignores.
  for (auto& [id, held] : Units) UnSelectTarget(held.Get());
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->ClearTargets();
}

void VisualBattleManager::SetIsSelecting(bool value) {
  isSelecting = value;
  // Marks and the mediator's targets are cleared when selecting is switched on as well as off.
  UnSelectAll();
}

namespace {
// Registered during static initialisation through the constant's initialiser. After a reset the
// template kinds are read afresh and the missing-store warning can be given again.
const bool kReset = platform::ResetList::Add("unit template kinds", [] {
  g_templateKinds = {};
  g_toldNoStore = false;
});
}  // namespace
