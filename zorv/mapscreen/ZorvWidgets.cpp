/*
 * Builds the display around play and drives it, along with smaller widgets: a rolling number, the
 * gold offer, the best score, glass cracks, the cursor and the corner head. CreateZorvHud makes
 * the object tree first, then ZorvStats::Init claims the shared instance, collects bars and
 * counters from that tree and subscribes to the run manager's events. Those events reach static
 * refresh methods, which find the display through the instance and do nothing when it is missing.
 * ZorvStatsFollower passes on screen changes and, during a fight, running effect times. Timed
 * widgets keep their logic in a Step that Tick feeds with the frame time.
 */
#include "zorv/mapscreen/ZorvWidgets.h"

#include <cmath>

#include "foundation/AdManager.h"
#include "foundation/ScreenBlurrer.h"
#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/application/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Cursor.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/lobby/PlayerBody.h"
#include "zorv/mapscreen/ZorvHud.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/screens/ZorvButton.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/screens/ZorvScreenDimmer.h"
#include "zorv/screens/ZorvWindow.h"
#include "zorv/screens/ZorvWindowManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/records/ZorvTexts.h"

using namespace platform;

// ---- Artifact slot ----

void ZorvArtifactSlot::Init(const ZorvItemData& item) {
  // Besides setting the picture, this marks the slot as used in the current pass. RefreshArtifacts
  // clears the mark on the slots it finds, calls Init for the equipped items, and then hides or
  // destroys whatever is still unmarked.
  if (_image) _image->SetSprite(ZorvSpritePool::GetZorvItemSprite(item.Name));
  IsFresh = true;
}

// ---- ZorvStats ----

bool ZorvStats::ShowsDisplay(MiniGameType type) {
  const int n = static_cast<int>(type);
  // The band from 19 to 99 is refused before the switch, so a type numbered in it shows no display
  // even if a case below were to name it. 18 and 100 go on to the switch, where anything unlisted
  // is refused too.
  if (n >= 19 && n <= 99) return false;
  switch (type) {
    case MiniGameType::Null:
    case MiniGameType::BlobWars:
    case MiniGameType::Boxing:
    case MiniGameType::Lobby:
    case MiniGameType::NodeMap:
    case MiniGameType::Avatar:
    case MiniGameType::TrophyRoom:
    case MiniGameType::Shop: return true;
    default: return false;
  }
}

// The shop keeps the counters but loses the bars, effects and artifacts. OnNewMiniGame combines
// this answer with ShowsDisplay, so it matters only for screens that show the display at all.
bool ZorvStats::ShowsPanels(MiniGameType type) { return type != MiniGameType::Shop; }

// A fight has its own bag, which pauses the fight while the inventory is open.
bool ZorvStats::ShowsInventoryButton(MiniGameType type) { return type != MiniGameType::Boxing; }

namespace {
// The run manager answers for the player's effects: an ended buff is removed from the player, an
// interval is raised as the manager's event.
class RunBuffHandler : public IBuffHandler {
 public:
  // Removal goes through a static call and needs no manager here, while an interval needs a live
  // manager and is dropped when there is none.
  void RemoveBuff(const ZorvEffectInformation& buff) override { ZorvGameManager::RemoveBuff(buff); }
  void ApplyBuffInterval(const ZorvEffectInformation& buff) override {
    if (ZorvGameManager* m = ZorvGameManager::Instance()) m->ApplyBuffInterval(buff);
  }
};
// The handler has no state, so one static object can serve any effect panel. FindEffectManager
// hands out its address, which stays valid while panels come and go.
RunBuffHandler g_runBuffs;
}  // namespace

// Needs the finished object tree, since bars and counters are found by searching the children,
// hidden ones included. One added later is not refreshed until Init runs again.
void ZorvStats::Init() {
  s_instance.Claim(this);
  ZorvWindowManager::StatsObject.Set(this, [this] { return Object(); });
  // The list is emptied first so that a second Init does not enter the same bars twice. The
  // counters need no such step, as their two references are simply overwritten.
  Bars.clear();
  for (ZorvBar* bar : Object()->GetComponentsInChildren<ZorvBar>(true)) Bars.emplace_back(bar);
  for (ZorvCurrency* c : Object()->GetComponentsInChildren<ZorvCurrency>(true)) {
    if (c->CurrencyType() == ZorvCurrencyType::Gold) CurrencyGold = c;
    else if (c->CurrencyType() == ZorvCurrencyType::Gem) CurrencyGems = c;
  }
  // The display starts hidden and comes up through SetVisible. The subscriptions below still work
  // while it is hidden, because the handlers are static and reach it through the instance.
  Object()->SetActive(false);
  Subscribe();
}

