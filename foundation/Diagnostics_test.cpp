/*
 * Runs the diagnostic components in a headless app and checks their labels, stored visibility and
 * scene survival. Debugger::Format is static, so the password test calls it directly with
 * hand-made logins and needs no scene.
 */
#include "foundation/Diagnostics.h"

#include <gtest/gtest.h>

#include "foundation/records/LoginMessage.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Preferences.h"
#include "platform/core/World.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

TEST(Diagnostics, DebugTextAppendsLinesAndDoesNothingWithoutOne) {
  platform::testing::HeadlessApp app;
  DebugText::DisplayString("dropped");  // no debug text: nothing happens
  Label* label = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Debug");
    o->AddComponent<DebugText>();
    label = SceneObject::Create("Text", o)->AddComponent<Label>();
    label->SetText("placeholder");
  });
  ASSERT_TRUE(DebugText::IsAvailable());
  // Initialise clears the placeholder, so the text compared below holds only appended lines, each
  // preceded by its newline.
  EXPECT_EQ(label->Text(), "");
  DebugText::DisplayString("Loading run");
  DebugText::DisplayString("Ads ready");
  EXPECT_EQ(label->Text(), "\nLoading run\nAds ready");
}

TEST(Diagnostics, OverlayNeverShowsThePassword) {
  LoginMessage withPassword{"rider", "hunter2", 4};
  LoginMessage empty{"rider", "", 0};
  std::string shown = Debugger::Format(&withPassword, "Connected");
  // Searches the whole text for the password, so a leak into any field fails the test, not just
  // one after the Pwd label.
  EXPECT_EQ(shown.find("hunter2"), std::string::npos);
  EXPECT_NE(shown.find("Pwd: *****"), std::string::npos);
  EXPECT_NE(shown.find("LastLogin: 4\t\tUsername: \trider"), std::string::npos);
  EXPECT_NE(Debugger::Format(&empty, "Null").find("Pwd: EMPTY"), std::string::npos);
  EXPECT_EQ(Debugger::Format(nullptr, "Null"),
            "LastLogin: null\t\tUsername: \tnull\t\tPwd: *****\nisConnected: \tTrue\nClient last Error: \tnull\n"
            "State of Connection: \tNull");
}

TEST(Diagnostics, OverlayVisibilityIsRememberedAndTextRefreshesEverySixthFrame) {
  platform::testing::HeadlessApp app;
  auto build = [&] {
    Debugger* d = nullptr;
    app.BuildScene([&](Scene&) {
      SceneObject* o = SceneObject::Create("Overlay");
      d = o->AddComponent<Debugger>();
      SceneObject::Create("Text", o)->AddComponent<Label>();
    });
    return d;
  };
  Debugger* d = build();
  app.Step();
  EXPECT_FALSE(d->Object()->ActiveSelf());  // no preference: hidden
  d->Toggle();
  EXPECT_TRUE(d->Object()->ActiveSelf());
  EXPECT_EQ(Preferences::Shared().GetInt(Debugger::STATUS_PREF), 1);
  // A marker that no refresh would write makes the first rewrite detectable. Twelve steps are
  // enough for two refreshes at one per six ticks, but the second writes the same text, so one
  // change is counted.
  Debugger::Text()->SetText("stale");
  int changes = 0;
  std::string last = Debugger::Text()->Text();
  for (int i = 0; i < 12; ++i) {
    app.Step();
    if (Debugger::Text()->Text() != last) ++changes, last = Debugger::Text()->Text();
  }
  EXPECT_EQ(changes, 1);  // rewritten at most every sixth frame (the same text after the first)
  // Destroying the overlay and building a new one imitates a restart: the new Debugger starts with
  // isVisible false and can only learn the choice from the preference that Toggle stored.
  SceneObject::Destroy(d->Object());
  app.Step();
  Debugger* again = build();
  app.Step();
  EXPECT_TRUE(again->Object()->ActiveSelf());  // the next start shows it
}

TEST(Diagnostics, OnlyTheFirstKeepAliveObjectSurvives) {
  platform::testing::HeadlessApp app;
  SceneManager::Register(0, "A", [](Scene&) { SceneObject::Create("Keeper")->AddComponent<DDOL>(); });
  SceneManager::Register(1, "B", [](Scene&) { SceneObject::Create("Keeper")->AddComponent<DDOL>(); });
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B");
  app.Step();
  int keepers = 0;
  // Counts over the scenes the world holds, since the surviving keeper was created by scene A but
  // must outlast the load of B.
  for (Scene* s : World::Get().Scenes())
    for (SceneObject* r : s->RootObjects()) keepers += r->Name() == "Keeper";
  EXPECT_EQ(keepers, 1);
  // The reference is static and outlives this test's app, so it is cleared for whatever runs
  // afterwards.
  DDOL::Instance.Reset();
}

}  // namespace
