/*
 * Lets one character speak through its animator, speech bubble and sounds, while the manager picks
 * the words. Taps go up to the manager, which answers through OnPressedResponse; the end of a
 * bubble goes up too and asks for the next conversation line.
 */
#include "arena/client/world/ambient/StoryCharacter.h"

#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"

namespace world {

namespace {
void Play(const char* sound) { SoundPlayer::PlayClip(SoundPlayer::GetClip(sound), 1); }
}  // namespace

void StoryCharacter::Init(world::StoryCharacterManager* manager) {
  StoryCharacterManager = manager;
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  if (!_speechBubble) _speechBubble = Object()->GetComponentInChildren<SpeechBubble>(true);
  if (_speechBubble) _speechBubble->Init(this);
}

bool StoryCharacter::BubbleShowing() const { return _speechBubble && _speechBubble->Object()->ActiveSelf(); }

bool StoryCharacter::OnDialog(const std::string& msg) {
  if (!Object()->ActiveInHierarchy()) return false;
  if (Animator) Animator->SetTrigger("OnSpeak");
  if (_speechBubble) _speechBubble->Show(msg);
  Play("bubble");
  // True tells the manager to wait for this bubble's OnBubbleEnd; without a bubble nothing would
  // call back, so it must move on by itself.
  return _speechBubble != nullptr;
}

void StoryCharacter::OnPressedResponse(const std::string& msg) {
  // A line still on show is not replaced by a tap; then just the sounds play.
  if (!BubbleShowing()) {
    if (Animator) Animator->SetTrigger("OnTap");
    if (_speechBubble) _speechBubble->Show(msg);
  }
  Play("hit_fist");
  Play("male_speak_0");
}

void StoryCharacter::OnStoryCharacterPressed() {
  if (StoryCharacterManager) StoryCharacterManager->OnPressed(this);
}

void StoryCharacter::GetScared() {
  if (Animator) Animator->SetTrigger("OnTap");
}

void StoryCharacter::OnBubbleEnd() {
  if (StoryCharacterManager) StoryCharacterManager->RequestNextDialog();
}

}  // namespace world
