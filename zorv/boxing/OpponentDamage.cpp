// The opponent's side of a hit: zones, armour pieces, the damage pipeline, interrupts, buffs, the
// bomb and death.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"
#include "zorv/run/MiniGameEffects.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/boxing/ZorvArmor.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

using platform::Log;
using St = Boxer_Opponent::BoxerState;

namespace {
void OneShot(std::string_view name) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1, SoundPlayer::PitchLevel::Normal);
}
// Tests the collider's bounding box, edges included, not its exact outline. A null or disabled
// collider is never hit, so switching a collider off takes its zone out of play.
bool Contains(const platform::Collider2D* c, float x, float y) {
  if (!c || !c->IsActiveAndEnabled()) return false;
  const platform::Bounds2D b = c->Bounds();
  return x >= b.min.x && x <= b.max.x && y >= b.min.y && y <= b.max.y;
}
platform::Vector2 CentreOf(const platform::Collider2D* c) { return c ? c->Bounds().Center() : platform::Vector2{0, 0}; }
}  // namespace

void Boxer_Opponent::ApplyDamageText(const std::string& text, float x, float y, float scale) {
  // The text is placed 1 below the given point.
  if (MiniGame) MiniGame->ShowDamageText(text, x, y - 1, scale);
}

// Gives the origin when the rig has no chest collider.
platform::Vector2 Boxer_Opponent::GetBodyCenter() const { return CentreOf(_chestCol); }

// Moves a spot to a random point of a random body zone and tells the caller whether that zone is
// armoured. A null spot, or a rig without the chosen zone, gives false.
bool Boxer_Opponent::AddWeakSpot(platform::SceneObject* spot) {
  if (!spot) return false;
  if (platform::SceneObject* rig = Object()->GetChild(0); rig && spot->Parent() != rig) {
    // The same size on screen under the rig's scale.
    const platform::Vector2 size = spot->LossyScale(), rigScale = rig->LossyScale();
    spot->SetParent(rig, true);
    // World size is local size times the rig's scale, so dividing keeps the size: a spot of size 1
    // under a rig scaled by 2 gets local scale 0.5. A zero scale is left out to avoid dividing by
    // it.
    if (rigScale.x != 0 && rigScale.y != 0) spot->SetLocalScale({size.x / rigScale.x, size.y / rigScale.y});
    // A spot that is placed again must not enter the list twice.
    if (std::find(_weakSpots.begin(), _weakSpots.end(), spot) == _weakSpots.end()) _weakSpots.push_back(spot);
  }
  const ::BoxerData* record = BoxerData();
  const platform::Collider2D* zone = _stomachCol;
  int32_t armour = record ? record->Chest_Armor : 0;
  float base = 2.5f;
  // The draw gives 0 to 3: 0 is the head, 1 the chest, and both 2 and 3 keep the stomach set
  // above, which therefore comes up half the time.
  switch (FightDice::Get().Range(0, 4)) {
    case 0: zone = _headCol, armour = record ? record->Helmet_Armor : 0, base = 0; break;
    case 1: zone = _chestCol, base = 0; break;
    default: break;
  }
  if (!zone) {
    // A rig without that zone: the chest's centre.
    const platform::Vector2 c = GetBodyCenter();
    spot->SetPosition({c.x, c.y, -1});
    return false;
  }
  const platform::Bounds2D b = zone->Bounds();
  const platform::Vector2 c = b.Center(), e{(b.max.x - b.min.x) / 2, (b.max.y - b.min.y) / 2};
  // e is half the zone's size, so the spot keeps to the middle three quarters of the width: a half
  // width of 2 gives offsets from -1.5 to 1.5.
  const float u = FightDice::Get().Range(-0.75f * e.x, 0.75f * e.x);
  // For head and chest base is 0 and the full height is used. The stomach's 2.5 raises the lower
  // limit: a half height of 3 gives -0.5 to 3 instead of -3 to 3.
  const float w = FightDice::Get().Range(base - e.y, e.y);
  // In front of the body's pictures.
  spot->SetPosition({c.x + u, c.y + w, -1});
  return armour > 0;
}

void Boxer_Opponent::BlockedByArm(float x, float y, bool left) {
  if (Animator) Animator->SetTrigger(BLOCK);
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Hit, x, y);
  ApplyDamageText("<color=grey>Block</color>", x, y);
  MakeBlockSound();
  if (MiniGame) {
    // The block enters the log only in the Blocking state, where blockDirection applies; an arm
    // that is merely in the way still costs the player the combo.
    if (_state == St::Blocking) MiniGame->Record.RecordAction({x, y}, blockDirection, PlayerAction::Blocked_By_Opponent);
    MiniGame->ComboCount = 0;
  }
  if (left && BoxingUI) BoxingUI->OnItemCaught(OpponentNotice::MISS, 0);
}

