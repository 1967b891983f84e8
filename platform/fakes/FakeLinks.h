#pragma once
// Records the addresses it is asked to open and applies the same scheme rule as the real opener.
// Installed as Links::Instance() while it lives.
#include <string>
#include <vector>

#include "platform/services/Links.h"

namespace platform::testing {

class FakeLinks : public Links {
 public:
  FakeLinks();
  ~FakeLinks() override;

  bool OpenUrl(std::string_view url) override;

  std::vector<std::string> opened;   // allowed addresses, in order
  std::vector<std::string> refused;  // addresses the scheme rule turned down

 private:
  Lease _lease;  // takes this fake out again when it goes
};

}  // namespace platform::testing
