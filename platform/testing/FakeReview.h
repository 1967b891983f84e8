#pragma once
#include "platform/fakes/FakeReview.h"
