#include "zorv/run/records/ZorvAttribute.h"

#include <fmt/format.h>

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
