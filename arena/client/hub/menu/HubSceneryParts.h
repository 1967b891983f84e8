#pragma once
// The hub's small components: a scroll list's gear sound, the spell book's two-sided page
// selector, an input field that keeps focus on a desktop, a loader that puts an object template
// under a scene object while it shows, and the user panel and player stats placeholders.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"

namespace platform {
class AudioClip;
class ScrollRect;
}  // namespace platform

class ScrollSound : public platform::Component {
 public:
  platform::ScrollRect* scrollRect = nullptr;
  std::shared_ptr<platform::AudioClip> _clickSound;
  float yIncrement = 0.05f;
  float _rotationSpeed = 1;
  float lastPosY = 0, lastRotationY = 0, lastClick = 0;
  std::vector<platform::SceneObject*> _gears;

  // y: the vertical scroll position 0..1.
  void OnScrollValueChanged(float x, float y);
  // Clicks played so far (one per counted step at most every 0.2 s).
  int clicksPlayed = 0;

 protected:
  void OnFirstFrame() override;
};

class SpellSideManager : public platform::Component {
 public:
  std::vector<platform::SceneObject*> _front, _back;

  void Select(const platform::SceneObject* object);
  static int FindIndex(const platform::SceneObject* object, const std::vector<platform::SceneObject*>& objects);
  void SelectIndex(int index);
  void TurnPageLeft();
  void TurnPageRight();

 protected:
  void OnShown() override { SelectIndex(0); }
};

class FocusInputField : public platform::InputField {
 public:
  // After a submit a desktop player goes on typing; a phone's keyboard closes as usual.
  void Submit();

 protected:
  void Initialise() override;
};

class TemplateLoader : public platform::Component {
 public:
  // The template's registered path.
  std::string _template;
  bool DestroyOnExit = true;
  // Loads only in a developer run.
  bool DebugOnly = false;
  platform::SceneObject* LoadedObject = nullptr;

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  // Owns the pending destruction: replaced to cancel it.
  std::unique_ptr<platform::Lifetimed> _pendingDestroy;
};

class UserPanel : public platform::Component {};

class PlayerStatsView : public platform::View {
 public:
  void Init() {}
};

class PlayerStatsMediator : public platform::MediatorOf<PlayerStatsView> {
 public:
  static PlayerStatsMediator* Instance() { return s_instance.Get(); }
  PlayerStatsView* View() const { return GetView(); }
  void OnCharacterStatsUpdated() {}

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<PlayerStatsMediator> s_instance;
};
