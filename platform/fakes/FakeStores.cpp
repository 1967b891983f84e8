#include "platform/fakes/FakeStores.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/store/DataDirectory.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"

namespace platform::testing {

FakeStores::FakeStores() {
  const char* base = std::getenv("ZORV_TEST_OUTPUT");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/data-XXXXXX";
  if (::mkdtemp(pattern.data())) _dir = pattern;
  Preferences::SetShared(nullptr);
  EncryptedStore::SetShared(nullptr);
  SetDataDirectory(_dir);
}

FakeStores::~FakeStores() {
  Preferences::SetShared(nullptr);
  EncryptedStore::SetShared(nullptr);
  SetDataDirectory("");
  std::error_code ec;
  if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
}

void FakeStores::Restart() {
  Preferences::SetShared(nullptr);
  EncryptedStore::SetShared(nullptr);
}

}  // namespace platform::testing
