/*
 * Lets the player spend a fighter's free points on stats, previews the result and sends the
 * confirmed split. OnCharacterUpdated copies the fighter's stats into CopyOfStats, and the rows
 * write their trial values into that copy. A click goes from its row to UpdateStat, which books
 * the spend in Stats, and OnPointsUpdated then refreshes the rows. A row whose total changed
 * queues an estimate, which Tick runs at a limited rate. Confirming sends the placed points
 * through a signal, while hiding the window without confirming restores the fighter's own figures.
 * Init has to run first, since it collects the rows and connects the buttons.
 */
#include "arena/client/hub/characters/AttributeAllocator.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/widgets/Tab.h"

#include <cmath>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/CharacterStatsView.h"
#include "arena/client/hub/characters/SpellManagerView.h"
#include "arena/client/kit/widgets/ButtonToggle.h"
#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

void PlaySound(std::string_view name, float volume = 1) {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot(name, volume);
}

std::string Number(float v) {
  // Casting NaN or infinity to an integer is undefined, so such a value is shown as 0.
  if (!std::isfinite(v)) v = 0;
  if (v == std::floor(v)) return std::to_string(static_cast<int64_t>(v));
  // std::to_string prints six decimals, so 2.5 arrives as "2.500000" and is trimmed to "2.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

// A ButtonToggle on the same object takes over the enabled state when there is one; otherwise the
// button is set directly. A null button is accepted, so rows may leave either button out.
void SetInteractable(Button* button, bool value) {
  if (!button) return;
  if (auto* toggle = button->Object()->GetComponent<ButtonToggle>())
    toggle->SetActive(value);
  else
    button->SetInteractable(value);
}

}  // namespace

// ---- row

void AttributeAllocatorSlot::Init(::AttributeAllocator* allocator) {
  AttributeAllocator = allocator;
  // Runs once now and again on each language change, so the stat name follows the language while
  // the window exists.
  auto writeName = [this] {
    if (_DisplayName) _DisplayName->SetText(GameStringPool::GetStatName(_StatName));
  };
  writeName();
  Option::LanguageChanged.Add(this, writeName);
  if (_DisplayValue) _DisplayValue->SetText("0");
  if (_UpBtn) _UpBtn->onClick.Add(this, [this] { OnUpClicked(); });
  if (_DownBtn) _DownBtn->onClick.Add(this, [this] { OnDownClicked(); });
}

void AttributeAllocatorSlot::OnCharacterUpdated(::Stats* stats) {
  if (!stats) return;
  // Points into the panel's CopyOfStats and does not own it. The panel must clear this pointer
  // whenever it drops the copy.
  CopyOfStats = stats;
  const StatFloat* entry = stats->StatValues ? stats->StatValues->Find(StatBuilder::Key(_StatName)) : nullptr;
  // The starting value, to which spent points are added. A missing table, a missing entry or a
  // non-finite number counts as 0.
  InitialPoints = entry && std::isfinite(entry->M) ? entry->M : 0;
}

void AttributeAllocatorSlot::UpdateSlot(int32_t pointsLeft, int32_t pointsSpent) {
  // These two lines keep the spending in range: no more can be added once the points run out, and
  // a stat cannot drop below its starting value because Down needs points spent on this row.
  SetInteractable(_UpBtn.Get(), pointsLeft != 0);
  SetInteractable(_DownBtn.Get(), pointsSpent != 0);
  // With a starting value of 10 and 3 points spent this gives 13, shown in lime because it
  // contains unconfirmed points.
  const float v = InitialPoints + static_cast<float>(pointsSpent);
  if (CopyOfStats && CopyOfStats->StatValues)
    if (StatFloat* entry = CopyOfStats->StatValues->Find(StatBuilder::Key(_StatName))) entry->M = v;
  if (_DisplayValue) _DisplayValue->SetText(pointsSpent != 0 ? FormatText("<color=lime>{0}</color>", {Number(v)}) : Number(v));
  // Each click refreshes all rows, so a row asks for an estimate just when its own total moved.
  // CurrentValue is updated afterwards, because the comparison needs the previous total.
  if (std::fabs(v - CurrentValue) > 1e-4f && AttributeAllocator) AttributeAllocator->OnEstimateNewStats();
  CurrentValue = v;
}

void AttributeAllocatorSlot::OnUpClicked() {
  if (AttributeAllocator) AttributeAllocator->UpdateStat(1, this);
}

