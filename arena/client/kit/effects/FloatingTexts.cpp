/*
 * Turns one damage record into a rich text label over a unit, plays its sounds and crowd calls,
 * and fades it out. The manager keeps the texts as children of its object and treats an inactive
 * child as free: ShowBattleText hands the record to the first free one, or makes another. AddText
 * builds the lines and restarts the clip, whose StartHiding event sets the fade going; Tick then
 * lowers alpha until SetAlpha deactivates the object, and so frees it.
 */
#include "arena/client/kit/effects/FloatingTexts.h"

#include <algorithm>
#include <cmath>

#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/SoundInfo.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"

using namespace platform;

namespace kit {

namespace {

// The %g form drops trailing zeros, so a size reads 150 and not 150.000000 inside the rich text
// tag.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Text sizes are factors of the label's own size; rich text takes them as percentages.
std::string Size(float factor) { return Num(std::round(factor * 1000) / 10) + "%"; }

// How a remark is shown: its rich text format, a factor on the base text size, its colour, its
// sound and how the crowd reacts.
struct Remark {
  const char* format;
  float size;
  const char* colour;  // empty: none
  const char* sound;   // empty: none
  int crowd;           // 1 cheers, -1 boos, 0 none
};

// A key without a case of its own is still shown: in #00ffffff, at the base size, without a sound
// and with a cheer.
Remark RemarkOf(int32_t key) {
  static constexpr const char* kColoured = "<size={1}><color={2}>{0}</color></size>";
  // Colour and size swap places here compared with kColoured, and AddText tells the two apart by
  // the first placeholder number. A new format must keep that digit at the same position.
  static constexpr const char* kBurn = "<size={2}><color={1}>{0}</color></size>";
  switch (key) {
    case 177: return {kColoured, 1.5f, "#ff0000ff", "evade_sound", 1};
    case 178: return {"<size={1}>{0}</size>", 1, "", "miss", -1};
    case 179: return {kColoured, 1, "#00ffffff", "evade_sound", 1};
    case 180: return {kBurn, 1.5f, "#ff9c00ff", "buff_applied", 0};
    case 181: return {kBurn, 1.5f, "#00ff00ff", "buff_applied", 0};
    case 182: return {kBurn, 1.5f, "#c851d6", "buff_applied", 0};
    case 183: return {kBurn, 1.5f, "#45bb25ff", "buff_applied", 0};
    case 185: return {kBurn, 1.5f, "#ffd200ff", "", 1};
    case 186: return {kColoured, 1.5f, "#ff0000ff", "", 1};
    case 190: return {kColoured, 1, "#ff0000ff", "", -1};
    default: return {kColoured, 1, "#00ffffff", "", 1};
  }
}

void Crowd(int crowd) {
  if (crowd > 0) BattlePort::Get().MakeCrowdScream();
  if (crowd < 0) BattlePort::Get().MakeCrowdBoo();
}

}  // namespace

void FloatingText::Initialise() {
  OnAnimationEvent("StartHiding", [this](const AnimationEvent& e) { StartHiding(e.floatParameter); });
}

// Must run before AddText, since it finds the label. It leaves the text hidden and inactive, which
// is the state the manager takes as free.
void FloatingText::Init() {
  TextLabel = Object()->GetComponentInChildren<WorldText>(true);
  if (TextLabel) {
    TextLabel->Object()->SetLocalScale({1, 1});
    TextLabel->SetText("");
  }
  InitialTextSize = 1.5f;
  sb.clear();
  Object()->SetActive(false);
  _isActive = false;
  SetAlpha(0);
  IsDisappearing = false;
}

std::string FloatingText::GetDamageColor(DamageType type) {
  switch (type) {
    case DamageType::Criticalx2:
    case DamageType::Criticalx3:
    case DamageType::Criticalx4: return "#ff0000ff";
    case DamageType::Poison: return "#45bb25ff";
    case DamageType::Dark: return "#c851d6";
    case DamageType::Fire: return "#ff9c00ff";
    case DamageType::Magic:
    case DamageType::Heal:
    case DamageType::Mana: return "#8be2ffff";
    case DamageType::Stamina: return "#00ff00ff";
    default: return "#ffffffff";
  }
}

float FloatingText::GetFontSize(DamageType type) const {
  switch (type) {
    case DamageType::Criticalx2: return InitialTextSize * 1.2f;
    case DamageType::Criticalx3: return InitialTextSize * 1.8f;
    case DamageType::Criticalx4: return InitialTextSize * 2.4f;
    default: return InitialTextSize;
  }
}

// On_Effect plays no sound of its own: it just lets the unit voice a loss. Any other type is
// played whatever the value, and a loss also brings the defend splash, if the unit is defending,
// and the hit voice.
void FloatingText::PlaySound(SoundType soundType, const FloatingTextTarget& unit, float value) {
  if (soundType != SoundType::On_Effect) {
    if (value < 0) {
      if (unit.IsDefending && unit.AddDefendSplash) unit.AddDefendSplash();
      if (unit.PlayOnHit) unit.PlayOnHit();
    }
    if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(soundType);
    return;
  }
  if (value < 0 && unit.PlayOnEffect) unit.PlayOnEffect();
}

// Shows one whole record: each entry may add a remark line, a critical line and a number line.
// AnimationType is set again for each entry, so the last one decides it: +5 followed by -5 ends as
// On_Hit.
void FloatingText::AddText(const std::vector<BattleDamageData>& damages, const FloatingTextTarget& unit) {
  SetIsActive(true);
  IsDisappearing = false;
  // SetIsActive does nothing when the flag is already true, so the object is checked separately
  // here.
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  Object()->SetPosition(unit.Position);
  movable = UnitMovable = unit.Movable;
  sb.clear();
  auto line = [this](const std::string& text) {
    if (!sb.empty()) sb += '\n';
    sb += text;
  };
  for (const BattleDamageData& entry : damages) {
    const auto sound = static_cast<SoundType>(entry.Sound);
    int32_t value = entry.Value;
    // Clamped before the value is used for sound, colour or text: -2000000000 is shown as
    // -9999999.
    if (value > MaxShownValue || value < -MaxShownValue) {
      Log::Warning("A floating text value of " + std::to_string(value) + " is out of range: shown clamped");
      value = std::clamp(value, -MaxShownValue, MaxShownValue);
    }
    PlaySound(sound, unit, static_cast<float>(value));
    if (SoundInfo::IsWeaponSound(sound) && unit.AddHitSplash) unit.AddHitSplash();
    if (entry.StringValueType != 0) {
      const Remark r = RemarkOf(entry.StringValueType);
      const std::string text = GameStringPool::GetString(static_cast<StringValueType>(entry.StringValueType));
      const std::string size = Size(InitialTextSize * r.size);
      // "<size={" is seven characters long, so index 7 is the number of the first placeholder: 2
      // in the burn format, 1 in the others.
      if (r.format[7] == '2')  // the burn lines take colour before size
        line(FormatText(r.format, {text, r.colour, size}));
      else
        line(FormatText(r.format, {text, size, r.colour}));
      if (*r.sound) {
        if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(r.sound);
      } else if (entry.StringValueType == 190 && unit.IsBoss) {
        if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(SoundType::Boss_Laugh);
      }
      Crowd(r.crowd);
    }
    AnimationType = FloatingTextAnimation::On_Hit;
    // A zero value gets no number line, so an entry that is just a remark, such as a miss, ends
    // here.
    if (value == 0) {
      AnimationType = FloatingTextAnimation::Heal;
      continue;
    }
    const auto type = static_cast<DamageType>(entry.Type);
    const std::string colour = GetDamageColor(type);
    const float x = GetFontSize(type);
    if (entry.Type >= 1 && entry.Type <= 3) {
      line(FormatText("<size={1}><color={2}>{0}!</size></color>",
                      {GameStringPool::GetString(StringValueType::CRITICALx2), Size(x), colour}));
      BattlePort::Get().MakeCrowdScream();
    }
    // A negative number brings its own minus sign, so just gains need a prefix. Gains are also
    // drawn at 0.7 of the size: 1.5 becomes 1.05, written as 105%.
    line(FormatText("<size={1}><color={2}>{3}{0}</color></size>",
                    {std::to_string(value), Size(value <= 0 ? x : x * 0.7f), colour, value <= 0 ? "" : "+"}));
    if (value > 0) AnimationType = FloatingTextAnimation::Heal;
  }
  if (TextLabel) TextLabel->SetText(sb);
  lifeTime = 0;
  SetAlpha(1);
  // A pooled text shown again plays its clip from the start: the clip is what starts its fade.
  if (auto* animator = Object()->GetComponent<platform::Animator>())
    animator->Play(animator->Controller().defaultState, 0);
}

void FloatingText::StartHiding(float seconds) {
  // Written as a negated comparison so that NaN is caught along with zero and negative times;
  // infinity needs the second test.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Warning("A floating text fade of " + Num(seconds) + " s: hidden at once");
    SetAlpha(0);
    return;
  }
  // Kept as alpha lost per second: a fade of 0.5 s gives 2.
  TimeToDisappear = 1 / seconds;
  IsDisappearing = true;
}

