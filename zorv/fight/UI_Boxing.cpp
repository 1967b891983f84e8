/*
 * Drives the boxing fight's on-screen display: report lines, bars, block buttons, warning arrows,
 * glass cracks, spell slots and the cheering crowd. Much of it is reached through static calls
 * that look up the current UI_Boxing and do nothing when there is none. Report lines and cracks
 * are pooled by their active flag, and a pool grows by one when all its members are showing. Input
 * runs the other way: the buttons share one static record of which is held, and UI_Boxing's Tick
 * turns that into block and release calls on the fight.
 */
#include "zorv/fight/UI_Boxing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/fight/BoxingSpellSlot.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvInventory.h"

using namespace platform;

namespace {
// Null when no mini game is running or the running one is not a boxing fight, so callers have to
// test the result.
Boxing_MiniGame* Fight() { return dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame()); }
// The value replaces each graphic's own alpha and does not multiply it, so parts that had
// different alphas end up equal.
void SetAlpha(SceneObject* o, float a) {
  for (Graphic* g : o->GetComponentsInChildren<Graphic>(true)) {
    Color c = g->GetColor();
    c.a = a;
    g->SetColor(c);
  }
}
// The crowd's looks draw from numbers of their own: they never disturb the fight's seeded draws.
std::mt19937& CrowdRandom() {
  static std::mt19937 r(1105);
  return r;
}
float CrowdRange(float min, float max) { return std::uniform_real_distribution<float>(min, max)(CrowdRandom()); }
// The standard distribution includes its upper end, hence the minus one: CrowdInt(0, 2) gives 0 or
// 1. The range must hold at least one number.
int32_t CrowdInt(int32_t min, int32_t maxExclusive) {
  return std::uniform_int_distribution<int32_t>(min, maxExclusive - 1)(CrowdRandom());
}
}  // namespace

// The signs are part of the text, so amounts are passed as positive numbers: DMG_TAKEN with 7
// reads "-7 HP" in red. MISS, OUT_OF_STAMINA and BLOCK ignore the amount, and a kind without a
// case of its own is reported as gold.
std::string ItemCaughtSlot::TextFor(int32_t amount, SpectatoObjectType kind) {
  const std::string n = std::to_string(amount);
  using K = SpectatoObjectType;
  using S = StringValueType;
  const std::string hp = GameStringPool::GetString(S::HP, "HP"), sp = GameStringPool::GetString(S::SP, "SP");
  switch (kind) {
    case K::SP: return "+" + n + " " + sp;
    case K::HP: return "+" + n + " " + hp;
    case K::DMG_TAKEN: return "<color=red>-" + n + " " + hp + "</color>";
    case K::HP_HEALED: return "<color=green>+" + n + " " + hp + "</color>";
    case K::ARM_TAKEN: return "<color=grey>-" + n + " " + GameStringPool::GetString(S::ZORV_ATTR_ARM, "ARM") + "</color>";
    case K::YOU_DEAL_DAMAGE: return FormatText(GameStringPool::GetString(S::ZORV_FIGHT_YOU_DEAL, "You deal {0} DMG!"), {n});
    case K::MISS: return GameStringPool::GetString(S::ZORV_FIGHT_MISS, "<color=red>You MISSED dood!</color>");
    case K::OUT_OF_STAMINA: return GameStringPool::GetString(S::ZORV_FIGHT_NEED_SP, "<color=red>Need SP dood!</color>");
    case K::YOU_DEAL_DAMAGE_CRITICAL:
      return FormatText(GameStringPool::GetString(S::ZORV_FIGHT_CRITICAL, "You deal {0} CRITICAL HIT!"), {n});
    case K::BLOCK: return GameStringPool::GetString(S::ZORV_FIGHT_BLOCK, "<color=grey>Opponent Blocks!</color>");
    case K::GEM:
      return FormatText(GameStringPool::GetString(S::ZORV_FIGHT_GEM, "<color={1}>+{0} Gem</color>"), {n, "#c851d6"});
    default:
      return FormatText(GameStringPool::GetString(S::ZORV_FIGHT_GOLD, "<color={1}>+{0} Gold</color>"), {n, "#ffd200ff"});
  }
}

