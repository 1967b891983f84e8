#pragma once
// The spell buttons of the fight: press and hold to channel a learned spell, release early to
// break it. A completed channel pays the mana, starts the cooldown and launches the spell's
// missile; on arrival the spell's effect lands on the opponent or becomes a player buff.
// Channelling counts real time; cooldowns count game time, so slow motion stretches them.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "zorv/run/records/ZorvSpellData.h"
#include "zorv/run/records/ZorvSpellScriptable.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform
class Boxing_MiniGame;
class MiniGameEffect;
class UI_Boxing;

class BoxingSpellSlot : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler {
 public:
  static constexpr float FadedAlpha = 0.45f;
  // The share of the cooldown a broken channel costs.
  static constexpr float BrokenChannelShare = 0.1f;
  // A cooldown or cast-time factor never falls below this, so an attribute of -100 % or less
  // slows a spell down a lot instead of dividing by zero.
  static constexpr float MinFactor = 0.1f;

  platform::Image* _spellIcon = nullptr;
  platform::Image* _bgIcon = nullptr;
  platform::SceneObject* _notEnoughMana = nullptr;
  Boxing_MiniGame* MiniGame = nullptr;
  UI_Boxing* BoxingUI = nullptr;
  bool onPressed = false;
  float timer = 0;
  bool HasMana = false;
  std::shared_ptr<const ZorvSpellScriptable> ScriptableSpell;
  float SpellCooldownMax = 0;

  void Init(Boxing_MiniGame* screen, UI_Boxing* hud);
  void SetSpell(const ZorvSpellData* spell);
  void OnGameStarted();
  void StartChanneling();
  void InterruptChanneling();
  void UpdateCooldown();
  void SetTransparent(bool faded);
  void CheckMana();
  void OnCooldownFinished();
  void StartCooldown(float ratio);
  // The record of the slot's spell: the spell book's entry of that name, so the cooldown left
  // survives a refill of the slot; null for an empty slot.
  ZorvSpellData* Spell();
  bool HasSpell() const { return _spell.has_value(); }
  // Seconds of holding a completed channel takes now.
  float CastTime() const;
  float Alpha() const;

  static float ClampFactor(float f) { return f < MinFactor ? MinFactor : f; }

  void OnPointerDown(platform::PointerEventData&) override { StartChanneling(); }
  void OnPointerUp(platform::PointerEventData&) override;
  void OnPointerEnter(platform::PointerEventData&) override { SetTransparent(false); }
  void OnPointerExit(platform::PointerEventData&) override;

 protected:
  void Tick() override;

 private:
  void ChannelCompleted();
  void SetOnCooldown();
  void OnCollision(MiniGameEffect* e);
  bool Shown() const;
  void Show(bool on);
  std::optional<ZorvSpellData> _spell;
  platform::CanvasGroup* _group = nullptr;
  uint64_t _refreshListener = 0;
};

// A component of the fight screen that holds no data and does nothing.
class BoxingSpellManager : public platform::Component {};

// Knows the fight's spell buttons under it, collected on its first frame.
class ZorvSpellManager : public platform::Component {
 public:
  std::vector<BoxingSpellSlot*> SpellSlots;
  void OnStartCharging(BoxingSpellSlot*) {}
  void OnStopCharging(BoxingSpellSlot*) {}

 protected:
  void OnFirstFrame() override;
};

// A spell's missile: flies from where it was played to its target in game time, then ends its
// effect (whose end callback lands the spell). One that is never aimed lands where it is.
class SpellMissile : public platform::Component {
 public:
  static constexpr float FlightTime = 0.45f;
  static constexpr float UnaimedLife = 1.f;
  platform::Vector3 From{0, 0, 0}, To{0, 0, 0};
  float Elapsed = 0;
  bool Aimed = false;
  void Launch(platform::Vector3 from, platform::Vector3 to);

 protected:
  void OnShown() override;
  void Tick() override;
};

// An effect that ends itself after a while (the cast notice).
class TimedEffect : public platform::Component {
 public:
  float Life = 1.2f;
  float Left = 0;

 protected:
  void OnShown() override { Left = Life; }
  void Tick() override;
};

// Keeps a mark at one size in the world whatever it is attached to (the opponent's rig is scaled).
class SteadySize : public platform::Component {
 public:
  float Size = 0.9f;

 protected:
  void LateTick() override;
};

// The effect templates the fight's spells use: missiles, player buff marks and the cast notice.
// Templates already registered under these names are kept.
void RegisterSpellEffects();
