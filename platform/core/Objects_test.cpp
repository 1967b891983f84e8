/*
 * Tests scene objects, component hooks, routines and deferred calls against the one World that all
 * of them share. Components defined here record which hooks ran, in g_log or in counters, and the
 * tests compare those records after driving frames by hand. Most tests advance through Frame,
 * which moves Time and then runs the World's passes in a fixed order; a few run single passes to
 * look between them. The fixture clears World, Time and g_log before each test, because all three
 * outlive a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Callbacks.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

std::vector<std::string> g_log;

class Recorder : public Component {
 public:
  // Hooks log the tag as it stands when they run, so a test that sets it after AddComponent still
  // sees "r" for hooks that ran inside that call.
  std::string tag = "r";

 protected:
  void Initialise() override { g_log.push_back(tag + ":Initialise"); }
  void OnShown() override { g_log.push_back(tag + ":OnShown"); }
  void OnFirstFrame() override { g_log.push_back(tag + ":OnFirstFrame"); }
  void Tick() override { g_log.push_back(tag + ":Tick"); }
  void OnHidden() override { g_log.push_back(tag + ":OnHidden"); }
  void OnDestroyed() override { g_log.push_back(tag + ":OnDestroyed"); }
};

// Plays one whole frame without an Application. Time moves first, so timers and routines see the
// new time in the same frame. Destroyed objects are flushed last, so they stay valid through all
// the passes of the frame that destroyed them.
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
  // Time is left as it is here; SetUp resets it, along with the log, before the next test reads
  // either.
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(ObjectsTest, HookOrderAndParentDeactivation) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* child = SceneObject::Create("child", parent);
  child->AddComponent<Recorder>()->tag = "c";
  // The child is active, so both hooks ran inside AddComponent, before the tag became "c".
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:Initialise", "r:OnShown"}));
  g_log.clear();
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnFirstFrame", "c:Tick"}));
  g_log.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnHidden"}));
  Frame();
  // The single entry is the earlier OnHidden: a frame under an inactive parent adds neither a Tick
  // nor a second OnHidden.
  EXPECT_EQ(g_log.size(), 1u);
  parent->SetActive(true);
  EXPECT_EQ(g_log.back(), "c:OnShown");
}

TEST_F(ObjectsTest, BuildScopeDefersInitialiseAndInactiveWaitsForActivation) {
  SceneObject* root = nullptr;
  {
    // While the scope is open, Initialise and OnShown are held back; they run when it closes. That
    // is why the tag set inside it shows up in both entries.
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
  // Added to an inactive object, the component gets not even Initialise until the object is first
  // activated.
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
  // Destroy only queues the object, so the reference still tests true until FlushDestroyed runs.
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
  // Each callback adds a different amount, so a wrong total tells which one ran late: the event
  // would give 2, the end-of-frame call 101 and the timer 1001. Only the Invoke made before the
  // destruction may count.
  ev.Add(owner, [&](int v) { calls += v; });
  Callbacks::AtEndOfFrame(owner, [&] { calls += 100; });
  Callbacks::After(owner, 0.5f, [&] { calls += 1000; });
  Provider<int()> answer;
  answer.Set(owner, [] { return 5; });
  EXPECT_EQ(answer(), 5);
  ev.Invoke(1);
  SceneObject::Destroy(o);
  World::Get().FlushDestroyed();
  ev.Invoke(1);
  // Sixty frames of 1/60 s make about one second, well past the 0.5 s timer.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.Count(), 0u);
  EXPECT_FALSE(answer);
  // With its owner gone the provider has no answer to give, and the call yields 0 instead of the
  // earlier 5.
  EXPECT_EQ(answer(), 0);
}

TEST_F(ObjectsTest, ACallWithoutAnOwnerIsLoggedAndNeverRuns) {
  int calls = 0;
  LogCapture log;
  // The cast picks the pointer overload over the one taking a Lifetime. The 20 frames below cover
  // about 0.33 s, so the 0.1 s delay would have run out.
  Callbacks::After(static_cast<const Lifetimed*>(nullptr), 0.1f, [&] { ++calls; });
  Callbacks::AtEndOfFrame(static_cast<const Lifetimed*>(nullptr), [&] { ++calls; });
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("delayed call without an owner"));
  EXPECT_TRUE(log.Contains("end-of-frame call without an owner"));
}

// Each per-frame pass catches whatever a hook throws, logs it, and goes on with the others.
class Thrower : public Component {
 public:
  const char* where = "";
  int ticks = 0;

 protected:
  void OnFirstFrame() override { Throw("OnFirstFrame"); }
  void Tick() override {
    ++ticks;
    Throw("Tick");
  }
  void LateTick() override { Throw("LateTick"); }
  void OnFocusChanged(bool) override { Throw("OnFocusChanged"); }

 private:
  void Throw(const char* hook) {
    // Compared as strings, since comparing the two char pointers would compare addresses. An int
    // is thrown so that a handler for std::exception alone would not catch it.
    if (std::string(where) == hook) throw 7;  // not a std::exception
  }
};

TEST_F(ObjectsTest, AHookThatThrowsAnythingIsLoggedAndTheFrameGoesOn) {
  for (const char* hook : {"OnFirstFrame", "Tick", "LateTick", "OnFocusChanged", "delayed", "end-of-frame"}) {
    SCOPED_TRACE(hook);
    World::Get().Reset();
    // Cleared in every round, or the "r:Tick" count at the end would include the ticks of earlier
    // rounds.
    g_log.clear();
    SceneObject* o = SceneObject::Create("thrower");
    auto* t = o->AddComponent<Thrower>();
    t->where = hook;
    // Made after the thrower, so its ticks show that the pass went on past the failure.
    auto* after = SceneObject::Create("after")->AddComponent<Recorder>();
    if (std::string(hook) == "delayed") Callbacks::After(t, 0, [] { throw 7; });
    if (std::string(hook) == "end-of-frame") Callbacks::AtEndOfFrame(t, [] { throw 7; });
    bool ranLater = false;
    // Scheduled after the throwing end-of-frame call, so it shows that this pass goes on as well.
    Callbacks::AtEndOfFrame(after, [&] { ranLater = true; });
    LogCapture log;
    Frame();
    // Focus is no part of Frame, so this pass is run by hand between the two frames; it is where
    // the "OnFocusChanged" round throws.
    World::Get().RunFocusChanged(false);
    Frame();
    EXPECT_TRUE(log.Contains("unknown failure")) << log.Text();
    EXPECT_TRUE(ranLater);
    // The count goes up before the throw, so two frames give 2 even when Tick itself fails, and a
    // failed OnFirstFrame must not keep the component from ticking.
    EXPECT_EQ(t->ticks, 2);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r:Tick"), 2);
  }
}

// A component is visited by a per-frame pass only if its type overrides that hook; whether it is
// active follows SetActive and SetParent of any ancestor.
class Counter : public Component {
 public:
  int ticks = 0, late = 0;

 protected:
  void Tick() override { ++ticks; }
  void LateTick() override { ++late; }
};
// Overrides nothing itself: both hooks must be found through its base class.
class InheritsTick : public Counter {};
// Overrides Tick as a public member where the others keep it protected; detection has to work for
// both.
class PublicTick : public Component {
 public:
  int ticks = 0;
  void Tick() override { ++ticks; }
};

TEST_F(ObjectsTest, PerFramePassesFollowOverridesAndActivityThroughTheHierarchy) {
  EXPECT_EQ(ComponentHooks::Of<Component>(), 0);
  // Recorder overrides several other hooks too, such as OnFirstFrame and OnShown, yet only Tick
  // shows in the mask.
  EXPECT_EQ(ComponentHooks::Of<Recorder>(), kHookTick);
  EXPECT_EQ(ComponentHooks::Of<InheritsTick>(), kHookTick | kHookLateTick);
  EXPECT_EQ(ComponentHooks::Of<PublicTick>(), kHookTick);

  SceneObject* top = SceneObject::Create("top");
  SceneObject* mid = SceneObject::Create("mid", top);
  SceneObject* leaf = SceneObject::Create("leaf", mid);
  SceneObject* elsewhere = SceneObject::Create("elsewhere");
  auto* inherits = leaf->AddComponent<InheritsTick>();
  auto* pub = leaf->AddComponent<PublicTick>();
  Frame();
  EXPECT_EQ(inherits->ticks, 1);
  EXPECT_EQ(inherits->late, 1);
  EXPECT_EQ(pub->ticks, 1);

  top->SetActive(false);  // the leaf's cached state must follow a grandparent
  Frame();
  EXPECT_EQ(inherits->ticks, 1);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  mid->SetParent(elsewhere);  // out from under the inactive one
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  Frame();
  EXPECT_EQ(inherits->ticks, 2);
  elsewhere->SetActive(false);
  // The leaf moves from one inactive parent to another, so it becomes active only when top is
  // switched on in the next step.
  mid->SetParent(top);
  top->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  Frame();
  // Three of the four frames so far found the leaf active: the first, the one under elsewhere and
  // this one.
  EXPECT_EQ(pub->ticks, 3);

  // One that goes leaves its place empty; the others and the ones made later still run.
  SceneObject::Destroy(inherits);
  World::Get().FlushDestroyed();
  for (int i = 0; i < 3; ++i) leaf->AddComponent<PublicTick>();
  Frame();
  Frame();
  EXPECT_EQ(pub->ticks, 5);
  // The last of the three added components ran in both frames since, while the older one went from
  // 3 to 5.
  EXPECT_EQ(leaf->GetComponents<PublicTick>().back()->ticks, 2);
}

// Holds the starting frame number in *frames while it waits, then replaces it with the number of
// frames waited. Both pointers must stay valid until the routine ends or is stopped.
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
  // At scale 1 a second takes 60 frames of 1/60 s; at 0.5 each frame adds only 1/120 s of game
  // time, so it takes 120. One extra frame is allowed, and the loop's limit of 200 lies beyond
  // both ranges.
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
  // Ten seconds of frames pass, but at scale 0 game time stands still and the wait never ends.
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
  // StartRoutine runs the body at once, through the nested child, up to the first wait.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  // The passes are run one by one here, to see that the parent resumes in the routine pass itself
  // and then waits for the end of the same frame.
  Time::Advance(1 / 60.f);
  World::Get().RunDelayedAndRoutines();
  EXPECT_EQ(log.back(), "parent resumed");
  World::Get().RunEndOfFrame();
  EXPECT_EQ(log.back(), "parent end of frame");
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

// A routine that stops every routine of its component and starts another before it returns is
// still running: the stop only marks it, and it is freed once it has returned.
Routine StopAllThenStartAnother(Component* comp, std::vector<std::string>* log) {
  co_await NextFrame();
  comp->StopAllRoutines();
  comp->StartRoutine(Child(log));
  log->push_back("after the stop");
}

TEST_F(ObjectsTest, ARunningRoutineOutlivesItsOwnStop) {
  auto* comp = SceneObject::Create("o")->AddComponent<Recorder>();
  std::vector<std::string> log;
  comp->StartRoutine(StopAllThenStartAnother(comp, &log));
  Frame();
  Frame();
  // The new child runs up to its own wait inside StartRoutine, so "child start" comes before
  // "after the stop"; "child end" follows in the second frame.
  EXPECT_EQ(log, (std::vector<std::string>{"child start", "after the stop", "child end"}));
  EXPECT_EQ(World::Get().RoutineCount(), 0u);
}

TEST_F(ObjectsTest, RoutinesStopWithTheirComponentAndOnDeactivation) {
  SceneObject* o = SceneObject::Create("o");
  auto* comp = o->AddComponent<Recorder>();
  std::vector<std::string> log;
  comp->StartRoutine(Parent(&log));
  o->SetActive(false);
  // Deactivation drops the routine at once, with no frame needed, and activating the object again
  // does not bring it back.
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
  // The outer call runs at the end of frame 1 and the inner one at the end of frame 2, counted
  // from the reset in SetUp.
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
  // The search skips inactive objects by default: a comes first but is inactive, which hides a1
  // below it. Passing true, as in the next query, includes a1 and puts it ahead of b.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "b");
  auto all = root->GetComponentsInChildren<Recorder>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->tag, "a1");
  // The search upwards starts at the object itself, and finds the component although a1 is
  // inactive through its parent.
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
  // The root's quarter turn takes b's (1, 0) to (0, 1), and the root's place adds (10, 0), giving
  // (10, 1).
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4);
}

// A point mapped up a parent and a child, each turned or not, scaled and placed: scale, then turn,
// then place, at every level.
TEST_F(ObjectsTest, APointMapsUpTurnedAndUnturnedParents) {
  const struct {
    float parentTurn, childTurn;
    Vector3 want;
  } cases[] = {{0, 0, {10 + 2 * (1 + 3 * 1), 20 + 2 * (-1 + 0.5f * 2), 6}},
               {90, 0, {10 - 2 * (-1 + 0.5f * 2), 20 + 2 * (1 + 3 * 1), 6}},
               {0, 90, {10 + 2 * (1 - 0.5f * 2), 20 + 2 * (-1 + 3 * 1), 6}},
               {180, 180, {10 - 2 * (-3 + 1), 20 - 2 * (-1 - 1), 6}}};
  for (const auto& c : cases) {
    World::Get().Reset();
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->SetLocalPosition({10, 20, 5});
    parent->SetLocalScale({2, 2});
    parent->GetTransform().localRotation = c.parentTurn;
    child->SetLocalPosition({1, -1, 1});
    child->SetLocalScale({3, 0.5f});
    child->GetTransform().localRotation = c.childTurn;
    const Vector3 p = child->TransformPoint({1, 2, 0});
    EXPECT_NEAR(p.x, c.want.x, 1e-4) << c.parentTurn << ", " << c.childTurn;
    EXPECT_NEAR(p.y, c.want.y, 1e-4) << c.parentTurn << ", " << c.childTurn;
    EXPECT_NEAR(p.z, c.want.z, 1e-4) << c.parentTurn << ", " << c.childTurn;
  }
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
  // Repeating the same state must not reach the components, so the hook sees false only once.
  app.SetFocus(false);
  app.SetFocus(true);
  EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
  // The process id keeps test runs going on side by side from sharing a file, and removing any old
  // one first means the file found at the end was written by this run.
  std::string path = ::testing::TempDir() + "/frame-" + std::to_string(getpid()) + ".png";
  std::filesystem::remove(path);
  app.RequestScreenshot(path);
  app.Step();
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