// Also when the display starts: a run manager made after the display starts its events afresh.
void ZorvStats::Subscribe() {
  // Dropping this object's own handlers first makes the method repeatable. Init and OnFirstFrame
  // both call it, and without the removal one HP change would refresh the bars twice. An event
  // added below must also be listed here.
  for (platform::Event<>* e : {&ZorvGameManager::OnGameRefreshEvent, &ZorvGameManager::OnAttributesRefreshed,
                               &ZorvGameManager::OnHPUpdated, &ZorvGameManager::OnRewardEvent,
                               &ZorvGameManager::OnEffectsRefreshed, &ZorvGameManager::OnSpellsUpdated})
    e->RemoveAll(this);
  ZorvGameManager::OnGameRefreshEvent.Add(this, [] { OnReset(); });
  ZorvGameManager::OnAttributesRefreshed.Add(this, [] { OnAttributesReset(); });
  // HP and reward changes pass true, so bars and counters may run to the new value. SetVisible and
  // RefreshAll pass false to put the current values up directly.
  ZorvGameManager::OnHPUpdated.Add(this, [] { RefreshBars(true); });
  ZorvGameManager::OnRewardEvent.Add(this, [] { RefreshCurrency(true); });
  // The manager's buff changes and spell changes redraw the effect slots.
  ZorvGameManager::OnEffectsRefreshed.Add(this, [] { RefreshEffects(); });
  ZorvGameManager::OnSpellsUpdated.Add(this, [] { RefreshEffects(); });
}

// Looks for the panel only until one is found, then keeps it in shared state, so it can be called
// freely from OnFirstFrame and RefreshAll. The panel gets its buff handler at the moment it is
// found.
void ZorvStats::FindEffectManager() {
  ZorvStats* s = Instance();
  if (!s || s_effects) return;
  s_effects = s->Object()->GetComponentInChildren<::ZorvEffectManager>(true);
  if (s_effects) s_effects->SetHandler(&g_runBuffs);
}

void ZorvStats::OnFirstFrame() {
  Subscribe();
  FindEffectManager();
}

void ZorvStats::OnDestroyed() {
  // The panel and effect list are shared, so they are dropped only when the display being
  // destroyed is the current one. An older display going away late must not take them from its
  // successor.
  if (s_instance.Get() == this) {
    s_instance.Release(this);
    s_effects = nullptr;
    s_effectList.clear();
  }
  Artifacts.clear();
}

void ZorvStats::RefreshEffects() {
  ::ZorvEffectManager* panel = EffectManager();
  // The flag drops nested calls. This method is itself a handler of the manager's effect and spell
  // events, and it calls back into the manager at both ends, so an event raised there would
  // otherwise start the refresh again. It has to be reset on any new way out below.
  if (!panel || s_refreshingEffects) return;
  s_refreshingEffects = true;
  // Passives are brought up to date before they are copied, so the list built next holds the
  // current ones. Buffs come first in that list and passives after them, and without a player it
  // stays empty.
  ZorvGameManager::RefreshPassives();
  std::vector<ZorvEffectInformation> list;
  if (const ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) {
    if (p->Buffs) list.insert(list.end(), p->Buffs->begin(), p->Buffs->end());
    if (p->Passives) list.insert(list.end(), p->Passives->begin(), p->Passives->end());
  }
  // The same vector object stays: slots keep pointing at it.
  s_effectList = std::move(list);
  // The panel receives a pointer to the shared list, not to the local one, so the list must be
  // replaced before this call and must outlive the slots' use of it.
  panel->RefreshSlots(&s_effectList);
  ZorvGameManager::OnEffectsUpdated();
  s_refreshingEffects = false;
}

// Copies only the two running times into the existing list and redraws them, which is cheap enough
// for each frame of a fight. Effects that were added or removed appear through RefreshEffects
// instead.
void ZorvStats::ShowEffectTimers() {
  ::ZorvEffectManager* panel = EffectManager();
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!panel || !p) return;
  // The shown list is a copy of the player's records, which the fight counts down.
  for (ZorvEffectInformation& e : s_effectList)
    for (const auto* list : {&p->Buffs, &p->Passives})
      if (*list)
        for (const ZorvEffectInformation& own : **list)
          if (own._effect == e._effect) {
            // Records are matched by effect alone. If the same effect occurs more than once, the
            // last match wins, and since passives are searched after buffs, a passive's times
            // replace those of a buff.
            e.timer = own.timer;
            e.interval_timer = own.interval_timer;
          }
  panel->ShowTimers();
}

// Switches the three groups as one. The gold and gem counters hang from the display's root and
// belong to none of them, so they stay visible when the panels are off.
void ZorvStats::SetPanels(bool on) {
  ZorvStats* s = Instance();
  if (!s) return;
  for (auto& panel : {s->_main, s->_effectsPanel, s->_artifactsPanel})
    if (panel) panel->SetActive(on);
}

void ZorvStats::SetVisible(bool visible) {
  ZorvStats* s = Instance();
  if (!s) return;
  s->Object()->SetActive(visible);
  if (!visible) return;
  // The values are brought up to date on showing, without animation, so the bars do not run from
  // whatever they showed before the display was hidden.
  RefreshBars(false);
  OnAttributesReset();
  BringToFront();
}

void ZorvStats::RefreshBars(bool animated) {
  if (ZorvStats* s = Instance())
    for (auto& bar : s->Bars)
      if (bar) bar->RefreshValue(animated);
}

void ZorvStats::RefreshCurrency(bool animated) {
  ZorvStats* s = Instance();
  if (!s) return;
  for (auto& c : {s->CurrencyGold, s->CurrencyGems}) {
    if (!c) continue;
    if (animated) c->RefreshCurrency();
    else c->InitCurrency();
  }
}

