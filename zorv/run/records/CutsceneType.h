#pragma once
// Story moments that queue cutscenes; stored by member name in the run and on map nodes.
#include <cstdint>

#include "platform/base/Record.h"

#define CUTSCENE_TYPE_MEMBERS(X)                                                                         \
  X(Null, 0) X(Intro, 1) X(First_Battle, 2) X(Boss_0, 3) X(Boss_0_Death, 4) X(Boss_1, 5) X(Boss_1_Death, 6) \
  X(Boss_2, 7) X(Boss_2_Death, 8) X(Pre_Intro, 9) X(LastIndex, 10)
NAMED_ENUM(CutsceneType, int32_t, CUTSCENE_TYPE_MEMBERS)
