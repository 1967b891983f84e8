/*
 * Runs the hub's small windows: the recruit offer, the day banner, the quote label and the rating
 * window. The recruit window and the day banner are reached through static entry points that take
 * a callback and run it at once when there is nothing to show, so a chain of windows can go on.
 * Both read the player's state from PlayerData, while recruits come from LocalServerManager.
 * HubText supplies the window texts in the player's language, and Option::LanguageChanged
 * refreshes the banner and the quote when that language changes.
 */
#include "arena/client/hub/HubWindows.h"

#include <climits>

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/facade/LocalServerManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringClass.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/services/Links.h"

using namespace platform;

namespace {

// Without a sound player in the scene the call is silently dropped, so the windows work in scenes
// that have no sound.
void PlayOne(std::string_view sound) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound);
}

// The first label beneath a button (its caption).
void Caption(Button* button, StringValueType key, std::string_view english) {
  if (!button) return;
  if (Label* label = button->Object()->GetComponentInChildren<Label>(true)) label->SetText(HubText(key, english));
}

}  // namespace

// An empty result from the string pool counts as a missing text. The English text then stands in
// and a warning names the key, so a label is not left blank without a trace.
std::string HubText(StringValueType key, std::string_view english) {
  std::string text = GameStringPool::GetString(key);
  if (!text.empty()) return text;
  Log::Warning("Hub windows: no text for " + std::string(StringKeyName(key)) + "; the English text stands in");
  return std::string(english);
}

// Recruit window.

void NewVarrinWindow::Initialise() {
  s_instance.Claim(this);
  if (_yesBtn) {
    // Clearing first means that a listener already on the button goes and a repeated Initialise
    // does not make one tap answer twice.
    _yesBtn->onClick.Clear();
    _yesBtn->onClick.Add(this, [this] { OnYes(); });
  }
  if (_noBtn) {
    _noBtn->onClick.Clear();
    _noBtn->onClick.Add(this, [this] { OnNo(); });
  }
  Caption(_yesBtn, StringValueType::YES, StringClass::YES);
  Caption(_noBtn, StringValueType::NO, StringClass::NO);
  // Only the panel is hidden. The window's object stays active, which OnNewVarrin requires and
  // which lets Tick bring the panel up later.
  if (SceneObject* panel = Panel()) panel->SetActive(false);
}

void NewVarrinWindow::OnNewVarrin(Method onClose) {
  PlayerData* store = PlayerData::Instance();
  NewVarrinWindow* window = instance();
  // A missing window or store, a full roster or a deactivated window all mean no offer, and the
  // callback runs straight away. Close deactivates the window's object, so after an answer further
  // calls end here until something activates it again.
  if (!window || !store || store->CharacterCount() >= FULL_ROSTER || !window->Object()->ActiveSelf()) {
    if (onClose) onClose();
    return;
  }
  window->Offer(std::move(onClose));
}

void NewVarrinWindow::Offer(Method onClose) {
  CharacterAppearanceData appearance;
  // The call returns the recruit and fills in appearance as well, which is why the empty structure
  // is made first and then passed on to ShowRecruit.
  std::shared_ptr<const ::CharacterData> recruit = arena::server::LocalServerManager::GenerateNewCharacter(appearance);
  if (!recruit) {
    Log::Warning("Recruit window: the server made no recruit; nothing is offered");
    if (onClose) onClose();
    return;
  }
  // Stored only once a recruit exists; the failure path above has already run its own callback and
  // must leave nothing behind to run again.
  OnCloseMethod = std::move(onClose);
  ShowRecruit(recruit, appearance);
}

void NewVarrinWindow::ShowRecruit(std::shared_ptr<const ::CharacterData> recruit, const CharacterAppearanceData& appearance) {
  if (!recruit) return;
  CharacterData = recruit;
  const std::string name = UnitInfo::GeUnitName(UnitNameType::VarrinAI, recruit->Name, &appearance);
  for (const auto& entry : LobbyContent::Characters()) {
    // The class number serves twice: it finds the first catalogue entry of that class, and it
    // names the sprite, so class 3 asks for Class3. With no matching entry or no such sprite the
    // picture stays as it was.
    if (!entry || !entry->CustomCatalogCharacterData ||
        entry->CustomCatalogCharacterData->class_name != static_cast<uint8_t>(recruit->ClassType_1))
      continue;
    SpritePtr sprite = Sprite::TryLoad("Sprites/Arena/Hub/Class" + std::to_string(recruit->ClassType_1));
    if (sprite && _classImg) _classImg->SetSprite(sprite);
    break;
  }
  if (_titleTMP)
    _titleTMP->SetText(FormatText("{0}\n{1}: {2}", {name, HubText(StringValueType::LEVEL, StringClass::LEVEL),
                                                     std::to_string(recruit->Lvl)}));
  if (_descriptionTMP) _descriptionTMP->SetText(FormatText(HubText(StringValueType::TEAM_JOIN_REQUEST, "{0} would like to join your team!"), {name}));
  // The flag lets Tick manage the panel. Calling Tick at once shows the panel in this same call,
  // unless a celebration is running.
  _offered = true;
  Tick();
}

