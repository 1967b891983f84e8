#pragma once
// The switch that shows or hides the hub's backdrops (the lobby's and the chapter page's parallax
// backdrops, its first and second child), and the blurred backdrop images whose hiding brings them
// back.
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"

class LobbyBackgroundsManager : public platform::Component {
 public:
  static LobbyBackgroundsManager* Instance() { return s_instance.Get(); }

  platform::SceneObject* LobbyBackground = nullptr;
  platform::SceneObject* ChapterSelectBackground = nullptr;
  // The visibility last asked for: a repeated request does nothing.
  bool visibility = true;

  void SetVisible(bool visible);
  // Its object activated and shown.
  void Activate();

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<LobbyBackgroundsManager> s_instance;
};

class LobbyBlurredImage : public platform::Component {
 public:
  // The blurred image that hid the backgrounds; no hub operation sets one.
  static LobbyBlurredImage* CurrentBlurrer() { return s_currentBlurrer.Get(); }

  float _delaySeconds = 0;

  void Show();

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override { s_currentBlurrer.Release(this); }

 private:
  static inline platform::SingleInstance<LobbyBlurredImage> s_currentBlurrer;
};

// A decoration of the hub that knocks and shakes when tapped.
class BackgroundDecoration : public platform::Component {
 public:
  void OnPressed();
};