// Entry point of a player's punch: finds the zone under the point and hands the punch to that
// zone's method. Zones may overlap and the first match wins, so the order matters: a point inside
// both an arm and the head is a block. OnHitFinished follows every punch except one at an opponent
// who is already down.
void Boxer_Opponent::Hit(float x, float y, bool isLeft, bool coinCaught) {
  if (HP <= 0) return;
  // Kept in a member because GetPunchedChest needs it later and does not receive it as an
  // argument.
  coinCaughtOnHit = coinCaught;
  Log::Debug("Throwing Punch at " + Object()->Name() + " coinCaught: " + (coinCaught ? "True" : "False"));
  auto record = [&](Direction d, PlayerAction a) {
    if (MiniGame) MiniGame->Record.RecordAction({x, y}, d, a);
  };
  if (Contains(LeftArmCol, x, y)) {
    BlockedByArm(x, y, true);
  } else if (Contains(RightArmCol, x, y)) {
    BlockedByArm(x, y, false);
  } else if (Contains(_headCol, x, y)) {
    if (isLeft) GetPunchedLeft(x, y);
    else GetPunchedRight(x, y);
    // Logged whether the punch hurt or the mask stopped it. Chest punches are not logged here, as
    // GetPunchedChest records its own misses.
    record(Direction::Up, PlayerAction::Head_Punch);
  } else if (Contains(_stomachCol, x, y)) {
    GetPunchedStomach(x, y);
    record(Direction::Down, PlayerAction::Stomach_Punch);
  } else if (Contains(_chestCol, x, y)) {
    GetPunchedChest(x, y);
  } else if (Contains(_beltCol, x, y)) {
    ApplyDamageText("<color=red>!</color>", x, y);
    record(Direction::Down, PlayerAction::BelowBelt);
    if (MiniGame) MiniGame->ComboCount = 0;
  } else if (!coinCaught) {
    // A punch that touched no zone counts as a miss only if it caught no coin on its way.
    ApplyDamageText(fmt::format("<color=red>{0}</color>", GameStringPool::GetString(StringValueType::MISS)), x, y);
    if (BoxingUI) BoxingUI->OnItemCaught(OpponentNotice::MISS, 0);
    if (MiniGame && MiniGame->Player) MiniGame->Player->OnMiss(x, y);
  } else {
    Log::Debug(fmt::format(" We picked up something at pos: ({}, {})", x, y));
  }
  ZorvBoxingManager::OnHitFinished();
}

void Boxer_Opponent::GetPunchedLeft(float x, float y) {
  if (HP <= 0 || TryHitMask(x, y)) return;
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_Sweat, x, y);
  if (BoxerHead) BoxerHead->OnGetPunched(Direction::Left);
  HeadPunch(x, y);
}

void Boxer_Opponent::GetPunchedRight(float x, float y) {
  if (HP <= 0 || TryHitMask(x, y)) return;
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_Sweat, x, y);
  if (BoxerHead) BoxerHead->OnGetPunched(Direction::Right);
  HeadPunch(x, y);
}

// Returns true when the mask took the punch, and the caller then stops, so the head loses no
// health. This holds for the breaking punch too: with armour 30 and 20 per punch, the first leaves
// 10, the second breaks the mask at -10, and only the third reaches the head. Damage beyond the
// armour is dropped.
bool Boxer_Opponent::TryHitMask(float x, float y) {
  ::BoxerData* record = BoxerData();
  // The value can end below zero after a break, so the tests use above zero and not unequal to
  // zero. Without a _maskArmor piece the armour value has no effect.
  if (!record || record->Helmet_Armor <= 0 || !_maskArmor) return false;
  record->Helmet_Armor -= ZorvBoxingManager::GetDMG_ToArmor();
  if (record->Helmet_Armor <= 0) {
    if (BoxerHead) BoxerHead->OnGetPunched(FightDice::Get().Range(0, 2) == 0 ? Direction::Right : Direction::Left);
    _maskArmor->Break();
    if (BoxingUI) BoxingUI->PlayMetalBreaking();
  } else {
    _maskArmor->Flicker(record->Helmet_Armor);
    if (BoxingUI) BoxingUI->PlayMetalSound();
    if (BoxerHead) BoxerHead->OnMaskPunch();
  }
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_Block, x, y);
  return true;
}

