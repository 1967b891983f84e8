/*
 * Plays the brief announcements for purchases, learned spells and ingredients, and earned
 * trophies, one window per kind under a shared dimmer. The manager finds the first child animation
 * of the requested kind, dims the scene, then hands over the picture or the trophy list. The
 * window closes through its Hide, which either moves on to the next queued trophy or asks the
 * manager on its parent object to undim. Delayed calls are tied to one showing by a counter, so a
 * window that was closed and reopened is not touched by a timer from before.
 */
#include "arena/client/kit/popups/QuickUIAnimation.h"

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/ports/InterfaceStateHooks.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/rules/TrophyInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"

using namespace platform;

namespace {
void PlayOne(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}
// A window without an animation of its own takes taps once its appearance could have been seen.
constexpr float kInteractableAfter = 0.6f;
}  // namespace

// Taps are refused from here until MakeWindowInteractable runs. The count identifies this showing:
// if it begins as 1, OnHidden makes it 2 and reopening makes it 3, so a timer that captured 1 no
// longer matches and does nothing.
void QuickUIAnimation::BeginShowing() {
  IsInteractable = false;
  Object()->SetActive(true);
  const uint64_t showing = ++_showCount;
  // Only a window without an Animator gets this timer; one with an Animator is not made
  // interactable from here.
  if (!Object()->GetComponent<Animator>())
    Updater::InvokeOnDelay(
        [this, showing] {
          if (showing == _showCount && Object()->ActiveSelf()) MakeWindowInteractable();
        },
        kInteractableAfter, this);
}

void QuickUIAnimation::Show(SpritePtr sprite) {
  if (_Image) _Image->SetSprite(std::move(sprite));
  if (_medalImg) _medalImg->Object()->SetActive(false);
  BeginShowing();
  // Read after BeginShowing, which has just raised the count; an earlier value would never match
  // and the window would not close by itself.
  const uint64_t showing = _showCount;
  if (_AnimationType == QuickUIAnimationType::SpellLearned || _AnimationType == QuickUIAnimationType::IngredientLearned)
    Updater::InvokeOnDelay(
        [this, showing] {
          if (showing == _showCount && Object()->ActiveSelf()) Hide();
        },
        3.f, this);
}

// Invalidates the timers of the showing that just ended, even if the window is not opened again.
void QuickUIAnimation::OnHidden() { ++_showCount; }

void QuickUIAnimation::SetText(const std::string& str) {
  if (_text) _text->SetText(str);
}

void QuickUIAnimation::BackdropTapped() {
  if (IsInteractable && Object()->ActiveSelf()) Hide();
}

void QuickUIAnimation::ActivateParticles() {
  if (_particlesGO) _particlesGO->SetActive(true);
}

void QuickUIAnimation::HideParticles() {
  if (_particlesGO) _particlesGO->SetActive(false);
}

void QuickUIAnimation::PlaySound_Book() { PlayOne("page_flip"); }
void QuickUIAnimation::PlaySound_SpellCollision() { PlayOne("spell_collision_0"); }
void QuickUIAnimation::PlaySound_Medal() { PlayOne("coin"); }

// For a learned ingredient this also sets the caption, replacing the one ShowAnimation has just
// written, so it has to run after SetText.
void QuickUIAnimation::PlayAppearingSound(bool isNew) {
  switch (_AnimationType) {
    case QuickUIAnimationType::ItemPurchased:
      PlayOne("buy");
      break;
    case QuickUIAnimationType::SpellLearned:
      PlayOne("page_flip");
      PlayOne("spell_learned");
      break;
    case QuickUIAnimationType::IngredientLearned:
      if (isNew) {
        SetText(GameStringPool::GetString(StringValueType::NEW_INGREDIENT));
        PlayOne("attribute");
      } else {
        SetText("");
      }
      break;
    case QuickUIAnimationType::TrophyEarned:
      PlayOne("crowd_victory");
      break;
  }
}

// Adds to the queue rather than replacing it, so trophies that arrive while one is on display wait
// their turn.
void QuickUIAnimation::ShowTrophies(const std::vector<TrophyProgessData>& trophies) {
  if (!Trophies) Trophies.emplace();
  for (const TrophyProgessData& t : trophies) Trophies->push_back(t);
  TryShowNextTrophy();
}

void QuickUIAnimation::TryShowNextTrophy() {
  if (Object()->ActiveSelf()) return;  // the next one follows this one's Hide
  HideParticles();
  if (!Trophies || Trophies->empty()) {
    // With the queue empty, Hide cannot come back here; it goes on to undim the scene that was
    // dimmed before the call.
    Hide();
    return;
  }
  const int32_t id = Trophies->front().TrophyId;
  // Removed before the lookup below, so that when an unknown id leads to Hide, the next call takes
  // the following trophy instead of the same one again.
  Trophies->pop_front();
  // Must be set before BeginShowing activates the object, because OnTrophy reads it to choose the
  // animator's trigger.
  IsMedal = TrophyInfo::IsMedal(id);
  if (_medalImg) _medalImg->Object()->SetActive(IsMedal);
  if (IsMedal) {
    if (_medalImg) _medalImg->SetSprite(Sprite::Load("Sprites/Arena/Medals/Medal" + std::to_string(TrophyInfo::GetMedalId(id))));
    SetText(GameStringPool::GetString(static_cast<StringValueType>(TrophyInfo::GetMedalTitle(id))));
    PlayOne("miss");
  } else {
    const ::TrophyData* entry = LobbyContent::TrophiesData ? LobbyContent::TrophiesData->Find(std::to_string(id)) : nullptr;
    if (!entry) {
      Log::Warning("Quick animation: trophy " + std::to_string(id) + " is neither a medal nor in the trophy table; skipped");
      Hide();
      return;
    }
    SpritePtr picture = entry->SpriteId.empty() ? nullptr : SpritePool::GetSpellSprite(entry->SpriteId);
    // The question mark counts as no picture, so both cases fall back to the general trophy
    // sprite.
    if (!picture || picture == SpritePool::QuestionMark()) picture = Sprite::Load("Sprites/Arena/Hub/Trophy");
    if (_Image) _Image->SetSprite(picture);
    const LanguageType language = Option::Instance() ? Option::Instance()->Language() : LanguageType::English;
    SetText(LanguageInfo::GetLanguageFromDict(language, entry->DisplayNames));
  }
  BeginShowing();
}

