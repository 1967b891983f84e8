/*
 * Runs a spell button from press to landing and builds the effect objects that spells put in the
 * ring. A press starts a channel that Tick counts up to CastTime; completion launches a missile
 * through the fighter, then pays mana and starts the cooldown, while an early break goes through
 * InterruptChanneling instead. The missile's end calls back into OnCollision, which applies the
 * effect and damage, so a spell does nothing to its target until its missile is killed. The
 * cooldown left lives in the run's spell book rather than in the slot. RegisterSpellEffects
 * supplies the templates for missiles, buff marks, the cast notice and ring text.
 */
#include "zorv/fight/BoxingSpellSlot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/run/MiniGameEffects.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvTexts.h"

using namespace platform;

namespace {
std::shared_ptr<const Sprite> SpellPicture(const ZorvSpellData& s) {
  const std::string path = s.GetSprite();
  return path.empty() ? nullptr : Sprite::TryLoad(path);
}

// An effect has to end through Kill, because the kill callback is what lands a spell; merely
// hiding the object would lose the hit. Objects without a MiniGameEffect are just hidden.
void EndEffect(SceneObject* o) {
  if (auto* fx = o->GetComponent<MiniGameEffect>()) fx->Kill();
  else o->SetActive(false);
}
}  // namespace

// The slot stays hidden until SetSpell gives it something to show. The canvas group is found or
// added here, and before that fading does nothing and Alpha reads 1.
void BoxingSpellSlot::Init(Boxing_MiniGame* screen, UI_Boxing* hud) {
  MiniGame = screen;
  BoxingUI = hud;
  Show(false);
  _group = Object()->GetComponent<CanvasGroup>();
  if (!_group) _group = Object()->AddComponent<CanvasGroup>();
}

bool BoxingSpellSlot::Shown() const { return Object()->ActiveSelf(); }
void BoxingSpellSlot::Show(bool on) { Object()->SetActive(on); }

// Looks the record up by name on each call and returns a pointer into the book's vector, so don't
// keep it across code that may change the book. Slots holding the same spell share one cooldown.
// Without a matching entry the slot's own copy serves.
ZorvSpellData* BoxingSpellSlot::Spell() {
  if (!_spell) return nullptr;
  if (auto& run = ZorvGameManager::GameData; run && run->SpellBook)
    for (ZorvSpellData& s : *run->SpellBook)
      if (s.SpellName == _spell->SpellName) return &s;
  return &*_spell;
}

// A null pointer or the Null spell empties and hides the slot. Otherwise the slot keeps its own
// copy, and ScriptableSpell has to be set before the calls below, which read cost and cooldown
// from it.
void BoxingSpellSlot::SetSpell(const ZorvSpellData* s) {
  if (!s || s->SpellName == ZorvSpellName::Null) {
    _spell.reset();
    ScriptableSpell = nullptr;
    Show(false);
    return;
  }
  _spell = *s;
  ScriptableSpell = ZorvGameManager::GetScriptableSpell(s->SpellName);
  // Spells without a mana cost are passive: they get no button.
  Show(ScriptableSpell && ScriptableSpell->_cost > 0);
  const auto picture = SpellPicture(*s);
  if (_spellIcon) _spellIcon->SetSprite(picture);
  if (_bgIcon) _bgIcon->SetSprite(picture);
  OnCooldownFinished();
  CheckMana();
  // One listener per slot, however often the slot is refilled; it goes with the slot.
  if (_refreshListener == 0) _refreshListener = ZorvGameManager::OnAttributesRefreshed.Add(this, [this] { UpdateCooldown(); });
  UpdateCooldown();
  SetTransparent(true);
}

void BoxingSpellSlot::UpdateCooldown() {
  if (!ScriptableSpell) return;
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  const float f = ClampFactor(p ? p->CooldownAdjust() : 1.f);
  Log::Debug("Refreshing Cooldown adjust: " + std::to_string(f) + " cd: " + std::to_string(ScriptableSpell->_cooldown) +
             " finalCD: " + std::to_string(SpellCooldownMax));
  // Only the full length changes; a cooldown already running keeps its remaining seconds. With 10
  // s and a factor of 1.25 the result is 8 s; a factor clamped to 0.1 gives 100 s.
  SpellCooldownMax = ScriptableSpell->_cooldown / f;
}