// The chest piece follows the same rules as TryHitMask and covers both the stomach and the chest.
bool Boxer_Opponent::TryHitArmor(float x, float y) {
  ::BoxerData* record = BoxerData();
  if (!record || record->Chest_Armor <= 0 || !_bodyArmor) return false;
  record->Chest_Armor -= ZorvBoxingManager::GetDMG_ToArmor();
  if (record->Chest_Armor <= 0) {
    _bodyArmor->Break();
    if (BoxingUI) BoxingUI->PlayMetalBreaking();
  } else {
    _bodyArmor->Flicker(record->Chest_Armor);
    if (BoxingUI) BoxingUI->PlayMetalSound();
  }
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_Block, x, y);
  return true;
}

void Boxer_Opponent::HeadPunch(float x, float y) {
  if (HP <= 0) return;
  // Asked exactly once per punch and before the damage, because the spots under the point react to
  // the question itself.
  const bool weak = MiniGame && MiniGame->WeakSpots && MiniGame->WeakSpots->CheckCollision(x, y);
  OnGetPunched(x, y, true, weak);
  // The flinch plays only from Idle, so a punch does not break into the animation of another
  // state. If OnGetPunched just knocked the opponent out, the state is no longer Idle.
  if (_state == St::Idle && Animator) Animator->SetTrigger(ON_HIT_UP);
  ++headPunchCount;
  ZorvSounds::PlayPunch();
  MakeHitEffect(x, y, true);
  // Raised after the damage, so OnGetPunched sees only the punches before this one. From a combo
  // of 0, the fifth punch in a row is the first to see 4 and earn the combo bonus.
  if (MiniGame) ++MiniGame->ComboCount;
  // Interrupt ignores an opponent without health, so a knockout by this punch is not followed by a
  // stun.
  if (weak) Interrupt(0.5f);
}

void Boxer_Opponent::GetPunchedStomach(float x, float y) {
  // A punch stopped by the chest piece ends here: it adds nothing to the stomach count or the
  // combo, and the weak spots are not asked.
  if (HP <= 0 || TryHitArmor(x, y)) return;
  ++stomachPunchCount;
  const bool weak = MiniGame && MiniGame->WeakSpots && MiniGame->WeakSpots->CheckCollision(x, y);
  OnGetPunched(x, y, false, weak);
  if (BoxerHead) BoxerHead->OnGetPunched(Direction::Down);
  if (BoxerBody) BoxerBody->OnGetPunched();
  if (_state == St::Idle && Animator) Animator->SetTrigger(ON_HIT_DOWN);
  MakeHitEffect(x, y, false);
  if (MiniGame) ++MiniGame->ComboCount;
  if (weak) Interrupt(0.5f);
}

// The chest hurts only through a weak spot. Elsewhere on it the punch is a miss that resets the
// combo, unless it caught a coin, in which case nothing more happens.
void Boxer_Opponent::GetPunchedChest(float x, float y) {
  if (HP <= 0 || TryHitArmor(x, y)) return;
  const bool weak = MiniGame && MiniGame->WeakSpots && MiniGame->WeakSpots->CheckCollision(x, y);
  if (weak) {
    OnGetPunched(x, y, false, true);
    if (BoxerHead) BoxerHead->OnGetPunched(Direction::Down);
    if (BoxerBody) BoxerBody->OnGetPunched();
    if (_state == St::Idle && Animator) Animator->SetTrigger(ON_HIT_DOWN);
    MakeHitEffect(x, y, false);
    if (MiniGame) ++MiniGame->ComboCount;
    // A weak spot on the chest stuns for 0.75 seconds, against 0.5 on the head and stomach.
    Interrupt(0.75f);
    return;
  }
  if (coinCaughtOnHit) {
    Log::Debug(fmt::format("We hit something at : ({}, {})", x, y));
    return;
  }
  if (BoxingUI) BoxingUI->OnItemCaught(OpponentNotice::MISS, 0);
  if (MiniGame) {
    MiniGame->PlayEffect(MiniGameEffectType::Hit, x, y);
    MiniGame->Record.RecordAction({x, y}, Direction::Down, PlayerAction::Miss);
    MiniGame->ComboCount = 0;
  }
  MakeBlockSound();
}

void Boxer_Opponent::MakeHitEffect(float x, float y, bool hurt) {
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_1, x, y);
  if (hurt) MakeHurtSound();
  ZorvSounds::PlayPunch();
}

std::string Boxer_Opponent::PlainHitText(int32_t n) { return "-" + std::to_string(n); }