// Matches the slots to the equipped artifacts in four passes: collect the items, fill or add
// slots, hide the spare ones, then lay out the row. With no run or no inventory the list is empty
// and the spare slots go.
void ZorvStats::RefreshArtifacts() {
  ZorvStats* s = Instance();
  if (!s || !s->_artifactsPanel) return;
  Log::Debug("Refresh Artifacts.....");
  // These point into the run's inventory instead of copying it, so nothing in this method may add
  // or remove inventory items before the last use. A slot id of 0 or more counts as equipped.
  std::vector<const ZorvItemData*> equipped;
  auto& run = ZorvGameManager::GameData;
  if (run && run->Inventory)
    for (const ZorvItemData& item : *run->Inventory)
      if (item.GetItemType() == ZorvItemType::Artifact && item.ItemSlotId >= 0) equipped.push_back(&item);
  Artifacts.clear();
  for (ZorvArtifactSlot* slot : s->_artifactsPanel->GetComponentsInChildren<ZorvArtifactSlot>(true)) {
    // Clearing the mark before any item is placed is what lets the later pass tell a slot filled
    // now from one left over from the previous refresh.
    slot->IsFresh = false;
    Artifacts.emplace_back(slot);
  }
  for (size_t i = 0; i < equipped.size(); ++i) {
    Log::Debug("Found artifact: " + ZorvTexts::GetItemName(equipped[i]->Name));
    if (i < Artifacts.size()) {
      Artifacts[i]->Init(*equipped[i]);
    } else if (Artifacts.empty()) {
      Log::Error("Artifacts list is empty, cannot instantiate from Artifacts[0]");
    } else {
      // More artifacts than slots: a new one is made with the size of slot 0. Three items with one
      // existing slot fill that slot and create two.
      Image* image = DefaultControls::CreateImage(s->_artifactsPanel.Get(), "Artifact", {64, 64});
      auto* slot = image->Object()->AddComponent<ZorvArtifactSlot>();
      slot->_image = image;
      if (auto* first = RectTransform::Get(Artifacts[0]->Object()))
        RectTransform::Get(image->Object())->SetSizeDelta(first->SizeDelta());
      Artifacts.emplace_back(slot);
      slot->Init(*equipped[i]);
    }
  }
  for (size_t i = 0; i < Artifacts.size(); ++i) {
    ZorvArtifactSlot* slot = Artifacts[i].Get();
    if (!slot) continue;
    if (slot->IsFresh) {
      slot->Object()->SetActive(true);
      slot->Object()->SetAsLastSibling();
    } else {
      slot->Object()->SetActive(false);
      // Slot 0 is only hidden, never destroyed, because it is the pattern that later refreshes
      // take the size from. Without it, an artifact equipped afterwards would end in the error
      // branch above.
      if (i > 0) SceneObject::Destroy(slot->Object());
    }
  }
  // The slots sit in a row from the panel's left edge, in list order.
  const RectTransform* panel = RectTransform::Get(s->_artifactsPanel.Get());
  const RectTransform* firstSlot = Artifacts.empty() || !Artifacts[0] ? nullptr : RectTransform::Get(Artifacts[0]->Object());
  const float slotWidth = firstSlot ? firstSlot->SizeDelta().x : 0;
  // Positions count from the panel's centre, so the first slot's centre lies half a panel left and
  // half a slot right of it. With a panel 400 wide and slots of 64, x starts at (64 - 400) / 2 =
  // -168, and the next slot sits at -168 + 64 + 8 = -96.
  float x = panel ? (slotWidth - panel->SizeDelta().x) / 2 : 0;
  for (auto& slot : Artifacts)
    if (slot && slot->IsFresh) {
      RectTransform::Get(slot->Object())->SetAnchoredPosition({x, 0});
      x += slotWidth + 8;
    }
}

void ZorvStats::RefreshAll() {
  // The panel has to be known before RefreshEffects below, which returns at once without one.
  FindEffectManager();
  Log::Debug("Refresh ALL");
  RefreshBars(false);
  RefreshCurrency(false);
  RefreshEffects();
  RefreshArtifacts();
}

void ZorvStats::OnAttributesReset() {
  ZorvStats* s = Instance();
  if (!s || !s->_level) return;
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  // Without a player the label shows level 0. The text goes through a keyed format, with the plain
  // "Lv: {0}" as its fallback.
  const int level = p ? static_cast<int>(p->GetValue(ZorvAttribute::Level)) : 0;
  SetKeyedFormat(s->_level.Get(), StringValueType::ZORV_LV, {std::to_string(level)}, "Lv: {0}");
}

void ZorvStats::OnReset() {
  Log::Debug("Reseting Stats...");
  // The panel is given no list before the shared one is emptied, so its slots are not left showing
  // entries that are about to vanish.
  if (::ZorvEffectManager* panel = EffectManager()) panel->RefreshSlots(nullptr);
  s_effectList.clear();
  Artifacts.clear();
}

void ZorvStats::BringToFront() {
  ZorvStats* s = Instance();
  if (!s) return;
  // Going last first takes the display out from in front of the windows before their index is
  // read. With the display at 1 and the windows at 3, the windows drop to 2; the display then
  // takes 2 and pushes them back to 3, directly above it. Only siblings can be compared this way,
  // hence the parent check below.
  s->Object()->SetAsLastSibling();
  // Over the screen's overlay but under the shared windows, whose titles sit where the bars are.
  if (ZorvWindowManager* windows = ZorvWindowManager::Instance(); windows && windows->Object()->Parent() == s->Object()->Parent())
    s->Object()->SetSiblingIndex(windows->Object()->SiblingIndex());
}

