// A writer process killed in the middle of its saves must leave every value either as it was
// before that save or as the save wrote it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/store/EncryptedStore.h"
#include "platform/store/Preferences.h"
#include "platform/store/StoreTestSupport.h"

namespace platform {
namespace {

constexpr int kKeys = 12;

// Large enough that a save spans several database pages.
std::string ValueOf(int32_t generation, int key) {
  return "gen:" + std::to_string(generation) + ":" + std::to_string(key) + ":" + std::string(3000, 'a' + key);
}

int32_t GenerationOf(const std::string& value) {
  if (value.rfind("gen:", 0) != 0) return -1;
  return std::stoi(value.substr(4));
}

// Forks a writer that runs `saveGeneration(g)` for g = first, first+1, ... and reports each
// finished save through a pipe; kills it with SIGKILL once it has finished `savesBeforeKill`
// saves (plus a short, varying extra spell so the kill lands at different points of a save).
// Returns the last generation the writer reported as saved.
int32_t RunAndKillWriter(int32_t first, int savesBeforeKill, int round,
                         const std::function<void(int32_t)>& saveGeneration) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    for (int32_t g = first;; ++g) {
      saveGeneration(g);
      if (::write(fds[1], &g, sizeof g) != sizeof g) ::_exit(3);
    }
  }
  ::close(fds[1]);
  int32_t last = first - 1, reported = 0;
  while (reported < savesBeforeKill && ::read(fds[0], &last, sizeof last) == sizeof last) ++reported;
  ::usleep(static_cast<useconds_t>(137 * round % 1000));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  int32_t more;
  while (::read(fds[0], &more, sizeof more) == sizeof more) last = more;
  ::close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
  return last;
}

TEST(StoreCrash, PreferencesKilledMidSaveReadAsTheOldOrTheNewSave) {
  storetest::ScratchDir dir;
  int32_t saved = 0;
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    int32_t reported = RunAndKillWriter(saved + 1, 8, round, [&](int32_t g) {
      static Preferences* prefs = new Preferences(dir.Path());  // the child's own store
      for (int k = 0; k < kKeys; ++k) prefs->SetText("key" + std::to_string(k), ValueOf(g, k));
      prefs->SetInt("generation", g);
      prefs->SetFloat("half", static_cast<float>(g) / 2.0f);
      prefs->Save();
    });
    Preferences prefs(dir.Path());
    int32_t g = prefs.GetInt("generation", -1);
    EXPECT_TRUE(g == reported || g == reported + 1) << "read " << g << ", last reported " << reported;
    for (int k = 0; k < kKeys; ++k) EXPECT_EQ(prefs.GetText("key" + std::to_string(k)), ValueOf(g, k));
    EXPECT_FLOAT_EQ(prefs.GetFloat("half"), static_cast<float>(g) / 2.0f);
    saved = g;
  }
}

TEST(StoreCrash, EncryptedStoreKilledMidWriteKeepsEveryValueOldOrNew) {
  storetest::ScratchDir dir;
  int32_t saved = 0;
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    int32_t reported = RunAndKillWriter(saved + 1, 6, round, [&](int32_t g) {
      static EncryptedStore* store = new EncryptedStore(dir.Path());
      for (int k = 0; k < 4; ++k) store->SetText("key" + std::to_string(k), ValueOf(g, k));
    });
    EncryptedStore store(dir.Path());
    EXPECT_TRUE(store.KeptAside().empty());
    for (int k = 0; k < 4; ++k) {
      auto value = store.GetText("key" + std::to_string(k));
      ASSERT_TRUE(value.has_value()) << "key" << k;
      int32_t g = GenerationOf(*value);
      // Values are written one by one: each is from the last reported save or the one after.
      EXPECT_TRUE(g == reported || g == reported + 1) << "key" << k << " read " << g << ", reported " << reported;
      EXPECT_EQ(*value, ValueOf(g, k));
    }
    saved = reported + 1;
  }
}

}  // namespace
}  // namespace platform