// The line is built hidden, which marks it as free for NextSlot. None of its graphics takes
// raycasts, so a report never swallows a tap meant for the fight below.
ItemCaughtSlot* ItemCaughtSlot::Build(SceneObject* parent, const std::vector<SpritePtr>& icons) {
  auto place = [](SceneObject* o, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Get(o);
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
  };
  Image* line = DefaultControls::CreateImage(parent, "ReportLine", {560, 54}, {0, 0, 0, 0.45f});
  line->SetRaycastTarget(false);
  auto* slot = line->Object()->AddComponent<ItemCaughtSlot>();
  slot->text = DefaultControls::CreateLabel(line->Object(), "Text", "", 34, {470, 54});
  place(slot->text->Object(), {35, 0}, {470, 54});
  slot->text->SetRichText(true);
  slot->text->SetAlignment(TextAnchor::MiddleLeft);
  slot->text->SetRaycastTarget(false);
  // The icon sits in a holder that hides when the line has no picture.
  SceneObject* holder = SceneObject::Create("Icon", line->Object());
  holder->AddComponent<RectTransform>();
  place(holder, {-245, 0}, {46, 46});
  slot->_image = DefaultControls::CreateImage(holder, "Picture", {46, 46}, {1, 1, 1, 1});
  slot->_image->SetPreserveAspect(true);
  slot->_image->SetRaycastTarget(false);
  slot->icons = icons;
  line->Object()->SetActive(false);
  return slot;
}

void ItemCaughtSlot::SetString(int32_t amount, SpectatoObjectType kind) {
  // The icon list is indexed by the enum's numeric value, so its order has to follow
  // SpectatoObjectType. A kind beyond the end of the list gets no icon, and a negative value would
  // turn into a huge index and fail the same test.
  const auto i = static_cast<size_t>(static_cast<int32_t>(kind));
  SetString(TextFor(amount, kind), kind != SpectatoObjectType::Null && i < icons.size() ? icons[i] : nullptr);
}

void ItemCaughtSlot::SetString(const std::string& value, SpritePtr sprite) {
  RefreshIcon(std::move(sprite));
  if (text) text->SetText(value);
  Show();
}

void ItemCaughtSlot::RefreshIcon(SpritePtr sprite) {
  if (!_image) return;
  // The holder is switched before the sprite is moved into the image; after the move the pointer
  // would be empty and the holder would always hide.
  _image->Object()->Parent()->SetActive(sprite != nullptr);
  _image->SetSprite(std::move(sprite));
}

// A reused line has faded to nothing, so its alpha is restored here. Calling this on a line
// already showing starts its two seconds again.
void ItemCaughtSlot::Show() {
  Object()->SetActive(true);
  SetAlpha(Object(), 1);
  timer = 2;
}

void ItemCaughtSlot::Tick() {
  if (timer <= 0) return;
  timer -= Time::DeltaTime();
  // The line stays opaque for the first second, then its alpha equals the time left: with 0.4
  // seconds to go it is 0.4. Hiding it at zero hands it back to NextSlot.
  if (timer < 1) SetAlpha(Object(), std::max(0.f, timer));
  if (timer <= 0) Object()->SetActive(false);
}

void ZorvTrail::Initialise() {
  // The type needs its namespace here because the member of the same name hides it inside the
  // class.
  TrailRenderer = Object()->GetComponent<platform::TrailRenderer>();
  if (TrailRenderer) TrailRenderer->SetEmitting(false);
  SetEnabled(false);
  Timer = 0;
}

// The component is disabled between punches and enabled here so that Tick can count down. A new
// call replaces the remaining time and does not add to it.
void ZorvTrail::EmitFor(float time) {
  Timer = time;
  if (TrailRenderer) {
    // A fresh streak from where the fist is now, not from where the last punch ended.
    TrailRenderer->Clear();
    TrailRenderer->SetEmitting(true);
  }
  SetEnabled(true);
}

void ZorvTrail::Close() {
  Timer = 0;
  if (TrailRenderer) TrailRenderer->SetEmitting(false);
  SetEnabled(false);
}

void ZorvTrail::Tick() {
  if (Timer > 0) Timer -= Time::DeltaTime();
  if (Timer <= 0) Close();
}