float Boxer_Opponent::PlainHitScale(int32_t n) {
  // ln(n) x 0.3, kept at a readable size: ln 1 = 0 and ln 0 is minus infinity.
  constexpr float smallest = 0.3f;
  // Below the floor the logarithm would make the text tiny or give no usable size: 2 would give
  // about 0.21 and is raised to 0.3, while 10 gives about 0.69.
  if (n <= 1) return smallest;
  return std::max(smallest, std::log(static_cast<float>(n)) * 0.3f);
}

// Works out the damage of a punch that landed, shows it, applies the side effects and removes the
// health last. The order of the steps sets the number: combo bonus, weak spot factor, armour, body
// reduction, rounding. Returns the health taken.
int32_t Boxer_Opponent::OnGetPunched(float x, float y, bool headHit, bool weakSpot) {
  float d = ZorvBoxingManager::Player_Punch_DMG();
  const int32_t combo = MiniGame ? MiniGame->ComboCount : 0;
  // From a combo of 4 on, the attribute counts once per earlier punch: an attribute of 2 at combo
  // 5 adds 10. Being added before the weak spot factor, the bonus is multiplied along with the
  // rest.
  if (combo >= 4)
    d += static_cast<float>(ZorvBoxingManager::Truncate(
        ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::WeakSpot_Combo_DMG) * static_cast<float>(combo)));
  // Critical and charge do not change the number in this method; they choose the text, sounds,
  // effects and notice.
  const bool critical = ZorvBoxingManager::CriticalFlag();
  const float charge = ZorvBoxingManager::ChargeForce();
  // The attribute is a percentage on top of the fixed 2.5: a bonus of 20 gives 1.2 x 2.5, three
  // times the damage.
  if (weakSpot) d *= (1 + ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::Weakspot_Bonus_DMG) / 100) * 2.5f;
  // Breakarmor halves the armour and drops the fraction, so an ARM of 7 counts as 3.
  const int32_t armor = HasBuff(MiniGameEffectType::Buff_Breakarmor) ? static_cast<int32_t>(static_cast<float>(ARM) * 0.5f) : ARM;
  d = ZorvBoxingManager::ApplyArmor(d, armor);
  // Stomach and chest hits do four fifths of the damage, taken after the armour: 10 becomes 8.
  if (!headHit) d *= 0.8f;
  // A punch that the armour cancels completely still takes 1.
  const int32_t n = d > 0 ? ZorvBoxingManager::RoundHalfEven(d) : 1;

  const float r = FightDice::Get().Range(-1.f, 1.f);
  const float tx = x - r, ty = y - 2;
  // The extra blow of a weak spot hit, shared by the critical and the plain case. The Stun
  // attribute is used as the chance in percent.
  auto burst = [&] {
    if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_2, x, y);
    OneShot("spell_collision_1");
    if (ZorvGameManager::GetAttribute(ZorvAttribute::Stun) &&
        FightDice::Get().IsSuccess(ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::Stun)))
      SetStunned();
  };
  if (critical) {
    ApplyDamageText(fmt::format("<color=red>CRITICAL X2\n-{0}!</color>", n), tx, ty, 1.5f);
    OneShot("hit_hammer");
    if (weakSpot) burst();
  } else if (weakSpot) {
    ApplyDamageText(fmt::format("<color=red>-{0}!</color>", n), tx, ty);
    burst();
  } else {
    ApplyDamageText(PlainHitText(n), tx, ty, PlainHitScale(n));
  }
  if (charge > 0) {
    if (MiniGame) {
      MiniGame->PlayEffect(MiniGameEffectType::Explosion_0, x, y);
      MiniGame->Flicker();
    }
  }
  if (BoxerHead) BoxerHead->OnBoxerHit();
  if (_state == St::Idle) RefreshIdleState();
  if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData(); p && p->HasBuffOrPassive(MiniGameEffectType::Buff_Lifesteal)) {
    if (BoxingUI) BoxingUI->OnItemCaught(OpponentNotice::HP_HEALED, 1);
    ZorvGameManager::AddHP(1, true, true);
    Log::Debug("Player dmg = " + std::to_string(n));
  }
  // A punch wakes a sleeper. The buff is removed before UpdateHp, so the return to idle cannot
  // come after a knockout.
  if (_state == St::Sleep) RemoveBuff(MiniGameEffectType::Buff_Sleep);
  if (BoxingUI) BoxingUI->OnItemCaught(critical ? OpponentNotice::YOU_DEAL_DAMAGE_CRITICAL : OpponentNotice::YOU_DEAL_DAMAGE, std::abs(n));
  // Last, because it may call Kill, which ends the buffs and enters the final state; everything
  // above still works on a living opponent.
  UpdateHp(n);
  return n;
}

