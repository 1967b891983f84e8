#pragma once
// Test helpers: a headless application with rendering installed, flat-coloured sprites, pixel reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/application/Application.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace platform::testsupport {

inline std::string OutputDir() {
  const char* d = std::getenv("ZORV_TEST_OUTPUT");
  return d && *d ? d : ".";
}

// A sprite of one flat colour (left and right halves may differ), `px` pixels square at 100 px per unit.
inline std::shared_ptr<Sprite> FlatSprite(Color left, Color right, int px = 100, std::string name = "flat") {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, px, px, 32, SDL_PIXELFORMAT_ARGB8888);
  auto pack = [](Color c) {
    return SDL_Color{static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)};
  };
  SDL_Color l = pack(left), r = pack(right);
  SDL_Rect lh{0, 0, px / 2, px}, rh{px / 2, 0, px - px / 2, px};
  SDL_FillRect(s, &lh, SDL_MapRGBA(s->format, l.r, l.g, l.b, l.a));
  SDL_FillRect(s, &rh, SDL_MapRGBA(s->format, r.r, r.g, r.b, r.a));
  auto tex = std::make_shared<Texture>(name, s);
  return Sprite::Create(tex, {0, 0, px, px}, {0.5f, 0.5f}, 100, name);
}

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 320, .height = 180, .fixedDt = 1 / 60.f});
    ASSERT_TRUE(app->Start());
    InstallRendering(*app);
    // These tests look at how frames are drawn: every frame is.
    RenderSystem::SetKeepUnchangedFrames(false);
    scene = World::Get().CreateScene("Test", 0);
    World::Get().SetActiveScene(scene);
  }
  void TearDown() override {
    RenderSystem::SetKeepUnchangedFrames(true);
    World::Get().Reset();
    Time::Reset();
    app.reset();
  }
  // An orthographic camera of size 5 at the origin (18 pixels per unit at 180 px high).
  Camera* MakeCamera(Color background = {0, 0, 0, 1}) {
    SceneObject* o = SceneObject::Create("Camera");
    o->SetPosition({0, 0, -10});
    auto* c = o->AddComponent<Camera>();
    c->SetBackgroundColor(background);
    return c;
  }
  SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->SetPosition(at);
    return o->AddComponent<SpriteRenderer>(std::move(sprite));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->Step();
  }
  // ARGB of the drawn frame at pixel (x, y) from the top-left.
  uint32_t PixelAt(int x, int y) {
    SDL_Renderer* r = app->GetBackend().Renderer();
    SDL_Rect one{x, y, 1, 1};
    uint32_t px = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    return px;
  }
  static int Red(uint32_t p) { return (p >> 16) & 0xff; }
  static int Green(uint32_t p) { return (p >> 8) & 0xff; }
  static int Blue(uint32_t p) { return p & 0xff; }

  std::unique_ptr<Application> app;
  Scene* scene = nullptr;
};

}  // namespace platform::testsupport
