#pragma once
// The pop-ups that greet the player back on a hub screen: one trophy pop-up that shows the fresh
// trophies one per appear animation, then the level-up pop-up the player closes. Both are windows
// of the window stack, made for one sequence under the notification layer and destroyed after it.
// The layer is the run's notification view while it lives (the window manager makes it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/CurrentInstance.h"
#include "zorv/run/ZorvNotificationManager.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class ZorvNotification : public ZorvWindow {
 public:
  // Hides the pop-up.
  virtual void Close();
  // The back button and "close all" end the pop-up the way its own control would.
  void CloseWindow() override { Close(); }
};

class ZorvTrophy : public ZorvNotification, public platform::AnimationEventReceiver {
 public:
  static constexpr const char* AppearTrigger = "Appear";
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Label> _label;
  std::vector<ZorvTrophyData> _list;

  void ShowTrophies(std::vector<ZorvTrophyData> list);
  // Shows the first waiting trophy; with none left the pop-up finishes 0.1 s later. The appear
  // animation calls it at its end.
  void ShowNextTrophy();
  void OnFinished();
  // Ending early (back button, close all) still hands the sequence on, once.
  void Close() override;
  // The trophy on show, for tests and scripted runs.
  const ZorvTrophyData& Shown() const { return _shown; }
  bool Finished() const { return _finished; }

 protected:
  void Initialise() override;
  void LateTick() override;

 private:
  ZorvTrophyData _shown;
  bool _finished = false;
};

class ZorvLevelUp : public ZorvNotification {
 public:
  std::vector<std::shared_ptr<platform::AudioClip>> _voices;
  platform::Ref<platform::Label> _text;
  platform::Ref<platform::SceneObject> _closeBtn;

  void Speak();
  void Close() override;
  bool Closed() const { return _closed; }

 protected:
  void Initialise() override;
  void OnShown() override;

 private:
  bool _closed = false;
};

// The layer of the main canvas that holds the pop-ups of one sequence.
class ZorvNotificationLayer : public platform::Component, public ZorvNotificationView {
 public:
  static constexpr const char* LayerTemplate = "ZorvWindows/Notifications";
  static constexpr const char* TrophyTemplate = "ZorvWindows/Trophy";
  static constexpr const char* LevelUpTemplate = "ZorvWindows/LevelUp";
  // Set by the screens above to add the replay of the stat-point dice in front of the level-up
  // window's content; unset, the content shows at once.
  static inline std::function<void(platform::SceneObject* window, platform::SceneObject* content)> DecorateLevelUp;

  static ZorvNotificationLayer* Instance() { return s_instance.Get(); }
  // Becomes the current layer and the run's view; hides itself and drops whatever it held.
  void Init();

  void ShowTrophies(std::vector<ZorvTrophyData> list) override;
  void ShowLevelUp() override;
  // Stays up while a pop-up of the sequence is still on.
  void Hide() override;
  bool IsShowing() const override;

  // The pop-ups of the running sequence, or null.
  ZorvTrophy* Trophy() const { return _trophy.Get(); }
  ZorvLevelUp* LevelUp() const { return _levelUp.Get(); }

 protected:
  void OnDestroyed() override;

 private:
  platform::Ref<ZorvTrophy> _trophy;
  platform::Ref<ZorvLevelUp> _levelUp;
  void Raise();
  static inline platform::SingleInstance<ZorvNotificationLayer> s_instance;
};

void RegisterZorvNotificationTemplates();