// The single place where health changes: a positive amount hurts, a negative one heals. HP stops
// at 0, but trueHP runs on below it so that Kill can tell how far the last blow went past zero.
void Boxer_Opponent::UpdateHp(int32_t amountToRemove) {
  const auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  // The subtraction is done in 64 bits, since an extreme amount could overflow 32 bits.
  HP = clamp(static_cast<int64_t>(HP) - amountToRemove);
  trueHP = clamp(static_cast<int64_t>(trueHP) - amountToRemove);
  // Healing past the top sets both values to HP_Max, which also brings them back together.
  if (HP >= HP_Max) HP = trueHP = HP_Max;
  if (HP < 0) HP = 0;
  if (BoxingUI) BoxingUI->UpdateOpponentBar(HP, HP_Max);
  if (HP <= 0) Kill();
}

// Stuns the opponent for the given seconds. A stun already running is neither renewed nor
// lengthened, and a sleeper loses the sleep first so that the two states do not overlap.
void Boxer_Opponent::Interrupt(float time) {
  Log::Debug("Trying to interrupt opp...  " + EnumToString(_state));
  // A knocked-out opponent keeps no stun (it would show on the display after its buffs ended).
  if (HP <= 0 || _state == St::Stunned) return;
  if (_state == St::Sleep) RemoveBuff(MiniGameEffectType::Buff_Sleep);
  const auto asset = ZorvGameManager::GetScriptableEffect(MiniGameEffectType::Buff_Stun);
  if (!asset) {
    // Nothing would ever end the stun.
    Log::Error("No Buff_Stun effect asset: the interrupt is skipped");
    return;
  }
  ZorvEffectInformation stun = asset->GetCopy();
  stun.timer = time;
  // The record is written before the refresh because the slots show what the record lists; the
  // slot's end later lifts the stun through RemovingBuff.
  if (::BoxerData* record = BoxerData()) record->AddEffect(stun);
  RefreshOpponentBuffs();
  SetState(St::Stunned);
  IsStunned = true;
  MakeHurtSound();
  if (MiniGame && MiniGame->WeakSpots) MiniGame->WeakSpots->OnInterrupt();
  // Short interrupts stop here. From 1 second on the stun also gets its visual and its text from
  // AddBuff.
  if (time >= 1) AddBuff(stun);
}

void Boxer_Opponent::BreakArmor() {
  ::BoxerData* record = BoxerData();
  if (!record) return;
  bool helmetBroke = false;
  if (record->Helmet_Armor > 0) {
    record->Helmet_Armor = 0;
    if (_maskArmor) _maskArmor->Break();
    helmetBroke = true;
  }
  if (record->Chest_Armor > 0) {
    record->Chest_Armor = 0;
    if (_bodyArmor) _bodyArmor->Break();
  }
  if (helmetBroke) {
    if (BoxingUI) BoxingUI->PlayMetalBreaking();
    // The draw gives 0 or 1, so the head is knocked to either side with equal chance.
    if (BoxerHead) BoxerHead->OnGetPunched(FightDice::Get().Range(0, 2) == 0 ? Direction::Right : Direction::Left);
  }
}

// The order matters: the armour breaks first, and the stun comes before the damage because
// Interrupt does nothing once health is 0. The damage goes straight to UpdateHp, past ARM.
void Boxer_Opponent::Explode(int32_t damage, int32_t lvl) {
  BreakArmor();
  // Levels outside 1 to 3 are pulled in, so the stun lasts 2, 4 or 6 seconds, long enough each
  // time for the full stun buff.
  const int32_t level = std::clamp(lvl, 1, 3);
  Interrupt(2.f * static_cast<float>(level));
  UpdateHp(damage);
  const platform::Vector2 c = GetBodyCenter();
  if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Explosion_0, c.x, c.y);
  OneShot("bomb_explosion_0");
  if (MiniGame) MiniGame->ShakeDown();
}

// Takes the overshoot as a share of full health, with each limit belonging to the higher variant:
// 0.15 gives 1 and 0.3 gives 2.
int32_t Boxer_Opponent::KnockoutVariant(float o) { return o < 0.15f ? 0 : o < 0.3f ? 1 : 2; }

void Boxer_Opponent::SayVictory() { ZorvSounds::PlayAnnouncerSound(AnnouncerSoundType::Victory); }

