#pragma once
// A device with values the test chooses. Installed as Device::Instance() while it lives.
#include "platform/services/Device.h"

namespace platform::testing {

class FakeDevice : public Device {
 public:
  FakeDevice();
  ~FakeDevice() override;

  SystemLanguage Language() const override { return language; }
  std::string Model() const override { return model; }
  std::string UniqueId() override { return uniqueId; }
  std::string ApplicationVersion() const override { return version; }
  PlatformKind Platform() const override { return platform; }
  bool IsHandheld() const override { return handheld; }
  bool IsDebugBuild() const override { return debugBuild; }

  SystemLanguage language = SystemLanguage::English;
  std::string model = "Test Device";
  std::string uniqueId = "00000000-0000-4000-8000-000000000001";
  std::string version = "1.0.0";
  PlatformKind platform = PlatformKind::Desktop;
  bool handheld = false;
  bool debugBuild = false;

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
