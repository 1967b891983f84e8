#pragma once
// Small screen markers over what the player can tap in the fight (a thrown object, a weak spot).
// A marker follows its target in screen space and hides when the target goes.
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/fight/FollowableTransform.h"

class QuickTarget : public platform::Component {
 public:
  platform::Ref<FollowableTransform> Target;

  void Follow(FollowableTransform* target);
  void OnTargetDisabled();

 protected:
  void LateTick() override;
};

class QuickTargetManager : public platform::Component {
 public:
  std::vector<QuickTarget*> Targets;
  const char* _onSelectSound = "keystroke_0";

  static QuickTargetManager* Instance() { return instance.Get(); }
  static void PlaceOnTarget(FollowableTransform* target);
  static void RemoveFromTarget(FollowableTransform* target);
  static void OnGameFinished();
  QuickTarget* GetTarget();

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<QuickTargetManager> instance;
};
