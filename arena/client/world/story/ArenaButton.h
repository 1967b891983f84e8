#pragma once
// One arena of the chapter backdrop: its picture, lock overlay, medal, light and title, shown by the
// player's story progress; a press enters the arena, or says it is locked.
#include <cstdint>
#include <string>

#include "arena/rules/ArenaLockType.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"

class ArenaButton : public platform::Component {
 public:
  static constexpr const char* kCompletedColour = "#ffd200ff";
  static constexpr int32_t kLockedCutsceneArena = 5;
  static constexpr int32_t kLockedCutscene = 2116;

  platform::Ref<platform::SceneObject> _locked;  // the lock overlay
  platform::Ref<platform::SceneObject> ButtonTransform;
  platform::SpritePtr _spriteLocked, _spriteUnlocked;
  platform::Ref<platform::SceneObject> _medal;
  platform::Ref<platform::Image> mainImage;
  platform::Ref<platform::Animator> Animator, TitleAnimator;
  platform::Ref<platform::Label> ArenaTitleText;
  bool isVisible = true;
  platform::Ref<platform::SceneObject> ArenaLight;
  int32_t ArenaID = 0;

  ArenaLockType State() const { return _state; }
  // Refreshes the look.
  void SetState(ArenaLockType state);
  void Init(int32_t id);
  void OnFocus(bool focused);
  void SetVisibility(bool visible);
  void Lock() { SetState(ArenaLockType::Locked); }
  void OnStateChanged();
  void OnArenaPressed();
  // Where the camera stands to show this arena.
  platform::Vector3 Position() const;

 private:
  ArenaLockType _state = ArenaLockType::Locked;
};

// On the arena button's animator states: on entering one, the animator's "Locked" follows the button.
class ArenaButtonStateCheck : public platform::StateBehaviour {
 public:
  explicit ArenaButtonStateCheck(const ArenaButton* button) : _button(button) {}
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;

 private:
  platform::Ref<const ArenaButton> _button;
};
