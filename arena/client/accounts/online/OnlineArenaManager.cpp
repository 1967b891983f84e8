/*
 * Runs the online arena page and its windows. Two values steer it: state picks the window on show
 * (selection, creation, lobby or search), and tabState picks the panel inside the selection and is
 * kept in the preferences. Records, chat and games lists arriving from the mediator are passed on
 * to the lobby or the custom games panel. Starting a normal game and cancelling a search go back
 * through the mediator as requests.
 */
#include "arena/client/accounts/online/OnlineArenaManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <cmath>

#include "arena/client/accounts/online/CustomGamesPanel.h"
#include "arena/client/accounts/online/GameLobbyManager.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/widgets/Tab.h"
#include "arena/client/kit/menu/TopIconManager.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

void Show(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Restores the stored tab, with 0 when none was stored, before wiring up the tabs and child
// panels. It leaves the window state alone; OnShown sets that.
void OnlineArenaManager::Init() {
  tabState = static_cast<GameTypeState>(Preferences::Shared().GetInt(tab_state_pref, 0));
  Preferences::Shared().SetInt(tab_state_pref, static_cast<int32_t>(tabState));
  OnTabStateChanged();
  for (size_t i = 0; i < _gameTypeTabs.size(); ++i)
    if (kit::Tab* tab = _gameTypeTabs[i].Get()) tab->Init([this](kit::Tab& t) { OnTabPressed(t); }, static_cast<int32_t>(i));
  if (GameLobbyManager* lobby = _gameLobbyManager.Get()) lobby->Init();
  if (NormalGamePanel* normal = _normalGamePanel.Get()) normal->Init();
  if (CustomGamesPanel* custom = _customGamesPanel.Get()) custom->Init();
  if (CreateGameManager* create = _createGameManager.Get()) create->Init();
  if (Button* back = _returnBtn.Get()) back->onClick.Add(this, [this] { OnReturn(); });
  // Comes after the loop above because the press turns the tab's Id into the tab state. It goes
  // through SetTabState, so the preference is rewritten as well.
  if (!_gameTypeTabs.empty() && _gameTypeTabs[0]) OnTabPressed(*_gameTypeTabs[0]);
}

void OnlineArenaManager::OnShown() {
  // Must come before TryRejoinLobby: a remembered lobby leads through EnterGameLobby to
  // OnJoinGame, which sets Lobby. In the reverse order this call would hide the rejoined lobby
  // behind the selection.
  SetState(OnlineArenaState::CustomGames);
  if (TopIconManager* icons = TopIconManager::Instance()) icons->OnOnlineArenaEntered();
  if (GameSelectMediator* mediator = GameSelectMediator::Instance()) mediator->TryRejoinLobby();
}

void OnlineArenaManager::OnDestroyed() {
  if (TopIconManager* icons = TopIconManager::Instance()) icons->OnOnlineArenaExited();
  // The base class releases the screen instance; without this call the mediator could still reach
  // the destroyed page.
  OnlineArenaScreen::OnDestroyed();
}

void OnlineArenaManager::OnTabPressed(kit::Tab& tab) { SetTabState(static_cast<GameTypeState>(tab.Id)); }

void OnlineArenaManager::SetTabState(GameTypeState value) {
  tabState = value;
  Preferences::Shared().SetInt(tab_state_pref, static_cast<int32_t>(value));
  OnTabStateChanged();
}

// Matches tabs to the state by Id. Only Custom and Normal switch the panels; with any other value
// both stay as they were.
void OnlineArenaManager::OnTabStateChanged() {
  for (const Ref<kit::Tab>& tab : _gameTypeTabs) {
    if (!tab) continue;
    if (tab->Id == static_cast<int32_t>(tabState))
      tab->BringToFront();
    else
      tab->PushToBack();
  }
  SceneObject* normal = _normalGamePanel ? _normalGamePanel->Object() : nullptr;
  SceneObject* custom = _customGamesPanel ? _customGamesPanel->Object() : nullptr;
  switch (tabState) {
    case GameTypeState::Custom:
      Show(custom, true);
      Show(normal, false);
      break;
    case GameTypeState::Normal:
      Show(custom, false);
      Show(normal, true);
      break;
    case GameTypeState::Ranked: Log::Debug("Error unimplemented!"); break;
    default: break;
  }
}

// Each window's visibility is worked out first and then applied to all of them, so the windows of
// the previous state are hidden without knowing which it was. The three games states look alike
// here. Lobby and Searching show no return button.
void OnlineArenaManager::SetState(OnlineArenaState value) {
  state = value;
  bool selection = false, lobby = false, create = false, search = false, back = false;
  switch (value) {
    case OnlineArenaState::Empty: break;
    case OnlineArenaState::CustomGames:
    case OnlineArenaState::NormalGames:
    case OnlineArenaState::RankedGames: selection = back = true; break;
    case OnlineArenaState::Create: create = back = true; break;
    case OnlineArenaState::Lobby: lobby = true; break;
    case OnlineArenaState::Searching: search = true; break;
    // An unknown value is still stored in state, but the windows stay as they were.
    default: return;
  }
  Show(_gameSelection.Get(), selection);
  Show(_gameLobbyManager ? _gameLobbyManager->Object() : nullptr, lobby);
  Show(_createGameManager ? _createGameManager->Object() : nullptr, create);
  Show(_searchGameWindow ? _searchGameWindow->Object() : nullptr, search);
  Show(_returnBtn ? _returnBtn->Object() : nullptr, back);
}

// Switches to the lobby window and then fills it with the record.
void OnlineArenaManager::OnJoinGame(const ::GameLobbyPreferenceData& record) {
  SetState(OnlineArenaState::Lobby);
  if (GameLobbyManager* lobby = _gameLobbyManager.Get()) lobby->OnUpdateGameData(record);
}

// Refreshes the lobby's data without changing the state, so an update arriving during a search
// does not close the search window.
void OnlineArenaManager::OnGameLobbyUpdated(const ::GameLobbyPreferenceData& record) {
  if (GameLobbyManager* lobby = _gameLobbyManager.Get()) lobby->OnUpdateGameData(record);
}

void OnlineArenaManager::OnChatReceived(const ChatMsgData& line) {
  if (GameLobbyManager* lobby = _gameLobbyManager.Get()) lobby->OnChatReceived(line);
}

void OnlineArenaManager::OnCustomGamesReceived(const GamesData& games) {
  if (CustomGamesPanel* custom = _customGamesPanel.Get()) custom->OnGamesReceived(&games);
}

// Points into the lobby manager's own record and gives null without a manager or record. Callers
// should copy what they need to keep, since the pointer is good only as long as that record.
const ::GameLobbyPreferenceData* OnlineArenaManager::GameLobbyPreferenceData() const {
  const GameLobbyManager* lobby = _gameLobbyManager.Get();
  return lobby && lobby->GameLobbyPreferenceData ? &*lobby->GameLobbyPreferenceData : nullptr;
}

void OnlineArenaManager::OnReturn() { ShellPort::Get().GoToPreviousMenu(); }

void NormalGamePanel::Init() {
  Tabs.clear();
  if (SceneObject* parent = _tabParent.Get())
    for (kit::Tab* tab : parent->GetComponentsInChildren<kit::Tab>(true)) {
      // The size before the tab is added is the index it will take, so the first tab gets 0.
      // OnTabPressed and SetGameType both count on this order.
      tab->Init([this](kit::Tab& t) { OnTabPressed(t); }, static_cast<int32_t>(Tabs.size()));
      Tabs.emplace_back(tab);
    }
  // The stored number is narrowed to one byte, so 258 would be read as 2; without a stored value
  // it is 1. SetGameType also needs the tabs collected above to bring one to the front.
  SetGameType(static_cast<::GameType>(static_cast<uint8_t>(Preferences::Shared().GetInt(previous_game_type, 1))));
  if (Button* start = _startButton.Get()) start->onClick.Add(this, [this] { OnStartPressed(); });
}

void NormalGamePanel::SetGameType(::GameType value) {
  gameType = value;
  Preferences::Shared().SetInt(previous_game_type, static_cast<int32_t>(static_cast<uint8_t>(value)));
  for (const Ref<kit::Tab>& tab : Tabs)
    if (tab) tab->PushToBack();
  const int32_t n = static_cast<int32_t>(value);
  // Types 1 to 3 belong to tabs 0 to 2, so type 2 raises Tabs[1]. For another type, or when fewer
  // tabs were found, all of them stay at the back.
  if (n >= 1 && n <= 3 && static_cast<size_t>(n - 1) < Tabs.size() && Tabs[static_cast<size_t>(n - 1)])
    Tabs[static_cast<size_t>(n - 1)]->BringToFront();
}

// The reverse of the mapping in SetGameType; an Id other than 0 or 1 counts as 3v3.
void NormalGamePanel::OnTabPressed(kit::Tab& tab) {
  SetGameType(tab.Id == 0 ? ::GameType::Normal1v1 : tab.Id == 1 ? ::GameType::Normal2v2 : ::GameType::Normal3v3);
}

void NormalGamePanel::OnShown() {
  const PlayerData* store = PlayerData::Instance();
  // Missing player data or progress counts as locked, which shows the locked object in place of
  // the tabs and the start button.
  const bool unlocked = store && store->GameProgress() && store->GameProgress()->HasOnlineArena;
  if (Button* start = _startButton.Get()) start->Object()->SetActive(unlocked);
  if (SceneObject* tabs = _tabParent.Get()) tabs->SetActive(unlocked);
  if (SceneObject* locked = _lockedGO.Get()) locked->SetActive(!unlocked);
}

// Sends a record with only the game type set; without a mediator the press does nothing.
void NormalGamePanel::OnStartPressed() {
  ::GameLobbyPreferenceData record;
  record.GameType = static_cast<int32_t>(gameType);
  if (GameSelectMediator* mediator = GameSelectMediator::Instance()) mediator->OnJoinGame(record);
}

void SearchGameWindow::Init() {
  const std::string quote = LobbyContent::GetBattleQuote(1000, 0, -1).value_or("");
  // Without a quote the label is emptied instead of showing a bare pair of quotation marks.
  if (Label* text = _quoteText.Get()) text->SetText(quote.empty() ? std::string() : FormatText("\"{0}\"", {quote}));
  const std::string word = GameStringPool::GetString(StringValueType::SEARCHING);
  // Padded with spaces to three characters, so the four texts prepared for Tick have equal length.
  const char* dots[] = {"   ", ".  ", ".. ", "..."};
  for (int i = 0; i < 4; ++i) searching[i] = word + dots[i];
  if (SoundPlayer* player = SoundPlayer::Instance()) {
    player->PlayOneShot("crowd_victory", 0.5f);
    player->PlayOneShot("click", 1);
    player->PlayOneShot("Drumhits 2", 1);
  }
  // Init can run again, and a second handler would send the exit request twice for one press.
  if (Button* cancel = _cancelBtn.Get(); cancel && !_bound) {
    cancel->onClick.Add(this, [this] { OnCancel(); });
    _bound = true;
  }
}

void SearchGameWindow::Tick() {
  // Two steps a second, taken from the game time and not from a counter: at 3.7 s, floor(7.4) is 7
  // and 7 % 4 = 3, three dots. A full round takes two seconds.
  const auto step = static_cast<int64_t>(std::floor(Time::GameTime() * 2));
  if (Label* text = _searchingText.Get()) text->SetText(searching[step % 4]);
}

// Passes no record, so the mediator falls back to the screen's own. The window is not closed here;
// it stays until the page's state changes.
void SearchGameWindow::OnCancel() {
  if (GameSelectMediator* mediator = GameSelectMediator::Instance()) mediator->RequestExitGameLobby();
}

// Each showing starts without the searching object, which PlaySearchingAnimation turns on.
void MatchMakingWindow::OnShown() {
  if (SceneObject* s = SearchingObject.Get(); s && s->ActiveSelf()) s->SetActive(false);
}

void MatchMakingWindow::HideOnDeactivate() { Object()->SetActive(false); }

void MatchMakingWindow::PlaySearchingAnimation() {
  if (SceneObject* s = SearchingObject.Get()) s->SetActive(true);
}

// Fires the cancel button's own click, so the key and the button run the same handlers and cannot
// drift apart.
void MatchMakingWindow::EscPressed() {
  if (Button* cancel = _cancelButton.Get()) cancel->onClick.Invoke();
}
