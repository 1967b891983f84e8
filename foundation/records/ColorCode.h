#pragma once
// The colour names that texts and data refer to; LfColors turns them into colour texts.
#include <cstdint>

#include "platform/base/Record.h"

#define COLOR_CODE(X)                                                                                      \
  X(Aqua, 0) X(Blue, 1) X(Dark_Grey, 2) X(Gold, 3) X(Green, 4) X(Grey, 5) X(Light_Blue, 6) X(Lime, 7) \
      X(Orange, 8) X(Purple, 9) X(Red, 10) X(Teal, 11) X(White, 12) X(Yellow, 13)
NAMED_ENUM(ColorCode, int32_t, COLOR_CODE)
