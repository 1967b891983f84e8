/*
 * Reads the title id from the build settings afresh at each call.
 */
#include "foundation/ServerClientSettings.h"

#include "platform/services/BuildSettings.h"

std::string ServerClientSettings::TitleId() { return platform::BuildSettings::Get().Text("Backend.TitleId"); }
