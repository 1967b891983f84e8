#pragma once
namespace platform {
class Application;
// Installs every system of the layer (scenes, rendering, interface, animation, audio, physics, the
// services' cards)
// into `app`: the one list, shared by the executable and the test fixture.
void InstallPlatform(Application& app);
}  // namespace platform
