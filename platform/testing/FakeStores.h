#pragma once
#include "platform/fakes/FakeStores.h"
