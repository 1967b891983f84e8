/*
 * Turns a unit's list of effect records into what the player sees. AddEffects compares each new
 * list with CurrentEffects: known effects are updated, new ones go through AddEffect for an aura
 * and an explosion, and those missing from the list are ended. Splashes come from the shared
 * object pool, and changes are also sent to the status bars through OnStatusBarEffect. Init has to
 * run first, since it finds the parents the splashes hang on. InstallUnitSeams hooks all this to
 * the units' own requests.
 */
#include "arena/client/battle/effects/UnitEffectManager.h"

#include <algorithm>

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/rules/EffectInfo.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"

using namespace platform;
using kit::SplashEffect;
using Start = kit::SplashEffect::SplashEffectStartLocation;

void EffectAnimation::SetIsActive(bool value) {
  _isActive = value;
  if (!IsDestroying()) Object()->SetActive(value);
}

namespace {

// The two enums must number their directions alike, because the value is carried over by number.
kit::DirectionType ToKit(DirectionType d) { return static_cast<kit::DirectionType>(static_cast<int32_t>(d)); }

}  // namespace

// Finds the marker objects below this one. Either may be missing, and splashes meant for it then
// appear at the unit's own position with no parent. Calling this again empties CurrentEffects
// without hiding the auras.
void UnitEffectManager::Init(::Unit* unit) {
  Unit = unit;
  if (auto* ground = Object()->GetComponentInChildren<GroundEffects>(true)) OnGroundEffectsParent = ground->Object();
  OnUnitEffects = Object()->GetComponentInChildren<::OnUnitEffects>(true);
  if (OnUnitEffects) {
    OnUnitEffectParent = OnUnitEffects->Object();
    OnUnitEffectParent->SetAsLastSibling();  // drawn over its siblings
  }
  CurrentEffects.clear();
  _initialised = true;
}

// The pointer goes into CurrentEffects and is good only until that vector grows or shrinks.
UnitEffectManager::OnUnitEffect* UnitEffectManager::Find(EffectName effect) {
  for (OnUnitEffect& e : CurrentEffects)
    if (e.EffectName == effect) return &e;
  return nullptr;
}

bool UnitEffectManager::HasEffect(EffectName effect) const {
  if (!_initialised) return false;
  return std::any_of(CurrentEffects.begin(), CurrentEffects.end(),
                     [effect](const OnUnitEffect& e) { return e.EffectName == effect; });
}

void UnitEffectManager::RefreshStatusBars(EffectName effect, int32_t length, int32_t stack) {
  if (::Unit* unit = Unit.Get()) OnStatusBarEffect.Invoke(*unit, effect, length, stack);
}

// Returns null when there is nothing to show, no pool or no unit, so callers check before use.
// stickToUnit picks the parent, while followsUnit makes the splash follow the unit's object; the
// two can be combined.
SplashEffect* UnitEffectManager::AddSplashEffect(SplashEffectName name, bool stickToUnit, bool followsUnit,
                                                 Start location) {
  if (name == SplashEffectName::Nothing) return nullptr;
  kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
  ::Unit* unit = Unit.Get();
  if (!pool || !unit) return nullptr;
  SceneObject* parent = stickToUnit ? OnUnitEffectParent.Get() : OnGroundEffectsParent.Get();
  const Vector3 at = parent ? parent->Position() : unit->Position();
  SplashEffect* effect = pool->CreateSplashEffect(at, parent, name, ToKit(unit->Direction()), location);
  if (effect && followsUnit) effect->FollowUnit(unit->Object());
  return effect;
}

void UnitEffectManager::Puff() {
  ::Unit* unit = Unit.Get();
  kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
  if (unit && pool)
    pool->CreateSplashEffect(unit->Position(), nullptr, SplashEffectName::Summon_Expl, ToKit(unit->Direction()),
                             Start::InfrontUnit);
}