void ZorvSpectator::OnFirstFrame() {
  // One of ten phases from 0 to 0.9, so neighbours in the same state do not move in step.
  offset = static_cast<float>(CrowdInt(0, 10)) * 0.1f;
  if (auto* a = Object()->GetComponent<Animator>(); a && a->HasParameter("Offset")) a->SetFloat("Offset", offset);
  ChangeState();
}

void ZorvSpectator::Cheer(float time) { SetCheerState(2, time, 1.6f); }

// Once isWin is set, Tick returns before it counts the timer, so the winning jump does not end and
// the 1000 is never used up.
void ZorvSpectator::OnWin() {
  Log::Debug(Name() + " On WIN!!!");
  timer = 0;
  isWin = true;
  SetCheerState(2, 1000, 1.2f);
}

// Ids above 2 are treated as 2. A speed of zero or less asks for a random one between 0.9 and 1.1,
// which is how ChangeState calls it.
void ZorvSpectator::SetCheerState(int32_t id, float time, float s) {
  cheerId = std::min(id, 2);
  if (auto* look = Object()->GetComponentInChildren<SpriteRenderer>(true)) look->SetFlipX(CrowdInt(0, 2) == 1);
  speed = s <= 0 ? CrowdRange(0.9f, 1.1f) : s;
  timer = time;
  if (auto* a = Object()->GetComponent<Animator>()) {
    a->speed = speed;
    if (a->HasParameter(CHEER)) a->SetInteger(CHEER, cheerId);
    if (a->HasParameter("OnStateChanged")) a->SetTrigger("OnStateChanged");
  }
}

// The idle change picks only 0 or 1, for 1.5 to 3 seconds. The jump, state 2, is left to Cheer and
// OnWin, and after a Cheer runs out the member drops back to one of these two.
void ZorvSpectator::ChangeState() { SetCheerState(CrowdInt(0, 2), CrowdRange(1.5f, 3.f), 0); }

void ZorvSpectator::Tick() {
  // The look of a cheer: 0 stands, 1 bobs a little, 2 jumps; each member at its own speed and phase.
  const float t = (Time::GameTime() + offset) * speed;
  const float bob = cheerId == 2 ? 0.18f * std::abs(std::sin(t * 12)) : cheerId == 1 ? 0.05f * std::abs(std::sin(t * 6)) : 0.f;
  Vector3 p = Object()->LocalPosition();
  // The local height is replaced by the bob, not added to, so a member's standing height has to
  // come from its parent. At speed 1 a jump peaks at 0.18, nearly four times a second.
  Object()->SetLocalPosition({p.x, bob, p.z});
  if (isWin) return;
  if (timer > 0) timer -= Time::DeltaTime();
  if (timer <= 0) {
    timer = 0;
    ChangeState();
  }
}

// Acts only on a change, so the click sounds once per press however often On is set. Sprite 0 is
// the resting look and sprite 1 the pressed one; a missing sprite leaves the picture alone.
// Without a CanvasGroup the dimming is written to each graphic instead.
void BoxingButton::SetState(ButtonState value) {
  if (value == _state) return;
  _state = value;
  if (!_image) _image = Object()->GetComponent<Image>();
  if (!_cg) _cg = Object()->GetComponent<CanvasGroup>();
  const bool on = value == ButtonState::On;
  if (_image && _sprites[on ? 1 : 0]) _image->SetSprite(_sprites[on ? 1 : 0]);
  if (on) ZorvSounds::PlayClick();
  if (_cg) _cg->SetAlpha(on ? 1.f : 0.4f);
  else SetAlpha(Object(), on ? 1.f : 0.4f);
}

// The release flag rises only when the held button becomes none. Moving straight from one button
// to another clears it, so a slide between buttons is not taken for letting go.
void BoxingButton::SetButtonDown(BoxingButton* button) {
  if (button == _buttonDown.Get()) return;
  _buttonDown = button;
  ButtonJustReleased = button == nullptr;
}

// Reading clears the flag, so a release is reported once and a second reader would miss it.
// Unread, it stays up until the next press.
bool BoxingButton::WasButtonJustReleased() {
  const bool was = ButtonJustReleased;
  ButtonJustReleased = false;
  return was;
}

void BoxingButton::OnPointerDown(PointerEventData&) {
  SetButtonDown(this);
  SetState(ButtonState::On);
}

