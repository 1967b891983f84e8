#pragma once
// The languages of the games. The numbers are stored (settings) and travel in records.
#include <cstdint>

#include "platform/base/Record.h"

#define LANGUAGE_TYPE_MEMBERS(X) \
  X(English, 0)                  \
  X(Portuguese, 1)               \
  X(Russian, 2)                  \
  X(French, 3)                   \
  X(Chinese, 4)                  \
  X(Japanese, 5)                 \
  X(Korean, 6)                   \
  X(Polish, 7)                   \
  X(Spanish, 8)                  \
  X(EnumLength, 9)
NAMED_ENUM(LanguageType, int32_t, LANGUAGE_TYPE_MEMBERS)
