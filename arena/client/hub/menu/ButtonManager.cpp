/*
 * Drives the lobby's buttons from setup to press, along with the badges on them. The manager
 * subscribes to the PlayerData events and initialises its buttons; each button then applies its
 * default state and initialises its badge, which reads its kind from that button. Progress events
 * reach a button or badge through the manager, while a click goes straight to the button and its
 * badge, which listen separately. Tutorial and rating flags are kept in the saved progress, so
 * they outlast the objects here.
 */
#include "arena/client/hub/menu/ButtonManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"

#include <algorithm>

#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/services/Links.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using Type = ButtonManager::ButtonManagerType;
using BState = ButtonManager::ButtonManagerState;

namespace {

// Null when there is no player data yet, so callers have to test the result before reading a flag.
PlayerGameProgress* Progress() {
  PlayerData* store = PlayerData::Instance();
  return store ? store->GameProgress() : nullptr;
}

// Sets a tutorial flag in the saved progress; true when it was not set before.
bool FirstTime(bool PlayerGameProgress::*flag) {
  // The test and the write belong together: a true result has already used up the flag, so call
  // this only when the tutorial will really be played. Without player data it returns false and
  // nothing plays.
  PlayerData* store = PlayerData::Instance();
  PlayerGameProgress* progress = Progress();
  if (!store || !progress || progress->*flag) return false;
  store->EditGameProgress([flag](PlayerGameProgress& p) { p.*flag = true; });
  return true;
}

void PlayTutorial(int32_t id) { ShellPort::Get().TryShowCinematic(id, false); }

// The rating page, when the build names a web address for it.
void OpenRatePage() {
  // A link with another scheme falls through to the warning. A web address that IsAllowed refuses
  // returns quietly, without opening or logging anything.
  const std::string link = Option::RateLink();
  if (link.starts_with("https://") || link.starts_with("http://")) {
    if (platform::Links::IsAllowed(link)) platform::Links::Instance().OpenUrl(link);
    return;
  }
  Log::Warning("Rate button: no web address to rate the game at");
}

}  // namespace

// --- a button ---------------------------------------------------------------------------------

void ButtonManager::Init() {
  // Both OnShown and the manager can call this. The guard keeps the click listener from being
  // added twice, which would run each press twice.
  if (isInitialized) return;
  isInitialized = true;
  ButtonNotification_ = Object()->GetComponentInChildren<ButtonNotification>(true);
  state = _defaultState;
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { OnNotificationPressed(); });
  OnStateChanged();
  // Comes last because the badge adds its own listener to this button and then hides itself.
  if (ButtonNotification_) ButtonNotification_->Init(this);
}

void ButtonManager::OnShown() {
  if (startsInitialized) Init();
  // Init has just hidden the badge on a first showing, so this must follow it. Chest and Loot
  // buttons therefore light their badge whenever they are shown, without the checks in
  // ButtonNotification::Activate.
  if (isInitialized && (_buttonManagerType == Type::Chest || _buttonManagerType == Type::Loot)) ShowNotification();
}

// The look is applied again even when the value is unchanged. Going to Unlocked or Locked also
// brings a hidden object back.
void ButtonManager::SetState(BState value) {
  state = value;
  OnStateChanged();
}

void ButtonManager::OnStateChanged() {
  auto* button = GetComponent<platform::Button>();
  auto* image = GetComponent<platform::Image>();
  auto applySprite = [image](const platform::SpritePtr& sprite) {
    // A missing sprite leaves the current picture in place instead of blanking it.
    if (sprite && image) image->SetSprite(sprite);
  };
  switch (state) {
    case BState::Unlocked:
      if (button) button->SetInteractable(true);
      applySprite(_unlockedBtnSprite);
      if (_lockIcon) _lockIcon->SetActive(false);
      Object()->SetActive(true);
      break;
    case BState::Locked:
      if (button) button->SetInteractable(false);
      applySprite(_lockedBtnSprite);
      if (_lockIcon) _lockIcon->SetActive(true);
      Object()->SetActive(true);
      break;
    // Interactable is left as it was, since the whole object goes inactive; the other two states
    // set it again on the way back.
    case BState::Hidden:
      applySprite(_unlockedBtnSprite);
      if (_lockIcon) _lockIcon->SetActive(false);
      Object()->SetActive(false);
      break;
  }
}

void ButtonManager::ShowNotification() {
  if (ButtonNotification_) ButtonNotification_->Object()->SetActive(true);
}

void ButtonManager::ActivateNotification() {
  if (!ButtonNotification_) return;
  const bool inventoryShown = hub::InventoryShown();
  // Unlike ButtonNotification::Activate, this can also switch a badge off: a Character badge goes
  // dark while the inventory is shown.
  ButtonNotification_->Object()->SetActive(!(_buttonManagerType == Type::Character && inventoryShown));
}