void AttributeAllocatorSlot::OnDownClicked() {
  if (AttributeAllocator) AttributeAllocator->UpdateStat(-1, this);
}

// ---- panel

void AttributeAllocator::Init() {
  Slots.clear();
  // Includes inactive rows, since the window may be hidden while it is being set up.
  for (AttributeAllocatorSlot* slot : Object()->GetComponentsInChildren<AttributeAllocatorSlot>(true)) {
    Slots.emplace_back(slot);
    slot->Init(this);
  }
  if (_ConfirmBtn) {
    _ConfirmBtn->onClick.Add(this, [this] { OnConfirm(); });
    // Confirm stays hidden until OnPointsUpdated finds that no points are left to place.
    _ConfirmBtn->Object()->SetActive(false);
  }
  _priority = kPriority;
  isMuted = false;
  s_instance.Claim(this);
  HubMediator::Serve(Object());
  // The opening button belongs to the inventory view and may appear after this panel. When it
  // does, it is connected and given the visibility remembered in _buttonShown.
  AllocatorButtonArrived.Add(this, [this] {
    BindAllocatorButton();
    if (SceneObject* button = AllocatorButton()) button->SetActive(_buttonShown);
  });
}

void AttributeAllocator::BindAllocatorButton() {
  // Show works as a toggle, so a second listener would open and close the window with one click.
  // The flag is set after a button was really found, which lets an earlier failed attempt be
  // repeated.
  if (isListenerSet) return;
  SceneObject* button = AllocatorButton();
  Button* b = button ? button->GetComponentInChildren<Button>(true) : nullptr;
  if (!b) return;
  b->onClick.Add(this, [this] { Show(); });
  isListenerSet = true;
}

// Null as long as the inventory mediator, its view or the button does not exist, so callers test
// the result.
SceneObject* AttributeAllocator::AllocatorButton() const {
  InventoryMediator* inventory = InventoryMediator::Instance();
  platform::Button* button = inventory && inventory->View ? inventory->View->StatsAllocatorButton() : nullptr;
  return button ? button->Object() : nullptr;
}

void AttributeAllocator::HideButton() {
  _buttonShown = false;
  if (SceneObject* button = AllocatorButton()) button->SetActive(false);
}

void AttributeAllocator::SetIsOn(bool value) {
  isOn = value;
  if (CharacterSubMenuManager) CharacterSubMenuManager();
}

// With canActivate false the figures are refreshed without opening or closing the window, which is
// what RevertChanges needs. A null fighter clears the stored data and hides the window.
void AttributeAllocator::OnCharacterUpdated(const ::CharacterDataExpanded* fighter, bool canActivate) {
  if (fighter)
    CharacterDataExpanded = *fighter;
  else
    CharacterDataExpanded.reset();
  // Spends booked for the previous figures must not carry over to the new ones.
  Stats.clear();
  if (!fighter) {
    Log::Debug("Null Combined Data..");
    if (Object()->ActiveSelf()) Object()->SetActive(false);
    return;
  }
  const int32_t points = fighter->CombinedData.Pts;
  Log::Debug("<color=aqua>Points to allocate: </color>" + std::to_string(points));
  if (points > 0) {
    if (canActivate) ActivateSequence(true);
    // The trial values go into a copy, so the fighter's own stats stay untouched until the server
    // side answers a confirmed request.
    CopyOfStats = StatBuilder::CopyStats(&fighter->CombinedData.TotalStats);
    for (const auto& slot : Slots)
      if (slot) slot->OnCharacterUpdated(&*CopyOfStats);
    allocationPoints = points;
    OnPointsUpdated();
  } else if (canActivate) {
    ActivateSequence(false);
  }
}

// Opening takes two calls: while the window is not registered, a true value just queues it through
// Register, and once _registered is set the same call shows it. False hides it directly. The
// result is false just when the window declines its turn.
bool AttributeAllocator::ActivateSequence(bool value) {
  // Out of view (its page closed, another menu open) it declines its turn, and the next window
  // takes it.
  if (value && _registered && (!Object()->Parent() || !Object()->Parent()->ActiveInHierarchy())) return false;
  BindAllocatorButton();
  if (value) PlayOnAppearSound();
  _buttonShown = value;
  if (SceneObject* button = AllocatorButton()) button->SetActive(value);
  Log::Debug("Activating AttributeAllocator: " + std::string(value ? "True" : "False"));
  if (!value || _registered) {
    if (Object()->ActiveSelf() != value) Object()->SetActive(value);
  } else {
    Register();
  }
  return true;
}

