#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Callbacks.h"
#include "platform/base/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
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

namespace {

Routine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await NextFrame();
  log->push_back("child end");
}

Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent start");
  co_await Child(log);
  log->push_back("parent resumed");
  co_await EndOfFrame();
  log->push_back("parent end of frame");
}

TEST_F(ObjectsTest, NestedRoutineResumesParentInTheFrameTheChildEnds) {
  auto* comp = SceneObject::Create("o")->AddComponent<Recorder>();
  std::vector<std::string> log;
  comp->StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  Time::Advance(1 / 60.f);
  World::Get().RunDelayedAndRoutines();
  EXPECT_EQ(log.back(), "parent resumed");
  World::Get().RunEndOfFrame();
  EXPECT_EQ(log.back(), "parent end of frame");
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(ObjectsTest, RoutinesStopWithTheirComponentAndOnDeactivation) {
  SceneObject* o = SceneObject::Create("o");
  auto* comp = o->AddComponent<Recorder>();
  std::vector<std::string> log;
  comp->StartRoutine(Parent(&log));
  o->SetActive(false);
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
  o->SetActive(true);
  comp->StartRoutine(Parent(&log));
  SceneObject::Destroy(o);
  World::Get().FlushDestroyed();
  Frame();
  Frame();
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "parent resumed"), 0);
}

TEST_F(ObjectsTest, EndOfFrameCallScheduledDuringTheEndOfFramePassRunsNextFrame) {
  auto* owner = SceneObject::Create("o")->AddComponent<Recorder>();
  int frameOfInner = -1;
  Callbacks::AtEndOfFrame(owner, [&] {
    Callbacks::AtEndOfFrame(owner, [&] { frameOfInner = static_cast<int>(Time::FrameCount()); });
  });
  Frame();
  EXPECT_EQ(frameOfInner, -1);
  Frame();
  EXPECT_EQ(frameOfInner, 2);
}

TEST_F(ObjectsTest, QueriesFollowHierarchyOrderAndActivity) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = SceneObject::Create("a", root);
  SceneObject* b = SceneObject::Create("b", root);
  SceneObject* a1 = SceneObject::Create("a1", a);
  a1->AddComponent<Recorder>()->tag = "a1";
  b->AddComponent<Recorder>()->tag = "b";
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "b");
  auto all = root->GetComponentsInChildren<Recorder>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->tag, "a1");
  EXPECT_EQ(a1->GetComponentInParent<Recorder>()->tag, "a1");
  b->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->FindChild("a/a1"), a1);
  a1->SetParent(b);
  EXPECT_TRUE(a1->ActiveInHierarchy());
  root->SetLocalPosition({10, 0});
  root->GetTransform().localRotation = 90;
  b->SetLocalPosition({1, 0});
  Vector3 p = b->Position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
}

}  // namespace

#include <unistd.h>

#include <filesystem>

#include "platform/application/Application.h"

namespace {

class Focus : public Component {
 public:
  std::vector<bool> seen;

 protected:
  void OnFocusChanged(bool f) override { seen.push_back(f); }
};

TEST_F(ObjectsTest, ApplicationRunsFirstFrameBeforeTickAndTakesScreenshots) {
  Application app(AppOptions{.headless = true, .width = 320, .height = 180, .fixedDt = 1 / 60.f});
  ASSERT_TRUE(app.Start());
  SceneObject* o = SceneObject::Create("o");
  o->AddComponent<Recorder>();
  auto* focus = o->AddComponent<Focus>();
  g_log.clear();
  app.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:OnFirstFrame", "r:Tick"}));
  app.SetFocus(false);
  app.SetFocus(false);
  app.SetFocus(true);
  EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
  std::string path = ::testing::TempDir() + "/frame-" + std::to_string(getpid()) + ".png";
  std::filesystem::remove(path);
  app.RequestScreenshot(path);
  app.Step();
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
