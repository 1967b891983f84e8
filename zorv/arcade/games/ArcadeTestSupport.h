/*
 * Sets up the static game state and the templates first, then builds the scene that relies on them
 * and runs two frames. Open asks the manager for a screen, runs three more frames and hands it
 * back cast to the wanted type. The game data is static and the destructor clears it, so only one
 * ArcadeScene should be alive at a time.
 */
#pragma once
// A headless Zorv game scene with the arcade screens registered: the manager loads a screen the
// way a map node does, and a test reaches the screen and its overlay.
#include <memory>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/arcade/games/ArcadeScreens.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"

struct ArcadeScene {
  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080}};

  explicit ArcadeScene(uint64_t seed = 7) {
    app.Seed(seed);
    platform::Templates::Clear();
    RegisterArcadeScreens();
    RegisterStandInScreens();
    ZorvGameManager::GameStarted = true;
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    // Every record set, so no tutorial holds the screens back.
    auto& r = *ZorvGameManager::GameData->GameRecords;
    r.TapTap = r.ArmWrestler = r.Flitterwing = r.Piano = r.Boxers = 1;
    r.PuzzleTime = r.MemoryTime = 99;
    app.BuildScene([](platform::Scene&) {
      platform::SceneObject* cam = platform::SceneObject::Create("Main Camera");
      cam->SetLocalPosition({0, 0, -10});
      cam->AddComponent<platform::Camera>();
      platform::SceneObject* settings = platform::SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SoundPlayer::Create(settings);
      platform::SceneObject::Create("Updater")->AddComponent<Updater>();
      ZorvSounds::Create();
      auto* manager = platform::SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
      platform::SceneObject* canvas = platform::DefaultControls::CreateCanvas("ZorvMainCanvas")->Object();
      auto* tap = platform::DefaultControls::CreatePanel(canvas, "MiniGameTapScreen", {0, 0, 0, 0})
                      ->Object()
                      ->AddComponent<MiniGameTapScreen>();
      // The tap screen's links are set by hand, which is why the camera and the manager are
      // created before it.
      tap->_miniGameManager = manager;
      tap->_miniGameCamera = platform::Camera::Main();
    });
    app.Step(2);
  }
  ~ArcadeScene() { ZorvGameManager::GameData = nullptr; }

  // Gives null when the running screen is not a T, so callers must check the result before using
  // it.
  template <class T>
  T* Open(MiniGameType type) {
    MiniGameManager::GoToMiniGame(type, false);
    app.Step(3);
    return dynamic_cast<T*>(MiniGameManager::MiniGame());
  }
  ZorvRecords& Records() { return *ZorvGameManager::GameData->GameRecords; }
};