bool AttributeAllocator::Register() {
  if (!SequentialObjectManager::Instance()) {
    Log::Debug("SeqManager is nULL return");
    return false;
  }
  Log::Debug("<color=lime>Registering Attribute Allocator</color>");
  return SequentialObjectManager::RegisterWithManager(this);
}

bool AttributeAllocator::Unregister() {
  if (!SequentialObjectManager::Instance()) {
    Log::Debug("SeqManager is nULL return");
    return false;
  }
  Log::Debug("Unregistering AttributeAllocator");
  // Cleared so that the next ActivateSequence(true) queues the window again instead of showing it
  // out of turn.
  _registered = false;
  return SequentialObjectManager::UnregisterFromManager(this);
}

void AttributeAllocator::PlayOnAppearSound() {
  SceneObject* parent = Object()->Parent();
  if (isMuted && parent && parent->ActiveInHierarchy()) return;
  PlaySound("item_bought");
  PlaySound("Drumhits 2", 0.3f);
}

// Toggles the window. If it is still not visible after being switched on, an object above it is
// hidden, so the page that holds it is opened.
void AttributeAllocator::Show() {
  const bool on = !Object()->ActiveInHierarchy();
  Object()->SetActive(on);
  if (on && !Object()->ActiveInHierarchy()) ShowCharacterPage();
}

void AttributeAllocator::ShowCharacterPage() {
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::Lobby);
  // The current menu is checked again, because the sub menu may be chosen just when the lobby menu
  // is really the one in front.
  if (kit::Menu* lobby = ShellPort::Get().CurrentMenu(); lobby && lobby->MenuType() == kit::Menu::TypeOfMenu::Lobby)
    lobby->GoToSubMenu(SubMenu::SubMenuType::Character);
  hub::SelectCharacterTab(static_cast<int32_t>(kit::Tab::TabType::Character));
}

// Moves one point between the pool and a stat, keeping their sum constant: from 5 free points, two
// Ups give 2 spent and 3 left, and one Down then gives 1 and 4. There is no range check here; the
// button states set in UpdateSlot provide the limits.
void AttributeAllocator::UpdateStat(int32_t delta, AttributeAllocatorSlot* slot) {
  if (!slot) return;
  auto it = Stats.find(slot->_StatName);
  if (it == Stats.end()) {
    Stat entry;
    entry.stat_name = static_cast<uint8_t>(slot->_StatName);
    it = Stats.emplace(slot->_StatName, entry).first;
  }
  it->second.stat_value += static_cast<float>(delta);
  allocationPoints -= delta;
  OnPointsUpdated();
}

void AttributeAllocator::OnPointsUpdated() {
  PlaySound("click", 0.8f);
  if (_Points) _Points->SetText(std::to_string(allocationPoints));
  // Confirm is offered when all points are placed, and SetActive is called just when that state
  // changes.
  if (_ConfirmBtn && _ConfirmBtn->Object()->ActiveSelf() != (allocationPoints == 0))
    _ConfirmBtn->Object()->SetActive(allocationPoints == 0);
  for (const auto& slot : Slots) {
    if (!slot) continue;
    auto it = Stats.find(slot->_StatName);
    const int32_t spent = it == Stats.end() ? 0 : static_cast<int32_t>(it->second.stat_value);
    slot->UpdateSlot(allocationPoints, spent);
  }
}

// Builds the request from the fighter currently selected in the store and the points booked in
// Stats. Without a selected fighter there is no request.
std::optional<::CharacterDataExpanded> AttributeAllocator::BuildAllocation() const {
  const PlayerData* store = PlayerData::Instance();
  const ::CharacterDataExpanded* selected = store ? store->Character() : nullptr;
  if (!selected) return std::nullopt;
  ::Stats placed;
  placed.StatValues.emplace();
  for (const auto& [stat, entry] : Stats) {
    StatFloat value;
    // The placed points travel in A as an increase, unlike the preview, which writes full totals
    // into M.
    value.A = entry.stat_value;
    placed.StatValues->Set(StatBuilder::Key(stat), value);
  }
  ::CharacterDataExpanded copy = *selected;
  // The combined data is blanked and refilled with the id and the placed points, so the request
  // carries no trial totals.
  copy.CombinedData = ::CharacterCombinedData{};
  copy.CombinedData.CharacterId = selected->CombinedData.CharacterId;
  copy.CombinedData.TotalStats = placed;
  return copy;
}

