#pragma once
// The one dark, blurred backdrop of the arena's windows: lent to whichever window or pop-up opened
// last (a pop-up stays above the windows opened after it), given back as they close, and a tap on
// it closes the window it lies under. Its mediator is the entry point the windows and the blur
// setting use.
#include <vector>

#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"

class WindowView;

class BlurBackground : public platform::View {
 public:
  platform::Ref<platform::SceneObject> blurImage, normalImage;
  std::vector<platform::Ref<platform::SceneObject>> parentList;
  // The window a tap closes: the nearest window view at or above the current holder.
  platform::Ref<WindowView> _windowView;
  // False while the backdrop lies under a loading pop-up: a tap there does nothing.
  bool clicksEnabled = true;

  WindowView* GetWindowView() const { return _windowView.Get(); }
  void Init();
  void SetBlurOn(platform::SceneObject* parent);
  void RemoveBlur(platform::SceneObject* parent);
  void Refresh() { Initialize(); }
  void Initialize();
  void OnClick();

 protected:
  // At once, so windows opened in the first frame already find the mediator.
  void Initialise() override { RegisterWithContext(); }

 private:
  bool _initialised = false;
};

class BackgroundBlurrMediator : public platform::MediatorOf<BlurBackground> {
 public:
  static BackgroundBlurrMediator* Instance() { return s_instance.Get(); }

  BlurBackground* GetBlurBackground() const { return GetView(); }
  void SetBlurOn(platform::SceneObject* parent) {
    if (BlurBackground* b = GetView()) b->SetBlurOn(parent);
  }
  void RemoveBlur(platform::SceneObject* parent) {
    if (BlurBackground* b = GetView()) b->RemoveBlur(parent);
  }
  void Refresh() {
    if (BlurBackground* b = GetView()) b->Refresh();
  }

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<BackgroundBlurrMediator> s_instance;
};

// Turns its image into the dark blurred backdrop each time it is shown.
class BlurredImage : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _openAfterScreenShot;
  void HideMiniGameManager() {}
  void ShowMiniGameManager() {}

 protected:
  void OnShown() override;
};

// Makes its image a copy of its parent's picture, stretched over the parent.
class ShadeEffect : public platform::Component {
 public:
  void StretchToParent();

 protected:
  void OnFirstFrame() override;
};
