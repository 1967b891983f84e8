// The authoring tool's editors on the shipped set.
// UnitSteps: the unit editor stepped through every unit kind with the right arrow key, nothing
// changed, against the 16.7 ms of a 60 Hz frame: "budget" is the median step (key down, key up and
// the unit's load) over the frame, and "writes" how many times the data files were written (none
// is right: browsing saves nothing).
// ItemEditorOpen: in a freshly built tool, the Items button pressed and the item carrying the most
// stats, effects and ingredients loaded (every drop-down set, every row made, one frame laid out),
// against 50 ms: "budget" is the median open over it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "FrameBudget.h"
#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/EnemyCreatorView.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/records/AuthoredFiles.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::optional<std::string> CurrentSet() { return AuthoredFiles::CurrentSet(); }

void UnitSteps(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("bench-authoring-units-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  Resources::SetAuthoredRoot((root / "authoring").string());
  RegisterArenaAuthoringScreens();
  testing::HeadlessApp app({.width = 1920, .height = 1080, .drawEveryFrame = false});
  SceneObject* tool = nullptr;
  app.BuildScene([&](Scene&) {
    SceneObject* canvas = DefaultControls::CreateCanvas("Canvas")->Object();
    SceneObject::Create("Pool")->AddComponent<SpritePool>();
    SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
    SceneObject* holder = SceneObject::Create("Tool", canvas);
    RectTransform::Get(holder)->SetSizeDelta({1920, 1080});
    holder->AddComponent<AuthoringContextView>();
    holder->AddComponent<AuthoringPackage>();
    tool = Templates::Instantiate(kAssetMakerTemplate, holder);
  });
  app.Step(2);
  AssetMakerMediator::Instance()->OnEnterLobby();
  app.Step();
  for (Button* b : tool->GetComponentsInChildren<Button>(true))
    if (b->Object()->Name() == "UnitsCatalog") b->onClick.Invoke();
  app.Step(2);
  EnemyCreatorView* units = tool->GetComponentInChildren<EnemyCreatorView>(false);
  if (!units) {
    state.SkipWithError("no unit editor");
    return;
  }
  const size_t kinds = units->_enemyNameDropdown->Options().size();
  const std::optional<std::string> before = CurrentSet();
  std::vector<double> steps;
  for (auto _ : state) {
    for (size_t i = 0; i < kinds; ++i) {
      const auto begin = std::chrono::steady_clock::now();
      app.Key(KeyCode::Right);
      steps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
  }
  state.counters["writes"] = CurrentSet() == before ? 0 : 1;
  state.counters["kinds"] = static_cast<double>(kinds);
  ReportFrameBudget(state, steps, kFrame);
  Resources::SetAuthoredRoot("");
  std::filesystem::remove_all(root);
}

constexpr double kOpenBudget = 0.050;

// The row count an item brings to the editor: stats, effects and ingredients.
size_t Rows(const AuthoringCatalogItem& entry) {
  if (!entry.CustomCatalogItemData) return 0;
  const CustomCatalogItemData& d = *entry.CustomCatalogItemData;
  return (d.Stats.StatValues ? d.Stats.StatValues->Count() : 0) + d.Effects.Effects.size() + d.ingredientIds.size();
}

void ItemEditorOpen(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("bench-authoring-items-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  Resources::SetAuthoredRoot((root / "authoring").string());
  RegisterArenaAuthoringScreens();
  std::vector<double> opens, loads;  // the whole open, and the item's load in it
  size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::HeadlessApp app({.width = 1920, .height = 1080, .drawEveryFrame = false});
    SceneObject* tool = nullptr;
    app.BuildScene([&](Scene&) {
      SceneObject* canvas = DefaultControls::CreateCanvas("Canvas")->Object();
      SceneObject::Create("Pool")->AddComponent<SpritePool>();
      SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
      SceneObject* holder = SceneObject::Create("Tool", canvas);
      RectTransform::Get(holder)->SetSizeDelta({1920, 1080});
      holder->AddComponent<AuthoringContextView>();
      holder->AddComponent<AuthoringPackage>();
      tool = Templates::Instantiate(kAssetMakerTemplate, holder);
    });
    app.Step(2);
    AssetMakerMediator::Instance()->OnEnterLobby();
    app.Step();
    auto* data = tool->GetComponentInChildren<AssetMakerData>(true);
    const AuthoringCatalogItem* richest = nullptr;
    if (data && data->CatalogItems)
      for (const AuthoringCatalogItem& entry : *data->CatalogItems)
        if (entry.CatalogItem.ItemClass == "Item" && (!richest || Rows(entry) > Rows(*richest))) richest = &entry;
    Button* items = nullptr;
    for (Button* b : tool->GetComponentsInChildren<Button>(true))
      if (b->Object()->Name() == "ItemsCatalog") items = b;
    if (!richest || !items) {
      state.SkipWithError("no item editor or no item");
      break;
    }
    rows = Rows(*richest);
    const ::CatalogItem item = richest->CatalogItem;
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    items->onClick.Invoke();
    app.Step();
    const auto shown = std::chrono::steady_clock::now();
    ItemCreatorView* view = tool->GetComponentInChildren<ItemCreatorView>(false);
    if (view) view->LoadItem(&item);
    app.Step();
    const auto end = std::chrono::steady_clock::now();
    opens.push_back(std::chrono::duration<double>(end - begin).count());
    loads.push_back(std::chrono::duration<double>(end - shown).count());
    if (!view) state.SkipWithError("the item editor did not open");
  }
  state.counters["rows"] = static_cast<double>(rows);
  if (!loads.empty()) {
    std::nth_element(loads.begin(), loads.begin() + static_cast<std::ptrdiff_t>(loads.size() / 2), loads.end());
    state.counters["load_ms"] = loads[loads.size() / 2] * 1000;
  }
  ReportFrameBudget(state, opens, kOpenBudget);
  Resources::SetAuthoredRoot("");
  std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(ItemEditorOpen)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(UnitSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
