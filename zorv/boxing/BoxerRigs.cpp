/*
 * Turns fight events into sprite changes on the opponent's head and body. Init finds the Animator
 * and SpriteRenderer below the rig's object and pairs template sprites with a variant's, so it has
 * to run before LateTick can swap anything. Punches, hits and moods set triggers and flags on the
 * Animator; LateTick reads that state back, shows the matching template sprite and then exchanges
 * it. The head rebuilds its pairs when the damage level changes, the body makes them in Init, and
 * the boss head works without pairs.
 */
#include "zorv/boxing/BoxerRigs.h"

#include "foundation/SoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/FightDice.h"

using platform::Log;

namespace {
void Trigger(platform::Animator* a, const char* name) {
  if (a) a->SetTrigger(name);
}
void SetBool(platform::Animator* a, const char* name, bool value) {
  if (a) a->SetBool(name, value);
}
}  // namespace

// ---- Head -----------------------------------------------------------------------------------------

void BoxerHead::Init(Boxer_Opponent* boxer, int32_t) {
  // Offsets are 0, 6, 12 or 18, so -1 matches none and makes RefreshFace rebuild the pairs even at
  // an unchanged damage level.
  value = -1;
  Boxer = boxer;
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  SpriteRenderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  if (!_heads.empty()) {
    SpriteDictionary = std::make_unique<std::unordered_map<const platform::Sprite*, platform::SpritePtr>>();
    templateBoxer = _heads.front()._sprites;
    const int32_t pick = FightDice::Get().Range(0, static_cast<int32_t>(_heads.size()));
    CurrentBoxer = _heads[static_cast<size_t>(pick)]._sprites;
  }
  RefreshFace();
}

// A ratio right on a limit counts as the worse level: 80 of 100 gives 1, 60 gives 2, 30 gives 3.
// Without an opponent the face is unhurt.
void BoxerHead::RefreshDamageValue() {
  const float r = Boxer ? Boxer->HP_Ratio() : 1.f;
  DamageValue = r > 0.8f ? 0 : r > 0.6f ? 1 : r > 0.3f ? 2 : 3;
}

void BoxerHead::RefreshFace() {
  RefreshDamageValue();
  const int32_t offset = DamageValue * FaceSprites;
  if (offset == value || !SpriteDictionary) return;
  // Old pairs go first, so a face missing from the variant falls back to the template and not to
  // the previous damage level's sprite.
  SpriteDictionary->clear();
  value = offset;
  // At 50 of 100 health the offset is 12, so template sprites 0 to 5 pair with variant sprites 12
  // to 17.
  for (int32_t i = 0; i < FaceSprites; ++i) {
    const size_t t = static_cast<size_t>(i), v = static_cast<size_t>(offset + i);
    if (t >= templateBoxer.size() || !templateBoxer[t]) continue;
    // A short variant keeps the template's sprite where it has none.
    if (v >= CurrentBoxer.size() || !CurrentBoxer[v]) {
      Log::Warning("A head variant has fewer than 24 sprites; showing the template face");
      continue;
    }
    (*SpriteDictionary)[templateBoxer[t].get()] = CurrentBoxer[v];
  }
}

// The order of the tests is the rank: death, then a hit, a punch or scream, stunned, tired. The
// prefix test takes in Hit, HitLeft and HitRight.
int32_t BoxerHead::TemplateFrame() const {
  if (isDead) return 5;
  if (Animator) {
    const platform::AnimatorStateInfo s = Animator->CurrentState();
    if (s.name.rfind("Hit", 0) == 0 || s.name == "Mask") return 1;
    if (s.name == "Punch" || Animator->GetBool(Is_Screaming)) return 2;
    if (Animator->GetBool(Stunned)) return 4;
    if (Animator->GetBool(Is_Tired)) return 3;
  }
  return 0;
}