float BoxingSpellSlot::CastTime() const {
  if (!ScriptableSpell) return 0;
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  // Worked out anew on each call, so an attribute change in the middle of a channel moves its end.
  // A 1.2 s cast with a factor of 2 takes 0.6 s.
  return ScriptableSpell->_castTime / ClampFactor(p ? p->CastTimeAdjust() : 1.f);
}

void BoxingSpellSlot::OnGameStarted() {
  if (!_spell) return;
  Show(ScriptableSpell && ScriptableSpell->_cost > 0);
  Log::Debug("OnGame Started");
  OnCooldownFinished();
  CheckMana();
}

void BoxingSpellSlot::CheckMana() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  // Only whole points count: 19.9 mana does not pay for a cost of 20, while exactly 20 does.
  // Without player data the mana is taken as 0.
  const float mana = p ? std::floor(p->MP()) : 0.f;
  HasMana = ScriptableSpell && ScriptableSpell->_cost <= mana;
  if (_notEnoughMana) _notEnoughMana->SetActive(!HasMana);
}

void BoxingSpellSlot::SetTransparent(bool faded) {
  if (_group) _group->SetAlpha(faded ? FadedAlpha : 1.f);
}

float BoxingSpellSlot::Alpha() const { return _group ? _group->Alpha() : 1.f; }

// Resets only the pictures; the record's Cooldown is left as it is.
void BoxingSpellSlot::OnCooldownFinished() {
  if (_bgIcon) _bgIcon->Object()->SetActive(false);
  if (_spellIcon) _spellIcon->SetFillAmount(1);
}

void BoxingSpellSlot::StartCooldown(float ratio) {
  ZorvSpellData* s = Spell();
  if (!s) return;
  const float d = SpellCooldownMax * ratio;
  Log::Debug("Start Cooldown: " + std::to_string(d) + " original: " +
             std::to_string(ScriptableSpell ? ScriptableSpell->_cooldown : 0.f));
  if (_bgIcon) _bgIcon->Object()->SetActive(true);
  // Replaces the time left instead of adding to it. With a full cooldown of 8 s and a ratio of
  // 0.1, 0.8 s remain and the icon starts 0.9 full.
  s->Cooldown = d;
  if (_spellIcon) _spellIcon->SetFillAmount(SpellCooldownMax > 0 ? 1 - d / SpellCooldownMax : 1.f);
}

void BoxingSpellSlot::StartChanneling() {
  ZorvSpellData* s = Spell();
  // HasMana is the result of the last CheckMana. The onPressed test keeps a second press from
  // restarting the timer of a running channel.
  if (!s || !HasMana || s->Cooldown > 0 || onPressed) return;
  if (MiniGame && MiniGame->Fighter) MiniGame->Fighter->StartChanneling();
  timer = 0;
  onPressed = true;
}

void BoxingSpellSlot::InterruptChanneling() {
  // Letting go after a completed cast also arrives here. Without this test the short penalty would
  // overwrite the full cooldown just started, and the fighter would be sent to idle again.
  if (!onPressed) return;
  if (MiniGame && MiniGame->Fighter) MiniGame->Fighter->InterruptChanneling();
  onPressed = false;
  if (BoxingUI) BoxingUI->OnChannelFinish();
  // A broken channel costs no mana but blocks the spell for a while.
  StartCooldown(BrokenChannelShare);
}

void BoxingSpellSlot::OnPointerUp(PointerEventData&) {
  Log::Debug("Pointer UP on: " + Object()->Name());
  InterruptChanneling();
}

void BoxingSpellSlot::OnPointerExit(PointerEventData&) {
  SetTransparent(true);
  Log::Debug("Pointer EXIT on: " + Object()->Name());
  InterruptChanneling();
}

// A pause freezes both the channel and the cooldown. The channel is handled first and the record
// fetched afterwards, so a cooldown started by a cast in this frame already loses this frame's
// time.
void BoxingSpellSlot::Tick() {
  if (BoxingFight::IsPaused) return;
  CheckMana();
  if (onPressed) {
    timer += Time::UnscaledDeltaTime();
    const float c = CastTime();
    if (BoxingUI) BoxingUI->OnChanneling(timer, c);
    if (c <= timer) ChannelCompleted();
  }
  ZorvSpellData* s = Spell();
  if (!s || s->Cooldown <= 0) return;
  s->Cooldown -= Time::DeltaTime();
  if (_spellIcon) _spellIcon->SetFillAmount(SpellCooldownMax > 0 ? 1 - s->Cooldown / SpellCooldownMax : 1.f);
  // The overshoot is cut to exactly 0, and the early return above then skips later frames, so the
  // finish runs once for each cooldown.
  if (s->Cooldown <= 0) {
    s->Cooldown = 0;
    OnCooldownFinished();
  }
}

