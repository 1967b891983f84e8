// The layout check names what a player would see as broken and leaves alone what a window covers.
#include "platform/testing/LayoutCheck.h"

#include <gtest/gtest.h>

#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::testing {
namespace {

struct Case {
  const char* name;
  Vector2 secondAt;        // where the second button stands (the first is at the middle)
  int window;              // 0 none, 1 a full-screen window over both, 2 the second button on a window over the
                           // first, 3 a full-screen shade that takes taps over both, 4 the second button on
                           // such a shade over the first
  const char* caption;     // the first button's caption
  size_t faults;
};

TEST(LayoutCheck, NamesLiveOverlapsAndTextsBiggerThanTheirBoxes) {
  const Case cases[] = {
      {"apart", {0, 300}, 0, "OK", 0},
      {"touching within the slack", {0, 81}, 0, "OK", 0},
      {"overlapping", {100, 20}, 0, "OK", 1},
      {"overlapping under a window", {100, 20}, 1, "OK", 0},
      {"a window's button over a button of the screen below", {200, 30}, 2, "OK", 0},
      {"a tap-taking shade over both", {100, 20}, 3, "OK", 0},
      {"a window's button on a tap-taking shade over a button of the screen below", {200, 30}, 4, "OK", 0},
      {"a caption wider than its button", {0, 300}, 0, "A caption far too long for this small button", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app({.width = 1280, .height = 720});
    app.BuildScene([&](Scene&) {
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      DefaultControls::CreateButton(canvas->Object(), "First", c.caption);
      SceneObject* secondParent = canvas->Object();
      if (c.window == 2) {
        secondParent = DefaultControls::CreatePanel(canvas->Object(), "Window")->Object();
        RectTransform::Get(secondParent)->Stretch();
      }
      if (c.window == 4) {
        secondParent = DefaultControls::CreateButton(canvas->Object(), "Shade", "")->Object();
        RectTransform::Get(secondParent)->Stretch();
      }
      Button* second = DefaultControls::CreateButton(secondParent, "Second", "No");
      RectTransform::Get(second->Object())->SetAnchoredPosition(c.secondAt);
      if (c.window == 1) RectTransform::Get(DefaultControls::CreatePanel(canvas->Object(), "Window")->Object())->Stretch();
      if (c.window == 3) RectTransform::Get(DefaultControls::CreateButton(canvas->Object(), "Shade", "")->Object())->Stretch();
    });
    app.Step(2);
    const std::vector<std::string> faults = LayoutFaults();
    EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
  }
}

TEST(LayoutCheck, ASkippedSubtreeIsNotChecked) {
  HeadlessApp app({.width = 1280, .height = 720});
  app.BuildScene([&](Scene&) {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    SceneObject* list = SceneObject::Create("List", canvas->Object());
    RectTransform::Get(list)->Stretch();
    DefaultControls::CreateButton(list, "Row A", "A");
    DefaultControls::CreateButton(list, "Row B", "B");
  });
  app.Step(2);
  EXPECT_EQ(LayoutFaults().size(), 1u);
  EXPECT_TRUE(LayoutFaults({.skip = {"List"}}).empty());
}

}  // namespace
}  // namespace platform::testing