void BoxingButton::OnPointerEnter(PointerEventData& data) {
  // Sliding a held press onto a button switches the block to it at once; a mouse merely passing
  // over a button raises nothing.
  if (!data.pointerPress && !ButtonDown()) return;
  // If this button is entered before the old one is left, the old one must be dimmed here. Its
  // later exit then finds another button held and leaves the record alone.
  if (BoxingButton* held = ButtonDown(); held && held != this) held->SetState(ButtonState::Default);
  SetButtonDown(this);
  SetState(ButtonState::On);
}

void BoxingButton::OnPointerExit(PointerEventData&) {
  if (ButtonDown() == this) SetButtonDown(nullptr);
  SetState(ButtonState::Default);
}

void BoxingButton::Release() {
  // The release goes to the button pressed first, which may not be the one held after a slide.
  if (BoxingButton* held = ButtonDown()) {
    SetButtonDown(nullptr);
    held->SetState(ButtonState::Default);
  }
  SetState(ButtonState::Default);
}

void BoxingButton::OnDestroyed() {
  // Clears the record directly and not through SetButtonDown, so destroying a held button does not
  // count as a release.
  if (_buttonDown.Get() == this) _buttonDown = nullptr;
}

void UI_Boxing::Initialise() {
  MiniGameUI::Initialise();
  s_instance.Claim(this);
  ItemCaughtSlots = Object()->GetComponentsInChildren<ItemCaughtSlot>(true);
  for (ItemCaughtSlot* s : ItemCaughtSlots) s->Object()->SetActive(false);
  BoxingButtons = Object()->GetComponentsInChildren<BoxingButton>(true);
  for (BoxingButton* b : BoxingButtons) b->SetState(BoxingButton::ButtonState::Default);
  for (SceneObject* g : GlassEffects) g->SetActive(false);
  for (SceneObject* a : _incomingHitArrow) a->SetActive(false);
  if (_staminaBox) _staminaBox->SetActive(false);
  // The resting place is stored before any shake, because ShakeGrabbingBar places the bar relative
  // to it.
  if (_grabBarParent) _grabBarHome = RectTransform::Get(_grabBarParent)->AnchoredPosition();
  UpdateGrabbingBar(0);
  if (_opponentBarParent) _opponentBarParent->SetActive(false);
  if (_combo) {
    ComboAnimator = _combo->GetComponentInChildren<Animator>(true);
    ComboText = _combo->GetComponentInChildren<Label>(true);
  }
  OnComboUpdated(0, "");
  OnBlock(Direction::Center);
  // The block buttons show on phones and in debug runs. A phone has no keys to name: there each
  // button shows the way it blocks.
  if (_buttonsParent) _buttonsParent->SetActive(MiniGame::IsMobilePlatform() || Log::IsDebugBuild());
  // Both tables are indexed by Direction's numeric value and need the order Up, Down, Left, Right.
  // Values from 4 on have no label and are skipped below.
  static constexpr const char* keys[4] = {"W", "S", "A", "D"};
  static constexpr const char* arrows[4] = {"\u25B2", "\u25BC", "\u25C0", "\u25B6"};
  for (BoxingButton* b : BoxingButtons) {
    const auto way = static_cast<size_t>(b->_direction);
    if (way >= 4) continue;
    if (Label* key = b->Object()->GetComponentInChildren<Label>(true))
      key->SetText(MiniGame::IsMobilePlatform() ? arrows[way] : keys[way]);
  }
  ZorvInventory::OnItemUsedInFight.Add(this, [](const ZorvItemData& item) { OnItemCaught(item); });
  if (Boxing_MiniGame* fight = Fight()) {
    fight->Hud = this;
    if (ZorvEffectManager* m = OpponentEffectManager()) m->SetHandler(fight);
  }
  if (_channelingBarParent) _channelingBarParent->SetActive(false);
  if (_channelingSound) {
    // The volume set on the source is kept because OnChanneling overwrites it with a scaled one.
    // Scaling from this copy stops the reduction from piling up with each channel.
    audioVolume = _channelingSound->volume;
    _channelingSound->Stop();
  }
  InitSpells();
}

