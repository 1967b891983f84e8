#include "platform/fakes/FakeLinks.h"

namespace platform::testing {

FakeLinks::FakeLinks() : _lease(Links::SetInstance(this)) {}
FakeLinks::~FakeLinks() = default;

bool FakeLinks::OpenUrl(std::string_view url) {
  if (!IsAllowed(url)) {
    refused.emplace_back(url);
    return false;
  }
  opened.emplace_back(url);
  return true;
}

}  // namespace platform::testing
