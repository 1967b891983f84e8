#pragma once
// The battle scene's registry of unit actors: turns each snapshot's character records into units
// on the scene's places, keeps them by character id, answers the side queries of target choice
// (relative to the unit whose turn it is) and marks targets. Also the placement grid of the scene
// (two teams of six places) and a small spawner of unit figures.
#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/battle/units/Unit.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

#include "arena/client/battle/hud/BattleDialogManager.h"
#include "arena/client/battle/hud/BattleTimer.h"

// Scene markers: a team's group of places, and one place in it. Numbered when the grid is built.
class UnitTeamPosition : public platform::Component {
 public:
  int32_t UnitTeamId = 0;
};
class UnitPosition : public platform::Component {
 public:
  int32_t UnitPositionId = 0;
};

class UnitPositionManager : public platform::Component {
 public:
  using Grid = std::array<std::array<platform::Ref<platform::SceneObject>, GameSpecs::TEAM_POSITIONS_LIMIT>,
                          GameSpecs::TEAM_LIMIT>;
  Grid Positions;
  platform::Ref<platform::SceneObject> UnitParent;

  void Init();
  // The place of a team's position; none (with a log line) outside the grid or for an empty cell.
  platform::SceneObject* GetUnitPosition(int32_t teamId, int32_t unitPositionId) const;
  static bool InGrid(int32_t teamId, int32_t unitPositionId) {
    return teamId >= 0 && teamId < GameSpecs::TEAM_LIMIT && unitPositionId >= 0 &&
           unitPositionId < GameSpecs::TEAM_POSITIONS_LIMIT;
  }
};

// Makes world figures of a unit kind under itself, facing its way.
class UnitHolder : public platform::Component {
 public:
  int32_t Direction = 1;
  // The figure's template of a unit kind; none when the kind has no figure.
  platform::SceneObject* CreateUnit(int32_t unitName);
  void Clear();
};

class VisualBattleManager : public platform::Component {
 public:
  static VisualBattleManager* Instance() { return s_instance.Get(); }
  ~VisualBattleManager() override;

  platform::Dictionary<std::string, platform::Ref<Unit>> Units;
  platform::Ref<UnitPositionManager> PositionManager;
  platform::Ref<platform::SceneObject> HiddenObjectsParent;
  std::unique_ptr<::BattleDialogManager> BattleDialogManager;
  // The one turn timer, made with the manager.
  BattleTimerRef BattleTimer;

  // Once, on first need: the unit map, the grid and the quotes.
  void Init();
  bool IsInitialised() const { return _initialised; }

  void UpdateCharacters(const platform::Dictionary<std::string, BattleCharacterData>* characters, bool includesAll);
  Unit* InstantiateUnit(const std::string& characterId, const BattleCharacterData& data);
  // The sent defaults with the look the player store holds for one of the player's own fighters.
  static BattleCharacterDefaultData WithStoredLook(const std::string& characterId, const BattleCharacterDefaultData& sent);
  // Moves a unit to its team's place.
  void PlaceUnit(Unit& unit);
  void ShowBattleTimer(bool shown) {
    if (BattleTimer) BattleTimer->SetShow(shown);
  }
  void RepositionBattleTimerAtRandom();
  void RemoveUnitFromVisualManager(Unit* unit);
  void OnUnitDestroyed(Unit* unit);
  void OnBattleSpectatorsDialogReceived(const BattleDialogMsgData* data);

  Unit* GetUnit(const std::string& characterId) const;
  std::vector<Unit*> GetUnits(const std::vector<std::string>& ids) const;
  // Living units; none (not an empty list) while the map is empty.
  std::optional<std::vector<Unit*>> GetAllUnits() const;
  std::optional<std::vector<Unit*>> GetAllEnemies() const;
  std::optional<std::vector<Unit*>> GetAllAllies() const;
  std::optional<std::vector<Unit*>> GetAllAlliesExcludingSelf() const;
  Unit* GetRandomEnemy() const;
  Unit* GetRandomAllyExcludingSelf() const;
  Unit* GetSelf() const;

  void OnUIStateChanged();
  void SelectDefaultTargets();
  // The player tapped a unit; only in target selection and when the action takes it.
  void TryToSelectTarget(Unit* target);
  void SelectTarget(Unit* unit);
  void UnSelectTarget(Unit* unit);
  void UnSelectAll();
  bool IsSelecting() const { return isSelecting; }
  void SetIsSelecting(bool value);

 protected:
  void Initialise() override;
  void OnFirstFrame() override { Init(); }
  void OnDestroyed() override;

 private:
  template <class Keep>
  std::optional<std::vector<Unit*>> Living(Keep keep) const;
  // The template path of a unit kind's figure, from the unit templates (read once each).
  std::optional<std::string> TemplateFor(::UnitNameType kind);

  bool _initialised = false;
  bool isSelecting = false;
  std::optional<platform::Dictionary<int32_t, std::string>> _templatesByKind;
  static inline platform::SingleInstance<VisualBattleManager> s_instance;
};