// Leaves only the counters on screen. The panels are switched off last, after SetVisible has
// refreshed and raised the display.
void ZorvStats::ShowCurrency() {
  RefreshCurrency(true);
  SetVisible(true);
  SetPanels(false);
}

void ZorvStats::OnNewMiniGame(MiniGame* screen) {
  // No screen is treated as the Null type, which does show the display and its panels.
  const MiniGameType type = screen ? screen->Type() : MiniGameType::Null;
  if (type == MiniGameType::Shop && ZorvGameManager::GameData && ZorvGameManager::GameData->ShopLevel >= 1)
    ZorvShopManager::UpdateLevelShop();
  SetVisible(ShowsDisplay(type));
  SetPanels(ShowsPanels(type));
  // The button sits inside the main group, so in the shop it is hidden together with the panels
  // even though its own state is on.
  if (ZorvStats* s = Instance(); s && s->_inventoryButton) s->_inventoryButton->SetActive(ShowsInventoryButton(type));
}

// ---- Number roll ----

float ZorvTextValueRoll::SpeedFor(int target) {
  const int a = std::abs(target);
  if (a < 10) return 10;
  if (a <= 100) return 50;
  return static_cast<float>(a);
}

void ZorvTextValueRoll::SetCurrentValue(int v) {
  // The roll calls this each frame, often with the same whole number, so the early return keeps
  // text and sound from being touched until the number really changes.
  if (v == _currentValue) return;
  _currentValue = v;
  const float now = Time::GameTime();
  // Clicks are kept more than 0.05 seconds apart, so a fast roll does not stack them up. The
  // number itself is still updated when its click is skipped, and a negative lastClick means none
  // has played yet.
  if (lastClick < 0 || now - lastClick > 0.05f) {
    lastClick = now;
    ZorvSounds::PlayClick();
  }
  if (_text) _text->SetText(std::to_string(v));
}

// The roll starts from the number shown now, so a new target in mid-roll continues from there. A
// target of 0 skips the roll: End shows it at once and calls the callback.
void ZorvTextValueRoll::SetValue(int target, Method onFinished) {
  OnFinished = std::move(onFinished);
  targetValue = target;
  Log::Debug("Setting target value: " + std::to_string(static_cast<int>(_type)) + " " + std::to_string(target));
  if (_text) _text->SetText(std::to_string(_currentValue));
  timer = 0;
  speed = SpeedFor(target);
  value = static_cast<float>(_currentValue);
  isRunning = _currentValue != target;
  if (target == 0) End();
}

void ZorvTextValueRoll::SetMethod(Method onFinished) {
  OnFinished = std::move(onFinished);
  if (timer <= 0) End();
}

void ZorvTextValueRoll::SetString(const std::string& text) {
  if (_text) _text->SetText(text);
}

void ZorvTextValueRoll::End() {
  isRunning = false;
  value = static_cast<float>(targetValue);
  SetCurrentValue(targetValue);
  if (OnFinished) OnFinished();
}

void ZorvTextValueRoll::Step(float dt) {
  // A positive timer means waiting, not rolling: the number stands still until the time is up and
  // then jumps to the target through End.
  if (timer > 0) {
    timer -= dt;
    if (timer <= 0) End();
    return;
  }
  if (!isRunning) return;
  // The comparison uses the whole number shown, not the fraction behind it. Rolling down to 5, a
  // value of 5.3 already shows 5 and ends the roll, while rolling up, 4.9 still shows 4 and goes
  // on.
  const int shown = static_cast<int>(value);
  if (shown < targetValue) {
    value += speed * dt;
    // Reaching or passing the target goes through End, which sets the exact value, so a long frame
    // cannot leave an overshoot on screen.
    if (value >= static_cast<float>(targetValue)) return End();
  } else if (shown > targetValue) {
    value -= speed * dt;
    if (value <= static_cast<float>(targetValue)) return End();
  } else {
    return End();
  }
  SetCurrentValue(static_cast<int>(value));
}

void ZorvTextValueRoll::Tick() { Step(Time::DeltaTime()); }

// ---- Gold offer ----

bool ZorvAdButton::OfferDue() {
  auto& run = ZorvGameManager::GameData;
  // A run without a stamp, or no run at all, counts as the largest possible wait, so the offer is
  // due at once.
  const int32_t seconds = run && run->LastRewardGoldTimeStamp ? GameSpecs::SecondsSince(*run->LastRewardGoldTimeStamp)
                                                              : 2147483647;
  Log::Debug(" AdButton Seconds since lastReward: " + std::to_string(seconds));
  return seconds >= ZorvGameManager::REWARD_AD_GOLD_TIME_INTERVAL;
}

void ZorvAdButton::OnFirstFrame() {
  // The guard keeps the press and reward handlers from being added twice.
  if (initialised) return;
  initialised = true;
  if (!_button)
    if (auto* b = Object()->GetComponentInChildren<Button>(true)) _button = b->Object();
  if (_button)
    if (auto* b = _button->GetComponent<Button>()) b->onClick.Add(this, [this] { OnPress(); });
  ZorvGameManager::OnRewardEvent.Add(this, [this] { Refresh(); });
}

void ZorvAdButton::OnShown() { Refresh(); }

void ZorvAdButton::Tick() {
  // Zero or less means no recheck is pending. Refresh sets the timer while the offer is still
  // waiting, and the frame in which it runs out calls Refresh once more.
  if (timer <= 0) return;
  timer -= Time::DeltaTime();
  if (timer <= 0) Refresh();
}

