#pragma once
namespace platform {
class Application;
namespace testing {
// Installs every system of the layer (rendering, interface, animation, audio, physics) into `app`.
void InstallAll(Application& app);
}  // namespace testing
}  // namespace platform
