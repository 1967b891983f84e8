/*
 * Passes the default draws on to the shared random helpers and holds one pointer to the dice in
 * use. Get looks at that pointer on every call, so a Set counts from the next Get on.
 */
#include "zorv/boxing/FightDice.h"

#include "foundation/records/GameMath.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/Random.h"

namespace {
FightDice* s_current = nullptr;
}

int32_t FightDice::Range(int32_t min, int32_t max) { return platform::Random::Range(min, max); }
float FightDice::Range(float min, float max) { return platform::Random::Range(min, max); }
bool FightDice::IsSuccess(int32_t percent) { return GameSpecs::IsSuccess(percent); }
bool FightDice::IsSuccess(float percent) { return GameSpecs::IsSuccess(percent); }
int32_t FightDice::Weighted(std::span<const int32_t> weights) { return GameMath::GetRandomValueBasedOnWeight(weights); }

FightDice& FightDice::Get() {
  static FightDice defaults;
  return s_current ? *s_current : defaults;
}

// Only the pointer is kept, so the dice must stay alive until another Set replaces them.
void FightDice::Set(FightDice* dice) { s_current = dice; }
