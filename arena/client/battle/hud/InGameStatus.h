#pragma once
// A unit's status display: name and level, health, mana and stamina bars, a row of status-effect
// icons with turns left and stack counts, and a dead marker. One rides above every unit; fighters
// get a second one in their team's column at the screen edge.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/battle/hud/StatBar.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/TitleRecords.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

class Unit;
class UnitPortrait;

class InGameEffectIcon : public platform::Component {
 public:
  bool IsActive = false;  // one turn left or less: the icon flickers
  std::optional<::EffectData> effectData;
  platform::Ref<platform::Image> Image;
  platform::Color ImageColor = platform::Color::White();
  int32_t EffectLength = 0;
  int32_t StackCount = -1;
  platform::Ref<platform::Label> StackTxt;

  void Initialize();
  void SetEffectData(const ::EffectData& effect);
  void SetEffect(const ::EffectData& effect, int32_t length, int32_t stack);
  void UpdateLength(int32_t length, int32_t stackQty);
  void UpdateStackCount(int32_t newStack);
  void UpdateTurnCount() { UpdateLength(EffectLength - 1, StackCount); }
  void UpdateColor(platform::Color color) {
    if (Image) Image->SetColor(color);
  }
  bool Shows(int32_t effect) const { return effectData && effectData->effectName == effect; }

 protected:
  void OnHidden() override { IsActive = false; }

 private:
  bool _initialised = false;
};

class InGameStatus : public platform::Component {
 public:
  static constexpr float bar_min_size = 100, bar_max_size = 360;
  static constexpr int32_t ICONS_MADE = 6;
  // A display above a unit under `parent`, laid out in reference pixels.
  static InGameStatus* Create(platform::SceneObject* parent, const char* name);

  std::string CharacterId;
  bool isOnScreen = false;
  platform::Ref<StatBar> _hpBar, _mpBar, _spBar, _hungerBar;
  platform::Ref<platform::Label> _name, _lvl;
  platform::Ref<platform::SceneObject> _effects, _deadX, EffectIconTemplate;
  // Only in the fighters' screen columns.
  platform::Ref<::UnitPortrait> UnitPortrait;
  bool IsUI = false;
  bool IsOnUnit = false;
  bool _isDead = false;
  platform::Ref<::Unit> Unit;
  std::vector<platform::Ref<InGameEffectIcon>> Icons;
  float InitialDistanceFromShaddow = 0;
  float InitialY = 0;

  void InitInGameStatus(::Unit* unit);
  void SetUI();
  void UpdateStatsData(const BattleCharacterStats& stats);
  void UpdateHP(float current, float total);
  void KillInGameStatus() { UpdateHP(0, 0); }
  void Resurrect(::Unit* unit);
  void Refresh();
  void SetHunger(float ratio);
  void AddEffect(EffectName effectName, int32_t length, int32_t stackQty);
  void DeleteEffect(EffectName effectName);
  void DeleteAllEffects();
  void UpdateTurnCount();
  void UpdateInGameIcons(platform::Color color);
  void AdjustPosition(float ratio);
  // Both go to the portrait.
  void UpdateUnitTransformations(const std::vector<EffectName>& effects);
  void UpdateDefaultData(const BattleCharacterDefaultData& data);
  void CreateUnitName(::Unit* unit);
  // The name line for a display name (already safe for rich text), a level and a unit type.
  void ShowName(const std::string& displayName, int32_t level, ::UnitNameType type);
  // Bosses (type 500 and above) write their names in small capitals.
  bool SmallCapsName = false;
  void UpdateBarVisibility(::UnitNameType nameType);
  InGameEffectIcon* CreateEffectIcon(bool isInit);

  int32_t ShownIcons() const;

 protected:
  void OnDestroyed() override;
  // The dead-unit hiding wait, in game time.
  void Tick() override;

 private:
  float _hidingLeft = -1;
};

// A fighter's place in its team's column at a screen edge.
class InGameStatusSlot : public platform::Component {
 public:
  enum class SlotType { Left = 0, Right = 1 };
  platform::Ref<::InGameStatus> InGameStatus;
  SlotType _slotType = SlotType::Left;

  void Init();
  // Left slots go to the front of their column, right ones to the back.
  void OnGameStatusAppear() { Move(); }
  void OnGameStatusDisappear() { Move(); }

 private:
  void Move();
};

// The two columns of fighter displays, one per team.
class InGameStatusSlotManager : public platform::Component {
 public:
  // Both columns on the battle canvas, each with its template slot.
  static InGameStatusSlotManager* Create(platform::SceneObject* canvas);
  static InGameStatusSlotManager* Instance() { return s_instance.Get(); }

  platform::Ref<platform::SceneObject> LeftParent, RightParent;
  platform::Ref<InGameStatusSlot> LeftSlot, RightSlot;

  void Init();
  ::InGameStatus* FindInGameStatusForUnit(::Unit* unit);
  void OnCinematicStart() { SetVisibility(false); }
  void OnCinematicFinish() { SetVisibility(true); }
  void SetVisibility(bool visible);

 protected:
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  bool _initialised = false;
  static inline platform::SingleInstance<InGameStatusSlotManager> s_instance;
};

// Fills the flickering icons of every display each frame: white with alpha |sin(t)|.
class InGameStatusUpdater : public platform::Component {
 public:
  static InGameStatusUpdater* Instance() { return s_instance.Get(); }
  float FlickerSpeed = 4;
  void Register(InGameStatus* status);

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }
  void Tick() override;

 private:
  std::vector<platform::Ref<InGameStatus>> _statuses;
  float _t = 0;
  static inline platform::SingleInstance<InGameStatusUpdater> s_instance;
};
