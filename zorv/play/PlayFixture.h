/*
 * Builds a small running game for a test and takes it down again. The constructor first puts the
 * static state into a known condition, then builds the scene and steps it, and the destructor
 * clears static state that would otherwise reach the next test. The raw pointers refer to
 * components of the scene inside app, so they must not be used after app has gone.
 */
#pragma once
// A Zorv play area for tests: settings and texts, the scheduler, the sprite pool, the camera rig,
// the main canvas with the input surface and the end screen, and the mini-game manager.
#include <memory>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/MiniGameEndScreen.h"
#include "zorv/play/SmallScreens.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"

struct PlayArea {
  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
  MiniGameManager* manager = nullptr;
  MiniGameTapScreen* tap = nullptr;
  MiniGameCamera* rig = nullptr;
  ZorvSpritePool* pool = nullptr;

  explicit PlayArea(platform::testing::HeadlessOptions options = {}) {
    using namespace platform;
    app = std::make_unique<platform::testing::HeadlessApp>(options);
    // Clearing comes before registering, so templates that an earlier test added under its own
    // paths do not carry over.
    Templates::Clear();
    RegisterPlayScreens();
    RegisterStandInScreens();
    ZorvGameManager::GameStarted = true;
    // The run data is in place before the scene is built, so components can already read it when
    // they start.
    ZorvGameManager::GameData = std::make_shared<ZorvGameData>();
    ZorvGameManager::GameData->CreateNewGame();
    MiniGameManager::SetDimmer(nullptr, nullptr);
    MiniGameManager::RouteWhenReady = false;
    MiniGameManager::EndScreen.Clear();
    MiniGameTapScreen::CreateTutorial.Clear();
    MiniGameScreenHooks::Get() = {};
    app->BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      option = settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      pool = SceneObject::Create("ZorvSpritePool")->AddComponent<ZorvSpritePool>();
      SceneObject* rigObject = SceneObject::Create("MiniGameCamera");
      rigObject->AddComponent<Animator>()->SetController(MiniGameCamera::Controller);
      rigObject->AddComponent<AudioSource>();
      SceneObject* orth = SceneObject::Create("Orthographic", rigObject);
      orth->SetLocalPosition({0, 0, -10});
      orth->AddComponent<Camera>();
      SceneObject* pers = SceneObject::Create("Perspective", rigObject);
      pers->AddComponent<Camera>()->SetOrthographic(false);
      pers->SetActive(false);
      rig = rigObject->AddComponent<MiniGameCamera>();
      Canvas* canvas = DefaultControls::CreateCanvas("MainCanvas");
      tap = DefaultControls::CreatePanel(canvas->Object(), "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      // The path is set while the scene is still being built, ahead of the steps below. Tests
      // expect the end screen to exist once this constructor returns.
      tap->_endScreenTemplate = MiniGame_EndScreen::TemplatePath;
      manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
      tap->_miniGameManager = manager;
    });
    app->Step(2);
  }
  ~PlayArea() {
    // The scene goes first, so components that are being destroyed still find the run data and the
    // hooks.
    app.reset();
    ZorvGameManager::GameData = nullptr;
    MiniGameManager::EndScreen.Clear();
    MiniGameScreenHooks::Get() = {};
  }
};
