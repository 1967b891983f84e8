#include "foundation/records/ServerClientSettings.h"

#include "platform/base/BuildSettings.h"

std::string ServerClientSettings::TitleId() { return platform::BuildSettings::Get().Text("Backend.TitleId"); }
