/*
 * Tests scene loading, templates and file resources through their public calls. The fixture gives
 * each scene test a reset World, cleared registries and a headless application whose Step drives
 * SceneManager::Update, with two small scenes registered. Marker components count Initialise calls
 * and destructions, which shows when objects start and end. The resource test needs no
 * application; it writes real files to a temporary folder and reads them back.
 */
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/core/Routine.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace {

class Marker : public Component {
 public:
  int initialised = 0;
  int destroyed = 0;
  // Static because the count is read after the counted objects have gone.
  static inline int s_destroyed = 0;
  std::string label;

 protected:
  void Initialise() override { ++initialised; }
  void OnDestroyed() override { ++s_destroyed; }
};

class ScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    SceneManager::Reset();
    Templates::Clear();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 64, .height = 64, .fixedDt = 1 / 60.f});
    app->Start();
    InstallScenes(*app);
    SceneManager::Register(0, "Manager", [](Scene&) { SceneObject::Create("manager")->AddComponent<Marker>(); });
    SceneManager::Register(1, "Hub", [](Scene&) { SceneObject::Create("hub")->AddComponent<Marker>(); });
    // Zeroed last, because resetting World above may destroy leftover markers and raise the count.
    Marker::s_destroyed = 0;
  }
  void TearDown() override {
    World::Get().Reset();
    SceneManager::Reset();
    Templates::Clear();
  }
  std::unique_ptr<Application> app;
};

TEST_F(ScenesTest, SingleLoadReplacesScenesButKeepsKeepAliveObjectsAndResetsTimeScale) {
  SceneManager::LoadScene("Manager");
  SceneObject* keeper = SceneObject::Create("keeper");
  SceneManager::DontDestroyOnLoad(keeper);
  // A Ref tests false once its object is freed, so it can be checked after the load.
  Ref<SceneObject> kept = keeper;
  Time::SetTimeScale(0.25f);
  SceneManager::LoadScene(1);
  app->Step();
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Hub");
  EXPECT_TRUE(kept);
  // This is the marker of the Manager scene; the keeper carries none and the Hub's is still alive.
  EXPECT_EQ(Marker::s_destroyed, 1);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f);
  EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
}

TEST_F(ScenesTest, AsyncAdditiveLoadReportsIncreasingProgressAndCompletes) {
  SceneManager::LoadScene("Manager");
  auto op = SceneManager::LoadSceneAsync("Hub", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  float last = -1;
  int frames = 0;
  std::vector<float> seen;
  // With the default of 4 load frames this ends on the fifth step; the bound of 30 keeps a stuck
  // load from hanging the test.
  while (!op->isDone && frames < 30) {
    app->Step();
    ++frames;
    seen.push_back(op->progress);
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GT(frames, 2);  // spread over several frames
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_NE(SceneManager::GetSceneByName("Manager"), nullptr);
  EXPECT_NE(SceneManager::GetSceneByBuildIndex(1), nullptr);
}

TEST_F(ScenesTest, ActivationWaitsAtNinetyPercent) {
  auto op = SceneManager::LoadSceneAsync("Hub");
  op->allowSceneActivation = false;
  // Far more than the 4 frames a load needs, so only the flag can be holding it back.
  for (int i = 0; i < 20; ++i) app->Step();
  EXPECT_FALSE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  op->allowSceneActivation = true;
  // One step is enough: the frame count is already full, so this Update goes straight to building.
  app->Step();
  EXPECT_TRUE(op->isDone);
}

// A pending load remembers its scene by number: registrations meanwhile move the registry's entries.
TEST_F(ScenesTest, APendingLoadSurvivesRegistrationsMeanwhile) {
  auto op = SceneManager::LoadSceneAsync("Hub", LoadSceneMode::Additive);
  // 38 more entries make the vector reallocate, which would leave a kept pointer to the Hub entry
  // dangling.
  for (int i = 2; i < 40; ++i) SceneManager::Register(i, "Filler" + std::to_string(i), [](Scene&) {});
  app->Step(0.1f);
  // Replaces the builder midway; the load looks its number up again when it builds, so the new
  // builder must win.
  SceneManager::Register(1, "Hub", [](Scene&) { SceneObject::Create("new hub"); });
  while (!op->isDone) app->Step(0.1f);
  Scene* hub = SceneManager::GetSceneByName("Hub");
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->RootObjects().front()->Name(), "new hub");
}

TEST_F(ScenesTest, TemplateInitialisesInsideInstantiateAfterItsBuilder) {
  Templates::Register("MiniGamePrefabs/B", [](SceneObject& root) {
    auto* m = root.AddComponent<Marker>();
    EXPECT_EQ(m->initialised, 0);  // fields are set before Initialise
    m->label = "set";
  });
  // Registered after B, so the sorted list below can't come from registration order; Sub/C must be
  // left out because it lies one folder deeper.
  Templates::Register("MiniGamePrefabs/A", [](SceneObject&) {});
  Templates::Register("MiniGamePrefabs/Sub/C", [](SceneObject&) {});
  SceneObject* o = Templates::Instantiate("MiniGamePrefabs/B");
  ASSERT_NE(o, nullptr);
  // Already 1 with no Step in between: Initialise ran before Instantiate returned.
  EXPECT_EQ(o->GetComponent<Marker>()->initialised, 1);
  EXPECT_EQ(Templates::ListFolder("MiniGamePrefabs"),
            (std::vector<std::string>{"MiniGamePrefabs/A", "MiniGamePrefabs/B"}));
  LogCapture log;
  EXPECT_EQ(Templates::Instantiate("MiniGamePrefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("template not found: MiniGamePrefabs/Missing"));
}

TEST(Resources, LoadsByPathListsInNameOrderAndRefusesEscapes) {
  // Tests run as parallel processes: each gets its own folder.
  std::string root = ::testing::TempDir() + "/res-" + std::to_string(getpid());
  std::filesystem::create_directories(root + "/Setup/Folder");
  for (const char* n : {"b", "a", "c"}) std::ofstream(root + "/Setup/Folder/" + n + ".json") << "{}";
  std::ofstream(root + "/Setup/StringData.json") << R"({"k":1})";
  Resources::SetRoot(root);
  // value_or turns a failed load into a plain mismatch instead of an access to an empty optional.
  EXPECT_EQ(Resources::LoadText("Setup/StringData").value_or(""), R"({"k":1})");
  EXPECT_EQ(Resources::ListFolder("Setup/Folder"), (std::vector<std::string>{"a", "b", "c"}));
  LogCapture log;
  EXPECT_FALSE(Resources::LoadText("Setup/Missing"));
  EXPECT_TRUE(log.Contains("resource not found: Setup/Missing"));
  EXPECT_FALSE(Resources::LoadText("../res/Setup/StringData"));
  Resources::SetRoot("");
}

}  // namespace
