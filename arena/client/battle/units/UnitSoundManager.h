#pragma once
// A unit's voice: which cry plays when it charges, is hit, dies, screams, attacks, suffers an effect
// or speaks, by its kind, sex and effects, with the short face that goes with each cry.
#include <string>

#include <cstdint>

class Unit;

class UnitSoundManager {
 public:
  explicit UnitSoundManager(Unit& unit) : _unit(&unit) {}
  Unit& GetUnit() const { return *_unit; }

  void PlayOnCharge();
  void PlayOnHit();
  void PlayOnDeath();
  void PlayScream();
  void PlayOnAttack();
  void PlayOnEffect();
  void PlaySpeachSound();

  // The names each cry would play now (empty: silence); the sound itself goes to the sound player.
  enum class Cry { Charge, Hit, Death, Scream, Attack, Effect, Speech };
  std::string SoundFor(Cry cry) const;

 private:
  void Play(Cry cry);
  Unit* _unit;
};
