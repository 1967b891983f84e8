#pragma once
#include "platform/fakes/FakeGameBackend.h"
