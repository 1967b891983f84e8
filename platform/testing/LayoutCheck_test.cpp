// The layout check names what a player would see as broken and leaves alone what a window covers.
#include "platform/testing/LayoutCheck.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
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

// A board of the world (a sprite seen through the camera, drawn or not) is covered by a button of
// the interface over it, unless an opaque page or window hides the world there; a window's
// see-through shade over the whole screen, which closes it when tapped, covers no board.
TEST(LayoutCheck, NamesAButtonOverAMarkOfTheWorldWhereTheWorldShows) {
  const struct {
    const char* name;
    Vector2 buttonAt;
    float coverAlpha;  // a full-screen panel under the button: 0 none, else its opacity
    bool coverTakesTaps;
    bool coverCloses;  // the panel is a window's shade that a tap on it closes
    size_t faults;
  } cases[] = {
      {"apart", {0, 250}, 0, true, false, 0},
      {"over the board", {40, 10}, 0, true, false, 1},
      {"over the board through a see-through veil", {40, 10}, 0.3f, true, false, 1},
      {"over the board through a see-through veil that takes no taps", {40, 10}, 0.3f, false, false, 1},
      {"on an opaque page over the board", {40, 10}, 1, true, false, 0},
      {"on an opaque page that takes no taps over the board", {40, 10}, 1, false, false, 0},
      {"apart on a window whose see-through shade closes it", {0, 250}, 0.3f, true, true, 0},
      {"over the board on a window whose see-through shade closes it", {40, 10}, 0.3f, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app({.width = 1280, .height = 720});
    app.BuildScene([&](Scene&) {
      SceneObject* eye = SceneObject::Create("Eye");
      eye->SetLocalPosition({0, 0, -10});
      auto* camera = eye->AddComponent<Camera>();
      camera->SetOrthographic(true);
      camera->SetOrthographicSize(3.6f);  // 100 pixels to the unit
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
      SceneObject* board = SceneObject::Create("Board");
      board->SetLocalScale({50, 10});  // 200 x 40 pixels
      board->AddComponent<SpriteRenderer>(Sprite::Create(std::make_shared<Texture>("clear", surface), {0, 0, 4, 4}))->SetEnabled(false);
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      SceneObject* parent = canvas->Object();
      if (c.coverAlpha > 0) {
        Image* page = DefaultControls::CreatePanel(canvas->Object(), "Page", {0.1f, 0.1f, 0.1f, c.coverAlpha});
        page->SetRaycastTarget(c.coverTakesTaps);
        if (c.coverCloses) page->Object()->AddComponent<Button>()->SetTargetGraphic(page);
        parent = page->Object();
        RectTransform::Get(parent)->Stretch();
      }
      Button* button = DefaultControls::CreateButton(parent, "Button", "Go");
      RectTransform::Get(button->Object())->SetAnchoredPosition(c.buttonAt);
    });
    app.Step(2);
    EXPECT_TRUE(LayoutFaults().empty()) << "no mark asked for";
    const std::vector<std::string> faults = LayoutFaults({.marks = {"Board"}});
    EXPECT_EQ(faults.size(), c.faults) << (faults.empty() ? "" : faults.front());
  }
}

}  // namespace
}  // namespace platform::testing
