#pragma once
// A headless application with rendering and the interface toolkit installed, a scene to build in, and
// pointer helpers (screen pixels, origin bottom-left). The screen is 1920 × 1080 unless asked, so
// reference pixels are screen pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/application/Application.h"
#include "platform/base/MainLoop.h"
#include "platform/base/Time.h"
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

  // ARGB of the drawn frame at pixel (x, y) from the top-left.
  uint32_t PixelAt(int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(app->GetBackend().Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px;
  }
  static int Red(uint32_t p) { return (p >> 16) & 0xff; }
  static int Green(uint32_t p) { return (p >> 8) & 0xff; }
  static int Blue(uint32_t p) { return p & 0xff; }

  std::unique_ptr<Application> app;
  Scene* scene = nullptr;
};

}  // namespace platform::uitest