namespace {

// A trophy or another quick animation shows over the hub.
bool CelebrationShowing() {
  const QuickUIAnimationManager* quick = QuickUIAnimationManager::Instance();
  return quick && quick->IsShowing();
}

}  // namespace

void NewVarrinWindow::Tick() {
  // One window at a time: the offer waits while a trophy is shown and comes back once it has gone.
  if (!_offered) return;
  SceneObject* panel = Panel();
  // The panel should be visible exactly when no celebration is, so equal values mean it is in the
  // wrong state and gets flipped. Hidden with none showing (false and false) turns it on; visible
  // during one (true and true) turns it off; unequal values need nothing.
  if (panel && panel->ActiveSelf() == CelebrationShowing()) panel->SetActive(!panel->ActiveSelf());
}

void NewVarrinWindow::OnYes() {
  // No recruit is passed, so the server side has to know which one it generated. The store is
  // refreshed after that and before Close, so that the close callback already finds the new
  // fighter in the list.
  arena::server::LocalServerManager::AddRecruit();
  if (PlayerData* store = PlayerData::Instance()) store->RefreshCharacters();
  Close();
}

void NewVarrinWindow::Close() {
  // Cleared before the object is hidden, so that a later Tick cannot bring the panel back for an
  // offer already answered.
  _offered = false;
  Object()->SetActive(false);
  // Runs here only when the window was inactive already (OnHidden ran it otherwise).
  if (Method m = std::move(OnCloseMethod)) {
    OnCloseMethod = nullptr;
    m();
  }
}

// Deactivating the window from elsewhere also ends the offer, and whoever waits for the callback
// still gets it. The field is emptied before the call, so a callback that hides or closes the
// window again does not run a second time.
void NewVarrinWindow::OnHidden() {
  if (Method m = std::move(OnCloseMethod)) {
    OnCloseMethod = nullptr;
    m();
  }
}

// Day banner.

void DayCounter::Initialise() {
  s_instance.Claim(this);
  Child = Object()->GetChild(0);
  Tmp = Child ? Child->GetComponentInChildren<Label>(true) : nullptr;
  // A banner on show follows a language chosen meanwhile.
  Option::LanguageChanged.Add(this, [this] {
    if (_day > 0) WriteDay();
  });
  Hide();
}

void DayCounter::WriteDay() {
  if (Tmp) Tmp->SetText(FormatText(HubText(StringValueType::DAY, StringClass::DAY), {std::to_string(_day)}));
}

// With no banner in the scene the callback runs directly, so the caller's next step does not
// depend on the banner being there.
void DayCounter::UpdateDay(DelegateMethod method) {
  if (DayCounter* counter = Instance()) {
    counter->TryShow(std::move(method));
    return;
  }
  if (method) method();
}

void DayCounter::TryShow(DelegateMethod method) {
  OnFinishMethod = std::move(method);
  PlayerData* store = PlayerData::Instance();
  const ::UserDefaultData* data = store ? store->UserDefaultData() : nullptr;
  // A negative count marks a day not yet announced. A count of -4 is stored as 4 and shown as day
  // 4; the next call finds 4, shows nothing and goes through Hide to run the callback.
  if (!data || data->DayCount >= 0) {
    Hide();
    return;
  }
  int32_t day = 0;
  // The range of int32_t reaches one further below zero than above it, so negating INT32_MIN would
  // overflow, which is undefined behaviour.
  if (data->DayCount == INT32_MIN) {
    // No positive counterpart: a damaged count starts again at day 1.
    Log::Warning("Day banner: day count " + std::to_string(data->DayCount) + " cannot be made positive; day 1 instead");
    day = 1;
  } else {
    day = -data->DayCount;
  }
  // The positive count is written before the banner appears, so the same day is not announced
  // again.
  store->EditUserDefaultData([day](::UserDefaultData& d) { d.DayCount = day; });
  ShowDay(day);
}

void DayCounter::ShowDay(int32_t day) {
  Object()->SetActive(true);
  if (Child) Child->SetActive(true);
  _day = day;
  WriteDay();
  // Each showing takes a new number, and its timer hides the banner only if that number is still
  // current. If showing 2 starts while the timer of showing 1 is running, that timer finds 1
  // against 2 and leaves the banner alone, so the second showing gets its full time.
  const uint64_t showing = ++_showing;
  Updater::InvokeOnDelay(
      [this, showing] {
        if (showing == _showing) Hide();
      },
      SHOW_SECONDS, this);
}

