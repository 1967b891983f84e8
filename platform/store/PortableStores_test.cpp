// The device stores written by the x86-64 build (platform/store/testdata/x86_64/) open in every
// build with every value intact, so a data folder moves between a desktop and an arm64 phone.
//
// After a deliberate change of the stored form, rewrite the sample on x86-64 with
//   ZORV_REWRITE_SAVE_SAMPLES=1 build-test/platform/store/platform_store_test --gtest_filter='PortableStores*'
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Resources.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

using storetest::ScratchDir;

// The alternative held in value picks both the setter in WriteStores and the getter in the test,
// so the type of each literal matters: 0.65f is a float setting, -1 a whole number.
struct Setting {
  const char* key;
  std::variant<int32_t, float, std::string> value;
};

// Values chosen at the edges of each kind: both limits of int32_t, the smallest and largest float,
// a zero with a sign, an empty text, and bytes that are not valid UTF-8. A setting added here must
// also be in the sample, since the test asserts that each key exists.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings = {
      {"lowest", std::numeric_limits<int32_t>::min()},
      {"highest", std::numeric_limits<int32_t>::max()},
      {"minus one", -1},
      {"volume", 0.65f},
      {"tenth", 0.1f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"negative zero", -0.0f},
      {"name", std::string("Zé Жук ñ 🥊")},
      {"empty", std::string()},
      {"bytes", std::string("\x01\x7f\x80\xff", 4)},
  };
  return settings;
}

const std::map<std::string, std::string>& Secrets() {
  static const std::map<std::string, std::string> secrets = {
      {"ticket", "0123456789abcdef-Ωmega"},
      {"account", "{\"user\":\"ada\",\"id\":-5}"},
  };
  return secrets;
}

const std::map<std::string, std::string> kAccounts = {{"ada", "Zé"}, {"bob", ""}, {"Жук", "x"}};

const char* const kFiles[] = {"prefs.sqlite", EncryptedStore::kDatabaseFile, EncryptedStore::kKeyFile};

std::string SampleDir() { return platform::Resources::SourceTree() + "/platform/store/testdata/x86_64"; }

// Returns void because ASSERT_TRUE needs that. Both stores are destroyed on return, so the caller
// copies files that are no longer open here.
void WriteStores(const std::string& dir) {
  Preferences prefs(dir);
  for (const Setting& s : Settings()) {
    // get_if gives null for the kinds not held, so exactly one of the three setters runs.
    if (auto* i = std::get_if<int32_t>(&s.value)) prefs.SetInt(s.key, *i);
    if (auto* f = std::get_if<float>(&s.value)) prefs.SetFloat(s.key, *f);
    if (auto* t = std::get_if<std::string>(&s.value)) prefs.SetText(s.key, *t);
  }
  ASSERT_TRUE(prefs.Save());
  EncryptedStore store(dir);
  ASSERT_TRUE(store.IsUsable());
  for (const auto& [key, value] : Secrets()) ASSERT_TRUE(store.SetText(key, value));
  ASSERT_TRUE(store.SetDictionary("accounts", kAccounts));
}

TEST(PortableStores, StoresWrittenOnX86OpenWithEveryValue) {
#if defined(__x86_64__)
  if (const char* flag = std::getenv("ZORV_REWRITE_SAVE_SAMPLES"); flag && std::string(flag) == "1") {
    // An empty folder, so the new sample holds these values and nothing left from an earlier one.
    ScratchDir fresh;
    WriteStores(fresh.Path());
    std::filesystem::create_directories(SampleDir());
    for (const char* file : kFiles)
      std::filesystem::copy_file(fresh.File(file), SampleDir() + "/" + file,
                                 std::filesystem::copy_options::overwrite_existing);
    // Skipping returns from the test here, so a rewriting run compares nothing.
    GTEST_SKIP() << "rewrote " << SampleDir();
  }
#endif
  // A copy: opening a store may write to its folder, and the sample stays as checked in.
  ScratchDir dir;
  for (const char* file : kFiles) {
    // Without this check a missing sample would surface as an exception from copy_file instead of
    // a failure that names the file.
    ASSERT_TRUE(std::filesystem::exists(SampleDir() + "/" + file)) << file;
    std::filesystem::copy_file(SampleDir() + "/" + file, dir.File(file));
  }
  ::chmod(dir.File(EncryptedStore::kKeyFile).c_str(), 0600);

  Preferences prefs(dir.Path());
  ASSERT_TRUE(prefs.IsPersistent());
  for (const Setting& s : Settings()) {
    SCOPED_TRACE(s.key);
    // Checked first because a getter answers a missing key with its default, without a word.
    ASSERT_TRUE(prefs.HasKey(s.key));
    if (auto* i = std::get_if<int32_t>(&s.value)) {
      // No whole-number setting is 7, so falling back to the default shows as a mismatch.
      EXPECT_EQ(prefs.GetInt(s.key, 7), *i);
    }
    if (auto* f = std::get_if<float>(&s.value)) {
      const float read = prefs.GetFloat(s.key, 7);
      // Exact equality is right here: a float widened to double for the file narrows back to the
      // same float.
      EXPECT_EQ(read, *f);
      // -0.0f == 0.0f is true, so a lost sign would pass the line above.
      EXPECT_EQ(std::signbit(read), std::signbit(*f));
    }
    if (auto* t = std::get_if<std::string>(&s.value)) {
      EXPECT_EQ(prefs.GetText(s.key, "?"), *t);
    }
  }

  EncryptedStore store(dir.Path());
  ASSERT_TRUE(store.IsUsable());
  for (const auto& [key, value] : Secrets()) EXPECT_EQ(store.GetText(key), value) << key;
  EXPECT_EQ(store.GetDictionary("accounts"), kAccounts);
  EXPECT_TRUE(store.KeptAside().empty()) << "every sealed value opens";
}

}  // namespace
}  // namespace platform
