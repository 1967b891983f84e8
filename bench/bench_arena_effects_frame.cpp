// One frame of the battle's effects at 1920x1080 (simulate plus software render), headless, with the
// effects busy: a spell on six enemies and six floating texts, started again every second. The
// counter "budget" is the median frame time of the run over the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "bench/FrameBudget.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

constexpr double kBudget = 1.0 / 60.0;

void BM_ArenaEffectsFrame(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080});
  kit::RegisterArenaEffectPrefabs();
  kit::ObjectPooler* pool = nullptr;
  std::vector<SceneObject*> enemies;
  app.BuildScene([&](Scene&) {
    SceneObject* eye = SceneObject::Create("Camera");
    eye->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    SceneObject* holder = SceneObject::Create("ObjectPooler");
    pool = holder->AddComponent<kit::ObjectPooler>();
    SceneObject::Create("FloatingTexts", holder)->AddComponent<kit::FloatingTextManager>();
    for (int i = 0; i < 6; ++i) {
      SceneObject* enemy = SceneObject::Create("Enemy");
      enemy->SetPosition({-6.f + 2.4f * i, -1, 0});
      enemy->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Load("Sprites/Arena/Effects/Icon"));
      enemies.push_back(enemy);
    }
  });
  pool->Init();
  app.Step(2);
  std::vector<double> frames;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (n++ % 60 == 0)
      for (SceneObject* enemy : enemies) {
        pool->CreateSplashEffect(enemy->Position(), nullptr, SplashEffectName::Fireball_Expl, kit::DirectionType::Right,
                                 kit::SplashEffect::SplashEffectStartLocation::InfrontUnit);
        kit::FloatingTextManager::Instance()->ShowBattleText({{1, 0, -120, 0}}, {enemy->Position() + Vector3{0, 2, 0}});
      }
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    app.Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  ReportFrameBudget(state, frames, kBudget);
}
BENCHMARK(BM_ArenaEffectsFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