void DayCounter::Hide() {
  if (Object()->ActiveSelf()) {
    if (Child) Child->SetActive(false);
    Object()->SetActive(false);
  }
  // Runs even if the banner was hidden already. TryShow relies on this when there is no day to
  // announce.
  if (OnFinishMethod) OnFinishMethod();
}

// Quote label.

int32_t QuoteManager::QuoteIndexNow() {
  const DateParts now = SplitDateTime(Clock::LocalNow());
  return now.minute * now.hour * now.day;
}

void QuoteManager::Initialise() {
  // The quote is in the player's language: a new language picks it again.
  Option::LanguageChanged.Add(this, [this] {
    // The index is never negative, so -1 matches no moment and forces a new choice. A hidden label
    // picks its quote at the next showing.
    previousQuoteIndex = -1;
    if (Object()->ActiveInHierarchy()) OnShown();
  });
}

void QuoteManager::OnShown() {
  const int32_t index = QuoteIndexNow();
  // Showings with the same index, such as two within one minute, keep the quote they have.
  if (index == previousQuoteIndex) return;
  constexpr int32_t kLoadScreenQuote = 1000, kGeneric = 0;
  std::optional<std::string> quote = LobbyContent::GetBattleQuote(kLoadScreenQuote, kGeneric, index);
  if (!quote) {
    // Asked again at the next showing (the content may not be loaded yet).
    Log::Warning("Quote label: no loading-screen quotes; the label keeps its text");
    return;
  }
  // Remembered only after a quote was found. Set earlier, a failed attempt would block the retry
  // for as long as the index stays the same.
  previousQuoteIndex = index;
  currentQuote = "\"" + *quote + "\"";
  if (Label* label = Object()->GetComponent<Label>()) label->SetText(currentQuote);
}

// Rating window.

void RateWindow::OnFirstFrame() {
  if (_okBtn) _okBtn->onClick.Add(this, [this] { RateGame(); });
  if (_laterBtn) _laterBtn->onClick.Add(this, [this] { RateLater(); });
  if (_neverBtn) _neverBtn->onClick.Add(this, [this] { RateNever(); });
  if (_description) _description->SetText(HubText(StringValueType::DESCRIPTION_FEEDBACK, StringClass::DESCRIPTION_FEEDBACK));
  Caption(_laterBtn, StringValueType::LATER, StringClass::LATER);
  Caption(_neverBtn, StringValueType::NEVER, StringClass::NEVER);
  Caption(_okBtn, StringValueType::OK, StringClass::OK);
  PlayOne("crowd_victory");
  PlayOne("miss");
}

void RateWindow::RateGame() {
  const std::string link = Option::RateLink();
  // Becomes true only if the system accepted the address; both error branches leave it false and
  // show the same error pop-up.
  bool opened = false;
  if (link.empty()) {
    Log::Warning("Rating window: no rating link in the build settings");
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(StringValueType::ERROR_RATE_LINK);
  } else if (!Links::IsAllowed(link) || !(link.starts_with("https://") || link.starts_with("http://"))) {
    // Only a web address goes to the system; anything else could start another program.
    Log::Warning("Rating window: the rating link is not an http or https address; not opened");
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(StringValueType::ERROR_RATE_LINK);
  } else {
    opened = Links::Instance().OpenUrl(link);
  }
  PlayOne("crowd_victory");
  // No rating is recorded, and no thanks shown, when the store page did not open.
  if (opened) Updater::InvokeOnDelay([] { RateWindow::RatedCutscene(); }, 0.5f, this);
  if (Option* option = Option::Instance()) option->SetIsNeverRate(true);
  Close();
}

void RateWindow::RatedCutscene() {
  PlayerData* store = PlayerData::Instance();
  // The flag is set before the cinematic is requested and before the progress is sent out, so
  // listeners to HubProgressChanged already see HasRated as true.
  if (store) store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = true; });
  ShellPort::Get().TryShowCinematic(RATE_CINEMATIC, false);
  // The hub's ambient figures follow the progress (a chicken shows once the player has rated).
  if (store && store->GameProgress()) PlayerData::HubProgressChanged.Invoke(*store->GameProgress());
}

// Raises the counter by LATER_STEP and leaves IsNeverRate alone, while the other two answers set
// it.
void RateWindow::RateLater() {
  if (Option* option = Option::Instance()) option->SetRateLaterCount(option->RateLaterCount() + LATER_STEP);
  Close();
}

void RateWindow::RateNever() {
  PlayOne("crowd_boo");
  if (Option* option = Option::Instance()) option->SetIsNeverRate(true);
  Close();
}

void RateWindow::Close() {
  Object()->SetActive(false);
  // The parent is the shaded backdrop in the RateWindow template; it has to go too, or it would
  // keep covering the hub.
  if (SceneObject* parent = Object()->Parent()) parent->SetActive(false);
}
