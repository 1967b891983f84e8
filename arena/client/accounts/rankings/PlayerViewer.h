#pragma once
// The profile page of the statistics screen: the player's score slots, the player's fighters on a
// three-place carousel (the centre one lit, named and with its equipment laid out), a search by
// display name, and the trophy and leaders buttons.
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/CharacterRecords.h"
#include "foundation/records/Direction.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CharacterBodyManager;
class CharacterImageAnimator;
class InventoryItem;
class ItemSlotPanel;
class PlayerScoreSlot;
class PlayerStatisticsManager;
class PlayerNavigator;
class PlayerViewer;

class CharacterHolder : public platform::Component, public platform::AnimatedFloats {
 public:
  float _dim = 0.5f;
  float PreviousDim = -1;
  int32_t _OrderIndex = 0;
  platform::Ref<::PlayerStatisticsManager> PlayerStatisticsManager;

  std::shared_ptr<::CharacterData> CharacterData() const;
  std::vector<std::shared_ptr<InventoryItem>> Inventory() const;
  platform::SceneObject* GetChild() const;

  void Init(::PlayerStatisticsManager* screen);
  void SetCharacter(const ::CharacterData* fighter);
  ::CharacterEquipmentData CreateEquipmentData(const std::vector<const InventoryData*>& items);
  void UpdateHolder(float frameTime);
  void UpdateDim(float d);
  void RefreshDim() { UpdateDim(_dim); }
  void OnAnimationStarted();
  void SetSpotLight();
  bool SetAnimatedFloat(std::string_view property, float value) override;

 protected:
  void OnShown() override { UpdateDim(_dim); }

 private:
  CharacterImageAnimator* Animator() const;
  CharacterBodyManager* Body() const;
};

class CharacterSpinner : public platform::Component {
 public:
  platform::Ref<::PlayerNavigator> PlayerNavigator;
  std::vector<platform::Ref<CharacterHolder>> CharacterHolders;
  bool isInitialized = false;
  platform::Ref<CharacterHolder> Holder_0;

  void Init(::PlayerNavigator* navigator);
  void ApplyDim();
  void OnDataUpdated();
  void SpinLeft();
  void SpinRight();
  void OnSpinLeftCompleted();
  void OnSpinRightCompleted();
  void OnAnimationStart();
  void OnAnimationEnd();
  int32_t FindHolderById(int32_t place) const;

 protected:
  void Tick() override;
  void OnShown() override {
    if (isInitialized) ApplyDim();
  }

 private:
  void Spin(const char* trigger, bool left);
  void MoveFigures(bool left);
};

// Sits on the spin states of the carousel's animator: leaving one ends the spin.
class CharacterSpinCompleted : public platform::StateBehaviour {
 public:
  explicit CharacterSpinCompleted(::Direction direction) : _direction(direction) {}
  ::Direction _direction;
  void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& info) override;
};

class PlayerNavigator : public platform::Component {
 public:
  platform::Ref<platform::Button> _leftBtn, _rightBtn;
  platform::Ref<::CharacterSpinner> CharacterSpinner;
  platform::Ref<::PlayerViewer> PlayerViewer;

  void Init(::PlayerViewer* viewer);
  void OnButtonLeft();
  void OnButtonRight();
  void OnDataUpdated();
  void OnAnimationStart();
  void OnAnimationEnd();
};

// Stretches the sprite drawn outside the interface over an interface rectangle.
class PlayerSpriteMask : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> _parentRect;
  platform::Ref<platform::RectTransform> ParentRect;
  platform::Ref<platform::SceneObject> MaskedSprite;
  platform::Vector3 RefScale{1, 1, 1};

  void Init();
  void MatchParent();
  // The factor of one axis: followed / own, unless they (nearly) agree or the followed is empty.
  static float Factor(float followed, float own);

 protected:
  void OnFirstFrame() override { Init(); }
  void LateTick() override { MatchParent(); }
};

class PlayerViewer : public platform::Component {
 public:
  platform::Ref<::PlayerStatisticsManager> PlayerStatisticsManager;
  platform::Ref<platform::Button> _btn_Trophy, _btn_Leaders, _btn_Friend;
  platform::Ref<platform::InputField> _playerSearchField;
  platform::Ref<platform::Label> _characterTitleTxt;
  platform::Ref<platform::SceneObject> _inventoryParentGO;
  std::vector<platform::Ref<PlayerScoreSlot>> Slots;
  platform::Ref<::PlayerNavigator> PlayerNavigator;
  std::vector<platform::Ref<ItemSlotPanel>> SlotPanels;
  bool isInitialized = false;
  // Makes a copy of a score slot under a parent (the scene's builder installs it).
  std::function<PlayerScoreSlot*(platform::SceneObject* parent)> CopyScoreSlot;

  void Init(::PlayerStatisticsManager* screen);
  void InitSlots();
  void LoadData();
  void UpdateCurrentCharacter(CharacterHolder* holder);
  void OnPlayerDisplayNameUpdated(const std::string& text);
  void RequestTrophyRoom();
  void RequestLeaders();
  void RequestFriend();
  // No friends server answers the offline game: the question closes and the player is told so.
  void ConfirmFriendRequest();
  void OnScoreSlotPressed(PlayerScoreSlot* slot);
  void OnAnimationStart();
  void OnAnimationEnd();

 protected:
  void OnFirstFrame() override;
};