void ZorvAdButton::Refresh() {
  if (!_button)
    if (auto* b = Object()->GetComponentInChildren<Button>(true)) _button = b->Object();
  // Outside a debug build the offer exists only on mobile platforms. Here the whole object goes
  // off, while an offer that is merely not due yet hides just the button and sets the recheck
  // time.
  if (!Log::IsDebugBuild() && !MiniGame::IsMobilePlatform()) {
    Object()->SetActive(false);
    return;
  }
  if (!OfferDue()) {
    if (_button) _button->SetActive(false);
    timer = RecheckTime;
    return;
  }
  if (_button) _button->SetActive(true);
  if (auto* label = Object()->GetComponentInChildren<Label>(true))
    label->SetText(FormatText("<color={1}>+{0}</color>", {std::to_string(ZorvGameManager::REWARD_AD_GOLD), "#ffd200ff"}));
  timer = 0;
}

// Nothing is paid at this point. The gold comes from the callback given to the ad manager, which
// captures nothing and works on shared run state, so it does not depend on this button still
// existing.
void ZorvAdButton::Confirm() {
  MiniGameManager::UpdateDebutText("Confirm button...");
  AdManager::ShowRewardAd([] { OnPurchaseAdsReward(); });
}

void ZorvAdButton::OnPurchaseAdsReward() {
  auto& run = ZorvGameManager::GameData;
  // The wait is checked again at payment, so a second callback arriving within the interval pays
  // nothing. Without a run there is nobody to pay.
  if (!run || !OfferDue()) return;
  // The stamp is written before the reward is announced and paid, so a refresh triggered by either
  // of the next two calls already finds the offer used and hides the button.
  run->LastRewardGoldTimeStamp = GameSpecs::GetUniversalTimeStamp();
  ZorvGameManager::OnReward();
  ZorvGameManager::AddGold(ZorvGameManager::REWARD_AD_GOLD);
}

// ---- Best score ----

void ZorvScoreLabel::OnShown() {
  if (!_label) _label = GetComponent<Label>();
  auto& run = ZorvGameManager::GameData;
  if (!run || !run->GameRecords || !_label) {
    // The object is being shown at this moment, so switching it off waits for the end of the
    // frame. The same is done below when the best score is 0.
    Updater::InvokeAtEndOfFrame([this] { Object()->SetActive(false); }, this);
    return;
  }
  // The score is copied into the text function. A language switch formats this same number again,
  // and a new best score appears the next time the label is shown.
  const int64_t best = run->GameRecords->High_Score;
  // The number is grouped as the language groups it, so it is formatted again on a switch.
  SetBoundText(_label.Get(), [best] {
    return FormatText(GameStringPool::GetString(StringValueType::ZORV_BEST_SCORE, "Best: {0}"), {Option::Count(best)});
  });
  Color c = _label->GetColor();
  c.a = 0.75f;
  _label->SetColor(c);
  if (run->GameRecords->High_Score == 0) Updater::InvokeAtEndOfFrame([this] { Object()->SetActive(false); }, this);
}

// ---- Glass cracks ----

Rect ZorvScreenGlass::Area(ZorvGlassDirection direction, float w, float h) {
  // Takes the edges as shares of the screen measured from its centre and returns a corner with a
  // size in pixels. At 1920 by 1080, Up gives x from -480 to 480 and y from 270 to 486; the
  // default area spans x from -672 to 672 and y from -378 to 378.
  auto box = [&](float x0, float x1, float y0, float y1) { return Rect{x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h}; };
  switch (direction) {
    case ZorvGlassDirection::Up: return box(-0.25f, 0.25f, 0.25f, 0.45f);
    case ZorvGlassDirection::Left: return box(-0.45f, -0.25f, -0.25f, 0.25f);
    case ZorvGlassDirection::Right: return box(0.25f, 0.45f, -0.25f, 0.25f);
    default: return box(-0.35f, 0.35f, -0.35f, 0.35f);
  }
}

