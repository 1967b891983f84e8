#pragma once
// A headless application with rendering and the interface toolkit installed, a scene to build in, and
// pointer helpers (screen pixels, origin bottom-left). The screen is 1920 × 1080 unless asked, so
// reference pixels are screen pixels.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Application.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform::uitest {

class UiFixture : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    World::Get().Reset();
    Time::Reset();
    Input::Reset();
    MainLoop::Clear();
    AppOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.fixedDt = 1.f / 60.f;
    app = std::make_unique<Application>(o);
    ASSERT_TRUE(app->Start());
    InstallRendering(*app);
    InstallUi(*app);
    scene = World::Get().CreateScene("Test", 0);
    World::Get().SetActiveScene(scene);
    EventSystem::SetDragThreshold(10);
  }
  void SetUp() override { Open(1920, 1080); }
  void TearDown() override {
    World::Get().Reset();
    MainLoop::Clear();
    Input::Reset();
    Time::Reset();
    app.reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(1.f / 60.f);
  }
  void Press(Vector2 p) {
    Input::InjectPointerMove(p);
    Input::InjectPointerDown(p);
    Step();
  }
  void Move(Vector2 p) {
    Input::InjectPointerMove(p);
    Step();
  }
  void Release(Vector2 p) {
    Input::InjectPointerMove(p);
    Input::InjectPointerUp(p);
    Step();
  }
  void Tap(Vector2 p) {
    Press(p);
    Release(p);
  }

  // A control placed with its centre at a screen point (the canvas is 1:1 with the screen).
  static void Place(Component* c, Vector2 centre, Vector2 size) {
    auto* rt = RectTransform::Get(c->Object());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
  }

  std::unique_ptr<Application> app;
  Scene* scene = nullptr;
};

}  // namespace platform::uitest
