// The application owns the platform's state: whatever one run leaves behind (objects, frame time,
// queued tasks, registered scenes and pending loads, tweens, input, physics, pointer settings, open
// stores) is gone when the next run starts.
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Tween.h"
#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Preferences.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/fakes/TestOwner.h"
#include "platform/ui/EventSystem.h"

namespace platform::testing {
namespace {

// Counts runs of the task the first run posts. It lives outside both apps, so a task that survived
// into the second run would still show here.
int g_ran = 0;

class Keeper : public Component {};

TEST(AppLifetime, ASecondRunStartsWithNothingLeftOver) {
  Ref<SceneObject> object;
  Tween::Id tween = 0;
  // Declared outside the inner scope, like the object and the tween id, so the values can be
  // compared after the first app has gone.
  Vector2 defaultGravity;
  {
    // The inner scope ends this app before the second is built. The size differs from the 1280
    // expected later, so a width carried over would be noticed.
    HeadlessApp app({.width = 640, .height = 360});
    app.BuildScene([&](Scene&) { object = SceneObject::Create("left over"); });
    object->AddComponent<Keeper>();
    Time::SetTimeScale(0.5f);
    app.Step(3);
    // Only one more step follows in this run, so the task is still waiting when the run ends.
    MainLoop::Post(TestOwner(), [] { ++g_ran; }, 100);
    SceneManager::Register(3, "Later", [](Scene&) {});
    SceneManager::LoadSceneAsync("Later");
    tween = Tween::Value(TestOwner(), 0, 1, 100, [](float) {});
    Input::InjectKeyDown(KeyCode::Space);
    // Read before it is changed, so the later check compares with the real default and not with a
    // number written here.
    defaultGravity = Physics2D::Gravity();
    Physics2D::SetGravity({0, 3});
    EventSystem::SetDragThreshold(55);
    Preferences::Shared().SetInt("run", 1);
    app.Step();
    // These assertions show that the state exists before the run ends. Without them the checks
    // below could pass because nothing had been set up.
    ASSERT_TRUE(object);
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    ASSERT_TRUE(Tween::IsRunning(tween));
    ASSERT_EQ(Screen::Width(), 640);
  }
  EXPECT_FALSE(object) << "the objects went with the run";

  HeadlessApp again;
  EXPECT_TRUE(World::Get().Scenes().empty());
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::TimeScale(), 1);
  // Checked before the second run takes a step, so a leftover task cannot have run and left the
  // queue unnoticed.
  EXPECT_EQ(MainLoop::Pending(), 0u);
  EXPECT_FALSE(SceneManager::IsRegistered("Later"));
  EXPECT_FALSE(Tween::IsRunning(tween));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(Physics2D::Gravity().y, defaultGravity.y);
  EXPECT_EQ(EventSystem::DragThreshold(), 10);
  EXPECT_FALSE(Preferences::IsSharedOpen());
  EXPECT_EQ(Screen::Width(), 1280);
  // Goes past the 100 given to the task above, so a task that had survived would have its chance
  // to run.
  again.Step(120);
  EXPECT_EQ(g_ran, 0) << "a task queued by the first run never runs in the second";
  EXPECT_EQ(SceneManager::SceneCount(), 0) << "nor does its pending load";
}

// Constructing a second application while the first runs is allowed; it is Start that refuses. The
// order is start, refused starts, teardown, then a start of each in turn.
TEST(AppLifetime, ASecondStartWithoutTeardownIsRefused) {
  Application first(AppOptions{.headless = true, .width = 32, .height = 32, .fixedDt = 0.1f});
  ASSERT_TRUE(first.Start());
  SceneObject::Create("first's");
  Application second(AppOptions{.headless = true, .width = 32, .height = 32, .fixedDt = 0.1f});
  {
    LogCapture log;
    EXPECT_FALSE(second.Start());
    // Starting the running application again is refused for its own reason, with a different
    // message from the one for a second application.
    EXPECT_FALSE(first.Start());
    EXPECT_TRUE(log.Contains("another application is started")) << log.Text();
    EXPECT_TRUE(log.Contains("already started")) << log.Text();
  }
  EXPECT_FALSE(World::Get().Scenes().empty()) << "the refused start leaves the running state alone";
  EXPECT_EQ(Application::Instance(), &first);
  first.Teardown();
  EXPECT_TRUE(second.Start()) << "after the teardown a start is allowed";
  EXPECT_TRUE(World::Get().Scenes().empty());
  second.Teardown();
  // Teardown does not use an application up: the same object that was started and torn down above
  // starts once more.
  EXPECT_TRUE(first.Start()) << "and the first can start again";
}

}  // namespace
}  // namespace platform::testing
