// Each arcade screen in the middle of play at 1920x1080, for a person to look at.
#include <gtest/gtest.h>

#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "zorv/arcade/games/ArcadeTestSupport.h"
#include "zorv/arcade/games/ArmWrestlingMiniGame.h"
#include "zorv/arcade/games/BlobWarsMiniGame.h"
#include "zorv/play/SceneHelpers.h"
#include "zorv/arcade/games/CastleDefenseMiniGame.h"
#include "zorv/arcade/games/FlappingMiniGame.h"
#include "zorv/arcade/games/MemoryMiniGame.h"
#include "zorv/arcade/games/PianoMiniGame.h"
#include "zorv/arcade/games/PuzzleMiniGame.h"
#include "zorv/arcade/games/SpaceShipMiniGame.h"

using namespace platform;

namespace {

// Saves the current frame as arcade-<name>.png in the test output folder. A failed save is
// reported with its path, but the test goes on to the remaining pictures.
void Shoot(ArcadeScene& scene, const std::string& name) {
  const std::string path = platform::testing::OutputDir() + "/arcade-" + name + ".png";
  EXPECT_TRUE(scene.app.Screenshot(path)) << path;
}

// Reads the table directly instead of through arcade::Text, whose fallback to English would hide a
// missing translation.
TEST(ArcadeTexts, EveryKeyHasTheFourLanguages) {
  auto text = Resources::LoadText(arcade::TextsPath);
  ASSERT_TRUE(text.has_value());
  auto texts = RecordSerializer::Deserialize<GameStrings>(*text);
  ASSERT_TRUE(texts.has_value());
  // An empty table would skip the loop below and pass without having checked anything.
  EXPECT_FALSE(texts->GameStringSets.Keys().empty());
  for (const std::string& key : texts->GameStringSets.Keys())
    for (const char* language : {"ENG", "POR", "RUS", "SPA"}) {
      const std::string* t = texts->GameStringSets.Find(key)->Strings.Find(language);
      EXPECT_TRUE(t && !t->empty()) << key << " " << language;
    }
}

// The longest texts of the overlays fit their boxes in every language.
TEST(ArcadeScreenShots, OverlaysInEveryLanguage) {
  ArcadeScene scene;
  Option* option = Option::Instance();
  ASSERT_NE(option, nullptr);
  for (auto [language, name] : {std::pair{LanguageType::Russian, "ru"}, std::pair{LanguageType::Spanish, "es"},
                                std::pair{LanguageType::Portuguese, "pt"}}) {
    // Set before the screens open, because arcade::Text looks up the language at the moment it is
    // called and returns a plain string; a label filled earlier would keep its old words.
    option->SetLanguage(language);
    // The base type is enough here, as the returned pointer is not used and only the picture
    // matters.
    scene.Open<MiniGame>(MiniGameType::BlobWars);
    Shoot(scene, std::string("blobwars-") + name);
    scene.Open<MiniGame>(MiniGameType::Space_Ship);
    Shoot(scene, std::string("spaceship-") + name);
  }
  option->SetLanguage(LanguageType::English);
}

TEST(ArcadeScreenShots, EveryScreenMidPlay) {
  ArcadeScene scene;
  // Chapter 2 games are hard more often than not: five rows.
  ZorvGameManager::GameData->StoryId = 2;
  // Reopens the screen with seeds 1 to 7 and stops at the first one that lays out five rows. If
  // none does, no picture is taken and the test still passes.
  for (uint64_t seed = 1; seed < 8; ++seed) {
    scene.app.Seed(seed);
    auto* memory = scene.Open<Memory_MiniGame>(MiniGameType::MemoryGame);
    if (memory && memory->_gridHeight == 5) {
      Shoot(scene, "memory-hard");
      break;
    }
  }
  // Back to the starting chapter value, so the hard-mode setup does not carry over into the
  // screens below.
  ZorvGameManager::GameData->StoryId = 0;
  // From here on each block runs only if Open returned the wanted type; a null result skips that
  // picture without failing the test.
  if (auto* memory = scene.Open<Memory_MiniGame>(MiniGameType::MemoryGame)) {
    memory->TryToFlip(memory->Nodes[3]);
    memory->TryToFlip(memory->Nodes[8]);
    scene.app.StepSeconds(0.35f);
    Shoot(scene, "memory");
  }
  if (scene.Open<Puzzle_MiniGame>(MiniGameType::Puzzle)) {
    scene.app.StepSeconds(2);
    Shoot(scene, "puzzle");
  }
  if (auto* piano = scene.Open<PianoMiniGame>(MiniGameType::Piano)) {
    piano->SetScore(3);
    // The wait is bounded by the 200, and its outcome is not checked, so a picture is taken even
    // if the Playing state was not reached.
    scene.app.StepUntil([&] { return piano->State() == PianoMiniGame::PianoState::Playing; }, 200);
    scene.app.Step(5);
    Shoot(scene, "piano");
  }
  if (auto* flapping = scene.Open<FlappyBat_MiniGame>(MiniGameType::FlappyBat)) {
    flapping->OnPointerDown({0, 0});
    // Taps again whenever the bat is below 0.5, checked every 0.1 s for at most 24 rounds, or 2.4
    // s of flight. The loop ends early if the bat dies.
    for (int i = 0; i < 24 && flapping->Player->isAlive; ++i) {
      if (flapping->Player->LatestPosition.y < 0.5f) flapping->OnPointerDown({0, 0});
      scene.app.StepSeconds(0.1f);
    }
    // Called directly, so the point and the coin do not depend on what the flight happened to
    // pass.
    flapping->AddPoint();
    flapping->AddCoin();
    Shoot(scene, "flapping");
  }
  if (auto* arms = scene.Open<MiniGame_ArmWrestling>(MiniGameType::ArmWrestling)) {
    // Input is ignored until the opponent is ready, about 1 s + 0.8 s after the start, and its
    // first action follows 0.4 s later. Three seconds gets past that 2.2 s, so the taps below
    // count.
    scene.app.StepSeconds(3);
    for (int i = 0; i < 6; ++i) {
      arms->OnPointerDown({0, 0});
      arms->OnPointerUp({0, 0});
    }
    scene.app.Step(3);
    Shoot(scene, "armwrestling");
  }
  if (auto* blobs = scene.Open<BlobWars_MiniGame>(MiniGameType::BlobWars)) {
    // The top lane chosen, blobs met in the lanes, and a queue blob tapped (its markers show).
    scene.app.StepSeconds(4);
    blobs->OnPointerUp(blobs->SpawnPoints[0]->Position);
    scene.app.StepSeconds(14);
    if (!blobs->PlayerQueue.empty()) {
      const Vector3 at = blobs->PlayerQueue.back()->Object()->Position();
      // Aims half a unit above the blob's origin rather than at the origin itself.
      blobs->OnPointerDown({at.x, at.y + 0.5f});
    }
    scene.app.Step(2);
    Shoot(scene, "blobwars");
  }
  if (auto* castle = scene.Open<MiniGame_CastleDefense>(MiniGameType::CastleDefense)) {
    castle->SpawnTarget(Target_CastleDefense::CastleTargetType::Goblin_Warrior);
    scene.app.StepSeconds(1.5f);
    castle->SpawnTarget(Target_CastleDefense::CastleTargetType::Goblin_Archer);
    scene.app.StepSeconds(1);
    // The list can hold inactive targets, so the first active one is tapped and the search stops
    // there.
    for (Target_CastleDefense* t : castle->Targets)
      if (t->Object()->ActiveSelf()) {
        const Vector3 at = t->Object()->Position();
        castle->OnPointerDown({at.x, at.y});
        break;
      }
    scene.app.Step(2);
    Shoot(scene, "castle");
  }
  if (auto* space = scene.Open<MiniGame_SpaceShip>(MiniGameType::Space_Ship)) {
    for (int i = 0; i < 30; ++i) {
      space->Ship->ApplyForceUp();
      space->Ship->ApplyLeftForce();
      scene.app.Step(1);
    }
    Shoot(scene, "spaceship");
  }
}

}  // namespace
