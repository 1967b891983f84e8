#pragma once
// The tutorial shown before a kind of game until the player has a first record in it: pages from
// "ZorvTutorials", a skip button that turns them, and the waiting screen's start when it closes.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "zorv/run/MiniGame.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Animator;
}

// The pages of one kind of game.
class ZorvTutorialScreen : public platform::Component {
 public:
  MiniGameType _miniGameType = MiniGameType::Null;
  std::vector<platform::Ref<platform::SceneObject>> _screens;
  int currentScreenIndex = -1;
  MiniGameType GetMiniGameType() const { return _miniGameType; }
  bool TryShowNextScreen();

 protected:
  void Initialise() override;
};

// The presenter figure on a page.
class ZorvTutorialBabe : public platform::Component {
 public:
  static constexpr const char* PictureDefault = "Zorv/Sprites/Tutorial/Presenter";
  static constexpr const char* PictureAlternate = "Zorv/Sprites/Tutorial/Presenter_Alt";
  void PlayClip(const std::shared_ptr<platform::AudioClip>& clip);

 protected:
  // Half the time she wears her other look.
  void OnFirstFrame() override;
};

class ZorvTutorial : public ZorvWindow {
 public:
  static constexpr const char* Folder = "ZorvTutorials";
  static constexpr const char* WindowName = "ZorvTutorial";

  platform::Ref<platform::SceneObject> _skipBtn;
  platform::Ref<::MiniGame> MiniGame;
  platform::Ref<ZorvTutorialScreen> CurrentTutorial;

  void LoadTutorialForMiniGame(::MiniGame* mini);
  // The template path of the first page set for the screen's type, or empty.
  static std::string GetTutorialFor(const ::MiniGame* mini);
  void OnSkip();
  void BringToFront();
  void CloseWindow() override;

  // Creates the tutorial window under `parent` for the screen; false when the folder holds none.
  static bool CreateFor(platform::SceneObject* parent, ::MiniGame* screen);

 protected:
  void Initialise() override;

 private:
  platform::Ref<platform::Animator> _skipAnimator;
};

// The tutorial window and a page set for every kind of game that has one, from the authored pages.
void RegisterZorvTutorialTemplates();
