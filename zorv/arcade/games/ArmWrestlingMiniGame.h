#pragma once
// Arm wrestling: a balance between two locked arms; the player taps to push and holds to block,
// the opponent picks resting, pushing or blocking every 1 to 2 s. Both spend and regain stamina,
// and a speed factor growing from the start makes everything faster.
#include <vector>

#include "platform/render/WorldText.h"
#include "zorv/arcade/games/ArcadeKit.h"

class MiniGame_ArmWrestling;
class ArmWrestlerOpponent;

class ArmWrestlerArms : public platform::Component {
 public:
  enum class WrestlerState { Null = -1, Idle = 0, Pushing = 1, Blocking = 2 };
  static constexpr float _halfwayPoint = 0.337f;
  static constexpr float value_adjust_max = 2.0f;
  static constexpr const char* ANIMPOSITION = "AnimationPosition";

  class Wrestler {
   public:
    static constexpr float max_stamina = 100;
    float Stamina = max_stamina;
    bool IsPlayer = false;
    platform::SpriteRenderer* StaminaBar = nullptr;
    platform::SpriteRenderer* BarSprite = nullptr;
    platform::Vector2 StaminaBarScale{1, 1};
    Wrestler* OtherWrestler = nullptr;
    ArmWrestlerArms* Arms = nullptr;

    float StaminaPercent() const { return Stamina * 0.01f; }
    WrestlerState State() const { return state; }
    void SetState(WrestlerState value);
    void UpdateWrestler(float dt);
    void UpdateStamina(float change);
    void ReceiveHit(float strength);
    bool IsOutOfStamina() const;
    void StartHolding() { SetState(WrestlerState::Blocking); }
    void StopHolding() { SetState(WrestlerState::Idle); }
    void SetOtherWrestler(Wrestler* other) { OtherWrestler = other; }

   private:
    WrestlerState state = WrestlerState::Idle;
  };

  float value = 0.5f;
  float valueAdjust = 0.5f;
  Wrestler Player, Opponent;
  int32_t PushingCount = 0;
  float actionTimer = 0;
  bool isPointerDown = false;
  float pointerDownTimer = 0;
  platform::SpriteRenderer* _barPlayer = nullptr;
  platform::SceneObject* _barOpponent = nullptr;
  platform::SceneObject* ArmPivot = nullptr;
  platform::Color _spColorGradient[2] = {{0.9f, 0.2f, 0.2f, 1}, {0.3f, 0.85f, 0.35f, 1}};  // empty to full
  platform::WorldText* debugText = nullptr;
  MiniGame_ArmWrestling* MiniGame = nullptr;
  ArmWrestlerOpponent* Figure = nullptr;
  float Pose = _halfwayPoint;
  // The camera shakes while one side pushes against the other's block.
  bool CameraShaking = false;
  // The last opponent decision, for the look and the debug line.
  std::string LastDecision;

  WrestlerState State() const { return state; }
  void SetState(WrestlerState value);
  void Init(MiniGame_ArmWrestling* game);
  void OnGameStart();
  void OnPointerDown();
  void OnPointerUp();
  void OnBlock();
  void OnGameFinished();
  void DecideOnNextAction();
  void UpdateArmPosition();
  void OnStateChanged();
  // One frame of the bout.
  void Step(float dt);
  static float PoseFor(float value);
  platform::Color SPGradient(float share) const { return platform::Color::Lerp(_spColorGradient[0], _spColorGradient[1], share); }
  void UpdateValue(float change) { value += change * valueAdjust; }
  void UpdateDebugText();

 protected:
  void Tick() override;

 private:
  WrestlerState state = WrestlerState::Null;
};

class ArmWrestlerOpponent : public platform::Component {
 public:
  MiniGame_ArmWrestling* MiniGame = nullptr;
  bool gameStarted = false;
  platform::SpriteRenderer* Figure = nullptr;
  std::string Look;  // the figure's current look: "Appear", "Idle", "Force", "Defend", "Die"

  void Init(MiniGame_ArmWrestling* game);
  void UpdateState(ArmWrestlerArms::WrestlerState state);
  void Idle();
  void Force();
  void Defend();
  void CheckWhistle();
  void Appear();
  void OnIdle();
  void Win();
  void Loose();
  void MakeFallSound() {}

 private:
  void Show(const std::string& look, platform::Color tint, float scale);
};

class MiniGame_ArmWrestling : public MiniGame {
 public:
  ::ArmWrestlerArms* Arms = nullptr;
  ArmWrestlerOpponent* Opponent = nullptr;
  platform::SceneObject* _bg = nullptr;
  platform::Vector2 backgroundOffset;
  std::vector<platform::SceneObject*> _toActivate, _toDeactivate, _closeOnWin;
  std::vector<ClipPtr> armWrestlingClip;

  void OnGameStart() override;
  void OnDrag(platform::Vector2 position) override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void OnWin() override;
  void OnLoss() override;
  void RefreshEndResults() override;
  void OnOpponentReady();
  void PlayWinSound();

 protected:
  void Initialise() override;
  void Tick() override;
};

void RegisterArmWrestlingScreen();
