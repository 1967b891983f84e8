// The data folder as a player's device leaves it: files lost, emptied, cut, overwritten, replaced
// by a folder or made read-only, a full disk, two copies at once. The game must start, say what
// happened, and never lose or overwrite the saved run.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/RunExecutable.h"
#include "platform/store/EncryptedStore.h"
#include "platform/store/StoreTestSupport.h"

namespace fs = std::filesystem;
using platform::storetest::ReadFile;
using platform::storetest::ScratchDir;
using platform::storetest::WriteFile;

namespace {

constexpr const char* kRunKey = "TOTALY_NOT_GAME_DATA";

std::vector<std::string> Args(const std::string& dataDir, int frames) {
  return {"--headless", "--seed", "7", "--fixed-dt", "0.0166667", "--frames", std::to_string(frames), "--data-dir", dataDir};
}

// The child as the player runs it: file modes bind it, even when the tests run as root.
RunOptions AsAPlayer() {
  RunOptions options;
  options.fileModesApply = true;
  return options;
}

// Writable again, so that the folder can be copied and removed.
void TakeBack(const std::string& dir) {
  std::error_code ec;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
    fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
}

// The gold of the run saved in the folder; -1 when there is none.
int SavedGold(const std::string& dir) {
  platform::EncryptedStore store(dir);
  const std::string text = store.GetText(kRunKey, "");
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("\"Gold\"\\s*:\\s*(-?\\d+)"))) return -1;
  return std::stoi(m[1]);
}

// A folder holding a run with 2210 gold, as a player's device would after some play.
class DataFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_base = new ScratchDir;
    Outcome first = RunZorv(Args(s_base->Path(), 90), AsAPlayer());
    ASSERT_EQ(first.code, 0) << first.output;
    platform::EncryptedStore store(s_base->Path());
    std::string text = store.GetText(kRunKey, "");
    ASSERT_FALSE(text.empty()) << first.output;
    text = std::regex_replace(text, std::regex("\"Gold\"\\s*:\\s*-?\\d+"), "\"Gold\": 2210");
    // Saved on the device after the cloud copy was written, so the device copy is the one loaded.
    const std::time_t later = std::time(nullptr) + 3600;
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::gmtime(&later));
    text = std::regex_replace(text, std::regex("\"LastLocalSaveTime\"\\s*:\\s*\"[^\"]*\""),
                              std::string("\"LastLocalSaveTime\": \"") + stamp + "\"");
    ASSERT_TRUE(store.SetText(kRunKey, text));
  }
  static void TearDownTestSuite() {
    delete s_base;
    s_base = nullptr;
  }
  // A copy of the base folder to damage.
  static void CopyBase(const std::string& to) {
    fs::copy(s_base->Path(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  static inline ScratchDir* s_base = nullptr;
};

enum class Damage { Missing, Empty, Truncated, Random, Folder, ReadOnly };

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Random: return "random";
    case Damage::Folder: return "a folder";
    case Damage::ReadOnly: return "read-only";
  }
  return "";
}

void Apply(const std::string& path, Damage damage) {
  const std::string bytes = ReadFile(path);
  switch (damage) {
    case Damage::Missing: fs::remove(path); break;
    case Damage::Empty: WriteFile(path, ""); break;
    case Damage::Truncated: WriteFile(path, bytes.substr(0, bytes.size() / 2)); break;
    case Damage::Random: {
      std::mt19937 random(7);
      std::string noise(bytes.size() < 64 ? 64 : bytes.size(), '\0');
      for (char& c : noise) c = static_cast<char>(random());
      WriteFile(path, noise);
      break;
    }
    case Damage::Folder:
      fs::remove(path);
      fs::create_directories(path + "/inside");
      break;
    case Damage::ReadOnly: ::chmod(path.c_str(), 0444); break;
  }
}

bool AnyKeptAside(const std::string& dir, const std::string& file) {
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(file + ".damaged-", 0) == 0) return true;
  return false;
}

// One case a file, so that the cases run side by side on the shared base folder.
class DataFolderFile : public DataFolder, public ::testing::WithParamInterface<const char*> {};

