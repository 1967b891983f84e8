/*
 * Replaces the Links instance while it lives, sorting URLs into opened and refused by IsAllowed,
 * and puts the previous instance back when destroyed.
 */
#include "platform/testing/FakeLinks.h"

namespace platform::testing {

FakeLinks::FakeLinks() : _previous(&Links::Instance()) { Links::SetInstance(this); }
FakeLinks::~FakeLinks() { Links::SetInstance(_previous); }

bool FakeLinks::OpenUrl(std::string_view url) {
  if (!IsAllowed(url)) {
    refused.emplace_back(url);
    return false;
  }
  opened.emplace_back(url);
  return true;
}

}  // namespace platform::testing
