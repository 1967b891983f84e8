#pragma once
#include "platform/fakes/FakeCursor.h"