void ZorvScreenGlass::Place(ZorvGlassDirection direction, float time, float scale) {
  if (!_image) _image = GetComponent<Image>();
  timer = time;
  // The alpha is the remaining time multiplied by this, clamped to 1. For 3 seconds it is 1 / (3 -
  // 1) = 0.5, so the crack stays opaque for the first second and fades over the other two. Up to 1
  // second the factor is 1, so a time of 0.5 starts at half alpha.
  fade = time > 1 ? 1 / (time - 1) : 1;
  const Rect area = Area(direction, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  const float x = Random::Range(area.x, area.x + area.width);
  const float y = Random::Range(area.y, area.y + area.height);
  Object()->GetTransform().localRotation = Random::Range(0.f, 360.f);
  Object()->SetLocalScale({scale, scale});
  if (auto* rt = RectTransform::Get(Object())) rt->SetAnchoredPosition({x, y});
  else Object()->SetLocalPosition({x, y, 0});
  Object()->SetActive(true);
  if (_image) _image->SetAlpha(std::clamp(timer * fade, 0.f, 1.f));
}

void ZorvScreenGlass::Step(float dt) {
  timer -= dt;
  if (_image) _image->SetAlpha(std::clamp(timer * fade, 0.f, 1.f));
  // The object is switched off, not destroyed, so Place can use it again with a new spot and time.
  if (timer <= 0) Object()->SetActive(false);
}

void ZorvScreenGlass::Tick() { Step(Time::DeltaTime()); }

// ---- Cursor ----

void CursorManager::Initialise() {
  // The fight's cursor values and this manager's are converted by number, so both enums must keep
  // the same numbering for the kinds they share.
  s_instance.Claim(this);
  // The fight's stamina and pause looks come through these; the fight cannot see this manager.
  BoxingFight::SetCursor.Set(this, [](FightCursor c) { SetCursorType(static_cast<CursorType>(static_cast<int32_t>(c))); });
  BoxingFight::GetCursor.Set(this, [] { return static_cast<FightCursor>(static_cast<int32_t>(GetCursorType())); });
  MiniGameManager::OnNewMiniGameLoaded.Add(this, [] { OnNewMiniGame(MiniGameManager::MiniGame()); });
}


void CursorManager::OnDestroyed() {
  // A destroyed manager leaves no instance behind for later screens to reach.
  s_instance.Release(this);
}

void CursorManager::SetType(CursorType type) {
  // The kind is stored even when the switch below has no picture for it. In that case the pointer
  // keeps its previous picture but is still made visible.
  _type = type;
  auto apply = [](const SpritePtr& sprite, bool centre) {
    CursorTexture texture;
    if (sprite) {
      texture.name = sprite->Name();
      texture.width = sprite->Rect().width;
      texture.height = sprite->Rect().height;
      texture.handle = sprite.get();
    }
    // The aiming cursors point with their middle and the normal one with its corner: a 64 by 64
    // crosshair gets the point (32, 32). A missing sprite passes an empty texture.
    Cursor::Instance().SetCursor(texture, centre ? Vector2{texture.width / 2.f, texture.height / 2.f} : Vector2{0, 0});
  };
  switch (type) {
    case CursorType::Aim: apply(_cursor_aim, true); break;
    case CursorType::AimRed: apply(_cursor_aim_red, true); break;
    case CursorType::Default: apply(_cursor, false); break;
    default: break;
  }
  Cursor::Instance().SetVisible(true);
}

void CursorManager::SetCursorType(CursorType type) {
  if (CursorManager* m = Instance()) m->SetType(type);
}

CursorManager::CursorType CursorManager::GetCursorType() {
  return Instance() ? Instance()->Type() : CursorType::Default;
}

void CursorManager::HasEnoughStamina(bool enough) { SetCursorType(enough ? CursorType::Aim : CursorType::AimRed); }

void CursorManager::OnNewMiniGame(MiniGame* miniGame) {
  const MiniGameType t = miniGame ? miniGame->Type() : MiniGameType::Null;
  SetCursorType(t == MiniGameType::TapTap || t == MiniGameType::Boxing ? CursorType::Aim : CursorType::Default);
}

// ---- The display ----

namespace {
ZorvBar* MakeBar(SceneObject* parent, const char* name, ZorvBar::BarType type, Color colour, Vector2 at) {
  Image* frame = DefaultControls::CreateImage(parent, name, {320, 40}, {0.06f, 0.06f, 0.08f, 0.85f});
  RectTransform::Get(frame->Object())->SetAnchoredPosition(at);
  Image* back = DefaultControls::CreateImage(frame->Object(), "Back", {308, 30}, {1, 1, 1, 0.8f});
  Image* fill = DefaultControls::CreateImage(frame->Object(), "Fill", {308, 30}, colour);
  // Both pictures fill horizontally at the same size and place. The back one is made first so that
  // it lies beneath the coloured fill, and it starts switched off.
  for (Image* i : {back, fill}) {
    i->SetType(ImageType::Filled);
    i->SetFillMethod(FillMethod::Horizontal);
  }
  Label* text = DefaultControls::CreateLabel(frame->Object(), "Value", "", 26, {300, 36});
  text->SetAlignment(TextAnchor::MiddleCenter);
  auto* bar = frame->Object()->AddComponent<ZorvBar>();
  bar->_barType = type;
  bar->_fill = fill;
  bar->_fillBack = back;
  bar->_tmp = text;
  back->Object()->SetActive(false);
  return bar;
}

ZorvCurrency* MakeCounter(SceneObject* parent, const char* name, ZorvCurrencyType type, ZorvAttribute icon, Vector2 at) {
  Image* box = DefaultControls::CreateImage(parent, name, {170, 52}, {0.06f, 0.06f, 0.08f, 0.75f});
  RectTransform::Get(box->Object())->SetAnchoredPosition(at);
  Image* picture = DefaultControls::CreateImage(box->Object(), "Icon", {40, 40});
  picture->SetSprite(ZorvSpritePool::GetAttribute(icon));
  // The box is 170 wide, so it reaches from -85 to 85. The picture covers -78 to -38 and the text,
  // 112 wide around 26, covers -30 to 82, which leaves a gap of 8 between them.
  RectTransform::Get(picture->Object())->SetAnchoredPosition({-58, 0});
  // Large amounts shrink to stay in the box.
  Label* text = DefaultControls::CreateLabel(box->Object(), "Amount", "0", 30, {112, 48});
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetAutoSize(true, 16, 30);
  RectTransform::Get(text->Object())->SetAnchoredPosition({26, 0});
  // The box takes taps (the counter opens the gold store); its parts do not.
  box->Object()->AddComponent<Button>()->SetTargetGraphic(box);
  // The counter sits on the box itself, beside the button. CreateZorvHud relies on this when it
  // leaves the pointer on only for graphics whose own object has a counter.
  auto* counter = box->Object()->AddComponent<ZorvCurrency>();
  counter->_type = type;
  counter->_tmp = text;
  counter->_icon = picture;
  return counter;
}

// One effect slot: a frame, the effect's dimmed picture, and the picture filling round as the
// effect's time runs out .
ZorvEffectSlot* MakeEffectSlot(SceneObject* panel) {
  Image* frame = DefaultControls::CreateImage(panel, "EffectSlot", {64, 64}, {0.06f, 0.06f, 0.08f, 0.85f});
  Image* back = DefaultControls::CreateImage(frame->Object(), "Background", {56, 56}, {0.35f, 0.35f, 0.4f, 1});
  Image* fill = DefaultControls::CreateImage(frame->Object(), "Fill", {56, 56});
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Radial360);
  fill->SetFillOrigin(2);
  // Slots are made on demand, after CreateZorvHud has gone over its graphics, so they have to
  // switch the pointer off for themselves.
  for (Graphic* g : frame->Object()->GetComponentsInChildren<Graphic>(true)) g->SetRaycastTarget(false);
  auto* slot = frame->Object()->AddComponent<ZorvEffectSlot>();
  slot->bg = back;
  slot->fill = fill;
  return slot;
}
}  // namespace

