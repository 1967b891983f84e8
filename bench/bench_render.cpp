// One frame of the world at 1920 × 1080 in the software backend: 500 sprites and 50 rich-text labels,
// and the same under a full-screen blurred window backdrop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/application/Application.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace platform;

// A populated world with the application that steps it. The constructor and the destructor both
// reset the one shared world, so only one Scene500 can be alive at a time. The labels point into
// that world and are valid only until it is reset.
struct Scene500 {
  std::unique_ptr<Application> app;
  std::vector<WorldText*> labels;

  explicit Scene500(bool rotated, bool blurredBackdrop = false) {
    World::Get().Reset();
    Time::Reset();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 1920, .height = 1080, .fixedDt = 1 / 60.f});
    app->Start();
    InstallRendering(*app);
    InstallUi(*app);
    World::Get().SetActiveScene(World::Get().CreateScene("Bench", 0));
    SceneObject* camObj = SceneObject::Create("Camera");
    camObj->SetPosition({0, 0, -10});
    camObj->AddComponent<Camera>();
    // Ten 64-pixel pictures shared by the sprites, as sheet cells share textures; at the default
    // 100 pixels per unit and orthographic size 5 they cover 69 × 69 screen pixels (scaled).
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 10; ++i) {
      auto tex = Texture::Load("Bench/Sprite" + std::to_string(i));
      pictures.push_back(Sprite::Create(tex, {32, 32, 64, 64}));
    }
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps at 2^32, and the upper 24 bits divided by 2^24 give a value from 0
    // up to but not including 1. A float holds 24 bits exactly, so the largest, 16777215 /
    // 16777216, does not round up.
    auto next = [&]() {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 500; ++i) {
      SceneObject* o = SceneObject::Create("Sprite" + std::to_string(i));
      // The view is 10 units high and about 17.8 wide, so these ranges keep the positions on
      // screen. Braces evaluate left to right, so x is drawn before y.
      o->SetPosition({next() * 17.f - 8.5f, next() * 9.f - 4.5f, 0});
      // The angle takes one more draw per sprite, so from the second sprite on a rotated scene has
      // other positions than an upright one.
      if (rotated) o->SetRotation(next() * 360.f);
      auto* sr = o->AddComponent<SpriteRenderer>(pictures[static_cast<size_t>(i) % pictures.size()]);
      // Orders 0 to 6 interleave the pictures: sprites 0, 7 and 14 share order 0 but use pictures
      // 0, 7 and 4.
      sr->SetSortingOrder(i % 7);
      if (i % 10 == 0) sr->SetColor({1, 0.8f, 0.8f, 0.9f});  // a few tinted
    }
    for (int i = 0; i < 50; ++i) {
      SceneObject* o = SceneObject::Create("Label" + std::to_string(i));
      o->SetPosition({next() * 14.f - 7.f, next() * 8.f - 4.f, 0});
      // The number differs per label, so no two share a text: label 2 reads +74 and №2.
      auto* t = o->AddComponent<WorldText>("<color=yellow>+" + std::to_string(i * 37) + "</color> Урон <b>Damage</b> №" + std::to_string(i));
      t->SetFontSize(3);
      t->SetSortingOrder(10);
      labels.push_back(t);
    }
    if (blurredBackdrop) {
      // The backdrop of an open window: black at 85 % over the blurred frame.
      Image* backdrop = DefaultControls::CreatePanel(DefaultControls::CreateCanvas("Canvas")->Object(), "Backdrop",
                                                     {0, 0, 0, 0.85f});
      backdrop->SetMaterial(Material::Blur());
    }
    app->Step();  // upload textures and rasterise labels once
  }
  ~Scene500() {
    // The world goes first, so that its components are destroyed while the application still
    // exists.
    World::Get().Reset();
    app.reset();
  }
};

// The library's time covers the whole loop body, the counters only Step, so the SetText calls
// count in the first and not in the second.
void RunFrames(benchmark::State& state, Scene500& scene, bool changeLabels) {
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    if (changeLabels)
      for (auto* l : scene.labels) l->SetText("<color=yellow>+" + std::to_string(frame) + "</color> Урон <b>Damage</b>");
    auto t0 = std::chrono::steady_clock::now();
    scene.app->Step();
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    ++frame;
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    // With 300 frames these are the sorted entries 150 and 270; both indices stay below the size
    // for any non-empty run.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  }
}

void BM_Frame500Sprites50Labels(benchmark::State& state) {
  Scene500 scene(false);
  RunFrames(state, scene, false);
}
BENCHMARK(BM_Frame500Sprites50Labels)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_Frame500RotatedSprites50Labels(benchmark::State& state) {
  Scene500 scene(true);
  RunFrames(state, scene, false);
}
BENCHMARK(BM_Frame500RotatedSprites50Labels)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_Frame500Sprites50ChangingLabels(benchmark::State& state) {
  Scene500 scene(false);
  RunFrames(state, scene, true);
}
BENCHMARK(BM_Frame500Sprites50ChangingLabels)->Unit(benchmark::kMillisecond)->Iterations(100);

// Against the same frame without the backdrop; the added cost is what a blurred window costs.
void BM_Frame500Sprites50LabelsUnderBlurredBackdrop(benchmark::State& state) {
  std::vector<double> plainMs;
  {
    // The block destroys the plain scene before the blurred one is built, since both use the one
    // world. Its frames run before the library's loop and stay out of the reported time.
    Scene500 plain(false);
    for (int i = 0; i < 100; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      plain.app->Step();
      plainMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(plainMs.begin(), plainMs.end());
  }
  Scene500 blurred(false, true);
  RunFrames(state, blurred, false);
  // RunFrames sets median_ms, so this must follow it. A median of 20 ms against a plain 15 ms
  // gives 5 ms added and a ratio of 1.2.
  const double median = state.counters["median_ms"], plainMedian = plainMs[plainMs.size() / 2];
  state.counters["plain_median_ms"] = plainMedian;
  state.counters["blur_added_ms"] = median - plainMedian;
  state.counters["ratio"] = median / (1000.0 / 60.0);  // against a 60 Hz frame
}
BENCHMARK(BM_Frame500Sprites50LabelsUnderBlurredBackdrop)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
