#pragma once
// The forge panel of the inventory screen (the client's side; the server's forge is its own): the
// ingredients' slots, the craft and cancel buttons, the fire and the countdown ring while a job
// runs; the booster area with the instant-craft boosts; the forge's title.
#include <cstdint>
#include <optional>

#include "foundation/records/PlayerRecords.h"
#include "arena/rules/ItemEnums.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class ItemSlotPanel;

namespace hub {

class CraftingManager : public platform::Component, public platform::AnimationEventReceiver {
 public:
  // Layout.
  platform::Ref<platform::SceneObject> _timerDisplay;
  platform::Ref<platform::Image> timeFillImage;
  platform::Ref<platform::SceneObject> _burningEffect;
  platform::Ref<platform::Animator> _burningAnimator;  // on the burning effect's parent
  platform::Ref<platform::Animator> _forgeAnimator;
  platform::Ref<platform::Image> _forgeImage;
  platform::Ref<platform::Button> _craftButton, _cancelButton;
  platform::Ref<platform::SceneObject> _hammerPoint;
  platform::Ref<platform::SceneObject> _blurWindow;
  ItemLocation _itemLocation = ItemLocation::Crafting_1;

  platform::Ref<ItemSlotPanel> CraftingPanel;
  platform::Ref<platform::Animator> Animator;
  bool CraftingItemMessageInProgress = false;
  bool CraftingCompletedMessageInProgress = false;
  bool CraftingCancelMessageInProgress = false;
  float CurrentTime = 0;
  float TotalTime = 0;

  void Init();
  ItemLocation Location() const { return _itemLocation; }
  void OnItemPanelUpdated();
  bool HasMoreThanOneItem() const;
  void OnUpdateCraftingData(const ItemCraftData* entry);
  void UpdateCraftingTimer(float leftMs, float totalMs);
  void CraftButtonClicked();
  void RequestCraftItem();
  void CancelButtonClicked();
  void CheckIfCraftCompleted();
  void OnCompletedCrafting();
  void OnCancelCrafting();
  void OnCraftFailed();
  void DropShake();
  void CreateCraftHammerEffect();
  void ReAdjustContent();
  void ShowPanel(bool shown);
  bool IsBurning() const { return _isBurning; }
  void SetIsBurning(bool value);
  void SetIsBurningAnimation(bool value);
  bool BlurScreenON() const { return _blurScreenOn; }
  void SetBlurScreenON(bool value);
  void OnCraftingErrorAnimationCompleted() {}
  void OnRewardAdRequest() {}
  // The forge's animation speed: 4 with boosts left, else 1 + 0.8 x the forge level.
  static float AnimationSpeed(const CraftingData* crafting);
  // Whether the completion question is due (a running job past its time, not yet asked).
  bool CompletionDue() const { return _isBurning && _armed && CurrentTime <= 0; }

 protected:
  void Initialise() override;
  void OnShown() override;
  void Tick() override;

 private:
  void ShowHiddenSlots();
  void SetFill(float value);
  bool _initialised = false;
  bool _isBurning = false;
  bool _burningAnimation = false;
  bool _blurScreenOn = false;
  // One completion question per expiry: re-armed by the next timer update.
  bool _armed = false;
};

class CraftingBooster : public platform::Component {
 public:
  platform::Ref<platform::Button> _temporaryBoostButton, _rewardBoostButton;
  platform::Ref<platform::SceneObject> _boostIcon;
  platform::Ref<platform::Label> _boostCount;

  void Init();
  void OnCraftingDataUpdated();
  void Set_TemporaryBoostButton_Visibility(bool value);
  void Set_RewardBoostButton_Visibility(bool value);
  void OnTempBoostRequest();
  void OnRewardAdRequest();
  void ConfirmRewardAd();
};

class ForgeTitleManager : public platform::Component {
 public:
  enum class TypeOfTitle : int32_t { Forge = 0, Library = 1 };
  TypeOfTitle _type = TypeOfTitle::Forge;
  void Refresh();

 protected:
  void OnShown() override { Refresh(); }
};

}  // namespace hub