// Spells is emptied before the fight is looked up, so without a fight it stays empty. If two
// spells claim the same slot number, the later one in the book wins.
void UI_Boxing::InitSpells() {
  Spells.clear();
  // The spell book laid out by slot number; spells without a slot stay out.
  const ZorvSpellData* places[4] = {nullptr, nullptr, nullptr, nullptr};
  if (auto& run = ZorvGameManager::GameData; run && run->SpellBook)
    for (const ZorvSpellData& s : *run->SpellBook)
      if (s.slotId >= 0 && s.slotId < 4) places[s.slotId] = &s;
  Boxing_MiniGame* fight = Fight();
  if (!fight) return;
  size_t i = 0;
  for (BoxingSpellSlot* slot : Object()->GetComponentsInChildren<BoxingSpellSlot>(true)) {
    slot->Init(fight, this);
    // Only the first four slots take a spell and enter Spells, in child order; an empty place
    // passes null. Further slots are still initialised, but later calls that walk Spells do not
    // reach them.
    if (i >= 4) continue;
    slot->SetSpell(places[i++]);
    Spells.push_back(slot);
  }
}

void UI_Boxing::InterruptSpells() {
  for (BoxingSpellSlot* s : Spells) s->InterruptChanneling();
}

void UI_Boxing::OnMiniGameStarted() {
  MiniGameUI::OnMiniGameStarted();
  for (BoxingSpellSlot* s : Spells) s->OnGameStarted();
}

// Can be called repeatedly while a spell channels: the bar's visibility tells whether the channel
// has already begun, so the looping sound starts once. A stored volume of 0.8 with the option at
// 0.5 plays at 0.4. A total of zero shows a full bar.
void UI_Boxing::OnChanneling(float current, float total) {
  if (_channelingBar) _channelingBar->SetFillAmount(total > 0 ? current / total : 1.f);
  if (!_channelingBarParent || _channelingBarParent->ActiveSelf()) return;
  _channelingBarParent->SetActive(true);
  Option* o = Option::Instance();
  if (_channelingSound && o && o->HasSound()) {
    _channelingSound->loop = true;
    _channelingSound->SetVolume(audioVolume * o->SoundVolume());
    _channelingSound->Play();
  }
}

void UI_Boxing::OnChannelFinish() {
  if (_channelingBar) _channelingBar->SetFillAmount(0);
  if (_channelingBarParent) _channelingBarParent->SetActive(false);
  if (_channelingSound) _channelingSound->Stop();
}

void UI_Boxing::OnDestroyed() {
  MiniGameUI::OnDestroyed();
  s_instance.Release(this);
}

void UI_Boxing::Tick() {
  MiniGameUI::Tick();
  // The warning arrows keep their remaining time during a pause.
  if (!BoxingFight::IsPaused && arrowTimer > 0) {
    arrowTimer -= Time::DeltaTime();
    if (arrowTimer <= 0)
      for (SceneObject* a : _incomingHitArrow) a->SetActive(false);
  }
  ShakeGrabbingBar();
  Boxing_MiniGame* fight = Fight();
  if (!fight || !fight->ControlsActive()) return;
  if (!MiniGame::IsMobilePlatform() && !Log::IsDebugBuild()) return;
  // A held button asks for its block on every tick. The release flag is read only when nothing is
  // held, and then goes to the fight through the same call as a lifted pointer.
  if (BoxingButton* held = BoxingButton::ButtonDown()) fight->TryBlock(held->_direction);
  else if (BoxingButton::WasButtonJustReleased()) fight->OnPointerUp({0, 0});
}

// A value of zero or less hides the combo. A given word replaces the count in the text, but the
// colour still follows the count.
void UI_Boxing::OnComboUpdated(int32_t value, const std::string& word) {
  if (!_combo) return;
  if (value <= 0) {
    _combo->SetActive(false);
    return;
  }
  _combo->SetActive(true);
  if (ComboAnimator && ComboAnimator->HasParameter("Pop")) ComboAnimator->SetTrigger("Pop");
  if (!ComboText) return;
  ComboText->SetText(!word.empty() ? fmt::format("{0}", word)
                                   : FormatText(GameStringPool::GetString(StringValueType::ZORV_FIGHT_COMBO, "Combo X{0}"),
                                                {std::to_string(value)}));
  if (Boxing_MiniGame* fight = Fight()) ComboText->SetColor(fight->GetComboColor(value));
}

