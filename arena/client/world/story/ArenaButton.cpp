/*
 * Shows one arena according to its lock state and turns presses into either an entry or a refusal.
 * Init finds the parts by child order and hooks up the language and press events. After that
 * SetState stores the state and OnStateChanged redraws from it, while OnFocus handles the light
 * and title separately. Accepted presses go to the ChapterSelectionManager by ArenaID, and
 * ArenaButtonStateCheck copies the lock state into the animator.
 */
#include "arena/client/world/story/ArenaButton.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/ColorText.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

// Reads children by index: 0 is the light, 1 the title, 2 the picture. Reordering them in the
// builder would wire the wrong parts. Light and title start hidden until OnFocus shows them.
void ArenaButton::Init(int32_t id) {
  SceneObject* o = Object();
  if (SceneObject* third = o->GetChild(2)) mainImage = third->GetComponent<Image>();
  if (SceneObject* first = o->GetChild(0)) {
    ArenaLight = first;
    first->SetActive(false);
  }
  ArenaID = id;
  if (!Animator) Animator = o->GetComponent<platform::Animator>();
  // A title animator set beforehand skips this whole lookup, the label included, so whoever
  // presets TitleAnimator must preset ArenaTitleText too.
  if (!TitleAnimator)
    if (SceneObject* second = o->GetChild(1)) {
      if (SceneObject* text = second->GetChild(0)) ArenaTitleText = text->GetComponent<Label>();
      TitleAnimator = second->GetComponent<platform::Animator>();
      if (!TitleAnimator) TitleAnimator = second->AddComponent<platform::Animator>();
    }
  if (TitleAnimator) TitleAnimator->Object()->SetActive(false);
  if (!ButtonTransform) ButtonTransform = o;
  Option::LanguageChanged.Add(this, [this] {
    if (ArenaTitleText) ArenaTitleText->SetText(GameStringPool::GetString("NAME_ARENA_" + std::to_string(ArenaID)));
  });
  if (Button* button = o->GetComponentInChildren<Button>(true)) button->onClick.Add(this, [this] { OnArenaPressed(); });
}

void ArenaButton::SetState(ArenaLockType state) {
  _state = state;
  OnStateChanged();
}

void ArenaButton::OnStateChanged() {
  Log::Debug(Object()->Name() + ": On Arena Button State Changed: " + EnumToString(_state));
  SceneObject* o = Object();
  auto setAnimator = [this](bool on) {
    if (Animator) Animator->SetEnabled(on);
  };
  // Locked leaves the picture's sprite and colour alone, so a new button keeps the dim tint its
  // builder gave it until it is first unlocked or completed.
  switch (_state) {
    case ArenaLockType::Locked:
      o->SetActive(true);
      setAnimator(true);
      if (_locked) _locked->SetActive(true);
      if (_medal) _medal->SetActive(false);
      break;
    case ArenaLockType::Unlocked:
      o->SetActive(true);
      setAnimator(true);
      if (_locked) _locked->SetActive(false);
      if (mainImage) {
        mainImage->SetSprite(_spriteUnlocked);
        mainImage->SetColor(Color::White());
      }
      if (_medal) _medal->SetActive(false);
      break;
    case ArenaLockType::Hidden:
      o->SetActive(false);
      setAnimator(false);
      break;
    case ArenaLockType::Completed:
      o->SetActive(true);
      setAnimator(true);
      if (_locked) _locked->SetActive(false);
      if (mainImage) {
        mainImage->SetSprite(_spriteLocked);
        // The tint falls back to white if the colour text cannot be parsed.
        mainImage->SetColor(ParseHtmlColor(kCompletedColour).value_or(Color::White()));
      }
      if (_medal) _medal->SetActive(true);
      break;
    default: break;
  }
}

// Showing goes through OnStateChanged instead of simply activating the object, so an arena whose
// state is Hidden stays hidden. Hiding does not touch the stored state.
void ArenaButton::SetVisibility(bool visible) {
  isVisible = visible;
  if (visible)
    OnStateChanged();
  else
    Object()->SetActive(false);
}

void ArenaButton::OnFocus(bool focused) {
  if (ArenaTitleText) ArenaTitleText->SetText(GameStringPool::GetString("NAME_ARENA_" + std::to_string(ArenaID)));
  // A locked arena never lights up, though its title still appears on focus.
  if ((_state == ArenaLockType::Unlocked || _state == ArenaLockType::Completed) && ArenaLight)
    ArenaLight->SetActive(focused);
  if (!TitleAnimator) return;
  if (focused) {
    if (!TitleAnimator->Object()->ActiveSelf()) TitleAnimator->Object()->SetActive(true);
    TitleAnimator->SetTrigger("Appear");
  } else if (TitleAnimator->HasParameter("Disappear")) {
    TitleAnimator->SetTrigger("Disappear");
  } else {
    // Without its animation the title simply goes.
    TitleAnimator->Object()->SetActive(false);
  }
}

// Any state but Locked is passed on, so completed arenas can be entered again. A locked one plays
// the error sound and the OnLocked trigger, and arena 5 also asks the shell for its cutscene.
void ArenaButton::OnArenaPressed() {
  if (_state != ArenaLockType::Locked) {
    if (ChapterSelectionManager* manager = ChapterSelectionManager::Instance()) manager->OnArenaPressed(ArenaID);
    return;
  }
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayOneShot("error_sound");
  if (Animator) Animator->SetTrigger("OnLocked");
  if (ArenaID == kLockedCutsceneArena) ShellPort::Get().TryShowCinematic(kLockedCutscene, false);
}

// The stop may be an object apart from the button; the button's own place serves only when none is
// set.
Vector3 ArenaButton::Position() const { return ButtonTransform ? ButtonTransform->Position() : Object()->Position(); }

void ArenaButtonStateCheck::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (!_button) return;
  const ArenaLockType state = _button->State();
  // Hidden counts as locked here as well: only Unlocked and Completed clear the flag.
  animator.SetBool("Locked", state != ArenaLockType::Unlocked && state != ArenaLockType::Completed);
}
