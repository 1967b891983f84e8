#pragma once
// Counts the calls. Installed as AndroidBridge::Instance() while it lives.
#include "platform/services/AndroidBridge.h"

namespace platform::testing {

class FakeAndroidBridge : public AndroidBridge {
 public:
  FakeAndroidBridge();
  ~FakeAndroidBridge() override;

  void MoveTaskToBack() override { ++movedToBack; }
  void Quit() override { ++quits; }

  int movedToBack = 0;
  int quits = 0;

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
