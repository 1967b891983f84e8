#pragma once
// Every draw of the fight goes through here so that a test can script the sequence. The default
// dice read the shared random source with the game's rules: whole-number ranges exclude the upper
// bound, float ranges include both ends, and a percent test draws 0..100 and succeeds at or below it.
#include <cstdint>
#include <span>

class FightDice {
 public:
  virtual ~FightDice() = default;
  virtual int32_t Range(int32_t min, int32_t max);
  virtual float Range(float min, float max);
  virtual bool IsSuccess(int32_t percent);
  virtual bool IsSuccess(float percent);
  // Index of a weighted pick, -1 for no weights.
  virtual int32_t Weighted(std::span<const int32_t> weights);

  // The dice in use (the default ones unless a test installed its own).
  static FightDice& Get();
  // Installs `dice` (not owned); null restores the default.
  static void Set(FightDice* dice);
};
