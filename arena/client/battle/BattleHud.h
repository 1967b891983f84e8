#pragma once
// The small heads-up pieces of the battle screen: the battle message line with its short history,
// one icon per enemy group of the stage (crossed out as waves pass), the wave number of endless
// games, and a queue of short messages shown one at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/StoryRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

// The battle's message line. It collects texts while hidden; nothing on the battle screen shows it.
class BattleTextField : public platform::Component {
 public:
  static BattleTextField* Instance() { return s_instance.Get(); }
  static constexpr int32_t textCapacity = 10;
  static constexpr float initial_lifeTime = 3.f, initial_alpha = 1.f, disappearTime = 0.2f;

  platform::Ref<platform::Label> Text;
  std::vector<std::string> TextHistory;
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
