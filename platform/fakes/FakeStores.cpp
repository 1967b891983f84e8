#include "platform/fakes/FakeStores.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/store/DataDirectory.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"

namespace platform::testing {

namespace {
// Live fakes, oldest first; the newest one owns the data directory.
std::vector<FakeStores*>& Live() {
  static std::vector<FakeStores*> live;
  return live;
}
}  // namespace

FakeStores::FakeStores() {
  const char* base = std::getenv("ZORV_TEST_OUTPUT");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/data-XXXXXX";
  if (::mkdtemp(pattern.data())) _dir = pattern;
  if (!Live().empty()) _replaced = Live().back()->_dir;
  Live().push_back(this);
  Preferences::SetShared(nullptr);
  EncryptedStore::SetShared(nullptr);
  SetDataDirectory(_dir);
}

FakeStores::~FakeStores() {
  auto& live = Live();
  auto self = std::find(live.begin(), live.end(), this);
  const bool newest = self != live.end() && self + 1 == live.end();
  if (newest) {
    Preferences::SetShared(nullptr);
    EncryptedStore::SetShared(nullptr);
    SetDataDirectory(_replaced);
  } else if (self != live.end()) {
    // A newer fake holds the directory; it goes back to what this one replaced when it goes.
    (*(self + 1))->_replaced = _replaced;
  }
  if (self != live.end()) live.erase(self);
  std::error_code ec;
  if (!_dir.empty()) {
    std::filesystem::remove_all(_dir, ec);
    // The services kept for the folder go with it; a later folder is a fresh install.
    ForgetDataDirectory(_dir);
  }
}

void FakeStores::Restart() {
  Preferences::SetShared(nullptr);
  EncryptedStore::SetShared(nullptr);
}

}  // namespace platform::testing