void AttributeAllocator::OnConfirm() {
  std::optional<::CharacterDataExpanded> request = BuildAllocation();
  // Dropping the copy marks the changes as settled: when the window hides later, RevertChanges
  // finds no copy and returns. The rows' pointers into it have to be cleared at the same time.
  CopyOfStats.reset();
  for (const auto& slot : Slots)
    if (slot) slot->CopyOfStats = nullptr;
  if (!request) return;
  Log::Debug("Confirming attributes for character: " + request->CombinedData.CharacterId);
  auto message = std::make_shared<CharacterMessage>();
  message->Characters.Characters.push_back(*request);
  CharacterStatsMediator* mediator = CharacterStatsMediator::Instance();
  if (auto* signal = mediator ? mediator->Get<CharacterStatsAllocationSignal>() : nullptr) signal->Dispatch(message);
  TryShowFirstEquipmentTutorial();
}

void AttributeAllocator::RevertChanges() {
  // The copy exists while there are trial values to undo, so its absence means nothing was opened
  // or the points were already confirmed.
  if (!CopyOfStats) return;
  CopyOfStats.reset();
  for (const auto& slot : Slots)
    if (slot) slot->CopyOfStats = nullptr;
  if (CharacterDataExpanded) {
    // A local copy, because OnCharacterUpdated overwrites the member from the pointer it receives.
    // The false argument keeps the window that is being hidden from being opened again.
    const ::CharacterDataExpanded fighter = *CharacterDataExpanded;
    OnCharacterUpdated(&fighter, false);
    // The estimate may have moved the loadout's lock; the fighter's own count holds again.
    if (SpellManagerView* spells = SpellManagerView::Instance())
      spells->UpdateSpellSlotCount(fighter.CombinedData.SpellSlotCount);
  } else {
    Log::Debug("NULL ERROR!");
  }
}

// Stores the request instead of running it. A newer one replaces it, so several clicks within one
// interval cost a single estimate.
void AttributeAllocator::OnEstimateNewStats() { EstimateStatsFunction = [this] { EstimateStats(); }; }

void AttributeAllocator::EstimateStats() {
  if (CharacterStatsMediator* mediator = CharacterStatsMediator::Instance())
    mediator->EstimateStats(CopyOfStats ? &*CopyOfStats : nullptr);
}

void AttributeAllocator::DelayedEstimateStats() {
  if (EstimateStatsFunction) EstimateStatsFunction();
}

void AttributeAllocator::OnCompletedUpdatingPoints() {
  if (CharacterStatsMediator* mediator = CharacterStatsMediator::Instance()) mediator->OnCharacterStatsUpdated();
}

void AttributeAllocator::Tick() {
  if (!EstimateStatsFunction) return;
  // The timer advances just while an estimate is waiting, so an idle window does no work here.
  Timer += Time::DeltaTime();
  if (Timer < time_between_updates) return;
  Timer = 0;
  // Moved out and cleared before the call, so a request made during the estimate is kept for the
  // next interval.
  std::function<void()> pending = std::move(EstimateStatsFunction);
  EstimateStatsFunction = nullptr;
  pending();
}

void AttributeAllocator::TryShowFirstEquipmentTutorial() {
  PlayerData* store = PlayerData::Instance();
  const PlayerGameProgress* progress = store ? store->GameProgress() : nullptr;
  if (!progress || progress->TutSeen_Char) return;
  // Marked as seen before the cutscene is requested, so later confirmations return early and do
  // not ask for it again.
  store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_Char = true; });
  ShellPort::Get().TryShowCinematic(kFirstEquipmentCutscene, false);
}

void AttributeAllocator::TryShowLevelUpTutorial() {
  PlayerData* store = PlayerData::Instance();
  const PlayerGameProgress* progress = store ? store->GameProgress() : nullptr;
  if (!progress || progress->TutSeen_LvlUp) return;
  store->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = true; });
  ShellPort::Get().TryShowCinematic(kLevelUpCutscene, false);
}

void AttributeAllocator::OnShown() {
  SetIsOn(true);
  // The level-up tutorial is tried half a second after the window appears. Passing this as owner
  // ties the delayed call to the panel.
  Updater::InvokeOnDelay([this] { TryShowLevelUpTutorial(); }, 0.5f, this);
}

void AttributeAllocator::OnHidden() {
  // Leaving the queue comes first, then the listeners learn that the window is off, and last the
  // unconfirmed points are undone.
  Unregister();
  SetIsOn(false);
  RevertChanges();
}
