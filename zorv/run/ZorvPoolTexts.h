#pragma once
// The string pool's answers for the records' text slots (ZorvTexts), installed for as long as the
// owner lives; the run manager installs them when it starts.
#include "platform/base/Ref.h"

void InstallZorvPoolTexts(const platform::Lifetimed* owner);
