#pragma once
// The pairs game: a grid of face-down cards, two turned per try, matching pairs vanish; all pairs
// found before the countdown ends wins gold and experience.
#include <vector>

#include "platform/physics/Physics2D.h"
#include "zorv/arcade/games/ArcadeKit.h"

class Memory_MiniGame;

class Memory_Node : public platform::Component {
 public:
  static constexpr float TurnSeconds = 0.3f;
  platform::SpritePtr Sprite;
  platform::SpritePtr _backSprite;
  Memory_MiniGame* MiniGame = nullptr;
  platform::SpriteRenderer* SpriteRenderer = nullptr;
  bool isUp = false;
  bool isLocked = false;  // kept for the saved layout of a card; nothing reads it

  void Init(Memory_MiniGame* game, platform::SpritePtr picture);
  void Flip();
  void Hide();
  void RefreshImage();
  void OnReturnToIdle();
  bool IsTurning() const { return _turn >= 0; }
  bool Contains(platform::Vector2 world) const;

 protected:
  void Tick() override;

 private:
  float _turn = -1;  // seconds into the turning, -1 while still
  bool _refreshed = false;
  platform::Vector2 _size{1, 1};
};

class Memory_MiniGame : public MiniGame {
 public:
  std::vector<platform::SpritePtr> _sprites, _sprites_noneZorv;
  std::vector<Memory_Node*> Nodes;
  std::vector<Memory_Node*> Flipped;
  static constexpr const char* CardTemplate = "ArcadePieces/MemoryCard";
  int32_t _gridWidth = 5;
  int32_t _gridHeight = 4;
  float game_time = 30;
  float CardSize = 1.4f;
  ArcadeLevelBonus LevelBonus;

  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool locked);

  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnWin() override;
  void RefreshEndResults() override;

  void TryGrabANode(platform::Vector2 position);
  void TryToFlip(Memory_Node* card);
  void OnNodeFinishedFlipping(Memory_Node* card);
  void Refresh();
  void Clear_Hide();
  void Clear_Flip();
  void CheckEndGameCondition();
  void PlayBubbleSound();
  void MakeMissSound();
  void UpdateLevelBonus();
  // Hard on a chapter-dependent chance: 40 % in chapter 1, 60 % in chapter 2, else 10 %.
  static int32_t HardChance(int32_t storyId);
  // The bonus a share of the countdown left pays.
  static int32_t BonusFor(float shareLeft);

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  void LayOut();
  bool _isLocked = false;
  bool _refreshPending = false;
};

void RegisterMemoryScreen();
