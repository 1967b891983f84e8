#pragma once
// An owner that lives as long as the test process, for answers a test waits for itself.
#include "platform/base/Ref.h"

namespace platform::testing {

inline const Lifetimed* TestOwner() {
  static Lifetimed owner;
  return &owner;
}

}  // namespace platform::testing