void BoxingSpellSlot::ChannelCompleted() {
  ZorvSpellData* s = Spell();
  if (!s) return;
  // The calls below get a copy, so they don't depend on the book's entry staying where it is.
  const ZorvSpellData cast = *s;
  MiniGameEffect* e = MiniGame && MiniGame->Fighter ? MiniGame->Fighter->FinishedChanneling(&cast) : nullptr;
  if (e) {
    // The slot may be gone by the time the missile lands.
    e->AddOnKillMethod([self = Ref<BoxingSpellSlot>(this)](MiniGameEffect* fx) {
      if (BoxingSpellSlot* slot = self.Get()) slot->OnCollision(fx);
    });
  }
  if (MiniGame) MiniGame->OnSpellCast(cast);
  onPressed = false;
  if (BoxingUI) BoxingUI->OnChannelFinish();
  Log::Debug(fmt::format("SPELL - Casting complete{0}", EnumToString(cast.SpellName)));
  SetOnCooldown();
}

void BoxingSpellSlot::SetOnCooldown() {
  if (ScriptableSpell) ZorvGameManager::AddMP(-ScriptableSpell->_cost, true, true);
  StartCooldown(1);
}

// Called from the missile's kill callback. The effect type comes from the slot's spell, while the
// damage comes from the spell tagged on the missile; an untagged missile deals none.
void BoxingSpellSlot::OnCollision(MiniGameEffect* e) {
  if (_spell && _spell->SpellName == ZorvSpellName::Pickpocket && MiniGame) MiniGame->OnPickPocket();
  if (!e || !_spell) return;
  const MiniGameEffectType t = _spell->GetEffect();
  Log::Debug(fmt::format("SPELL - Collision complete{0}", EnumToString(_spell->SpellName)));
  if (auto effect = ZorvGameManager::GetScriptableEffect(t)) {
    if (effect->_target == ZorvBuffTarget::Opponent) {
      if (MiniGame && MiniGame->Opponent) {
        // The effect appears where the missile ended, which is why the missile takes its final
        // position before it is killed.
        const Vector3 at = e->Object()->Position();
        MiniGame->Opponent->AddEffectAtPosition(t, at.x, at.y);
      }
    } else {
      ZorvGameManager::AddBuff(effect->GetCopy());
    }
  } else if (t != MiniGameEffectType::Null) {
    Log::Error(" Effect NOT FOUND: " + EnumToString(t) + " Effect: ");
  }
  if (!e->ZorvSpellData) return;
  if (auto asset = ZorvGameManager::GetScriptableSpell(e->ZorvSpellData->SpellName); asset && MiniGame) {
    const int32_t damage = ZorvBoxingManager::GetSpellDmg(asset->_DMG);
    MiniGame->ApplyDamage(static_cast<float>(damage), asset->_dmgType, asset->_spellTarget);
  }
}

// The true argument includes inactive children, since passive and empty slots are hidden but still
// belong in the list.
void ZorvSpellManager::OnFirstFrame() { SpellSlots = Object()->GetComponentsInChildren<BoxingSpellSlot>(true); }

// Call this after the object is shown, because OnShown clears Aimed and would turn the missile
// back into an unaimed one.
void SpellMissile::Launch(Vector3 from, Vector3 to) {
  From = from;
  To = to;
  Elapsed = 0;
  Aimed = true;
  Object()->SetPosition(from);
}

void SpellMissile::OnShown() {
  Elapsed = 0;
  Aimed = false;
}

void SpellMissile::Tick() {
  if (BoxingFight::IsPaused) return;
  Elapsed += Time::DeltaTime();
  if (!Aimed) {
    if (Elapsed >= UnaimedLife) EndEffect(Object());
    return;
  }
  // Capped at 1 so a long frame cannot carry the missile past its target. After 0.225 s of the
  // 0.45 s flight it is halfway.
  const float t = std::min(1.f, Elapsed / FlightTime);
  Object()->SetPosition({From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t, From.z + (To.z - From.z) * t});
  // Despite its name this is a size pulse, between 0.85 and 1.15, nearly five times a second.
  const float spin = 1 + 0.15f * std::sin(Elapsed * 30);
  Object()->SetLocalScale({spin, spin});
  if (t >= 1) EndEffect(Object());
}

