#pragma once
// The small heads-up pieces of the battle screen: the battle message line with its short history,
// one icon per enemy group of the stage (crossed out as waves pass), the wave number of endless
// games, and a queue of short messages shown one at a time. Below them, pieces a battle scene may
// carry that nothing on the battle screen drives: a bar of remaining groups, a points text, two
// name texts and the finder of the two duelling fighters.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/StoryRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

// The battle's message line. It collects texts while hidden; nothing on the battle screen shows it.
class BattleTextField : public platform::Component {
 public:
  static BattleTextField* Instance() { return s_instance.Get(); }
  static constexpr int32_t textCapacity = 10;
  static constexpr float initial_lifeTime = 3.f, initial_alpha = 1.f, disappearTime = 0.2f;

  platform::Ref<platform::Label> Text;
  // Its alpha fades the field.
  platform::Ref<platform::CanvasGroup> FadeGroup;
  std::vector<std::string> TextHistory;
  int32_t textCount = 0;
  bool isPlaying = false;
  float lifeTime = 0;

  void UpdateText(const std::string& str);
  bool IsEmpty() const { return !Text || Text->Text().empty(); }
  void Clear();
  float Alpha() const;
  void SetAlpha(float alpha);

 protected:
  void Initialise() override;
  void OnShown() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<BattleTextField> s_instance;
};

class EnemyWaveCounter;
namespace battle {
class Player;
}
class StatBar;

class EnemyWaveSlot : public platform::Component {
 public:
  enum class EnemyWaveState : int32_t { Null = 0, Empty = 1, Varrin = 2, Creature = 3, Boss = 4 };
  bool _isAlive = false;
  bool _isInit = false;
  EnemyWaveCounter* Counter = nullptr;
  platform::Ref<platform::Image> _xImg, _mainImg;
  EnemyWaveState State = EnemyWaveState::Null;

  // The slot's images must be exactly two (the group icon, then the cross); otherwise it stays inert.
  void Init(EnemyWaveCounter* enemyWaveCounter, const StageEnemies& enemyGroup);
  void SetState(bool isAlive, EnemyWaveState state);
  static EnemyWaveState StateOf(const StageEnemies& group);
};

class EnemyWaveCounter : public platform::Component {
 public:
  static constexpr const char* VARRIN_SPRITE = "Sprites/Arena/Hud/WaveFighters";
  static constexpr const char* CREATURE_SPRITE = "Sprites/Arena/Hud/WaveCreatures";
  static constexpr const char* BOSS_SPRITE = "Sprites/Arena/Hud/WaveBoss";
  std::vector<StageEnemies> Enemies;
  std::vector<platform::Ref<EnemyWaveSlot>> Slots;
  int32_t _currentWaveIndex = 0;

  // Builds the counter with its slot template under `parent`.
  static EnemyWaveCounter* Create(platform::SceneObject* parent);
  // From the signed-in player's arena and stage.
  void Init();
  // The stage's groups as given (the stage lookup already done).
  void InitWithGroups(const std::vector<StageEnemies>& groups);
  void UpdateWave(int32_t wave);
  void OnGameEnded() { Object()->SetActive(false); }
  bool Shown() const { return Object()->ActiveSelf(); }
};

class BattleWaveDisplay : public platform::Component {
 public:
  static BattleWaveDisplay* Create(platform::SceneObject* parent);
  platform::Ref<platform::Label> Text;
  std::string LastTrigger;
  void Init();
  void UpdateBattleWave(const std::string& str);
  bool Shown() const { return Object()->ActiveSelf(); }
  std::string Shows() const { return Text ? Text->Text() : std::string(); }
};

class GameMessage : public platform::Component {
 public:
  platform::Ref<platform::Label> _gameMessageText;
  std::string LastTrigger;
  void Activate();
  void Deactivate();
};

class GameMessageManager : public platform::Component {
 public:
  static GameMessageManager* Instance() { return s_instance.Get(); }
  static GameMessageManager* Create(platform::SceneObject* parent);
  static constexpr float SHOW_SECONDS = 2.5f;
  platform::Ref<GameMessage> _gameMessage;
  std::vector<std::string> MessageQueue;

  void AddMessage(const std::string& message);
  void AddMessage(const std::string& color, const std::vector<std::string>& message);

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<GameMessageManager> s_instance;
};

class BattleLengthDisplay : public platform::Component {
 public:
  platform::Ref<::StatBar> StatBar;
  int32_t Count = 0, InitialCount = 0;
  void Init();
  void OnGroupDied();
  void Hide() { Object()->SetActive(false); }
};

class BattlePointsField : public platform::Component {
 public:
  static BattlePointsField* Instance() { return s_instance.Get(); }
  platform::Ref<platform::Label> pointsText;
  // Red with a minus below zero, green otherwise; `adder` is not shown.
  void UpdatePoints(int32_t points, int32_t adder);
  void Clear();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<BattlePointsField> s_instance;
};

class BattleStatus : public platform::Component {
 public:
  platform::Ref<platform::Label> _playerText, _opponentText;
  std::string PlayerText() const { return _playerText ? _playerText->Text() : std::string(); }
  void SetPlayerText(const std::string& text) {
    if (_playerText) _playerText->SetText(text);
  }
  std::string OpponentText() const { return _opponentText ? _opponentText->Text() : std::string(); }
  void SetOpponentText(const std::string& text) {
    if (_opponentText) _opponentText->SetText(text);
  }
  // The name (made safe for rich text) over its level.
  static std::string CreateStats(const std::string& username, int32_t level);
};

// The duel's two fighters, each at the same depth under the first and second child of `Players`.
class GameActionManager : public platform::Component {
 public:
  static GameActionManager* Instance() { return s_instance.Get(); }
  platform::Ref<platform::SceneObject> Players, PlayerLeftNode, PlayerRightNode;
  platform::Ref<battle::Player> PlayerLeft, PlayerRight;
  // From `Players` as it stands; a missing node leaves its side empty.
  void FindPlayers();

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnFirstFrame() override { FindPlayers(); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<GameActionManager> s_instance;
};
