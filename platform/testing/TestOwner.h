#pragma once
#include "platform/fakes/TestOwner.h"