// Works in three passes: mark everything as not updated, take in the records, then end what stayed
// unmarked. For a living unit an empty list therefore ends every effect.
void UnitEffectManager::AddEffects(const std::vector<GameEffectData>& records) {
  ::Unit* unit = Unit.Get();
  if (!unit || !unit->IsAlive) return;  // a dead unit keeps what it shows
  for (OnUnitEffect& e : CurrentEffects) e.IsUpdated = false;
  std::vector<int32_t> seen;
  for (const GameEffectData& record : records) {
    const auto name = static_cast<EffectName>(record.Name);
    // A number with no name in the enum is skipped before it can be stored, so it never reaches
    // the status bars or the splash lookup.
    if (EnumName(name).empty()) {
      Log::Warning("Unit " + unit->CharacterId + " reports an unknown effect " + std::to_string(record.Name) +
                   ": not shown");
      continue;
    }
    if (std::find(seen.begin(), seen.end(), record.Name) != seen.end())
      Log::Warning("Unit " + unit->CharacterId + " reports effect " + std::string(EnumName(name)) +
                   " twice: the later entry counts");
    seen.push_back(record.Name);
    if (OnUnitEffect* e = Find(name)) {
      e->IsUpdated = true;
      e->TurnLength = record.Len;
      e->Stack = record.Qty;
      e->EffectSubType = static_cast<EffectSubType>(record.SubType);
      // Only a record marked new refreshes the running aura; others change just the stored numbers
      // and the icon.
      if (record.IsNew && e->SplashEffect) e->SplashEffect->Refresh();
      RefreshStatusBars(name, e->TurnLength, e->Stack);
    } else {
      OnUnitEffect made;
      made.IsUpdated = true;
      made.IsNew = true;
      made.EffectName = name;
      made.TurnLength = record.Len;
      made.Stack = record.Qty;
      made.EffectSubType = static_cast<EffectSubType>(record.SubType);
      made.IsVisible = record.IsVis;
      // The entry is stored before AddEffect runs and looked up again after it, because the status
      // bar handlers called inside could change the list, and made is only a copy of what was
      // stored.
      CurrentEffects.push_back(made);
      SplashEffect* aura = AddEffect(name, record.Len, record.IsVis, record.Qty);
      if (OnUnitEffect* e = Find(name)) e->SplashEffect = aura;
    }
    if (name == EffectName::Defend || name == EffectName::AggressiveStance) unit->SetDefendAnimation(true);
  }
  // Names are gathered first, since erasing from CurrentEffects inside the loop over it would
  // invalidate its iterators.
  std::vector<EffectName> ended;
  for (OnUnitEffect& e : CurrentEffects) {
    if (e.IsUpdated) continue;
    if (e.EffectName == EffectName::Illusion && e.IsVisible) Puff();
    if (e.SplashEffect) e.SplashEffect->HideSpriteAnimation();
    RefreshStatusBars(e.EffectName, 0, e.Stack);
    ended.push_back(e.EffectName);
  }
  for (EffectName effect : ended) {
    if (effect == EffectName::Defend || effect == EffectName::AggressiveStance) unit->SetDefendAnimation(false);
    if (effect == EffectName::MagicShield)
      AddSplashEffect(SplashEffectName::MagicShield_Expl, false, false, Start::InfrontUnit);
    if (effect == EffectName::Freeze) {
      AddSplashEffect(SplashEffectName::Frost_Expl, false, false, Start::InfrontUnit);
      unit->RemoveFreeze();
    }
    std::erase_if(CurrentEffects, [effect](const OnUnitEffect& e) { return e.EffectName == effect; });
  }
  // Runs after the removals, so an ended effect no longer shapes the unit's look.
  UpdateTransformations();
}

// Reports the icon in any case, but makes an aura only for a visible effect; the explosion is
// shown for invisible ones too. Returns the aura, or null, and leaves storing it to AddEffects.
SplashEffect* UnitEffectManager::AddEffect(EffectName effect, int32_t length, bool isVisible, int32_t stack) {
  RefreshStatusBars(effect, length, stack);
  bool stick = false, stickExplosion = false, follows = false;
  SplashEffectName explosion = SplashEffectName::Nothing;
  const SplashEffectName auraKind = EffectConverter::EffectToSplash(effect, stick, explosion, stickExplosion, follows);
  SplashEffect* aura = nullptr;
  ::Unit* unit = Unit.Get();
  if (isVisible) {
    aura = AddSplashEffect(auraKind, stick, follows, Start::OnUnit);
    OnEffectEffect(effect);
    if (aura && unit) {
      // A Top aura at local y 0.5 ends up at 1.7. A Bottom one moves to the unit's x and y but
      // keeps its own z.
      if (aura->_effectPosition == kit::DirectionType::Top) {
        Vector3 head = aura->Object()->LocalPosition();
        head.y += 1.2f;  // the head point above the on-unit parent
        aura->Object()->SetLocalPosition(head);
      } else if (aura->_effectPosition == kit::DirectionType::Bottom) {
        Vector3 p = unit->Position();
        aura->Object()->SetPosition({p.x, p.y, aura->Object()->Position().z});
      }
      if (!unit->IsBoss())
        if (auto* icon = dynamic_cast<kit::ChargeIconSplashEffect*>(aura)) icon->SetEffectIconSprite(effect);
    }
  }
  if (explosion != SplashEffectName::Nothing) {
    if (SplashEffect* burst = AddSplashEffect(explosion, false, false, Start::InfrontUnit)) {
      burst->Refresh();
      if (stickExplosion && unit) burst->FollowUnit(unit->Object());
    }
  }
  return aura;
}

