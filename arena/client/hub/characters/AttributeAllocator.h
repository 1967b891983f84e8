#pragma once
// The panel in which a fighter spends its attribute points: a plus and a minus per attribute, the
// points left, and a confirm button once every point is placed. While points are pending the stats
// sheet shows their estimated effect, at most every 0.2 s. It is a window shown in turn (priority
// 200, above the loot window).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StatName.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class AttributeAllocator;

class AttributeAllocatorSlot : public platform::Component {
 public:
  platform::Ref<platform::Label> _DisplayName, _DisplayValue;
  platform::Ref<platform::Button> _UpBtn, _DownBtn;
  StatName _StatName = StatName::Strength;
  float InitialPoints = 0;
  float CurrentValue = 0;
  platform::Ref<::AttributeAllocator> AttributeAllocator;
  ::Stats* CopyOfStats = nullptr;  // the panel's copy, while points are pending

  void Init(::AttributeAllocator* allocator);
  void OnCharacterUpdated(::Stats* stats);
  void UpdateSlot(int32_t pointsLeft, int32_t pointsSpent);
  void OnUpClicked();
  void OnDownClicked();
};

class AttributeAllocator : public platform::Component, public ISequentialObject {
 public:
  static AttributeAllocator* Instance() { return s_instance.Get(); }
  static constexpr int32_t kPriority = 200;
  static constexpr int32_t kFirstEquipmentCutscene = 2100;
  static constexpr int32_t kLevelUpCutscene = 2112;

  std::vector<platform::Ref<AttributeAllocatorSlot>> Slots;
  platform::Ref<platform::Label> _Points;
  platform::Ref<platform::Button> _ConfirmBtn;
  int32_t allocationPoints = 0;
  std::map<StatName, Stat> Stats;
  std::optional<::Stats> CopyOfStats;
  bool isListenerSet = false;
  bool isMuted = true;
  std::optional<::CharacterDataExpanded> CharacterDataExpanded;
  std::function<void()> EstimateStatsFunction;
  float time_between_updates = 0.2f;
  float Timer = 0;
  // Raised by the inventory once it has its button: the inventory screen starts after the
  // sheet has had its turn, so the panel binds the button then and gives it the state it last set.
  static inline platform::Event<> AllocatorButtonArrived;

  // The character screen's tab manager, told of each change of IsOn (its
  // OnAttributeAllocatorStateChanged); set by that manager, none until then.
  std::function<void()> CharacterSubMenuManager;
  void SetCharacterSubMenuManager(std::function<void()> manager) {
    if (manager) CharacterSubMenuManager = std::move(manager);
  }
  // Hides the inventory's allocator button (the allocation request does so after sending).
  void HideButton();

  void Init();
  void OnCharacterUpdated(const ::CharacterDataExpanded* fighter, bool canActivate);
  void UpdateStat(int32_t delta, AttributeAllocatorSlot* slot);
  void OnPointsUpdated();
  void OnConfirm();
  void Show();
  void RevertChanges();
  void OnEstimateNewStats();
  void EstimateStats();
  void DelayedEstimateStats();
  void OnCompletedUpdatingPoints();
  void PlayOnStompSound() {}
  void TryShowFirstEquipmentTutorial();
  void TryShowLevelUpTutorial();
  platform::SceneObject* AllocatorButton() const;
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  // The request as confirming would send it: the selected fighter with a summary of only its id
  // and the points placed. The store's own fighter is left to the reply.
  std::optional<::CharacterDataExpanded> BuildAllocation() const;

  // ISequentialObject
  int32_t Priority() const override { return _priority; }
  void SetPriority(int32_t value) override { _priority = value; }
  bool IsRegistered() const override { return _registered; }
  void SetIsRegistered(bool value) override { _registered = value; }
  bool Register() override;
  bool Unregister() override;
  bool ActivateSequence(bool value) override;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void Tick() override;

 private:
  void PlayOnAppearSound();
  // Adds Show to the click of the inventory's button, once.
  void BindAllocatorButton();
  // Out of view behind the inventory's menu: the lobby's character page comes up.
  void ShowCharacterPage();
  int32_t _priority = 0;
  // Whether the inventory's button is to be shown, as the sequence last decided.
  bool _buttonShown = false;
  bool _registered = false;
  bool isOn = false;
  static inline platform::SingleInstance<AttributeAllocator> s_instance;
};