void Boxer_Opponent::Kill() {
  // UpdateHp calls this on each change that leaves HP at 0, so later damage to a fallen opponent
  // must not win the fight again.
  if (_state == St::Die) return;
  // The record's type takes precedence; the unit's own type serves only when there is no record.
  const BoxerUnitType kind = BoxerData() ? BoxerData()->Type : _typeOfUnit;
  switch (kind) {
    case BoxerUnitType::Zorv_2:
      ZorvGameManager::AddCutsceneType(CutsceneType::Boss_2_Death);
      ZorvGameManager::OnGameFinished();
      break;
    case BoxerUnitType::Zorv_1: ZorvGameManager::AddCutsceneType(CutsceneType::Boss_1_Death); break;
    case BoxerUnitType::Zorv_0: ZorvGameManager::AddCutsceneType(CutsceneType::Boss_0_Death); break;
    default: break;
  }
  // Without an Updater in the scene the plain delayed callback does the same job.
  if (Updater::Instance()) Updater::InvokeOnDelay([this] { SayVictory(); }, 1.5f, this);
  else platform::Callbacks::After(this, 1.5f, [this] { SayVictory(); });
  // Thaws even when the freeze has no record behind it. If there is one, the later SetFrozen from
  // RemoveAllBuffs finds nothing left to do.
  SetFrozen(false);
  if (MiniGame) MiniGame->OnWin();
  if (BoxerHead) BoxerHead->Kill();
  ResetTimeScale();
  // Must come before the Die state: ending a stun or sleep calls OnReturnToIdle, which has no
  // place after death.
  RemoveAllBuffs();
  if (MiniGame && MiniGame->WeakSpots) MiniGame->WeakSpots->OnOpponentDeath();
  // trueHP is at or below zero here, so its size is the overshoot: with HP_Max 100, a blow of 30
  // at 10 health leaves -20, which gives 0.2 and variant 1. The check avoids a division by zero.
  const float o = HP_Max != 0 ? std::fabs(static_cast<float>(trueHP) / static_cast<float>(HP_Max)) : 0.f;
  Log::Debug("True HP: " + std::to_string(o));
  SetIdleInt(KnockoutVariant(o));
  // Death is final: no mark left by a buff without a record may hold it off.
  IsStunned = IsSleep = false;
  SetState(St::Die);
  PlayRandom(_deathSound);
}

// ---- Buffs ----------------------------------------------------------------------------------------

bool Boxer_Opponent::HasBuff(MiniGameEffectType type) const {
  // Asks the slots on display, not the record, so without a display every buff counts as absent.
  const ZorvEffectManager* slots = BoxingUI ? BoxingUI->OpponentEffectManager() : nullptr;
  return slots && slots->HasBuff(type);
}

void Boxer_Opponent::RefreshOpponentBuffs() {
  if (!BoxingUI) return;
  ::BoxerData* record = BoxerData();
  // Hands over the record's own list and not a copy; null empties the slots.
  BoxingUI->RefreshOpponentBuffs(record && record->Buffs ? &*record->Buffs : nullptr);
}

platform::SceneObject* Boxer_Opponent::AddBuff(MiniGameEffectType type) {
  Log::Debug("Trying to add effect: " + EnumToString(type));
  if (type == MiniGameEffectType::Null) return nullptr;
  // Done before the checks below, so the armour breaks even when no effect asset is found and no
  // buff follows.
  if (type == MiniGameEffectType::Buff_Breakarmor) BreakArmor();
  if (HP <= 0) return nullptr;
  const auto asset = ZorvGameManager::GetScriptableEffect(type);
  if (!asset) {
    Log::Error("Effect not found: " + EnumToString(type));
    return nullptr;
  }
  return AddBuff(asset->GetCopy());
}

void Boxer_Opponent::AddEffectAtPosition(MiniGameEffectType type, float x, float y) {
  if (platform::SceneObject* visual = AddBuff(type)) visual->SetPosition({x, y, 0});
}