// Ends everything more plainly than AddEffects does: there is no shield or frost burst, and an
// illusion puffs even when it was invisible. clearInstantly chooses Kill over letting the auras
// hide with their animation.
void UnitEffectManager::ClearAllEffects(bool clearInstantly) {
  for (OnUnitEffect& e : CurrentEffects) {
    if (SplashEffect* aura = e.SplashEffect.Get()) {
      if (clearInstantly)
        aura->Kill();
      else
        aura->HideSpriteAnimation();
    }
    RefreshStatusBars(e.EffectName, 0, 0);
    if (e.EffectName == EffectName::Illusion) Puff();
  }
  CurrentEffects.clear();
  // Catches splashes that hang on the unit without an entry in CurrentEffects, such as those made
  // for OnStuckSplash.
  ClearRemainingSplashes();
  UpdateTransformations();
}

// Nothing stays attached to the unit.
void UnitEffectManager::ClearRemainingSplashes() {
  for (SceneObject* parent : {OnUnitEffectParent.Get(), OnGroundEffectsParent.Get()})
    if (parent)
      for (SplashEffect* left : parent->GetComponentsInChildren<SplashEffect>(true)) left->HideSpriteAnimation();
}

void UnitEffectManager::OnEffectEffect(EffectName effect) {
  if (effect == EffectName::DemonForm)
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("boss_laughing_0");
}

void UnitEffectManager::UpdateTransformations() {
  ::Unit* unit = Unit.Get();
  if (!unit) return;
  BattleMediator* mediator = BattleMediator::Instance();
  const int32_t playerTeam = mediator ? mediator->TeamID : 0;
  std::vector<EffectName> looks;
  for (const OnUnitEffect& e : CurrentEffects) {
    // An illusion on the player's own team is left out of the looks unless its sub type is
    // Illusion as well. Without a mediator the player's team counts as 0.
    if (e.EffectName == EffectName::Illusion && unit->TeamId == playerTeam && e.EffectSubType != EffectSubType::Illusion)
      continue;
    looks.push_back(e.EffectName);
  }
  unit->UpdateUnitTransformations(looks);
}

void UnitEffectManager::InstallUnitSeams(const Lifetimed* owner) {
  using S = ::Unit::Seams;
  S::CreateMissile.Set(owner, [](::Unit&, ::MissileType type) -> Missile* {
    kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
    return pool ? pool->TakeMissile(type) : nullptr;
  });
  S::HasEffect.Set(owner, [](const ::Unit& unit, EffectName effect) {
    auto* holder = unit.Object()->GetComponentInChildren<UnitEffectManager>(true);
    return holder && holder->HasEffect(effect);
  });
  // Sets up the unit's holder the first time it is needed. Init is skipped once Unit is set, as it
  // would empty CurrentEffects.
  auto holderOf = [](::Unit& unit) -> UnitEffectManager* {
    auto* holder = unit.Object()->GetComponentInChildren<UnitEffectManager>(true);
    if (holder && !holder->Unit) holder->Init(&unit);
    return holder;
  };
  S::OnAddEffects.Add(owner, [holderOf](::Unit& unit, const std::vector<GameEffectData>& records) {
    if (UnitEffectManager* holder = holderOf(unit)) holder->AddEffects(records);
  });
  S::OnClearAllEffects.Add(owner, [holderOf](::Unit& unit, bool instantly) {
    if (UnitEffectManager* holder = holderOf(unit)) holder->ClearAllEffects(instantly);
  });
  S::OnSplash.Add(owner, [](::Unit& unit, SplashEffectName name, Vector3 at, DirectionType direction) {
    if (kit::ObjectPooler* pool = kit::ObjectPooler::Instance())
      pool->CreateSplashEffect(at, nullptr, name, ToKit(direction), Start::InfrontUnit);
    (void)unit;
  });
  // Sticks the splash to the on-unit parent, rotates it by the missile if there is one, then
  // centres it on that parent, keeping only its own z.
  S::OnStuckSplash.Add(owner, [holderOf](::Unit& unit, SplashEffectName name, SceneObject* missile) {
    UnitEffectManager* holder = holderOf(unit);
    SplashEffect* splash = holder ? holder->AddSplashEffect(name, true, false, Start::OnUnit) : nullptr;
    if (!splash) return;
    if (missile) splash->SetRotation(missile);
    const Vector3 p = splash->Object()->LocalPosition();
    splash->Object()->SetLocalPosition({0, 0, p.z});
  });
  S::OnShowBattleText.Add(owner, [](::Unit& unit, const std::vector<BattleDamageData>& damages) {
    kit::FloatingTextManager* texts = kit::FloatingTextManager::Instance();
    if (!texts) return;
    kit::FloatingTextTarget target;
    target.Position = unit.Position();
    target.Movable = unit.Object();
    target.IsBoss = unit.IsBoss();
    target.IsDefending = unit.IsDefending;
    // The two callbacks hold a Ref and test it, so a call that comes after the unit is gone does
    // nothing.
    Ref<::Unit> self = &unit;
    target.AddHitSplash = [self] {
      if (self) self->AddSplashEffect(SplashEffectName::Hit);
    };
    target.AddDefendSplash = [self] {
      if (self) self->AddSplashEffect(SplashEffectName::Defend_Expl);
    };
    texts->ShowBattleText(damages, target);
  });
}
