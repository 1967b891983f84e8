#pragma once
#include "platform/fakes/FakePurchases.h"