// Puts one buff into effect: notes it in the record, finds or creates its visual, applies what its
// type does to the opponent and refreshes the slots last. Returns the visual, or null if there is
// none.
platform::SceneObject* Boxer_Opponent::AddBuff(const ZorvEffectInformation& record) {
  Log::Debug("Adding effect: " + EnumToString(record._effect) + " effectTimer: " + std::to_string(record.timer));
  const MiniGameEffectType type = record._effect;
  if (::BoxerData* data = BoxerData()) data->AddEffect(record);
  platform::SceneObject* visual = nullptr;
  // RemovingBuff only hides visuals, so an earlier one of the same type is found here and shown
  // again at the end, which keeps repeated buffs from piling up objects.
  for (auto it = Buffs.rbegin(); it != Buffs.rend(); ++it)
    if (it->first == type && it->second) {
      visual = it->second;
      break;
    }
  const bool reused = visual != nullptr;
  if (!visual && MiniGame) {
    MiniGameEffect* effect = MiniGame->PlayEffect(type, 0, 0);
    visual = effect ? effect->Object() : nullptr;
    if (visual) {
      Log::Debug("Adding visual buff: " + EnumToString(type));
      Buffs.emplace_back(type, visual);
    }
  }
  platform::SceneObject* headParent = _headCol ? _headCol->Object()->Parent() : nullptr;
  const platform::Vector2 stomach = CentreOf(_stomachCol);
  // {0} is the effect's name in the game's language and {1} the colour. Burn and poison write
  // their colour into the format, so their colour argument goes unused.
  auto text = [&](StringValueType key, const std::string& format, const char* colour, platform::Vector2 at) {
    ApplyDamageText(FormatText(format, {GameStringPool::GetString(key), colour}), at.x, at.y);
  };
  switch (type) {
    case MiniGameEffectType::Buff_Stun: {
      if (visual && headParent) visual->SetParent(headParent, false);
      const platform::Vector3 h = _headCol ? _headCol->Object()->Position() : platform::Vector3{};
      text(StringValueType::STUN, "<color={1}>{0}</color>", "#00ffffff", {h.x, h.y});
      SetState(St::Stunned);
      IsStunned = true;
      break;
    }
    case MiniGameEffectType::Buff_Burn:
      if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Fire, stomach.x, stomach.y);
      if (visual && BoxerBody) visual->SetParent(BoxerBody->Object(), true);
      text(StringValueType::BURN, "<color=orange>{0}</color>", "", stomach);
      // Burn, poison, sleep and freeze interrupt for less than 1 second, so Interrupt does not add
      // a second buff through this method.
      Interrupt(0.25f);
      break;
    case MiniGameEffectType::Buff_Poison:
      if (MiniGame) MiniGame->PlayEffect(MiniGameEffectType::Poison, stomach.x, stomach.y);
      if (visual && BoxerBody) visual->SetParent(BoxerBody->Object(), true);
      text(StringValueType::POISON, "<color=green>{0}</color>", "", stomach);
      Interrupt(0.25f);
      break;
    case MiniGameEffectType::Buff_Sleep: {
      Interrupt(0.1f);
      if (visual && headParent) visual->SetParent(headParent, false);
      const platform::Vector3 h = _headCol ? _headCol->Object()->Position() : platform::Vector3{};
      text(StringValueType::SLEEP, "<color={1}>{0}</color>", "#00ffffff", {h.x, h.y});
      // The interrupt above normally leaves the opponent stunned. The flag lets sleep replace that
      // stun for this one change and is lowered at once, so the exception applies nowhere else.
      _allowSleepOverStun = true;
      SetState(St::Sleep);
      _allowSleepOverStun = false;
      IsSleep = true;
      break;
    }
    case MiniGameEffectType::Buff_Freeze:
      SetFrozen(true);
      Interrupt(0.5f);
      break;
    default: break;
  }
  if (visual && reused) visual->SetActive(true);
  RefreshOpponentBuffs();
  return visual;
}

void Boxer_Opponent::SetBurn() {
  OneShot("spell_collision_0");
  AddBuff(MiniGameEffectType::Buff_Burn);
}
void Boxer_Opponent::SetPoision() {
  OneShot("spell_collision_0");
  AddBuff(MiniGameEffectType::Buff_Poison);
}
void Boxer_Opponent::SetStunned() {
  OneShot("spell_collision_0");
  AddBuff(MiniGameEffectType::Buff_Stun);
}
void Boxer_Opponent::SetSleep() {
  OneShot("spell_collision_0");
  AddBuff(MiniGameEffectType::Buff_Sleep);
}

void Boxer_Opponent::RemoveBuff(MiniGameEffectType type) {
  Log::Debug("Trying to remove buff: " + EnumToString(type));
  ZorvEffectManager* slots = BoxingUI ? BoxingUI->OpponentEffectManager() : nullptr;
  // The slot's end reaches RemovingBuff through the fight; with no slot showing it, end it here.
  try {
    // Going through the slot keeps the display in step with the opponent. Without a display or a
    // matching slot, the buff is ended directly.
    if (slots && slots->HasBuff(type)) BoxingUI->RemoveOpponentBuff(type);
    else RemovingBuff(type);
  } catch (const std::exception& e) {
    Log::Error(std::string("Oops...       ") + e.what());
  }
}

