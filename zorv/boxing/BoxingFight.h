#pragma once
// What the opponent reaches of the fight around it: the screen (log, combo, dimming, sounds, the
// shared pause), the player fighter, the heads-up display and the weak spots. The fight screen and
// its parts implement these; each call has a harmless default so a partial fight (a test screen,
// the vendor) still runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "zorv/boxing/BoxingRecord.h"
#include "zorv/boxing/BoxingTypes.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/records/ZorvEffectInformation.h"

class Boxer_Opponent;
class ZorvEffectManager;

// The player fighter as the opponent sees it.
class IBoxingPlayer {
 public:
  virtual ~IBoxingPlayer() = default;
  // A punch is on its way from that side; it lands after the slow-motion time.
  virtual void OnPunshingComingFrom(Direction /*direction*/, float /*slowMotionTime*/) {}
  virtual void TryPunchPlayerFront() {}
  virtual void TryPunchPlayerUp() {}
  virtual void TryPunchPlayerLeft() {}
  virtual void TryPunchPlayerRight() {}
  // Health change (negative hurts), with the blurred-vision look.
  virtual void UpdateHp(int32_t /*amount*/, bool /*vision*/) {}
  virtual void OnGrabbed() {}
  virtual void OnMiss(float /*x*/, float /*y*/) {}
};

// Notices of the fight's report lines the opponent raises.
#define OPPONENT_NOTICE_MEMBERS(X) X(MISS, 0) X(HP_HEALED, 1) X(YOU_DEAL_DAMAGE, 2) X(YOU_DEAL_DAMAGE_CRITICAL, 3)
NAMED_ENUM(OpponentNotice, int32_t, OPPONENT_NOTICE_MEMBERS)

// The parts of the fight's heads-up display the opponent talks to.
class IBoxingHud {
 public:
  virtual ~IBoxingHud() = default;
  virtual ZorvEffectManager* OpponentEffectManager() { return nullptr; }
  virtual void OnItemCaught(OpponentNotice /*notice*/, int32_t /*amount*/) {}
  virtual void UpdateOpponentBar(int32_t /*hp*/, int32_t /*hpMax*/) {}
  virtual void SetOpponentTitle(const std::string& /*title*/) {}
  virtual void PlayMetalSound() {}
  virtual void PlayMetalBreaking() {}
  // The opponent's slots show exactly these records (null: none).
  virtual void RefreshOpponentBuffs(std::vector<ZorvEffectInformation>* buffs);
  virtual void RemoveOpponentBuff(MiniGameEffectType type);
};

// The weak spots of the fight as the opponent uses them.
class IWeakSpots {
 public:
  virtual ~IWeakSpots() = default;
  virtual void CreateChargeWeakSpots(int32_t /*count*/, float /*life*/) {}
  virtual void AddWeakSpotGrabbing(float /*life*/) {}
  // Whether a spot is under the point (and the spots hit there react).
  virtual bool CheckCollision(float /*x*/, float /*y*/) { return false; }
  virtual void OnInterrupt() {}
  virtual void OnOpponentDeath() {}
};

// Pointer looks the fight asks for.
#define FIGHT_CURSOR_MEMBERS(X) X(Default, 0) X(Aim, 1) X(AimRed, 2)
NAMED_ENUM(FightCursor, int32_t, FIGHT_CURSOR_MEMBERS)

// The fight screen's side of the opponent; the screen itself derives from it.
class BoxingFight : public MiniGame, public IBuffHandler {
 public:
  // Pauses every fight object at once.
  static inline bool IsPaused = false;
  // The cursor manager lives a floor above the fight; it fills these (unset: no cursor to change).
  static inline platform::Provider<void(FightCursor)> SetCursor;
  static inline platform::Provider<FightCursor()> GetCursor;

  BoxingRecord Record;
  int32_t ComboCount = 0;
  IBoxingPlayer* Player = nullptr;
  IBoxingHud* Hud = nullptr;
  IWeakSpots* WeakSpots = nullptr;
  Boxer_Opponent* Opponent = nullptr;

  virtual void IsDimmed(bool dimmed) { _dimmed = dimmed; }
  bool Dimmed() const { return _dimmed; }
  virtual void SetShaking(bool shaking) { _shaking = shaking; }
  bool CameraShaking() const { return _shaking; }
  virtual void ShakeDown() {}
  virtual void Flicker() {}
  virtual void MakeGrabSound(float volume);
  virtual void PlayDropSound() {}
  // A damage text (a rich text) at a world point, scaled from its normal size.
  virtual void ShowDamageText(const std::string& /*text*/, float /*x*/, float /*y*/, float /*scale*/) {}

  // The opponent's buff slots report here: an ended buff goes, an interval deals its damage.
  void RemoveBuff(const ZorvEffectInformation& buff) override;
  void ApplyBuffInterval(const ZorvEffectInformation& buff) override;
  // Damage of one interval of an effect on the opponent (magic damage passes its armour).
  virtual void ApplyDamage(const ZorvEffectInformation& buff);

  void FinishGame() override;

 protected:
  // Slow motion never outlives the fight.
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  bool _dimmed = false;
  bool _shaking = false;
};
