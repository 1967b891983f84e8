// The settings store's reader: any bytes in place of its file open as a store (or are kept aside).
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "platform/store/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dir = fuzz::ScratchDir() + "/prefs";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  fuzz::WriteFile(dir + "/prefs.sqlite", fuzz::Text(data, size));
  {
    platform::Preferences prefs(dir);
    for (const char* key : {"Language", "Volume", "Name", ""}) {
      (void)prefs.GetInt(key, 1);
      (void)prefs.GetFloat(key, 0.5f);
      (void)prefs.GetText(key, "x");
      (void)prefs.HasKey(key);
    }
    prefs.SetInt("Language", 3);
    prefs.SetText("Name", "fuzz");
    prefs.DeleteKey("Volume");
    (void)prefs.Save();
  }
  platform::Preferences again(dir);
  (void)again.GetInt("Language");
  return 0;
}