// Reaching zero also clears the flag and deactivates the object, so the end of a fade is what
// returns a text to the pool. The label's alpha is held at zero, though the stored value may go
// below it.
void FloatingText::SetAlpha(float value) {
  if (value == _alpha) return;
  _alpha = value;
  if (TextLabel) {
    Color c = TextLabel->GetColor();
    c.a = std::max(0.f, value);
    TextLabel->SetColor(c);
  }
  if (value <= 0) {
    _isActive = false;
    if (!IsDestroying()) Object()->SetActive(false);
  }
}

void FloatingText::SetIsActive(bool value) {
  if (value == _isActive) return;
  _isActive = value;
  if (!IsDestroying() && Object()->ActiveSelf() != value) Object()->SetActive(value);
}

void FloatingText::Tick() {
  if (IsDisappearing) SetAlpha(_alpha - Time::DeltaTime() * TimeToDisappear);
  // Just x is copied from the unit, so the text keeps its own height and depth while it follows
  // sideways.
  if (UnitMovable) {
    Vector3 p = Object()->Position();
    p.x = UnitMovable->Position().x;
    Object()->SetPosition(p);
  }
  if (_alpha <= 0) SetIsActive(false);
}

// ---- FloatingTextManager ------------------------------------------------------------------------

void FloatingTextManager::Init() {
  s_instance.Claim(this);
  FloatingText = Object()->GetComponentInChildren<kit::FloatingText>(true);
  if (!FloatingText) {
    FloatingText = InstantiateFloatingText();
    if (!FloatingText) return;
  }
  FloatingText->Init();
  // The text found or made above counts towards this number, and at least one is wanted even when
  // the setting is zero or less.
  const int32_t want = std::max(1, initial_Floating_Text_Count);
  while (static_cast<int32_t>(Object()->GetComponentsInChildren<kit::FloatingText>(true).size()) < want) {
    kit::FloatingText* copy = InstantiateFloatingText();
    // Without this exit a template that cannot be instantiated would keep the loop running for
    // ever, as the count would not grow.
    if (!copy) break;
    copy->Init();
  }
}

kit::FloatingText* FloatingTextManager::InstantiateFloatingText() {
  SceneObject* copy = Templates::Instantiate(TextTemplate, Object());
  return copy ? copy->GetComponent<kit::FloatingText>() : nullptr;
}

void FloatingTextManager::ShowBattleText(const std::vector<BattleDamageData>& damages, const FloatingTextTarget& unit) {
  // Free texts are taken in child order; children that are active or carry no FloatingText are
  // passed over.
  for (SceneObject* child : Object()->Children()) {
    if (child->ActiveSelf()) continue;
    if (auto* text = child->GetComponent<kit::FloatingText>()) {
      text->AddText(damages, unit);
      return;
    }
  }
  if (kit::FloatingText* text = InstantiateFloatingText()) {
    // A fresh copy has no label reference until Init has run, and AddText writes to that label.
    text->Init();
    text->AddText(damages, unit);
  }
}

void FloatingTextManager::OnRemoved() {
  s_instance.Release(this);
}

}  // namespace kit