// Left and right hits crack the glass at x -620 and 620, up and down hits at y 300 and -250, and
// Center in the middle. When its time is up the crack is hidden, which makes it available again.
void UI_Boxing::PlaceGlassEffect(Direction d, float time, float scale) {
  UI_Boxing* ui = Current();
  if (!ui || ui->GlassEffects.empty()) return;
  SceneObject* crack = nullptr;
  for (SceneObject* g : ui->GlassEffects)
    if (!g->ActiveSelf()) {
      crack = g;
      break;
    }
  if (!crack) {
    // Every crack is showing: one more like the first, beside it.
    SceneObject* first = ui->GlassEffects.front();
    const Image* look = first->GetComponent<Image>();
    const Vector2 size = RectTransform::Get(first)->SizeDelta();
    Image* copy = DefaultControls::CreateImage(first->Parent(), first->Name(), size, look ? look->GetColor() : Color{1, 1, 1, 1});
    if (look) {
      copy->SetSprite(look->Sprite());
      copy->SetRaycastTarget(false);
    }
    // The copy is placed right after the first crack among its siblings, so it is drawn in the
    // same layer and not over the rest of the display.
    copy->Object()->SetSiblingIndex(first->SiblingIndex() + 1);
    crack = copy->Object();
    ui->GlassEffects.push_back(crack);
  }
  crack->SetActive(true);
  crack->SetLocalScale({scale, scale});
  const float x = d == Direction::Left ? -620.f : d == Direction::Right ? 620.f : 0.f;
  const float y = d == Direction::Up ? 300.f : d == Direction::Down ? -250.f : 0.f;
  crack->SetLocalPosition({x, y, 0});
  Callbacks::After(crack, time, [crack] { crack->SetActive(false); });
  ui->PlayRandomClip(ui->_glassBreaking, 0.5f);
}

void UI_Boxing::PlayClip(const std::string& path, float volume) {
  if (path.empty()) return;
  if (auto clip = AudioClip::Load(path)) SoundPlayer::PlayClip(clip, volume);
}

// The choice comes from the general Random and not from FightDice, so sounds do not use up the
// fight's draws. An empty list is silent.
void UI_Boxing::PlayRandomClip(const std::vector<std::string>& paths, float volume) {
  if (!paths.empty()) PlayClip(paths[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(paths.size())))], volume);
}

// The fill stops at 1, and zero or less hides the bar. The shake is triggered only when the bar
// goes from hidden to shown, so steady updates do not restart it.
void UI_Boxing::UpdateGrabbingBar(float ratio) {
  Log::Debug("UpdateGrabbingBar: " + std::to_string(ratio));
  UI_Boxing* ui = Current();
  if (!ui || !ui->_grabBarParent) return;
  SceneObject* parent = ui->_grabBarParent;
  if (ratio <= 0) {
    parent->SetActive(false);
    return;
  }
  if (ui->_grabbingBar) ui->_grabbingBar->SetFillAmount(std::min(ratio, 1.f));
  const bool wasShown = parent->ActiveSelf();
  parent->SetActive(true);
  if (wasShown) return;
  if (!ui->GrabbingBarAnimator) ui->GrabbingBarAnimator = parent->GetComponent<Animator>();
  if (ui->GrabbingBarAnimator && ui->GrabbingBarAnimator->HasParameter("Shake")) {
    ui->GrabbingBarAnimator->SetTrigger("Shake");
    Log::Debug("Shaking!!!");
  }
}

void UI_Boxing::ShakeGrabbingBar() {
  if (!_grabBarParent || !_grabBarParent->ActiveSelf() || !GrabbingBarAnimator) return;
  // The shake's look: a quick sideways jolt that dies down over the clip.
  float dx = 0;
  if (GrabbingBarAnimator->IsInState("Shake")) {
    const AnimatorStateInfo info = GrabbingBarAnimator->CurrentState();
    // Normalised time counts in clip lengths, so multiplied by the length it gives seconds. The
    // swing starts at 14 and halfway through has shrunk to 7; the clamp keeps it at zero past the
    // end of the clip.
    dx = 14 * std::sin(info.normalizedTime * info.length * 70) * std::max(0.f, 1 - info.normalizedTime);
  }
  // Set from the stored home each time and not from the current position, so no drift builds up
  // and the bar ends exactly where it began.
  RectTransform::Get(_grabBarParent)->SetAnchoredPosition({_grabBarHome.x + dx, _grabBarHome.y});
}

