#pragma once
// The chest node: a shell game of four chests that show their rewards, close and swap places ten
// times, faster each time; the chest the player then taps pays its reward. Every pick wins.
#include "platform/base/Math.h"
#include "platform/render/WorldText.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/records/ZorvItemData.h"

namespace platform {
class Animator;
class SpriteRenderer;
}  // namespace platform
class Guess_MiniGame;

class Guess_Chest : public platform::Component {
 public:
  enum class ChestState : int32_t { Null = 0, Idle = 1, MovingForward = 2, MovingToTarget = 3, MovingBack = 4 };
  static constexpr float OpenDelay = 1;

  int32_t Id = 0;
  platform::Ref<Guess_MiniGame> MiniGame;
  platform::Vector2 InitialPosition, TargetPosition, TargetChestPosition;
  float moveDist = 1;
  float moveSpeed = 7;
  float Speed = 7;
  platform::Ref<platform::Animator> Animator;
  // The body whose bounds take the tap, and the picture of the reward shown while open.
  platform::Ref<platform::SpriteRenderer> _body;
  platform::Ref<platform::SceneObject> _item;
  // The found item's name over its picture; optional.
  platform::Ref<platform::WorldText> _itemName;
  int32_t mixCount = 8;
  bool isReady = false;
  std::optional<ZorvItemData> ItemData;
  bool IsOpen = false;

  ChestState State() const { return _state; }
  void SetState(ChestState state);
  void Init(int32_t id, Guess_MiniGame* game);
  void SetItemData(const ZorvItemData& item);
  void SwapWith(Guess_Chest* partner, float multiplier);
  void MoveForward();
  void MoveToTargetChest();
  void MoveBack();
  void OnReached();
  void OnFinishedMoving();
  void OpenChest();
  void CloseChest();
  void SetReadyToBeOpenned() { isReady = true; }
  bool Contains(platform::Vector2 world) const;

 protected:
  void Tick() override;

 private:
  ChestState _state = ChestState::Null;
};

class Guess_MiniGame : public ::MiniGame {
 public:
  static constexpr float SwapStartDelay = 3.5f;
  static constexpr float FirstSwapDelay = 0.5f;
  // A chest's template (a piece, outside the screens' folder): the row is filled up with copies of it.
  static constexpr const char* ChestTemplate = "HubPieces/GuessChest";

  ClipPtr _guessingGame;
  std::vector<platform::Ref<Guess_Chest>> Chests;
  float timer = 0;
  bool isLocked = true;
  int32_t swapCount = 0;
  int32_t maxSwapCount = 10;
  int32_t chestCount = 4;

  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void RefreshEndResults() override {}

  void LoadChests();
  void GenerateItems();
  void StartSwapping();
  void MakeASwitch();
  void OnFinishedMoving();
  Guess_Chest* TrySelectAChest(platform::Vector2 position) const;

 protected:
  void Initialise() override;
  void Tick() override;
};
