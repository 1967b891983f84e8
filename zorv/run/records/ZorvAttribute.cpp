/*
 * Copies, prints and sanitises one attribute entry.
 */
#include "zorv/run/records/ZorvAttribute.h"

#include <fmt/format.h>
#include "platform/base/Saturate.h"

// Modifier keeps its default of 0 in the copy; a field added to the struct must be added here too.
ZorvAttributeData ZorvAttributeData::GetCopy() const {
  ZorvAttributeData copy;
  copy.Attribute = Attribute;
  copy.Val = Val;
  copy.Adder = Adder;
  copy.Timer = Timer;
  copy.CurrentTime = CurrentTime;
  copy.Lvl = Lvl;
  return copy;
}

std::string ZorvAttributeData::ToString() const {
  return fmt::format("Attribute: {0}  Val: {1} Adder: {2} Timer: {3} Current: {4}", EnumToString(Attribute), Val, Adder,
                     Timer, CurrentTime);
}

void ZorvAttributeData::ClampStoredValues() {
  for (float* v : {&Val, &Adder, &Modifier, &Timer, &CurrentTime}) {
    // NaN is the one value unequal to itself, and range comparisons cannot catch it.
    if (*v != *v) *v = 0;
    *v = platform::ClampStored(*v, -MAX_VALUE, MAX_VALUE, "Zorv attribute value");
  }
}
