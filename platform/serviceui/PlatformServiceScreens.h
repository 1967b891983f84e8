#pragma once
// The ad card and the store dialog of the local stand-ins, shown while an application runs.
namespace platform {
// Installs them into ServiceScreens (the platform's start does it, with the other systems).
void InstallServiceScreens();
}  // namespace platform