void UI_Boxing::UpdateStamina(float ratio) {
  if (_staminaBar) _staminaBar->SetFillAmount(ratio);
  // Red means the next punch cannot be paid for: at a cost of 10, SP of 9 is red and 10 is green.
  // Cursor and bar colour change together when this flips; with no bar the cursor is set on every
  // call.
  const bool red = ZorvGameManager::SP() < ZorvBoxingManager::PunchCost();
  if (red != staminaColorRed || !_staminaBar) {
    staminaColorRed = red;
    BoxingFight::SetCursor(red ? FightCursor::AimRed : FightCursor::Aim);
    if (_staminaBar) _staminaBar->SetColor(red ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
  }
  if (!red && _staminaBox) _staminaBox->SetActive(false);
}

// The box hides after 1.2 seconds, or sooner if UpdateStamina finds enough stamina for a punch.
void UI_Boxing::NotEnoughStamina(const std::string& text) {
  if (_staminaAnimator) _staminaAnimator->SetTrigger("OnStateChanged");
  if (_staminaBarText) _staminaBarText->SetText(text);
  if (_staminaBox) {
    _staminaBox->SetActive(true);
    Callbacks::After(_staminaBox, 1.2f, [box = _staminaBox] { box->SetActive(false); });
  }
}

void UI_Boxing::UpdateArmorBar(bool hasSound) {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!_armorBarParent) return;
  if (!p) {
    _armorBarParent->SetActive(false);
    return;
  }
  // The maximum is raised to at least 1 so that a player without armour does not cause a division
  // by zero.
  const int32_t arm = p->ARM(), max = std::max(1, p->ARMMax());
  if (_armorBar) _armorBar->SetFillAmount(static_cast<float>(arm) / static_cast<float>(max));
  // The bar still showing is what tells that the armour broke just now. This test must come before
  // the bar is hidden below, or the break would never be reported. The breaking sound plays even
  // when hasSound is false.
  if (arm <= 0 && _armorBarParent->ActiveSelf()) {
    if (Boxing_MiniGame* fight = Fight()) fight->OnPlayerArmorBroke();
    PlayMetalBreaking();
  }
  _armorBarParent->SetActive(arm > 0);
  if (arm <= 0) return;
  if (auto* pop = _armorBarParent->GetComponent<Animator>(); pop && pop->HasParameter("Pop")) pop->SetTrigger("Pop");
  if (hasSound) PlayMetalSound();
}

// Any direction without an indicator leaves shown at -1, which matches none and hides all four;
// Center is used that way to clear the display.
void UI_Boxing::OnBlock(Direction d) {
  // Indicators in the order Left, Right, Up, Down.
  int32_t shown = -1;
  switch (d) {
    case Direction::Up: shown = 2; break;
    case Direction::Down: shown = 3; break;
    case Direction::Left: shown = 0; break;
    case Direction::Right: shown = 1; break;
    default: break;
  }
  for (size_t i = 0; i < _blockDisplay.size(); ++i) _blockDisplay[i]->SetActive(static_cast<int32_t>(i) == shown);
}

void UI_Boxing::OnPunchComingFrom(Direction d, float seconds) {
  arrowTimer = seconds;
  // The arrows have their own order, Up, Left, Down, Right, unlike the block indicators. A
  // direction other than Up, Left or Right lights the Down arrow. Tick hides them when arrowTimer
  // runs out.
  const size_t index = d == Direction::Up ? 0 : d == Direction::Left ? 1 : d == Direction::Right ? 3 : 2;
  for (size_t i = 0; i < _incomingHitArrow.size(); ++i) _incomingHitArrow[i]->SetActive(i == index);
  PlayClip(_arrowPopSound, 0.6f);
}

