#pragma once
#include "platform/fakes/FakeHaptics.h"