void TimedEffect::Tick() {
  Left -= Time::DeltaTime();
  if (Left <= 0) EndEffect(Object());
}

void SteadySize::LateTick() {
  const SceneObject* parent = Object()->Parent();
  const Vector2 p = parent ? parent->LossyScale() : Vector2{1, 1};
  // A parent scaled to almost nothing would make the division blow up, so the mark keeps its last
  // size. Otherwise a parent scale of 3 gives a local scale of 0.3, which is 0.9 in the world.
  if (std::fabs(p.x) < 1e-4f || std::fabs(p.y) < 1e-4f) return;
  Object()->SetLocalScale({Size / std::fabs(p.x), Size / std::fabs(p.y)});
}

namespace {
void EffectTemplate(SceneObject& root, MiniGameEffectType type, int order) {
  auto* r = root.AddComponent<SpriteRenderer>();
  r->SetSortingOrder(order);
  auto* fx = root.AddComponent<MiniGameEffect>();
  fx->_effectType = type;
  fx->_mainSpriteRenderer = r;
}

// A buff mark shows the picture of a spell that gives it, and its short name.
void BuffMark(SceneObject& root, MiniGameEffectType type) {
  EffectTemplate(root, type, 62);
  root.AddComponent<SteadySize>();
  // The first spell with this effect and a picture wins; if there is none, the mark has no picture
  // and only its name can identify it.
  for (const auto& spell : ZorvGameManager::GetSpells())
    if (spell && spell->_effect == type && !spell->_sprite.empty()) {
      root.GetComponent<SpriteRenderer>()->SetSprite(Sprite::TryLoad(spell->_sprite));
      break;
    }
  root.GetComponent<SpriteRenderer>()->SetAlpha(0.85f);
  const std::string name = ZorvTexts::GetEffectName(type);
  if (name.empty()) return;
  SceneObject* label = SceneObject::Create("Label", &root);
  label->SetLocalPosition({0, -0.8f, 0});
  auto* t = label->AddComponent<WorldText>(name);
  t->SetFontSize(3.2f);
  t->SetBold(true);
  t->SetColor({0.75f, 0.95f, 1, 1});
  t->SetSortingOrder(63);
}
}  // namespace

void RegisterSpellEffects() {
  const std::string folder = std::string(MiniGameEffectManager::EffectFolder) + "/";
  auto add = [&](MiniGameEffectType type, Templates::Builder builder) {
    const std::string path = folder + EnumToString(type);
    if (!Templates::Exists(path)) Templates::Register(path, std::move(builder));
  };
  for (MiniGameEffectType type :
       {MiniGameEffectType::Fireball_Missile, MiniGameEffectType::Energy_Missile, MiniGameEffectType::Poison_Missile,
        MiniGameEffectType::Powerful_Fireball_Missile, MiniGameEffectType::Thunder_Missile, MiniGameEffectType::Generic_Spell,
        MiniGameEffectType::Weaken_Explosion})
    add(type, [type](SceneObject& root) {
      EffectTemplate(root, type, 64);
      root.AddComponent<SpellMissile>();
    });
  // Walks the numeric values with both ends included, so the buff types must stay contiguous in
  // the enum; one placed outside this range gets no mark template.
  for (int32_t v = static_cast<int32_t>(MiniGameEffectType::Buff_Stun); v <= static_cast<int32_t>(MiniGameEffectType::Buff_Interrupt);
       ++v) {
    const auto type = static_cast<MiniGameEffectType>(v);
    // The type is captured by value because the stored builder outlives this loop.
    add(type, [type](SceneObject& root) { BuffMark(root, type); });
  }
  add(MiniGameEffectType::Item_Effect, [](SceneObject& root) {
    EffectTemplate(root, MiniGameEffectType::Item_Effect, 66);
    root.AddComponent<TimedEffect>();
  });
  // A short-lived text in the ring (the combo call); the caller sets its words, colour and size.
  add(MiniGameEffectType::DmgText, [](SceneObject& root) {
    // Built without EffectTemplate because it draws text only and has no main sprite renderer.
    root.AddComponent<MiniGameEffect>()->_effectType = MiniGameEffectType::DmgText;
    root.AddComponent<TimedEffect>()->Life = 1;
    SceneObject* text = SceneObject::Create("Text", &root);
    text->SetLocalPosition({0, 1.5f, -3});
    auto* t = text->AddComponent<WorldText>();
    t->SetFontSize(9);
    t->SetBold(true);
    t->SetSortingOrder(70);
  });
}