void ZorvStatsFollower::LateTick() {
  // The fight counts the player's buffs down; the panel follows.
  if (dynamic_cast<BoxingFight*>(MiniGameManager::MiniGame())) ZorvStats::ShowEffectTimers();
}

void ZorvStatsFollower::Initialise() {
  MiniGameManager::OnNewMiniGameLoaded.Add(this, [] {
    if (MiniGame* screen = MiniGameManager::MiniGame()) ZorvStats::OnNewMiniGame(screen);
  });
}

ZorvStats* CreateZorvHud(SceneObject* canvas, bool init) {
  Image* root = DefaultControls::CreateImage(canvas, "ZorvStats", {1920, 1080}, {0, 0, 0, 0});
  root->SetRaycastTarget(false);
  SceneObject* main = SceneObject::Create("Main", root->Object());
  main->AddComponent<RectTransform>();
  // The top left corner only: the fight's opponent bar starts 550 pixels in from the left, and
  // screens keep their titles and buttons clear of the corner.
  MakeBar(main, "HP", ZorvBar::BarType::HP, {0.85f, 0.2f, 0.22f, 1}, {-760, 490});
  MakeBar(main, "SP", ZorvBar::BarType::SP, {0.3f, 0.75f, 0.35f, 1}, {-760, 444});
  MakeBar(main, "MP", ZorvBar::BarType::MP, {0.3f, 0.5f, 0.95f, 1}, {-760, 398});
  Label* level = DefaultControls::CreateLabel(main, "Level", "Lv: 1", 30, {170, 40});
  level->SetAlignment(TextAnchor::MiddleLeft);
  level->SetAutoSize(true, 18, 30);
  RectTransform::Get(level->Object())->SetAnchoredPosition({-505, 492});
  // On a canvas 1920 wide the counters reach from -590 to -420, and -420 is 540 pixels from the
  // left edge. That stays just short of the opponent bar at 550, so widening them or moving them
  // right would run into it.
  MakeCounter(root->Object(), "Gold", ZorvCurrencyType::Gold, ZorvAttribute::Gold, {-505, 436});
  MakeCounter(root->Object(), "Gems", ZorvCurrencyType::Gem, ZorvAttribute::Gem, {-505, 378});
  // Effects: a row under the bars, one slot per buff or passive.
  SceneObject* effects = SceneObject::Create("Effects", root->Object());
  auto* effectsRect = effects->AddComponent<RectTransform>();
  effectsRect->SetSizeDelta({640, 64});
  // 640 wide around -600 puts the left edge at -920, in line with the bars and the artifact row.
  // Nine slots fit in a row: 9 * 64 + 8 * 8 = 640.
  effectsRect->SetAnchoredPosition({-600, 338});
  auto* grid = effects->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({64, 64});
  grid->SetSpacing({8, 8});
  grid->SetChildAlignment(TextAnchor::MiddleLeft);
  auto* effectPanel = effects->AddComponent<ZorvEffectManager>();
  effectPanel->SlotTemplate = [](SceneObject* parent) { return MakeEffectSlot(parent); };
  // Artifacts: a row under the effects.
  Image* artifacts = DefaultControls::CreateImage(root->Object(), "Artifacts", {400, 64}, {0, 0, 0, 0});
  RectTransform::Get(artifacts->Object())->SetAnchoredPosition({-720, 266});
  Image* first = DefaultControls::CreateImage(artifacts->Object(), "Artifact", {64, 64});
  first->Object()->AddComponent<ZorvArtifactSlot>()->_image = first;
  // This hidden slot is the pattern RefreshArtifacts needs as slot 0. Its size decides the size of
  // added slots and the spacing of the row.
  first->Object()->SetActive(false);
  // The display never takes the pointer from the screen beneath it, but for the counters.
  for (Graphic* g : root->Object()->GetComponentsInChildren<Graphic>(true))
    g->SetRaycastTarget(g->GetComponent<ZorvCurrency>() != nullptr);
  // The bag, top right with the panels: outside a fight the only way to use an item or read a tome
  // (whose spell choice opens the spell book by itself).
  Button* bag = DefaultControls::CreateButton(main, "Inventory", GameStringPool::GetString(StringValueType::ZORV_INVENTORY), {300, 80});
  // The bag is made after the pass that switched the pointer off. If it were made before that
  // loop, it would no longer take taps.
  RectTransform::Get(bag->Object())->SetAnchoredPosition({760, 330});
  FollowLanguage(bag->Object(), StringValueType::ZORV_INVENTORY);
  bag->Object()->AddComponent<ZorvButton>()->_type = ZorvButton::ZorvButtonType::Inventory;
  auto* stats = root->Object()->AddComponent<ZorvStats>();
  stats->_inventoryButton = bag->Object();
  stats->_main = main;
  stats->_effectsPanel = effects;
  stats->_artifactsPanel = artifacts->Object();
  stats->_level = level;
  // Comes after the whole tree is in place, because Init searches it. With init false the caller
  // has to see to it; ZorvMainCanvas::Initialise does so for a display beneath it.
  if (init) stats->Init();
  // Beside the display (which is hidden as often as shown), so it always sees the screens change.
  SceneObject::Create("ZorvStatsFollower", canvas)->AddComponent<ZorvStatsFollower>();
  return stats;
}

