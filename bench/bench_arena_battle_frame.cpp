// One battle frame at 1920x1080 (simulate plus software render), headless, on the battle scene's own
// pieces: twelve unit figures (six fighters against six creatures) with their floating status
// displays, ground rings and the fighters' screen columns. BM_BattleFrame12Units is the field alone;
// BM_BusiestBattleFrame adds the full display (the ability bar with twelve abilities, the open
// pouch), status icons on every unit, a spell on all six enemies and six floating texts started
// every second. BM_BusiestBattleFrameCameraCrowd is that busiest frame seen through the battle's own
// camera over its backdrop, following one unit after another, with 36 spectators in two rows.
// "budget" is the median frame over the 16.7 ms of a 60 Hz frame; "quarter_budget" the same over
// the quarter of it the battle may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/BattleScene.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/world/ArenaWorldScreens.h"
#include "arena/data/LobbyContent.h"
#include "bench/FrameBudget.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Field {
  std::vector<Unit*> units;
  SceneObject* root = nullptr;
};

// The battle scene brings its own camera: what it shows is what the game draws.
Field BuildField(testing::HeadlessApp& app) {
  RegisterBattleUnitTemplates();
  kit::RegisterArenaEffectPrefabs();
  if (!LobbyContent::IsInternalDataLoaded) {
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
  }
  Field field;
  app.BuildScene([&](Scene&) {
    SceneObject::Create("SpritePool")->AddComponent<SpritePool>();
    field.root = SceneObject::Create("Battle");
    BuildBattleScene(*field.root);
  });
  for (int i = 0; i < 12; ++i) {
    const int team = i < 6 ? 0 : 1, place = i % 6;
    const std::string kind = team == 0 ? "Player" : "Rat";
    SceneObject* figure =
        Templates::Instantiate(std::string(LobbyData::UNIT_TEMPLATE_FOLDER) + "/" + kind, field.root);
    Unit* unit = figure ? figure->GetComponentInChildren<Unit>(true) : nullptr;
    if (!unit) continue;
    figure->SetPosition({(team == 0 ? -1.f : 1.f) * (2.f + static_cast<float>(place / 2) * 1.5f),
                         -1.f - static_cast<float>(place % 2) * 1.2f, 0});
    BattleCharacterDefaultData data;
    data.Name = team == 0 ? "Fighter " + std::to_string(place + 1) : "";
    data.Type = static_cast<int32_t>(team == 0 ? UnitNameType::Player : UnitNameType::Rat);
    data.TeamId = team;
    data.PositionId = place;
    data.Level = 3;
    unit->InitUnit((team == 0 ? "me" : "foe") + std::to_string(place), data, false);
    unit->UpdateCharacterStats(BattleCharacterStats{60, 100, 20, 40, 30, 50, std::nullopt});
    field.units.push_back(unit);
  }
  app.Step(2);
  return field;
}

void Report(benchmark::State& state, std::vector<double>& frames) {
  if (frames.empty()) return;
  const double median = ReportFrameBudget(state, frames, kFrame);
  state.counters["quarter_budget"] = median / (kFrame / 4);
}

void BM_BattleFrame12Units(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080});
  Field field = BuildField(app);
  state.counters["units"] = static_cast<double>(field.units.size());
  std::vector<double> frames;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    app.Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  Report(state, frames);
}
BENCHMARK(BM_BattleFrame12Units)->Iterations(600)->Unit(benchmark::kMillisecond);

// The full display, status icons on every unit; then, every 60 frames, a spell on the six enemies
// and six floating texts (outside the timing).
struct Busiest {
  Field& field;
  int frame = 0;

  explicit Busiest(Field& f) : field(f) {
    // The full display: twelve abilities on the bar and the pouch open beside it.
    std::vector<BattleSpellData> spells;
    for (const CatalogItemExpanded::Ptr& spell : LobbyContent::Spells())
      if (spell && spell->CustomCatalogSpellData && spells.size() < 12)
        spells.push_back({spell->ItemId(), false, true, static_cast<int32_t>(spells.size() % 3), 5, 0, 0});
    spells.push_back({"95", true, true, 0, 3, 0, 1});
    if (SceneObject* bar = field.root->FindChild("BattleCanvas/BattleAbilityPanel"))
      if (auto* panel = bar->GetComponent<BattleAbilityPanel>()) {
        bar->SetActive(true);
        panel->UpdateSpells(&spells);
        panel->SetInventoryVisible(true);
      }
    // Three status icons on every unit, one of them flickering.
    std::vector<EffectName> effects;
    if (LobbyContent::TitleEffectCatalog)
      for (const auto& [key, effect] : *LobbyContent::TitleEffectCatalog)
        if (effects.size() < 3) effects.push_back(static_cast<EffectName>(effect.effectName));
    for (Unit* unit : field.units)
      for (InGameStatus* status : unit->Object()->GetComponentsInChildren<InGameStatus>(true))
        for (size_t i = 0; i < effects.size(); ++i) status->AddEffect(effects[i], i == 0 ? 1 : 3, 1);
  }
  void BeforeFrame() {
    kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
    if (pool && frame++ % 60 == 0)
      for (Unit* unit : field.units) {
        if (unit->TeamId != 1) continue;
        pool->CreateSplashEffect(unit->Position(), nullptr, SplashEffectName::Fireball_Expl, kit::DirectionType::Right,
                                 kit::SplashEffect::SplashEffectStartLocation::InfrontUnit);
        if (kit::FloatingTextManager* texts = kit::FloatingTextManager::Instance())
          texts->ShowBattleText({{1, 0, -12, 0}}, {unit->Position() + Vector3{0, 2, 0}});
      }
  }
};

void BM_BusiestBattleFrame(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080});
  Field field = BuildField(app);
  Busiest busiest(field);
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    busiest.BeforeFrame();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    app.Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  Report(state, frames);
}
BENCHMARK(BM_BusiestBattleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_BusiestBattleFrameCameraCrowd(benchmark::State& state) {
  testing::HeadlessApp app({.width = 1920, .height = 1080});
  RegisterArenaWorldScreens();  // the battle backdrops
  PlayerData* player = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* services = SceneObject::Create("Services");
    services->AddComponent<Option>()->SetCameraMotion(true);
    services->AddComponent<Updater>();
    player = services->AddComponent<PlayerData>();
  });
  GameLobbyPreferenceData prefs;
  prefs.MapInitialData.MapId = 0;
  for (int32_t seat = 0; seat < 36; ++seat) prefs.MapInitialData.SpectatorData.Units.push_back({seat, seat + 1});
  player->GamePrefData = prefs;
  Field field = BuildField(app);
  BattleCameraView* view = field.root->GetComponentInChildren<BattleCameraView>(true);
  if (view) view->Init();
  PublicManager* crowd = PublicManager::Instance();
  state.counters["spectators"] = crowd ? static_cast<double>(crowd->Spectators.size()) : 0;
  Busiest busiest(field);
  app.Step(2);
  std::vector<double> frames;
  size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    busiest.BeforeFrame();
    // Each unit in turn followed for a second, back to the whole field every third time.
    if (view && !field.units.empty() && busiest.frame % 60 == 30) {
      if (++next % 3 == 0)
        view->ReturnToOrigin();
      else
        view->FollowUnit(field.units[next % field.units.size()]);
    }
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    app.Step(1);
    frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
  }
  Report(state, frames);
}
BENCHMARK(BM_BusiestBattleFrameCameraCrowd)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
