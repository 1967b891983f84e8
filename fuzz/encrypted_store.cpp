// The encrypted store's reader: any bytes in place of its database file. The key file stays the
// same across inputs so sealed rows of the seed corpus get past the key check.
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "platform/store/EncryptedStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = fuzz::ScratchDir() + "/secure";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().filename() != platform::EncryptedStore::kKeyFile) std::filesystem::remove_all(e.path(), ec);
  fuzz::WriteFile(dir + "/" + platform::EncryptedStore::kDatabaseFile, fuzz::Text(data, size));
  platform::EncryptedStore store(dir);
  for (const char* key : {"Account", "Session", "Purchases", ""}) {
    (void)store.GetText(key);
    (void)store.GetDictionary(key);
    (void)store.HasKey(key);
  }
  (void)store.KeptAside();
  (void)store.SetText("Account", "fuzz");
  (void)store.GetText("Account");
  (void)store.DeleteKey("Session");
  return 0;
}