// ---- Player head ----

// The same bands as the player's figure, so the corner head and the body always agree.
int ZorvPlayerHead::DamageStage() { return PlayerBody::GetBodyDmgIndex(); }

void ZorvPlayerHead::Refresh() {
  const int stage = DamageStage();
  auto show = [stage](const Ref<Image>& layer, const std::vector<SpritePtr>& sprites, bool on) {
    if (!layer) return;
    // The stage picks the sprite and must not be negative. If a layer has no sprite for that
    // stage, it keeps the one it had and only its visibility is set.
    if (stage < static_cast<int>(sprites.size())) layer->SetSprite(sprites[static_cast<size_t>(stage)]);
    layer->Object()->SetActive(on);
  };
  show(_headRenderer, _head, true);
  show(_bandanaRenderer, _bandana, ZorvGameManager::HasItem(ZorvItemName::Bandana));
  show(_glassesRenderer, _glasses, ZorvGameManager::HasItem(ZorvItemName::Lensmar_Glasses));
  show(_hatRenderer, _hat, ZorvGameManager::HasItem(ZorvItemName::Hat));
}

ZorvPlayerHead* CreateZorvPlayerHead(SceneObject* parent, Vector2 at, float size) {
  Image* frame = DefaultControls::CreateImage(parent, "ZorvPlayerHead", {size, size}, {0.06f, 0.06f, 0.08f, 0.75f});
  frame->SetRaycastTarget(false);
  RectTransform::Get(frame->Object())->SetAnchoredPosition(at);
  auto* head = frame->Object()->AddComponent<ZorvPlayerHead>();
  // Ties a picture name to the fields it fills. The pointers lead into the new head component and
  // are used only within the loop below.
  struct Layer {
    const char* name;
    std::vector<SpritePtr>* sprites;
    Ref<Image>* renderer;
  };
  for (const Layer& l : {Layer{"Head", &head->_head, &head->_headRenderer},
                         Layer{"Bandana", &head->_bandana, &head->_bandanaRenderer},
                         Layer{"Glasses", &head->_glasses, &head->_glassesRenderer},
                         Layer{"Hat", &head->_hat, &head->_hatRenderer}}) {
    Image* image = DefaultControls::CreateImage(frame->Object(), l.name, {size - 8, size - 8});
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    *l.renderer = image;
    // Loads one sprite per stage in rising order, so that the index in the list equals the stage:
    // Head_0 comes first, then Head_1. The layers show none of them until Refresh picks one.
    for (int stage = 0; stage < ZorvPlayerHead::Stages; ++stage)
      l.sprites->push_back(Sprite::Load(std::string("Sprites/Zorv/Hud/") + l.name + "_" + std::to_string(stage)));
  }
  return head;
}

// ---- Spell choice window ----

void ZorvSpellSelection::OnShown() {
  ZorvWindow::OnShown();
  if (!_clips.empty()) ZorvSounds::PlayRandomClip(_clips);
}

// ---- Main canvas ----

void ZorvMainCanvas::Initialise() {
  s_instance.Claim(this);
  SceneObject* o = Object();
  // These searches include switched-off children, so parts that start hidden are set up as well. A
  // part missing from the canvas is skipped.
  if (auto* blurrer = o->GetComponentInChildren<ScreenBlurrer>(true)) blurrer->Init();
  if (auto* dimmer = o->GetComponentInChildren<ZorvScreenDimmer>(true)) dimmer->Init();
  // The confirmation pop-up sets itself up as a window when the window manager first makes it.
  if (auto* stats = o->GetComponentInChildren<ZorvStats>(true)) stats->Init();
  // The window manager is claimed from here, so other code can reach it even while its own object
  // is switched off.
  if (auto* windows = o->GetComponentInChildren<ZorvWindowManager>(true)) ZorvWindowManager::s_instance.Claim(windows);
  // The notifications are told their view by the window manager's notification layer.
}

void ZorvMainCanvas::OnFirstFrame() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetReferencePixelsPerUnit(100);
}

void ZorvMainCanvas::OnDestroyed() {
  s_instance.Release(this);
}
