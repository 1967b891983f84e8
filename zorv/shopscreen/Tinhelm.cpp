/*
 * Runs the shop vendor as a small state machine with one countdown. Greeting and selling each set
 * a state, a face and a time, and Tick brings him back to idle when the time runs out. The first
 * frame starts the greeting and, after a delay, the opening of the stock list. The head is driven
 * by triggers on its own animator, and its picture is chosen each frame from the state that
 * animator is in. Punches are matched against the colliders gathered in Init and take effect only
 * while he is idle.
 */
#include "zorv/shopscreen/Tinhelm.h"

#include "foundation/GameSounds.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/shopscreen/ShopMiniGame.h"

using namespace platform;

// --- head ------------------------------------------------------------------------------------------

void TinhelmHead::Init() { Animator = Object()->GetComponentInChildren<platform::Animator>(true); }

// Without an animator only the log line remains.
void TinhelmHead::Fire(const char* trigger, const char* line) {
  Log::Debug(line);
  if (!Animator) return;
  // One face at a time: an older request still waiting must not win over this one.
  for (const char* t : {Idle, Talk, Angry, OnHit}) Animator->ResetTrigger(t);
  Animator->SetTrigger(trigger);
}

void TinhelmHead::SetIdle() { Fire(Idle, "Tinhelm HEAD IDLE"); }
void TinhelmHead::SetTalk() { Fire(Talk, "Tinhelm HEAD TALK"); }
void TinhelmHead::SetAngry() { Fire(Angry, "Tinhelm HEAD Angry"); }
void TinhelmHead::SetOnHit() { Fire(OnHit, "Tinhelm HEAD OnHit"); }

// Follows the state the animator is really in, not the last trigger fired, so the picture changes
// only when the transition happens. A state not named here shows face 0.
void TinhelmHead::LateTick() {
  if (!_face || _faces.empty() || !Animator) return;
  _clock += Time::DeltaTime();
  // Held whole: a copy of the name alone warns spuriously in optimised builds.
  const platform::AnimatorStateInfo current = Animator->CurrentState();
  const std::string_view state = current.name;
  size_t face = 0;
  // The two talking faces swap every TalkFrame: at 2.5 frames on the clock the result is face 1,
  // at 3.5 it is face 2.
  if (state == Talk) face = 1 + static_cast<size_t>(static_cast<int>(_clock / TalkFrame) % 2);
  else if (state == Angry) face = 3;
  else if (state == OnHit) face = 4;
  // A short list or a missing picture leaves the previous face in place.
  if (face < _faces.size() && _faces[face]) _face->SetSprite(_faces[face]);
}

// --- vendor ----------------------------------------------------------------------------------------

Tinhelm::Tinhelm() {
  // These names must match the events in the animation clips, which call the two methods.
  OnAnimationEvent("Talk", &Tinhelm::Talk);
  OnAnimationEvent("MakeItemAnimation", &Tinhelm::MakeItemAnimation);
}

void Tinhelm::Initialise() { Init(); }

// Reached from both Initialise and OnShown, and the flag makes whichever comes first do the work.
// Body, head and colliders must already be children by then, as later additions are not picked up.
void Tinhelm::Init() {
  if (isInitialized) return;
  isInitialized = true;
  source = Object()->GetOrAddComponent<AudioSource>();
  source->pitch = Pitch;
  _body = Object()->GetComponentInChildren<BoxerBody>(true);
  _head = Object()->GetComponentInChildren<TinhelmHead>(true);
  if (_head) _head->Init();
  if (_body) _body->Init(nullptr, 0, -1);
  Animator = Object()->GetComponent<platform::Animator>();
  // The torso's frames follow the vendor's own clips.
  if (_body && Animator) _body->Animator = Animator.Get();
  Colliders.clear();
  for (Collider2D* c : Object()->GetComponentsInChildren<Collider2D>(true)) Colliders.emplace_back(c);
}

void Tinhelm::OnShown() {
  Init();
  Idle();
}

// The greeting waits for the end of the frame, so the Idle set by OnShown cannot overwrite it.
void Tinhelm::OnFirstFrame() {
  Updater::InvokeOnDelay([this] { OpenItemPanel(); }, PanelDelay, this);
  Updater::InvokeAtEndOfFrame([this] { SayHi(); }, this);
}

void Tinhelm::OnDestroyed() { isDestroyed = true; }

// Zero or less means that nothing is running. Starting another action overwrites the time left, so
// actions replace each other and do not queue.
void Tinhelm::Tick() {
  if (actionTimer <= 0) return;
  actionTimer -= Time::DeltaTime();
  if (actionTimer <= 0) Idle();
}

