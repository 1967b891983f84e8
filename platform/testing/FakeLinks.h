#pragma once
#include "platform/fakes/FakeLinks.h"