// Each file in each state of damage: the run starts and ends, says what it found, keeps what it
// could not read, and the saved run is either still there or (its own files damaged) kept aside.
TEST_P(DataFolderFile, EachFileLostOrDamagedStartsTheGameAndLosesNoSavedProgress) {
  const std::string file = GetParam();
  for (Damage damage : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Random, Damage::Folder,
                        Damage::ReadOnly}) {
    SCOPED_TRACE(file + " " + DamageName(damage));
    ScratchDir dir;
    CopyBase(dir.Path());
    const std::string path = dir.File(file);
    Apply(path, damage);
    const std::string damagedBytes = fs::is_regular_file(path) ? ReadFile(path) : std::string();
    Outcome run = RunZorv(Args(dir.Path(), 90), AsAPlayer());
    TakeBack(dir.Path());
    auto said = [&](const std::string& part) { return run.output.find(part) != std::string::npos; };
    EXPECT_TRUE(run.code == 0 || run.code == 1) << run.output;
    EXPECT_TRUE(said("frames run: 90")) << run.output;
    EXPECT_FALSE(said("Sanitizer")) << run.output;
    EXPECT_FALSE(said("ID_MISMATCH")) << run.output;

    const bool runFile = file == "secure.sqlite" || file == "secure.key";
    const bool unreadable = damage == Damage::Truncated || damage == Damage::Random;
    if (file != "secure.key") {
      if (unreadable) {
        EXPECT_TRUE(said("is damaged") && AnyKeptAside(dir.Path(), file)) << run.output;
      }
      if (damage == Damage::Folder) {
        EXPECT_TRUE(said("cannot be opened")) << run.output;
      }
      if (damage == Damage::ReadOnly) {
        EXPECT_TRUE(said("cannot be written")) << run.output;
      }
    }
    if (!runFile || damage == Damage::ReadOnly) {
      // The run saved before is the one played and kept, never a fresh one in its place.
      EXPECT_FALSE(said("a new run begins")) << run.output;
      EXPECT_EQ(SavedGold(dir.Path()), 2210) << run.output;
    } else if (file == "secure.sqlite" && unreadable) {
      EXPECT_EQ(ReadFile(path + ".damaged-1"), damagedBytes);
    } else if (file == "secure.sqlite" && damage == Damage::Folder) {
      EXPECT_TRUE(fs::is_directory(path + "/inside"));
    } else if (file == "secure.key") {
      // The values sealed under the lost key are kept aside, and so is the key file that was there.
      EXPECT_FALSE(platform::EncryptedStore(dir.Path()).KeptAside().empty()) << run.output;
      if (damage != Damage::Missing) {
        EXPECT_TRUE(AnyKeptAside(dir.Path(), file)) << run.output;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFolderFile,
                         ::testing::Values("prefs.sqlite", "secure.sqlite", "secure.key", "services.sqlite", "purchases.sqlite"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name[name.find('.')] = '_';
                           return name;
                         });

// The whole folder read-only, or a disk with no room left: the saved run is read and played, the
// player is told that nothing is being kept, and the run on disk stays as it was.
TEST_F(DataFolder, AReadOnlyOrFullFolderPlaysTheSavedRunAndSaysNothingIsKept) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "read-only");
    ScratchDir dir;
    CopyBase(dir.Path());
    RunOptions options = AsAPlayer();
    if (full) {
      options.fileSizeLimit = 1;
    } else {
      for (const auto& entry : fs::directory_iterator(dir.Path())) ::chmod(entry.path().c_str(), 0444);
      ::chmod(dir.Path().c_str(), 0555);
    }
    // Long enough for the first story screen to end and the run to be saved.
    Outcome run = RunZorv(Args(dir.Path(), 600), options);
    TakeBack(dir.Path());
    auto said = [&](const std::string& part) { return run.output.find(part) != std::string::npos; };
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_FALSE(said("a new run begins")) << run.output;
    EXPECT_TRUE(said("The device copy is installed") || said("the device copy is newer")) << run.output;
    EXPECT_TRUE(said("Progress is not being saved; the player is told so")) << run.output;
    EXPECT_EQ(run.output.find("Progress is not being saved"), run.output.rfind("Progress is not being saved")) << "once";
    EXPECT_EQ(SavedGold(dir.Path()), 2210) << run.output;
  }
}

// A second copy on the same folder stops at once and says why; the first one's lock goes with it,
// even when it is killed.
TEST_F(DataFolder, ASecondCopyOnTheSameFolderStopsAndACrashFreesTheFolder) {
  ScratchDir dir;
  std::atomic<bool> secondDone = false;
  Outcome first;
  std::thread firstCopy([&] {
    RunOptions options;
    options.killWhen = [&](const std::string&, double seconds) { return secondDone || seconds > 100; };
    first = RunZorv({"--headless", "--data-dir", dir.Path()}, options);
  });
  // The first copy holds the folder once it has said which folder it uses.
  for (int i = 0; i < 200 && !fs::exists(dir.File("zorv.lock")); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Outcome second = RunZorv({"--headless", "--frames", "3", "--data-dir", dir.Path()});
  secondDone = true;
  firstCopy.join();
  EXPECT_EQ(second.code, 1) << second.output;
  EXPECT_TRUE(second.output.find("is in use by another running copy of the game") != std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("frames run"), std::string::npos) << second.output;
  EXPECT_EQ(first.code, 128 + SIGKILL) << first.output;
  Outcome third = RunZorv({"--headless", "--frames", "3", "--data-dir", dir.Path()});
  EXPECT_EQ(third.code, 0) << third.output;
}

}  // namespace
