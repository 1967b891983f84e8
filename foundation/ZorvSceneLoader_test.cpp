/*
 * Checks the fill formula on its own, then the whole boot sequence in a headless app: two
 * registered scenes, frames stepped by hand, and the bar sampled until the active scene changes.
 */
#include "foundation/ZorvSceneLoader.h"

#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

TEST(ZorvSceneLoader, BarShowsProgressOverNinetyPercentCapped) {
  struct Case {
    float progress, fill;
  };
  for (Case c : {Case{0, 0}, Case{0.45f, 0.5f}, Case{0.9f, 1}, Case{1, 1}})
    EXPECT_FLOAT_EQ(ZorvSceneLoader::BarFill(c.progress), c.fill) << c.progress;
}

TEST(ZorvSceneLoader, WaitsHalfASecondThenReplacesTheBootSceneWhileTheBarFills) {
  platform::testing::HeadlessApp app;
  Ref<Image> bar;
  SceneManager::Register(0, "Boot", [&](Scene&) {
    SceneObject* barParent = SceneObject::Create("BarFrame");
    bar = SceneObject::Create("Bar", barParent)->AddComponent<Image>();
    auto* loader = SceneObject::Create("Loader")->AddComponent<ZorvSceneLoader>();
    loader->_nextSceneName = "Game";
    loader->_loadingBar = bar;
  });
  SceneManager::Register(1, "Game", [](Scene&) { SceneObject::Create("GameRoot"); });
  SceneManager::LoadScene("Boot");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
  EXPECT_FALSE(bar->Object()->ActiveInHierarchy());
  // Stops just short of the half second, so the boot scene must still be active and the bar's
  // parent still hidden.
  app.StepSeconds(0.45f);
  EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Boot");
  EXPECT_FALSE(bar->Object()->ActiveInHierarchy());
  std::vector<float> fills;
  ASSERT_TRUE(app.StepUntil([&] {
    // The bar belongs to the boot scene and may be gone on the last sample, hence the test before
    // reading it.
    if (bar) fills.push_back(bar->FillAmount());
    return SceneManager::GetActiveScene()->Name() == "Game";
  }, 120));
  // A count of one shows that the boot scene was replaced, not joined.
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_NE(SceneObject::Find("GameRoot"), nullptr);
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_GT(fills.back(), 0.f);
}

}  // namespace
