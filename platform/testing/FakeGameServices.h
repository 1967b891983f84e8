#pragma once
#include "platform/fakes/FakeGameServices.h"
