/*
 * Checks LocalDevice against known locale names, environment variables and id files in scratch
 * folders, and how a fake device takes its place. A second LocalDevice on the same folder stands
 * for a new run of the program, since the id is cached in the object and only the file is shared
 * between them.
 */
#include "platform/services/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/BuildSettings.h"
#include "platform/store/StoreTestSupport.h"
#include "platform/fakes/FakeDevice.h"

namespace platform {
namespace {

TEST(Device, LocaleNamesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Besides plain names the rows cover a cut encoding, a cut modifier ("es_ES@euro"), unusual case
  // ("PL_pl"), a language outside the table ("sv" gives Other) and the empty name.
  const Case cases[] = {
      {"pt_BR.UTF-8", SystemLanguage::Portuguese}, {"pt_PT", SystemLanguage::Portuguese},
      {"ru_RU.UTF-8", SystemLanguage::Russian},    {"es_ES@euro", SystemLanguage::Spanish},
      {"en_US.UTF-8", SystemLanguage::English},    {"C", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},          {"C.UTF-8", SystemLanguage::English},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_CN", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},             {"PL_pl", SystemLanguage::Polish},
      {"sv_SE.UTF-8", SystemLanguage::Other},      {"", SystemLanguage::Unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalDevice::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// Puts an environment variable back when the scope ends, so a test can change it without affecting
// those that follow.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : _name(name) {
    if (const char* v = std::getenv(name)) _value = v;
  }
  ~EnvGuard() {
    if (_value)
      ::setenv(_name, _value->c_str(), 1);
    else
      ::unsetenv(_name);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* _name;
  // No value means the variable was unset, which is not the same as set to empty. It is a copy,
  // because later setenv calls may invalidate the text getenv returned.
  std::optional<std::string> _value;
};

TEST(Device, LcAllOutranksLcMessagesWhichOutranksLang) {
  EnvGuard all("LC_ALL"), messages("LC_MESSAGES"), lang("LANG");
  // The folder need not exist: Language reads the environment alone.
  LocalDevice device("/nonexistent");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "es_MX.UTF-8", 1);
  EXPECT_EQ(device.Language(), SystemLanguage::Spanish);
  ::setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
  EXPECT_EQ(device.Language(), SystemLanguage::Russian);
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(device.Language(), SystemLanguage::Portuguese);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANG");
  EXPECT_EQ(device.Language(), SystemLanguage::Unknown);
}

TEST(Device, UniqueIdIsMadeOnceAndKeptAcrossRuns) {
  storetest::ScratchDir dir;
  std::string id = LocalDevice(dir.Path()).UniqueId();
  EXPECT_EQ(id.size(), 36u);
  // The object that made the id is gone, so an equal id can only have come from the file.
  EXPECT_EQ(LocalDevice(dir.Path()).UniqueId(), id);
  storetest::ScratchDir other;
  EXPECT_NE(LocalDevice(other.Path()).UniqueId(), id);
}

TEST(Device, AnUnreadableIdFileIsKeptAsideNotSilentlyReplaced) {
  storetest::ScratchDir dir;
  storetest::WriteFile(dir.File(LocalDevice::kIdFile), "garbage\n");
  LogCapture log;
  std::string id = LocalDevice(dir.Path()).UniqueId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_EQ(storetest::ReadFile(dir.File(std::string(LocalDevice::kIdFile) + ".damaged-1")), "garbage\n");
  // The new id took the damaged file's place, so a further run reads it and sets nothing aside.
  EXPECT_EQ(LocalDevice(dir.Path()).UniqueId(), id);
}

TEST(Device, VersionComesFromTheBuildSettingsAndTheDesktopIsNotHandheld) {
  LocalDevice device("/nonexistent");
  EXPECT_EQ(device.ApplicationVersion(), BuildSettings::Get().Text("Application.Version"));
  EXPECT_EQ(device.Platform(), PlatformKind::Desktop);
  EXPECT_FALSE(device.IsHandheld());
  EXPECT_FALSE(device.Model().empty());
  Log::SetDebugBuild(true);
  EXPECT_TRUE(device.IsDebugBuild());
  Log::SetDebugBuild(false);
  EXPECT_FALSE(device.IsDebugBuild());
}

TEST(Device, AFakeStandsInWhileItLives) {
  // The address is kept to show that the very same local object comes back.
  Device* local = &Device::Instance();
  {
    // Making the fake is enough to put it in place, and the end of its scope takes it out again.
    testing::FakeDevice fake;
    fake.language = SystemLanguage::Russian;
    EXPECT_EQ(Device::Instance().Language(), SystemLanguage::Russian);
  }
  EXPECT_EQ(&Device::Instance(), local);
}

}  // namespace
}  // namespace platform
