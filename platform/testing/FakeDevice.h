#pragma once
#include "platform/fakes/FakeDevice.h"