void ButtonManager::OnNotificationPressed() {
  PlayerData* store = PlayerData::Instance();
  PlayerGameProgress* progress = Progress();
  // With no progress loaded a press does nothing at all, not even for kinds such as Sleep that
  // save no flag.
  if (!store || !progress) return;
  switch (_buttonManagerType) {
    case Type::Adventure:
      // The three checks in this case are independent, so a single press can pass more than one of
      // them.
      if (FirstTime(&PlayerGameProgress::TutSeen_Fun_Gem)) {
        Log::Debug("TutSeen_Fun_Gem is false!!!");
        if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
          popUps->ShowPopUp(WarningCategory::Warning, StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS, StringValueType::OK,
                            [this] { OnCloseJokeWindow(); });
        // The pop-up stays up for 1.2 seconds, then ShowDelayedJokeCinematic closes it and plays
        // the tutorial. Passing this as the last argument ties the delay to the button.
        Updater::InvokeOnDelay([this] { ShowDelayedJokeCinematic(); }, 1.2f, this);
      }
      if (FirstTime(&PlayerGameProgress::TutSeen_Advent)) PlayTutorial(Tutorial_Adventure);
      // The weapon test has to come first: FirstTime would otherwise use up the flag while a
      // weapon is equipped, and the tutorial would never play later.
      if (!store->HasWeaponEquipped() && FirstTime(&PlayerGameProgress::TutSeen_No_Weapon)) PlayTutorial(Tutorial_No_Weapon);
      break;
    case Type::Character:
      // The way there is the button's own action (the lobby menu's GoToCharacter).
      Log::Debug(" Go to character");
      break;
    case Type::Blacksmiths:
      if (FirstTime(&PlayerGameProgress::TutSeen_Smiths)) PlayTutorial(Tutorial_Blacksmith);
      break;
    case Type::Library:
      if (FirstTime(&PlayerGameProgress::TutSeen_Spell)) PlayTutorial(Tutorial_Library);
      break;
    case Type::World_Arena:
      if (FirstTime(&PlayerGameProgress::TutSeen_Online)) PlayTutorial(Tutorial_Online_Entered);
      break;
    case Type::Rate:
      if (progress->HasRated) break;
      // Saved before the page is opened, so the button counts as used even when OpenRatePage finds
      // no address.
      store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = true; });
      OpenRatePage();
      SetState(BState::Hidden);
      // The button's object is hidden now, so the thanks is owned by the badge manager.
      if (ButtonNotificationManager* manager = ButtonNotificationManager::Instance())
        Updater::InvokeOnDelay([] { PlayTutorial(Tutorial_Rate); }, 0.5f, manager);
      break;
    case Type::Sleep: Sleep(); break;
    case Type::RoadWorld: WorldPort::Get().EnterTileWorld(); break;
    case Type::ReturnToBase: WorldPort::Get().LeaveTileWorld(); break;
    default: break;
  }
}

int32_t ButtonManager::SleepArena(int32_t lastArenaId) {
  // Ids outside the story range are pulled to its ends: -3 gives 100, 7 gives 107 and 25 gives
  // 110.
  return kRoamingArenas + std::clamp(lastArenaId, 0, kLastStoryArena);
}

void ButtonManager::Sleep() {
  Log::Info(" SLEEP PRESSED");
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  // Nothing happens until the player answers: YES goes on to ConfirmSleep, while NO runs an empty
  // handler.
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::SLEEP_DESCRIPTION, StringValueType::YES,
                    [this] { ConfirmSleep(); }, StringValueType::NO, [] {});
}

void ButtonManager::ConfirmSleep() {
  const PlayerGameProgress* progress = Progress();
  // Missing progress counts as arena 0, which SleepArena turns into 100.
  const int32_t last = progress ? progress->LastArenaID : 0;
  Log::Debug(" LAST ARENA : " + std::to_string(std::clamp(last, 0, kLastStoryArena)));
  arena::server::LocalServerManager::EnterArena(SleepArena(last), 0);
}

void ButtonManager::ShowRatedCinematic() { PlayTutorial(Tutorial_Rate); }

void ButtonManager::ShowDelayedJokeCinematic() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ClosePopUpWindow();
  PlayTutorial(Tutorial_Fun_Gem);
}

// --- a badge ----------------------------------------------------------------------------------

void ButtonNotification::Init(ButtonManager* owner) {
  // The first owner stays; a later call with another button is ignored.
  if (isInitialized) return;
  isInitialized = true;
  ButtonManager_ = owner;
  if (owner)
    if (auto* button = owner->GetComponent<platform::Button>()) button->onClick.Add(this, [this] { RemoveNotification(); });
  Hide();
}

void ButtonNotification::Hide() {
  if (Object()->ActiveSelf()) Object()->SetActive(false);
}