// While trophies are queued the dimmer stays up: with two queued, closing the first shows the
// second, and closing the second undims. The manager is looked up on the direct parent only, so an
// animation nested deeper would leave the scene dimmed.
void QuickUIAnimation::Hide() {
  HideParticles();
  Object()->SetActive(false);
  if (Trophies && !Trophies->empty()) {
    TryShowNextTrophy();
    return;
  }
  SceneObject* parent = Object()->Parent();
  if (QuickUIAnimationManager* manager = parent ? parent->GetComponent<QuickUIAnimationManager>() : nullptr)
    manager->Undim();
}

void QuickUIAnimationManager::Initialise() {
  // The scene's animations are the pop-up handler's, which lives in another scene and cannot hold
  // them in its own.
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->_quickUIAnimationManager = this;
}

void QuickUIAnimationManager::ShowIngredientLearned(const std::string& spriteId, const std::string& name, bool isNew) {
  SpritePtr picture = spriteId.empty() ? nullptr : Sprite::TryLoad("Sprites/Arena/Items/" + spriteId);
  ShowAnimation(picture ? picture : Sprite::Load("Sprites/Arena/Hub/Trophy"), name,
                QuickUIAnimation::QuickUIAnimationType::IngredientLearned, isNew);
}

// Picks the animator's branch on entering the state, from the flag set by TryShowNextTrophy.
void OnTrophy::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  SceneObject* object = animator.Object();
  QuickUIAnimation* animation = object ? object->GetComponent<QuickUIAnimation>() : nullptr;
  if (!animation) return;
  animator.SetTrigger(animation->IsMedal ? "Medal" : "Trophy");
}

// Runs once, on the first request. Inactive children are collected too, and all are switched off,
// since TryShowNextTrophy returns early for a window that is already active. Animations added
// later are not found.
void QuickUIAnimationManager::Init() {
  if (isInit) return;
  isInit = true;
  s_instance.Claim(this);
  _animator = Object()->GetComponent<Animator>();
  Animations = Object()->GetComponentsInChildren<QuickUIAnimation>(true);
  for (QuickUIAnimation* animation : Animations) animation->Object()->SetActive(false);
}

void QuickUIAnimationManager::Dim() {
  if (_animator) {
    // OnUndimCompleted leaves the animator disabled, so it is enabled again before the trigger is
    // set.
    if (!_animator->Enabled()) _animator->SetEnabled(true);
    if (_animator->HasParameter("Dim")) _animator->SetTrigger("Dim");
  }
  if (_dimmer) _dimmer->SetActive(true);
}

void QuickUIAnimationManager::Undim() {
  if (_animator && _animator->HasParameter("Undimming")) {
    _animator->SetBool("Undimming", true);
    return;  // the undimming animation ends with OnUndimCompleted
  }
  OnUndimCompleted();
}

void QuickUIAnimationManager::OnUndimCompleted() {
  if (_animator) {
    // Cleared before the animator is disabled, so the next Dim does not start with the undimming
    // flag still set.
    if (_animator->HasParameter("Undimming")) _animator->SetBool("Undimming", false);
    _animator->SetEnabled(false);
  }
  if (_dimmer) _dimmer->SetActive(false);
}

void QuickUIAnimationManager::ShowAnimation(SpritePtr sprite, const std::string& txt,
                                            QuickUIAnimation::QuickUIAnimationType type, bool isNew) {
  Init();
  QuickUIAnimation* found = nullptr;
  for (QuickUIAnimation* animation : Animations)
    if (animation && animation->AnimationType() == type) {
      found = animation;
      break;
    }
  // Leaves before Dim, as no window would be there to undim the scene again.
  if (!found) {
    Log::Warning("Quick animation: this scene has no animation of kind " + std::to_string(static_cast<int32_t>(type)));
    return;
  }
  Dim();
  found->Show(std::move(sprite));
  if (!txt.empty()) found->SetText(txt);
  found->PlayAppearingSound(isNew);
}

void QuickUIAnimationManager::ShowTrophyAnimation(const std::vector<TrophyProgessData>& trophies) {
  Init();
  QuickUIAnimation* found = nullptr;
  for (QuickUIAnimation* animation : Animations)
    if (animation && animation->AnimationType() == QuickUIAnimation::QuickUIAnimationType::TrophyEarned) {
      found = animation;
      break;
    }
  if (!found) return;
  // Dims before the queue starts, because ShowTrophies may find nothing to show and undim at once;
  // the other order would leave the dimmer up.
  Dim();
  found->ShowTrophies(trophies);
  found->PlayAppearingSound(false);
}

// False before the first Init as well, when the list is still empty.
bool QuickUIAnimationManager::IsShowing() const {
  for (QuickUIAnimation* animation : Animations)
    if (animation && animation->Object()->ActiveSelf()) return true;
  return false;
}
