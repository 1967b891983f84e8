#pragma once
namespace platform {
class Application;
// Connects the services that act on the window (move to background, quit, cursor) to `app`.
void InstallWindowServices(Application& app);
}  // namespace platform