void ButtonNotification::Activate() {
  // Rate badges never light through here, and a Character badge stays dark while the inventory is
  // open. A badge without an owner reports Adventure and so passes both tests.
  if (Type() == Type::Rate) return;
  if (Type() == Type::Character && hub::InventoryExists() && hub::InventoryShown()) return;
  Object()->SetActive(true);
}

// --- the badge manager ------------------------------------------------------------------------

void ButtonNotificationManager::Init() {
  s_instance.Claim(this);
  if (_rateWindow) _rateWindow->SetActive(false);
  // A list filled beforehand is kept as it is; the search through the children is only a fallback.
  if (ButtonManagers.empty())
    for (ButtonManager* b : Object()->GetComponentsInChildren<ButtonManager>(true)) ButtonManagers.emplace_back(b);
  // The player's progress sets the buttons and raises the badges while the hub is loaded.
  PlayerData::HubButtonStateChanged.Add(this, [this](Type type, BState value) { ChangeButtonState(type, value); });
  PlayerData::HubButtonNotified.Add(this, [this](Type type) { AddNotification(type); });
  HubMediator::Serve(Object());
  if (ButtonManagers.empty()) return;
  for (const auto& b : ButtonManagers)
    if (b) b->Init();
}

// Takes the first match in list order, passing over null entries and buttons without a badge.
ButtonManager* ButtonNotificationManager::FirstWithBadge(Type type) const {
  for (const auto& b : ButtonManagers)
    if (b && b->Type() == type && b->ButtonNotification_) return b.Get();
  return nullptr;
}

void ButtonNotificationManager::AddNotification(Type type) {
  if (type == Type::Rate) return;
  if (ButtonManager* b = FirstWithBadge(type)) AddNotification(b->ButtonNotification_.Get());
}

void ButtonNotificationManager::AddNotification(ButtonNotification* badge) {
  if (!badge) return;
  const Type type = badge->Type();
  const int32_t tab = hub::CurrentCharacterTab();
  // These returns come before anything is lit, so the enclosing buttons and the Character badge
  // stay untouched too.
  if ((type == Type::Chest || type == Type::Loot || type == Type::Library) && tab == LobbySeams::kSpellsTab) return;
  if (type == Type::Blacksmiths && tab == LobbySeams::kBlacksmithTab) return;
  Log::Debug(std::string("Adding notification ") + std::string(EnumToString(type)));
  badge->Activate();
  // A badge that sits inside another button raises that button's badge as well, through the same
  // checks.
  for (const auto& b : ButtonManagers) {
    if (!b || !b->ButtonNotification_ || b->ButtonNotification_.Get() == badge) continue;
    if (badge->Object()->IsChildOf(b->Object())) AddNotification(b->ButtonNotification_.Get());
  }
  // These four kinds also light Character. A Loot badge, for example, lights itself and then
  // Character, which is not in this list, so the chain ends there.
  if (type == Type::Blacksmiths || type == Type::Library || type == Type::Chest || type == Type::Loot)
    if (ButtonManager* character = FirstWithBadge(Type::Character)) AddNotification(character->ButtonNotification_.Get());
}

void ButtonNotificationManager::RemoveNotification(Type type) {
  // Clears just this one badge; a Character badge raised along with it stays until it is hidden
  // itself.
  if (ButtonManager* b = FirstWithBadge(type)) b->ButtonNotification_->Hide();
}

void ButtonNotificationManager::ChangeButtonState(Type type, BState value) {
  for (const auto& b : ButtonManagers)
    if (b && b->Type() == type) {
      // Stops at the first button of the kind, whether or not it has a badge.
      b->ChangeState(value);
      return;
    }
}

void ButtonNotificationManager::ShowRate() {
  if (rateLocked) return;
  Option* option = Option::Instance();
  const PlayerGameProgress* progress = Progress();
  // Returns before rateLocked is set, so a later call can try again once the data is there.
  if (!progress || !option || option->IsNeverRate()) return;
  if (!progress->HasRated && !progress->TutSeen_Rate) {
    // Counts down one per unlocked call. A stored 3 becomes 2, then 1, then 0, and the third call
    // opens the window. The stored value never drops below 0.
    const int32_t n = option->RateLaterCount() - 1;
    option->SetRateLaterCount(std::max(0, n));
    if (n <= 0 && _rateWindow) _rateWindow->SetActive(true);
  }
  rateLocked = true;
}

bool ButtonNotificationManager::HasRate() const {
  const PlayerGameProgress* progress = Progress();
  return progress && progress->HasRated;
}

// --- the badge's idle motion ------------------------------------------------------------------

void OnButtonNotification::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  // Values 0 to 10 float; at 11 the flicker plays and the count returns to 0.
  const int32_t c = counter;
  counter = c + 1;
  if (c <= 10) {
    animator.SetTrigger("Float");
  } else {
    animator.SetTrigger("Flicker");
    counter = 0;
  }
}