void BoxerHead::LateTick() {
  if (!SpriteRenderer) return;
  // The clip's frame: one of the template's six faces.
  const size_t frame = static_cast<size_t>(TemplateFrame());
  // The last frame may have left a variant sprite here, which is no key of the pairs. Setting the
  // template sprite first gives the lookup below something to find.
  if (frame < templateBoxer.size() && templateBoxer[frame]) SpriteRenderer->SetSprite(templateBoxer[frame]);
  if (!SpriteDictionary || !SpriteRenderer->GetSprite()) return;
  auto it = SpriteDictionary->find(SpriteRenderer->GetSprite().get());
  if (it != SpriteDictionary->end()) SpriteRenderer->SetSprite(it->second);
}

void BoxerHead::OnPunch(Direction direction) {
  if (isDead) return;
  Trigger(Animator, direction == Direction::Left ? punch_left : punch_right);
}

void BoxerHead::OnGetPunched(Direction direction) {
  if (isDead) return;
  Trigger(Animator, direction == Direction::Right ? hit_right : direction == Direction::Left ? hit_left : hit);
}

// There is no isDead test, so the trigger is sent after Kill too, while TemplateFrame keeps the
// dead face.
void BoxerHead::OnMaskPunch() { Trigger(Animator, punch_mask); }

void BoxerHead::ChangeDirection(Direction direction) {
  if (platform::SceneObject* p = Object()->Parent()) p->SetLocalScale({direction == Direction::Left ? -1.f : 1.f, 1});
}

void BoxerHead::Kill() {
  // From here on punches, hits and mood changes are ignored. Nothing in this rig clears the flag,
  // Init included.
  isDead = true;
  Trigger(Animator, Dead);
}

void BoxerHead::SetTired(bool tired) {
  if (!isDead) SetBool(Animator, Is_Tired, tired);
}

void BoxerHead::SetStunned(bool stunned) {
  if (isDead || stunned == isStun) return;
  isStun = stunned;
  SetBool(Animator, Stunned, stunned);
}

void BoxerHead::SetScreaming(bool screaming) {
  if (!isDead) SetBool(Animator, Is_Screaming, screaming);
}

void BoxerHead::SetSleep(bool sleep) {
  // Without the test for a change, the snore would start again on each call.
  if (isDead || sleep == isSleep) return;
  isSleep = sleep;
  if (sleep)
    if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot("snore", 1, SoundPlayer::PitchLevel::Normal);
  // Sleep borrows the tired flag, so waking also ends a tiredness set by SetTired.
  SetBool(Animator, Is_Tired, sleep);
}

void BoxerHead::SayNo() {
  if (!Animator) Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  Trigger(Animator, punch_left);
}

void BoxerHead::SayNo2() {
  if (!Animator) Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  Trigger(Animator, punch_right);
}

// ---- Boss head ----------------------------------------------------------------------------------

void BoxerHeadZorv::Init(Boxer_Opponent* boxer, int32_t level) {
  // Both renderers must be found before the base Init, whose virtual RefreshFace call lands in
  // this class and uses them.
  if (platform::SceneObject* first = Object()->GetChild(0)) {
    Head = first->GetComponent<platform::SpriteRenderer>();
    if (platform::SceneObject* m = first->GetChild(0)) Mouth = m->GetComponent<platform::SpriteRenderer>();
  }
  BoxerHead::Init(boxer, level);
  if (boxer) {
    // The boxer's data decides the kind when there is any. The index is one below the enum value,
    // so Zorv_1 gives 1; other kinds leave headIndex as it is.
    const BoxerUnitType kind = boxer->BoxerData() ? boxer->BoxerData()->Type : boxer->TypeOfUnit();
    if (kind == BoxerUnitType::Zorv_0 || kind == BoxerUnitType::Zorv_1 || kind == BoxerUnitType::Zorv_2)
      headIndex = static_cast<int32_t>(kind) - 1;
  }
  if (_crownSpriteRenderer) {
    if (headIndex >= 0 && static_cast<size_t>(headIndex) < _crown.size() && _crown[static_cast<size_t>(headIndex)])
      _crownSpriteRenderer->SetSprite(_crown[static_cast<size_t>(headIndex)]);
  }
  // The refresh inside the base Init still used the old headIndex.
  RefreshFace();
}