// Ends every entry of the type on the opponent's side, then hides its visuals. The slots are not
// touched here, as the call usually comes from them.
void Boxer_Opponent::RemovingBuff(MiniGameEffectType type) {
  if (::BoxerData* record = BoxerData(); record && record->Buffs) {
    auto& list = *record->Buffs;
    for (size_t i = list.size(); i-- > 0;) {
      // OnBuffRemoved can lead to code that shortens the list, so the index is checked against the
      // current size on each round. Counting down keeps the remaining indexes valid after an
      // erase.
      if (i >= list.size() || list[i]._effect != type) continue;
      // Erased before the notice, so the code reached from OnBuffRemoved no longer finds this
      // entry.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      OnBuffRemoved(type);
    }
  } else if (type == MiniGameEffectType::Buff_Stun || type == MiniGameEffectType::Buff_Sleep ||
             type == MiniGameEffectType::Buff_Freeze) {
    // No record to hold the buff: its marks still end.
    OnBuffRemoved(type);
  }
  for (auto it = Buffs.rbegin(); it != Buffs.rend(); ++it)
    if (it->first == type && it->second) it->second->SetActive(false);
}

void Boxer_Opponent::OnBuffRemoved(MiniGameEffectType type) {
  Log::Debug("On Effect Removed: " + EnumToString(type));
  switch (type) {
    case MiniGameEffectType::Buff_Freeze: SetFrozen(false); break;
    case MiniGameEffectType::Buff_Sleep:
      // The mark is cleared before OnReturnToIdle, so the opponent no longer counts as asleep on
      // the way back; the stun below does the same.
      IsSleep = false;
      OnReturnToIdle();
      break;
    case MiniGameEffectType::Buff_Stun:
      IsStunned = false;
      OnReturnToIdle();
      break;
    default: break;
  }
}

void Boxer_Opponent::RemoveAllBuffs() {
  if (::BoxerData* record = BoxerData(); record && record->Buffs) {
    // Works on a copy because the notices may change the live list during the loop.
    const std::vector<ZorvEffectInformation> copy = *record->Buffs;
    for (const auto& r : copy) OnBuffRemoved(r._effect);
    record->Buffs->clear();
  }
  for (auto it = Buffs.rbegin(); it != Buffs.rend(); ++it)
    if (it->second) it->second->SetActive(false);
  // Unlike RemovingBuff, this also forgets the visuals, so a later buff creates a new one.
  Buffs.clear();
  if (BoxingUI)
    if (ZorvEffectManager* slots = BoxingUI->OpponentEffectManager()) slots->Clear();
}

void Boxer_Opponent::UnStun() { RemoveBuff(MiniGameEffectType::Buff_Stun); }

void Boxer_Opponent::LoadBuffs() {
  ::BoxerData* record = BoxerData();
  if (!record || !record->Buffs) return;
  // AddBuff writes each entry back into the record. Without the copy and the clear, the loop would
  // run over a list that is being changed.
  const std::vector<ZorvEffectInformation> copy = *record->Buffs;
  record->Buffs->clear();
  for (const auto& r : copy) AddBuff(r);
}

void Boxer_Opponent::SetSpriteMaterial(bool frozen) {
  // The frozen look: an icy tint on every sprite (the default look again when thawing).
  const platform::Color ice{0.55f, 0.8f, 1.f, 1.f};
  for (auto* sr : Object()->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    const platform::Color c = sr->GetColor();
    // Freezing multiplies each channel and thawing divides by the same factor, so a red of 1 goes
    // to 0.55 and back to 1. Each tint channel must stay above zero for this; alpha is untouched.
    sr->SetColor(frozen ? platform::Color{c.r * ice.r, c.g * ice.g, c.b * ice.b, c.a}
                        : platform::Color{c.r / ice.r, c.g / ice.g, c.b / ice.b, c.a});
  }
}

void Boxer_Opponent::SetFrozen(bool frozen) {
  // Tint and speed are relative changes, so a second freeze would stack: speed 1 would fall to
  // 0.75 and then to 0.5625, and one thaw would not restore it.
  if (frozen == isFrozen) return;
  isFrozen = frozen;
  SetSpriteMaterial(frozen);
  for (auto* a : Object()->GetComponentsInChildren<platform::Animator>(true))
    a->speed = frozen ? a->speed * 0.75f : a->speed / 0.75f;
}
