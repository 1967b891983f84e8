/*
 * Declares the pieces of a tap-to-fly game, linked by raw pointers. The game object points to the
 * flying body, the target mover and the scrolling background, while the body, the mover and the
 * targets carry pointers back the other way. The body keeps its own speed and position, which Move
 * advances. Points and coins are counted in the game object, and GetGold and Bonus turn those
 * counts into pay.
 */
#pragma once
// The flapping game: keep the body in the air by tapping; columns with a gap scroll in and each
// one passed scores. The first crash ends the game, which pays from the score and the coins.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "zorv/arcade/games/ArcadeKit.h"

class FlappyBat_MiniGame;
class Flitterwing_TargetMover;

// Marks the coin object.
class FlappyBat_Coin : public platform::Component {};

class FlappyBat_Target : public platform::Component {
 public:
  enum class FlappyBatTarget { Null = 0, Column = 1, Coin = 2, Bottom = 3, Top = 4, Gem = 5 };
  FlappyBatTarget _targetType = FlappyBatTarget::Null;
  int32_t Id = 0;
  float MinX = 0;
  Flitterwing_TargetMover* Mover = nullptr;

  void InitColumn(Flitterwing_TargetMover* mover, int32_t id, platform::Vector2 minCorner);
  void UpdateLocalPosition(float dist);
  void PlaceAt(platform::Vector2 local);
};

class FlappyBar_BG : public platform::Component {
 public:
  std::vector<platform::SceneObject*> Walls;
  std::vector<platform::Vector2> LocalPositions;
  float wallWidth = 0.48f;
  float _wallScrollSpeed = 1;
  float distance = 0;
  float WallSpeed() const { return _wallScrollSpeed; }
  // Raises a private flag that this class declares no method to lower, so treat stopping as final
  // for the round.
  void Stop() { _stopped = true; }
  void LayOut();

 protected:
  void Tick() override;

 private:
  bool _stopped = false;
};

class Flitterwing_TargetMover : public platform::Component {
 public:
  FlappyBar_BG* _bg = nullptr;
  platform::BoxCollider2D* _bounds = nullptr;  // its minimum corner is the targets' left limit
  std::vector<FlappyBat_Target*> Targets;
  FlappyBat_Target* Coin = nullptr;
  FlappyBat_Target* Gem = nullptr;
  float distanceBetweenColumns = 5;
  FlappyBat_MiniGame* MiniGame = nullptr;

  void Init(FlappyBat_MiniGame* game);
  void OnFirstFrame() override;
  void Stop() { _stopped = true; }
  float GetPreviousTargetX(int32_t id) const;
  void TryPlaceCoinBehind(float x, float y);
  static int32_t GetRandomOffset();

 protected:
  void Tick() override;

 private:
  bool _stopped = false;
};

class FlappyBat_Player : public platform::Component, public platform::ContactHandler2D {
 public:
  enum class FlappyBatState { Null = 0, FlyingStraight = 1, GoingUp = 2, GoingDown = 3 };
  static constexpr const char* FLAP = "Fly";
  static constexpr const char* DIE = "Die";
  platform::BoxCollider2D* _topBounds = nullptr;
  // Taken off speedY for each second of flight: a speed of 9 is -7 one second later.
  float _acc = 16;
  // Upward is positive, so this lower limit caps the fall, not the climb.
  float _minSpeed = -80;
  float speedY = 0;
  // Move advances this position, so put the body somewhere else by writing here.
  platform::Vector2 LatestPosition;
  // Separate from isAlive: a body that has crashed to the ground is both dead and stopped, and
  // Move then leaves its position alone.
  bool isStopped = false;
  bool isAlive = false;
  // At this height Move holds the body and sets its speed to zero.
  float topBound = 4.6f;
  FlappyBatState State = FlappyBatState::Null;
  std::vector<std::shared_ptr<platform::AudioClip>> snortClips;
  FlappyBat_MiniGame* MiniGame = nullptr;

  void Init(FlappyBat_MiniGame* game);
  void Flap();
  void Kill();
  // One frame of flight.
  void Move(float dt);
  void OnTriggerEnter2D(platform::Collider2D* other) override;
  void OnCollisionEnter2D(const platform::Collision2D& c) override;
  void OnTouch(platform::SceneObject* other, platform::Vector2 point);

 protected:
  void Tick() override;
};

class FlappyBat_MiniGame : public MiniGame {
 public:
  static constexpr int32_t bonus_gold_per_coin = 30, gold_per_score = 10, score_to_loot = 30,
                           max_score_for_gold = 50;
  FlappyBat_Player* Player = nullptr;
  Flitterwing_TargetMover* Mover = nullptr;
  FlappyBar_BG* Background = nullptr;
  ClipPtr _gameInstructions, _money;
  // Gold counts collected coins, not an amount of gold; Bonus does the conversion, so 2 coins pay
  // 60.
  int32_t Score = 0, Gold = 0, Gem = 0;
  // Turns true with the 30th point.
  bool hasTreasure = false;
  bool GameStarted = false;
  ArcadeLevelBonus LevelBonus;

  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 position) override;
  void RefreshEndResults() override;

  void AddPoint();
  void AddCoin();
  void AddGem();
  void RefreshGoldCount();
  void OnDeath();
  // The score is capped before it is multiplied: 30 points pay 300, while 50 and 80 points both
  // pay 500.
  int32_t GetGold() const { return std::min(Score, max_score_for_gold) * gold_per_score; }
  int32_t Bonus() const { return Gold * bonus_gold_per_coin; }
  // The experience a score pays: a tenth of it, 3 from 30 points on.
  static int32_t BonusFor(int32_t score);

 protected:
  void Initialise() override;
  void Tick() override;
};

void RegisterFlappingScreen();
