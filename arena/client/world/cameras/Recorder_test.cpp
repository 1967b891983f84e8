/*
 * Drives the camera place recorder and the battle backdrop manager in a headless app and checks
 * what they leave behind. The recorder cases build a hub camera, hang a recorder with its label
 * beside it, and catch the written setup text through the static WriteSetupFile provider, so a
 * save can be read back as a table without a real file. Results show in the returned flag, the
 * captured text or the label. The backdrop case stands alone, with its own app and a plain camera.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "arena/client/world/ArenaWorldScreens.h"
#include "arena/client/world/cameras/BattleBackground.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "arena/client/world/cameras/HubCameraFixture.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// Adds a recorder and its label to the hub camera scene. The label is assigned before the Step,
// and the tests touch Slots only after Build. Build hides the base version, so it has to call it
// by name to get the camera.
struct RecorderFixture : HubCameraFixture {
  void Build() {
    HubCameraFixture::Build();
    RegisterArenaWorldScreens();
    app.BuildScene([&](Scene&) {
      SceneObject* o = SceneObject::Create("Recorder");
      label = SceneObject::Create("Label", o)->AddComponent<Label>();
      recorder = o->AddComponent<CameraResolutionRecorder>();
      recorder->_label = label;
    }, "Recorder");
    app.Step();
  }
  CameraResolutionRecorder* recorder = nullptr;
  Label* label = nullptr;
};

TEST_F(RecorderFixture, SavingAPlaceAtANewShapeAddsItAndWritesTheTableInOrderThroughTheAuthoredFiles) {
  // The table is seeded out of order, 2.0 before 1.5, so finding 1.5 first in the written text
  // proves that saving sorts by ratio. The checks by index also need the fixture's own aspect to
  // lie between the two.
  CameraRatioObjects::Loaded->Ratios = {{2.0f, {{static_cast<uint8_t>(BackgroundTarget::Shop), 1, 1, 1}}},
                                        {1.5f, {{static_cast<uint8_t>(BackgroundTarget::Shop), 2, 2, 2}}}};
  Build();
  const std::optional<std::string> shipped = Resources::LoadText("Setup/CameraRatios");
  Lifetimed owner;
  std::vector<std::pair<std::string, std::string>> written;
  // The writer stands in for the disk: it keeps each path and text and reports success by
  // returning true. Each save appends one entry, so back() is the latest table.
  CameraResolutionRecorder::WriteSetupFile.Set(&owner, [&](const std::string& path, const std::string& text, std::string&) {
    written.emplace_back(path, text);
    return true;
  });
  ASSERT_EQ(recorder->Slots.size(), 9u);
  Cam()->Object()->SetPosition({3, 4, 0});
  Cam()->SetOrthographicSize(2.5f);
  recorder->Slots[5]->Save();  // Spells
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, "Setup/CameraRatios.json");
  const auto table = RecordSerializer::Deserialize<CameraRatioObjects>(written[0].second);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->Ratios.size(), 3u);
  EXPECT_FLOAT_EQ(table->Ratios[0].ratio, 1.5f);
  // A 16:9 view, for example, must be stored as 1.7778 and not as 1.78.
  EXPECT_FLOAT_EQ(table->Ratios[1].ratio, Cam()->Aspect()) << "the shape as measured, not in hundredths";
  EXPECT_FLOAT_EQ(table->Ratios[2].ratio, 2.0f);
  ASSERT_EQ(table->Ratios[1].CameraPositions.size(), 1u);
  const CameraPosition& spells = table->Ratios[1].CameraPositions[0];
  EXPECT_EQ(spells.background_target, static_cast<uint8_t>(BackgroundTarget::Spells));
  EXPECT_FLOAT_EQ(spells.x, 3);
  EXPECT_FLOAT_EQ(spells.camera_size, 2.5f);
  EXPECT_EQ(Resources::LoadText("Setup/CameraRatios"), shipped) << "the installed table is left alone";

  // The shape has not changed since the first save, so this one must find the entry made then. Its
  // single Spells place goes from x 3 to x 7.
  Cam()->Object()->SetPosition({7, 4, 0});
  recorder->SavePosition(BackgroundTarget::Spells);
  const auto again = RecordSerializer::Deserialize<CameraRatioObjects>(written.back().second);
  ASSERT_TRUE(again);
  ASSERT_EQ(again->Ratios[1].CameraPositions.size(), 1u) << "the place is replaced, not added";
  EXPECT_FLOAT_EQ(again->Ratios[1].CameraPositions[0].x, 7);
  EXPECT_EQ(label->Text().find("Target:Spells (5)") != std::string::npos, true) << label->Text();
}

TEST_F(RecorderFixture, AFailedSaveSaysSoOnTheScreen) {
  Build();
  Lifetimed owner;
  // A writer fails by returning false and filling the error text; the recorder has to pass that
  // text on to the label.
  CameraResolutionRecorder::WriteSetupFile.Set(&owner, [](const std::string&, const std::string&, std::string& error) {
    error = "the folder is read-only";
    return false;
  });
  recorder->SavePosition(BackgroundTarget::Shop);
  EXPECT_NE(label->Text().find("read-only"), std::string::npos) << label->Text();
}

TEST_F(RecorderFixture, WithoutAPlaceToWriteNothingIsSavedAndTheScreenSaysSo) {
  Build();
  // WriteSetupFile is static, so this case relies on no writer being installed when it runs. The
  // colour tag in the label is what marks the message.
  EXPECT_FALSE(recorder->Save());
  EXPECT_NE(label->Text().find("<color="), std::string::npos) << label->Text();
}

TEST_F(RecorderFixture, GoToMovesTheHubCameraAndTheBattleRecorderListsOnlyTheBattlesStart) {
  Build();
  recorder->Slots[0]->GoTo();  // MainBase
  // The target already reads as MainBase while the state is still moving, so the current target
  // means where the camera is heading, not where it has arrived.
  EXPECT_EQ(view->CurrentBackgroundTarget(), BackgroundTarget::MainBase);
  EXPECT_EQ(view->State(), CameraView::CameraState::moving);
  // Set after Build on purpose: Places() has to follow the flag as it stands at the call.
  recorder->_isBattle = true;
  EXPECT_EQ(recorder->Places(), std::vector{BackgroundTarget::BattleInitial});
}

TEST(BattleBackgroundTest, AMapGetsItsOwnBackdropOrTheFirstAndLayersKeepInsideTheirHeights) {
  platform::testing::HeadlessApp app;
  RegisterArenaWorldScreens();
  BattleBackgroundManager* manager = nullptr;
  Camera* camera = nullptr;
  app.BuildScene([&](Scene&) {
    manager = SceneObject::Create("Backdrops")->AddComponent<BattleBackgroundManager>();
    camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  });
  BattleBackgroundParallax* winter = manager->CreateBackground(3);
  ASSERT_NE(winter, nullptr);
  EXPECT_EQ(winter->_mapType, 3);
  BattleBackgroundParallax* dark = manager->CreateBackground(104);
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(dark->_mapType, 104);
  // No backdrop has map type 55, so the manager falls back to the one with type 0.
  BattleBackgroundParallax* unknown = manager->CreateBackground(55);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->_mapType, 0) << "the folder's first";
  app.Step();
  // Three backdrops were made in a row. Replaced ones may still hang under the manager while being
  // destroyed, so the count skips those.
  int kept = 0;
  for (SceneObject* child : manager->Object()->Children())
    if (!child->IsDestroying() && child->GetComponent<BattleBackgroundParallax>()) ++kept;
  EXPECT_EQ(kept, 1) << "one backdrop at a time";

  unknown->Init(camera);
  ASSERT_NE(unknown->GetForeGroundSpriteRenderer(), nullptr);
  // Amplitude 1 with heights from 0 to 2: the layer follows the camera fully but may not rise
  // above 2. The loop negates each drop, so the camera heights tried are 1, 10 and 1000.
  unknown->_amplitude_MinH_MaxH[0] = {1, 0, 2};
  for (float drop : {-1.f, -10.f, -1000.f}) {
    unknown->UpdatePosition({0, -drop});
    EXPECT_LE(unknown->_transforms[0]->LocalPosition().y, 2 + 1e-4f) << drop;
  }
  unknown->UpdatePosition({0, 1000});
  EXPECT_FLOAT_EQ(unknown->_transforms[0]->LocalPosition().y, 2);
  // Sideways there is no such limit: with amplitude 1, a camera at x 4 shifts the layer by 4 from
  // its initial place.
  unknown->UpdatePosition({4, 0.5f});
  EXPECT_FLOAT_EQ(unknown->_transforms[0]->LocalPosition().x, unknown->InitialPositions[0].x + 4);
}

}  // namespace
