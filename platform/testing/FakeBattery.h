#pragma once
#include "platform/fakes/FakeBattery.h"
