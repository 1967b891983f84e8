/*
 * Checks that changing the language through Option rewrites the labels under a MainCanvas,
 * including one that is inactive.
 */
#include "arena/client/hub/MainCanvas.h"

#include <gtest/gtest.h>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"

namespace {

using platform::SceneObject;

TEST(MainCanvasTest, LanguageChangeRefreshesEveryTextUpdaterUnderTheCanvas) {
  platform::testing::HeadlessApp app;
  Option* option = nullptr;
  std::vector<platform::Label*> labels;
  app.BuildScene([&](platform::Scene&) {
    option = SceneObject::Create("Option")->AddComponent<Option>();
    SceneObject* canvas = SceneObject::Create("MainCanvas");
    canvas->AddComponent<MainCanvas>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* obj = SceneObject::Create("Label" + std::to_string(i), canvas);
      labels.push_back(obj->AddComponent<platform::Label>());
      obj->AddComponent<TextUpdater>()->_code = "OK";
      if (i == 2) obj->SetActive(false);  // hidden labels are refreshed too
    }
  });
  app.Step();
  // Set first so that the switch to Spanish is a real change, whatever language the option started
  // with.
  option->SetLanguage(LanguageType::English);
  option->SetLanguage(LanguageType::Spanish);
  for (platform::Label* label : labels) EXPECT_EQ(label->Text(), "Aceptar");
  // The string table is static, so it is reset to keep the Spanish texts out of later tests.
  GameStringPool::ResetStrings();
}

}  // namespace