// The line comes back still hidden and so still counts as free; the caller has to fill it with
// SetString before asking for another. With no line to copy from, the result is null and the
// report is dropped.
ItemCaughtSlot* UI_Boxing::NextSlot() {
  if (ItemCaughtSlots.empty()) return nullptr;
  ItemCaughtSlot* next = nullptr;
  for (ItemCaughtSlot* s : ItemCaughtSlots)
    if (!s->Object()->ActiveSelf()) {
      next = s;
      break;
    }
  if (!next) {
    // Every line is showing: one more like the first.
    ItemCaughtSlot* first = ItemCaughtSlots.front();
    next = ItemCaughtSlot::Build(first->Object()->Parent(), first->icons);
    ItemCaughtSlots.push_back(next);
  }
  // The newest line goes on top of the column, below its head.
  next->Object()->SetSiblingIndex(1);
  return next;
}

void UI_Boxing::OnItemCaught(SpectatoObjectType kind, int32_t amount) {
  if (UI_Boxing* ui = Current())
    if (ItemCaughtSlot* s = ui->NextSlot()) s->SetString(amount, kind);
}

void UI_Boxing::OnItemCaught(const std::string& text) {
  if (UI_Boxing* ui = Current())
    if (ItemCaughtSlot* s = ui->NextSlot()) s->SetString(text);
}

// An empty path, or a picture that yields no sprite, still shows the text; only the icon holder is
// hidden.
void UI_Boxing::OnItemCaught(const std::string& text, const std::string& spritePath) {
  if (UI_Boxing* ui = Current())
    if (ItemCaughtSlot* s = ui->NextSlot()) s->SetString(text, spritePath.empty() ? nullptr : Sprite::TryLoad(spritePath));
}

// The text does not name the item, so its picture is what tells the player which one was used.
void UI_Boxing::OnItemCaught(const ZorvItemData& item) {
  OnItemCaught(GameStringPool::GetString(StringValueType::ZORV_FIGHT_ITEM_USED, "Item used: "), item.GetSprite());
}

// The notices are matched by name, so the two enums may number their values differently.
void UI_Boxing::OnItemCaught(OpponentNotice notice, int32_t amount) {
  switch (notice) {
    case OpponentNotice::MISS: OnItemCaught(SpectatoObjectType::MISS, amount); break;
    case OpponentNotice::HP_HEALED: OnItemCaught(SpectatoObjectType::HP_HEALED, amount); break;
    case OpponentNotice::YOU_DEAL_DAMAGE: OnItemCaught(SpectatoObjectType::YOU_DEAL_DAMAGE, amount); break;
    case OpponentNotice::YOU_DEAL_DAMAGE_CRITICAL: OnItemCaught(SpectatoObjectType::YOU_DEAL_DAMAGE_CRITICAL, amount); break;
  }
}

ZorvEffectManager* UI_Boxing::OpponentEffectManager() { return _opponentEffects; }

// The bar disappears when the opponent has no health left. A maximum of zero leaves the fill as it
// was, which avoids dividing by it.
void UI_Boxing::UpdateOpponentBar(int32_t hp, int32_t hpMax) {
  if (_opponentBarParent) _opponentBarParent->SetActive(hp > 0);
  if (_opponentBar && hpMax > 0) _opponentBar->SetFillAmount(static_cast<float>(hp) / static_cast<float>(hpMax));
}

void UI_Boxing::SetOpponentTitle(const std::string& title) {
  if (!_oppTitleText) return;
  _oppTitleText->Object()->SetActive(!title.empty());
  _oppTitleText->SetText(title);
}

void UI_Boxing::PlayMetalSound() { PlayRandomClip(_metalSounds, 1); }
void UI_Boxing::PlayMetalBreaking() { PlayClip(_breakingArmor, 1); }

// Closes the display through the same calls the fight uses, with Center and 0 as the clearing
// values. OnChannelFinish matters even if the bar is hidden anyway: the channel sound loops and
// would play on after the fight.
void UI_Boxing::OnGameMiniGameFinished() {
  if (_inventoryButton) _inventoryButton->SetActive(false);
  QuickTargetManager::OnGameFinished();
  if (_opponentBarParent) _opponentBarParent->SetActive(false);
  if (_staminaBar) _staminaBar->Object()->Parent()->SetActive(false);
  OnBlock(Direction::Center);
  if (_armorBarParent) _armorBarParent->SetActive(false);
  UpdateGrabbingBar(0);
  if (_buttonsParent) _buttonsParent->SetActive(false);
  OnChannelFinish();
  for (BoxingSpellSlot* s : Spells) s->Object()->SetActive(false);
}
