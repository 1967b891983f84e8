#pragma once
// A value with a weight: the base of the weighted drop, chest, spawn and stage entries.
#include <cstdint>

#include "platform/base/Record.h"

struct ProbabilitySet {
  int32_t Value = 0;
  int32_t Probability = 0;

  ProbabilitySet() = default;
  ProbabilitySet(int32_t value, int32_t probability) : Value(value), Probability(probability) {}
  bool operator==(const ProbabilitySet&) const = default;
};
RECORD(ProbabilitySet, Value, Probability)
