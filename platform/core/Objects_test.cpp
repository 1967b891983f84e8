#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Callbacks.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  std::string tag = "r";

 protected:
  void Initialise() override { g_log.push_back(tag + ":Initialise"); }
  void OnShown() override { g_log.push_back(tag + ":OnShown"); }
  void OnFirstFrame() override { g_log.push_back(tag + ":OnFirstFrame"); }
  void Tick() override { g_log.push_back(tag + ":Tick"); }
  void OnHidden() override { g_log.push_back(tag + ":OnHidden"); }
  void OnDestroyed() override { g_log.push_back(tag + ":OnDestroyed"); }
};

void Frame(float dt = 1.f / 60.f) {
  World& w = World::Get();
  Time::Advance(dt);
  w.RunFirstFrames();
  w.RunTicks();
  w.RunDelayedAndRoutines();
  w.RunLateTicks();
  w.RunEndOfFrame();
  w.FlushDestroyed();
}

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    g_log.clear();
  }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(ObjectsTest, HookOrderAndParentDeactivation) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent);
  child->AddComponent<Recorder>()->tag = "c";
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:Initialise", "r:OnShown"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnFirstFrame", "c:Tick"}));
  g_log.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnHidden"}));
  Frame();
  EXPECT_EQ(g_log.size(), 1u);
  parent->SetActive(true);
  EXPECT_EQ(g_log.back(), "c:OnShown");
}

TEST_F(ObjectsTest, BuildScopeDefersInitialiseAndInactiveWaitsForActivation) {
  SceneObject* root = nullptr;
  {
    BuildScope scope;
    root = SceneObject::Create("root");
    auto* r = root->AddComponent<Recorder>();
    r->tag = "built";
    EXPECT_TRUE(g_log.empty());
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"built:Initialise", "built:OnShown"}));
  g_log.clear();
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  EXPECT_TRUE(g_log.empty());
  hidden->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:Initialise", "r:OnShown"}));
}

TEST_F(ObjectsTest, DestructionIsDeferredAndRefsTestFalse) {
  SceneObject* o = SceneObject::Create("o");
  Ref<Recorder> r = o->AddComponent<Recorder>();
  Ref<SceneObject> ro = o;
  SceneObject::Destroy(o);
  EXPECT_TRUE(ro);
  World::Get().FlushDestroyed();
  EXPECT_FALSE(ro);
  EXPECT_FALSE(r);
  EXPECT_EQ(g_log.back(), "r:OnDestroyed");
}

TEST_F(ObjectsTest, OwnerBoundCallbacksAreDroppedAfterDestruction) {
  SceneObject* o = SceneObject::Create("o");
  auto* owner = o->AddComponent<Recorder>();
  int calls = 0;
  Event<int> ev;
  ev.Add(owner, [&](int v) { calls += v; });
  Callbacks::AtEndOfFrame(owner, [&] { calls += 100; });
  Callbacks::After(owner, 0.5f, [&] { calls += 1000; });
  ev.Invoke(1);
  SceneObject::Destroy(o);
  World::Get().FlushDestroyed();
  ev.Invoke(1);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.Count(), 0u);
}

Routine WaitOne(int* frames, bool* done) {
  *frames = static_cast<int>(Time::FrameCount());
  co_await WaitSeconds(1);
  *frames = static_cast<int>(Time::FrameCount()) - *frames;
  *done = true;
}

TEST_F(ObjectsTest, RoutineWaitSecondsFollowsTimeScale) {
  struct Case {
    float scale;
    int minFrames, maxFrames;
  };
  for (Case c : {Case{1, 60, 61}, Case{0.5f, 120, 121}}) {
    World::Get().Reset();
    Time::Reset();
    Time::SetTimeScale(c.scale);
    auto* comp = SceneObject::Create("o")->AddComponent<Recorder>();
    int frames = 0;
    bool done = false;
    comp->StartRoutine(WaitOne(&frames, &done));
    for (int i = 0; i < 200 && !done; ++i) Frame(1.f / 60.f);
    ASSERT_TRUE(done) << c.scale;
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
  }
  World::Get().Reset();
  Time::Reset();
  Time::SetTimeScale(0);
  auto* comp = SceneObject::Create("o")->AddComponent<Recorder>();
  int frames = 0;
  bool done = false;
  comp->StartRoutine(WaitOne(&frames, &done));
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_FALSE(done);
}

}  // namespace
