#pragma once
// For tests: a headless scene with the settings, the scheduler and the audio service, stepped in
// frames of 1/32 s (exact in binary, so fade and flight times come out even). What played is read
// from the audio layer's bookkeeping; nothing is mixed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/audio/Audio.h"
#include "platform/testing/HeadlessApp.h"

class SoundFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 32.f;
  // Owns the providers a test installs for the higher floors.
  platform::Lifetimed providerOwner;
  platform::Lifetimed& owner = providerOwner;

  void SetUp() override {
    app = std::make_unique<platform::testing::HeadlessApp>(platform::testing::HeadlessOptions{.dt = kDt});
    app->BuildScene([this](platform::Scene&) {
      option = platform::SceneObject::Create("Settings")->AddComponent<Option>();
      platform::SceneObject::Create("Updater")->AddComponent<Updater>();
      player = SoundPlayer::Create();
    });
    option->SetHasSound(true);
    option->SetSoundVolume(1);
    option->SetHasMusic(true);
    option->SetMusicVolume(1);
    app->Step();
    platform::Audio::ClearPlayed();
  }
  void TearDown() override {
    SoundPlayer::CurrentMiniGame.Clear();
    SoundPlayer::CurrentMenuType.Clear();
    app.reset();
    Option::hooks = {};
  }

  // Steps past the silent first second.
  void Unmute() { app->StepSeconds(1.1f); }

  // The clips started since the last call (one-shots and loops), in order.
  std::vector<platform::PlayedSound> TakePlayed() {
    auto played = platform::Audio::Played();
    platform::Audio::ClearPlayed();
    return played;
  }
  std::vector<std::string> TakePlayedNames() {
    std::vector<std::string> names;
    for (const auto& p : TakePlayed()) names.push_back(p.clip);
    return names;
  }

  std::unique_ptr<platform::testing::HeadlessApp> app;
  Option* option = nullptr;
  SoundPlayer* player = nullptr;
};
