#pragma once
// The overlay of a screen: an interface template of the same type, created under the main canvas
// beside its screen. The base wires the return button, can be made invisible for screen captures
// and keeps the node map's tip timer; the heads-up parts of each overlay come with their screens.
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameType.h"

class MiniGameUI : public platform::Component {
 public:
  static constexpr float TIP_TIME = 8;
  // The next tip comes this long after the last one.
  static constexpr float TIP_INTERVAL = 60;

  MiniGameType _type = MiniGameType::Null;
  // Holds the return button; optional.
  platform::Ref<platform::SceneObject> _returnButton;

  // The most recently created overlay; cleared when that overlay goes.
  static MiniGameUI* Instance() { return s_instance.Get(); }

  MiniGameType Type() const { return _type; }
  bool IsCutscene() const;
  // Opacity 1 or 0; the overlay keeps working either way.
  void SetVisible(bool visible);
  float TipTimer() const { return _tipTimer; }
  int TipsRolled() const { return _tipsRolled; }

  virtual void OnReturn();
  // Nothing in the framework raises it.
  virtual void OnMiniGameStarted() {}
  // The screen finished: the overlay winds its controls down.
  virtual void OnGameMiniGameFinished() {}

 protected:
  void Initialise() override;
  void Tick() override;
  void OnShown() override;
  void OnDestroyed() override;
  void RefreshTip();
  // The node map's tip hook; it shows nothing.
  virtual void TryShowTip() {}

 private:
  void CheckIfVisible();
  float _tipTimer = 0;
  int _tipsRolled = 0;
  static inline platform::SingleInstance<MiniGameUI> s_instance;
};