// A repeated state returns at once, so a second sale during a sale renews the time and the sound
// but does not restart the body animation.
void Tinhelm::SetState(TinhelmState state) {
  if (state == _state) return;
  const char* name = state == TinhelmState::Idle ? "Idle" : state == TinhelmState::Talk ? "Talk"
                     : state == TinhelmState::Sell ? "Sell" : "Null";
  Log::Debug(std::string("Tinhelm State: ") + name);
  _state = state;
  if (state == TinhelmState::Idle) {
    if (Animator) Animator->SetInteger(IdleInt, 2);
    if (_head) _head->SetIdle();
  }
  if (!Animator) return;
  // The animator's Bool parameters are named after the states. Setting all of them leaves exactly
  // the matching one true, and Null clears every one.
  for (const AnimatorParameter& p : Animator->Controller().parameters)
    if (p.type == AnimatorParameterType::Bool) Animator->SetBool(p.name, p.name == name);
  Animator->SetTrigger("OnStateChanged");
}

// Going through Null first gets past the check for a repeated state, so the idle pose and face are
// applied again even if he was idle already.
void Tinhelm::Idle() {
  _state = TinhelmState::Null;
  SetState(TinhelmState::Idle);
}

void Tinhelm::Play(const std::shared_ptr<AudioClip>& clip) { SoundPlayer::PlayClipFromSource(source.Get(), clip, false, 1); }

void Tinhelm::SayHi() {
  actionTimer = GreetingTime;
  SetState(TinhelmState::Talk);
  if (_head) _head->SetTalk();
  // Without clips the fixed GreetingTime set above stands, and the reply comes at once.
  if (audioClips.empty()) {
    ZorvRespond();
    return;
  }
  const auto& clip = audioClips[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(audioClips.size())))];
  const float length = clip ? clip->Length() : 0;
  actionTimer = length;
  Log::Debug("Tinhelm talk for: " + std::to_string(length));
  Play(clip);
  // The reply starts AnswerLead seconds before the clip ends, or immediately if the clip is no
  // longer than that.
  const float answerAt = length - AnswerLead;
  if (answerAt <= 0) ZorvRespond();
  else Updater::InvokeOnDelay([this] { ZorvRespond(); }, answerAt, this);
}

void Tinhelm::ZorvRespond() {
  // This can run well after the greeting began, when the vendor is destroyed or another screen is
  // open; then no reply is played.
  if (isDestroyed) return;
  if (!dynamic_cast<ShopMiniGame*>(MiniGameManager::MiniGame())) return;
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Tinhelm);
}

void Tinhelm::SayBuy() {
  if (_onBuy.empty()) return;
  Play(_onBuy[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_onBuy.size())))]);
}

void Tinhelm::OnItemPressed(const ::ZorvItemData& item) {
  Log::Debug("TINHELM ITEM PRESSED: " + item.ToString());
  SellFor(SellTime, item);
}

// The item is kept because the picture is needed later, when the animation event reaches
// MakeItemAnimation. The new time replaces whatever was left of a greeting.
void Tinhelm::SellFor(float seconds, const ::ZorvItemData& item) {
  ZorvItemData = item;
  actionTimer = seconds;
  SetState(TinhelmState::Sell);
  if (_head) _head->SetTalk();
  SayBuy();
}

void Tinhelm::MakeItemAnimation() {
  if (!ZorvItemData || !_body) return;
  MiniGame* screen = MiniGameManager::MiniGame();
  if (!screen) return;
  const Vector3 at = _body->Object()->Position();
  // The effect appears 3 units above the body and carries the picture of the item last sold.
  if (MiniGameEffect* effect = screen->PlayEffect(MiniGameEffectType::ItemPurchase, at.x, at.y + 3))
    if (effect->_mainSpriteRenderer) effect->_mainSpriteRenderer->SetSprite(ZorvItemPicture(*ZorvItemData));
}

void Tinhelm::OpenItemPanel() {
  if (auto* ui = dynamic_cast<UI_Shop_MiniGame*>(MiniGameManager::MiniGameUI())) ui->ShowItemPanel();
}

// Takes a world position and tests the upright bounding boxes, edges included. The search ends at
// the first match, so a point where head and torso overlap counts as one punch.
void Tinhelm::OnTryGetHit(Vector2 position) {
  for (auto& collider : Colliders) {
    if (!collider) continue;
    const Bounds2D b = collider->Bounds();
    if (position.x >= b.min.x && position.x <= b.max.x && position.y >= b.min.y && position.y <= b.max.y) {
      OnPunchReceived(position);
      return;
    }
  }
}

// The punch leaves the vendor's state and timer alone; it only fires triggers, sounds and an
// effect at the point touched. While he is talking or selling, nothing but the log line happens.
void Tinhelm::OnPunchReceived(Vector2 position) {
  Log::Debug("Tinhelm punch received: " + std::to_string(position.x) + ", " + std::to_string(position.y) +
             " State: " + std::to_string(static_cast<int32_t>(_state)));
  if (_state != TinhelmState::Idle) return;
  if (Animator) Animator->SetTrigger("OnHit");
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(GameSounds::Get_Male_OnHit(), 1, SoundPlayer::PitchLevel::High);
  ZorvSounds::PlayPunch();
  if (MiniGame* screen = MiniGameManager::MiniGame()) screen->PlayEffect(MiniGameEffectType::Hit, position.x, position.y);
  if (_head) _head->SetOnHit();
}
