#pragma once
#include "platform/fakes/FakeAndroidBridge.h"
