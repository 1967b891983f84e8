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
  bool windowOver;         // a full-screen window over both
  const char* caption;     // the first button's caption
  size_t faults;
};

TEST(LayoutCheck, NamesLiveOverlapsAndTextsBiggerThanTheirBoxes) {
  const Case cases[] = {
      {"apart", {0, 300}, false, "OK", 0},
      {"touching within the slack", {0, 81}, false, "OK", 0},
      {"overlapping", {100, 20}, false, "OK", 1},
      {"overlapping under a window", {100, 20}, true, "OK", 0},
      {"a caption wider than its button", {0, 300}, false, "A caption far too long for this small button", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app({.width = 1280, .height = 720});
    app.BuildScene([&](Scene&) {
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      Button* first = DefaultControls::CreateButton(canvas->Object(), "First", c.caption);
      Button* second = DefaultControls::CreateButton(canvas->Object(), "Second", "No");
      RectTransform::Get(second->Object())->SetAnchoredPosition(c.secondAt);
      (void)first;
      if (c.windowOver) {
        Image* window = DefaultControls::CreatePanel(canvas->Object(), "Window");
        RectTransform::Get(window->Object())->Stretch();
      }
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