void BoxerHeadZorv::RefreshFace() {
  RefreshDamageValue();
  // For boss 1 at a quarter of health the base is 8 and the damage level 3: head sprite 11, mouth
  // sprite 8 + 4 + 3 = 15.
  const int32_t base = headIndex * 8;
  Log::Debug("Fetching head sprite: " + std::to_string(base) + " DamageValue: " + std::to_string(DamageValue));
  auto at = [&](int32_t i) -> platform::SpritePtr {
    if (i < 0 || static_cast<size_t>(i) >= _headSpriteList.size()) {
      Log::Warning("No boss head sprite at " + std::to_string(i));
      return nullptr;
    }
    return _headSpriteList[static_cast<size_t>(i)];
  };
  if (Head) Head->SetSprite(at(base + DamageValue));
  Log::Debug("Fetching mouth sprite: " + std::to_string(base + 4) + " DamageValue: " + std::to_string(DamageValue));
  if (Mouth) Mouth->SetSprite(at(base + 4 + DamageValue));
}

// ---- Body ----------------------------------------------------------------------------------------

void BoxerBody::Init(Boxer_Opponent* boxer, int32_t level, int32_t newAlternate) {
  Log::Debug("Init BOxer LEVEL: " + std::to_string(level));
  if (newAlternate >= 0) alternateIndex = newAlternate;
  Boxer = boxer;
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  SpriteRenderer = Object()->GetComponentInChildren<platform::SpriteRenderer>(true);
  SpriteDictionary = std::make_unique<std::unordered_map<std::string, platform::SpritePtr>>();
  if (!_bodies.empty()) templateBoxer = _bodies.front()._sprites;
  if (alternateIndex <= 0) return;
  // The dictionary stays empty on this path, so the lookups in LateTick miss and the template
  // remains.
  if (static_cast<size_t>(alternateIndex) >= _bodies.size()) {
    Log::Warning("No body variant " + std::to_string(alternateIndex) + "; the template body is shown");
    return;
  }
  CurrentBoxer = _bodies[static_cast<size_t>(alternateIndex)]._sprites;
  for (size_t j = 0; j < templateBoxer.size() && j < CurrentBoxer.size(); ++j)
    if (templateBoxer[j] && CurrentBoxer[j]) (*SpriteDictionary)[templateBoxer[j]->Name()] = CurrentBoxer[j];
}

void BoxerBody::OnGetPunched() {
  Log::Debug(Object()->Name() + " BoxerBody OnGetPunched OnHit");
  Trigger(Animator, OnHit);
}

void BoxerBody::OnBlocking(bool blocking) { SetBool(Animator, Block, blocking); }

void BoxerBody::OnPunch() {
  Log::Debug(Object()->Name() + " BoxerBody OnPunch Attack");
  Trigger(Animator, Attack);
}

void BoxerBody::ChangeDirection(Direction direction) {
  Object()->SetLocalScale({direction == Direction::Left ? -1.f : 1.f, 1});
}

void BoxerBody::LateTick() {
  if (SpriteRenderer && !templateBoxer.empty()) {
    // The clip's frame of the torso: still, flinching, attacking or guarding.
    size_t frame = 0;
    if (Animator) {
      const std::string s = Animator->CurrentState().name;
      // A flinch or an attack shows over a raised guard, whose flag may stay set meanwhile.
      if (s == "OnHit") frame = 1;
      else if (s == "Attack") frame = 2;
      else if (Animator->GetBool(Block)) frame = 3;
    }
    if (frame < templateBoxer.size() && templateBoxer[frame]) SpriteRenderer->SetSprite(templateBoxer[frame]);
  }
  if (alternateIndex <= 0 || !SpriteDictionary) return;
  // Fists, arms and shoulders get no frame from this method: the sprite they hold is looked up by
  // name, and one without a pair stays.
  auto swap = [&](platform::SpriteRenderer* r) {
    if (!r || !r->GetSprite()) return;
    auto it = SpriteDictionary->find(r->GetSprite()->Name());
    if (it != SpriteDictionary->end()) r->SetSprite(it->second);
  };
  swap(SpriteRenderer);
  for (auto* r : _fists) swap(r);
  for (auto* r : _arms) swap(r);
  for (auto* r : _shoulders) swap(r);
}
