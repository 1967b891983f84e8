#pragma once
#include "platform/fakes/FakeAds.h"
