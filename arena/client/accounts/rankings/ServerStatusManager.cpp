/*
 * Shows a lobby server's users and games as two lists of pressable rows, with a summary above and
 * a details text for the chosen row. OnDataUpdate is where reported data enters: a full update
 * rebuilds both lists, then presses the previously chosen row again by its id. A pressed row
 * reports to the monitor through ServerStatusManager::Instance(), so the monitor has to claim that
 * instance before rows can react. The two OnSelectedSlot overloads share the cached ids, and those
 * ids decide both what is reselected after an update and which game the spectate button asks for.
 */
#include "arena/client/accounts/rankings/ServerStatusManager.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>
#include <cctype>

#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/ports/RankingsSeams.h"
#include "arena/server/battle/BattleController.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// The battle states the lobby server reports, by number.
std::string BattleStateName(int32_t state) {
  // Numbers outside 0 to 255 are printed as they are instead of being cast to the enum: -1 shows
  // "-1" and 300 shows "300".
  if (state < 0 || state > UINT8_MAX) return std::to_string(state);
  return EnumToString(static_cast<arena::server::BattleState>(state));
}

std::string Language() { return Option::CurrentLanguage(); }

// A label of the monitor in the player's language.
std::string L(const std::string& key) { return kit::MenuText(key, "Setup/RankingsTexts"); }

// Turns a UTC stamp into local time in the player's language. A stamp that does not parse gives an
// empty string, so a row or a details line simply lacks its time.
std::string LocalTime(const std::string& stamp, bool shortTime) {
  std::optional<DateTime> utc = ParseStamp(stamp);
  if (!utc) return {};
  return shortTime ? FormatShortTime(ToLocal(*utc), Language()) : FormatGeneralDateTime(ToLocal(*utc), Language());
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters for bytes above 127: where char is signed they are negative,
  // and std::tolower is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks has no first character to keep, so it returns here before the
  // length is worked out. Otherwise both ends are inclusive, hence the + 1: "  ab " has first 2
  // and last 3, which keeps 2 characters.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Label* FirstLabel(SceneObject* o) { return o->GetComponentInChildren<Label>(true); }

// Makes a whole row pressable. The button needs a graphic that receives raycasts, so an Image
// already on the row is reused and one is added only when there is none.
void AddButton(Component* row, std::function<void()> onPress) {
  auto* image = row->Object()->GetComponent<Image>();
  if (!image) image = row->Object()->AddComponent<Image>();
  image->SetRaycastTarget(true);
  auto* button = row->Object()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  button->onClick.Add(row, std::move(onPress));
}

}  // namespace

// ---- rows ----

void ServerStatusGameSlot::Init() {
  // SetData calls Init each time, so this guard keeps a reused row from getting a second button
  // and reporting one press twice.
  if (isInitialized) return;
  isInitialized = true;
  AddButton(this, [this] { OnPressed(); });
  RowText = FirstLabel(Object());
}

void ServerStatusGameSlot::SetData(const ServerGameData& game) {
  Init();
  Data = game;
  IsSelected = false;
  UpdateText();
}

void ServerStatusGameSlot::SetSelected(bool selected) {
  IsSelected = selected;
  UpdateText();
}

// Rebuilds the label from Data and IsSelected, replacing whatever was there, including the markup
// Highlight added. Selection is tested first, so a selected row is yellow whatever its state; then
// states 0, 3 and 11 have their own colours and the rest stay green.
void ServerStatusGameSlot::UpdateText() {
  const std::string line =
      FormatText("{0}\tArn: {1}\tStg: {2} \t{3}",
                 {EnumToString(static_cast<GameType>(Data.GameType)), std::to_string(Data.ArenaID),
                  std::to_string(Data.StageID), LocalTime(Data.StartTime, true)});
  const char* colour = "<color=green>{0}</color>";
  if (IsSelected) colour = "<color=yellow>{0}</color>";
  else if (Data.State == 0) colour = "<color=black>{0}</color>";
  else if (Data.State == 3) colour = "<color=purple>{0}</color>";
  else if (Data.State == 11) colour = "<color=red>{0}</color>";
  // The assembled line is escaped before it goes inside the colour tag, so that text from the
  // records cannot act as markup.
  if (RowText) RowText->SetText(FormatText(colour, {RichText::Escape(line)}));
}

void ServerStatusGameSlot::OnPressed() {
  if (ServerStatusManager* monitor = ServerStatusManager::Instance()) monitor->OnSelectedSlot(this);
}

// Wraps the current label text without touching IsSelected, so the emphasis lasts until the next
// UpdateText. CheckIfPlayerInGame uses it to mark the game of a selected user.
void ServerStatusGameSlot::Highlight() {
  if (RowText) RowText->SetText(FormatText("<color=yellow><b>{0}</b></color>", {RowText->Text()}));
}

void ServerStatusPlayerSlot::Init() {
  if (isInitialized) return;
  isInitialized = true;
  AddButton(this, [this] { OnPressed(); });
  RowText = FirstLabel(Object());
}

void ServerStatusPlayerSlot::SetData(const ServerUserData& user) {
  Init();
  Data = user;
  IsSelected = false;
  UpdateText();
}

void ServerStatusPlayerSlot::SetSelected(bool selected) {
  IsSelected = selected;
  UpdateText();
}

void ServerStatusPlayerSlot::UpdateText() {
  if (RowText)
    RowText->SetText(FormatText(IsSelected ? "<color=green>{0}</color>" : "<color=white>{0}</color>",
                                {RichText::Escape(Data.Username)}));
}

void ServerStatusPlayerSlot::OnPressed() {
  if (ServerStatusManager* monitor = ServerStatusManager::Instance()) monitor->OnSelectedSlot(this);
}

// ---- lists ----

namespace {
template <class Slot>
std::vector<Slot*> RowsIn(const Ref<SceneObject>& content) {
  // The rows are gathered into a vector of their own, so callers can detach or change rows without
  // disturbing the child list being walked. Children without the Slot component are skipped, and a
  // missing container gives an empty list.
  std::vector<Slot*> rows;
  if (!content) return rows;
  for (SceneObject* child : content->Children())
    if (auto* row = child->GetComponent<Slot>()) rows.push_back(row);
  return rows;
}

template <class Slot>
void Clear(const Ref<SceneObject>& content) {
  auto rows = RowsIn<Slot>(content);
  // Each row is detached before it is destroyed, so it leaves the container's children at once.
  // OnDataUpdate fills the same container straight afterwards, and Rows() must then find the new
  // rows alone.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetParent(nullptr, false);
    SceneObject::Destroy((*it)->Object());
  }
}

Ref<SceneObject> FindContent(SceneObject* list) {
  auto* content = list->GetComponentInChildren<Content>(true);
  return content ? content->Object() : nullptr;
}
}  // namespace

void ServerStatusGameManager::Init() {
  Content = FindContent(Object());
  ClearAll();
}
void ServerStatusGameManager::ClearAll() { Clear<ServerStatusGameSlot>(Content); }
std::vector<ServerStatusGameSlot*> ServerStatusGameManager::Rows() const { return RowsIn<ServerStatusGameSlot>(Content); }

void ServerStatusGameManager::OnDataUpdate(const ServerStatusData& data) {
  ClearAll();
  for (const ServerGameData& game : data.Games) CreateSlot(game);
}

// Returns null when the list has no container or the template yields nothing; OnDataUpdate ignores
// the result, so such a row is just missing. Init must have run first, since it is what finds
// Content.
ServerStatusGameSlot* ServerStatusGameManager::CreateSlot(const ServerGameData& game) {
  if (!Content) return nullptr;
  SceneObject* row = Templates::Instantiate(RowTemplate, Content.Get());
  if (!row) return nullptr;
  auto* slot = row->AddComponent<ServerStatusGameSlot>();
  slot->SetData(game);
  return slot;
}

void ServerStatusGameManager::UnSelectAll() {
  for (auto* row : Rows()) row->SetSelected(false);
}

// Goes through OnPressed, so a reselection takes the same path as a player's press and refreshes
// the details too. The search runs from the end, so with duplicate ids the last row wins; an id
// that is no longer listed selects nothing.
void ServerStatusGameManager::TrySelectGame(const std::string& gameId) {
  auto rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it)->Data.GameId == gameId) {
      (*it)->OnPressed();
      return;
    }
}

ServerStatusGameSlot* ServerStatusGameManager::CheckIfPlayerInGame(const ServerStatusPlayerSlot& user) {
  // A user outside any game has an empty GameId. Without this check it would match a game row
  // whose id is also empty.
  if (user.Data.GameId.empty()) return nullptr;
  auto rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it)->Data.GameId == user.Data.GameId) {
      (*it)->Highlight();
      return *it;
    }
  return nullptr;
}

void ServerStatusPlayerManager::Init() {
  Content = FindContent(Object());
  ClearAll();
}
void ServerStatusPlayerManager::ClearAll() { Clear<ServerStatusPlayerSlot>(Content); }
std::vector<ServerStatusPlayerSlot*> ServerStatusPlayerManager::Rows() const {
  return RowsIn<ServerStatusPlayerSlot>(Content);
}

void ServerStatusPlayerManager::OnDataUpdate(const ServerStatusData& data) {
  ClearAll();
  for (const ServerUserData& user : data.Users) CreateSlot(user);
}

ServerStatusPlayerSlot* ServerStatusPlayerManager::CreateSlot(const ServerUserData& user) {
  if (!Content) return nullptr;
  // Both lists use the same row template; the slot component added below is what makes this row a
  // user and not a game.
  SceneObject* row = Templates::Instantiate(ServerStatusGameManager::RowTemplate, Content.Get());
  if (!row) return nullptr;
  auto* slot = row->AddComponent<ServerStatusPlayerSlot>();
  slot->SetData(user);
  return slot;
}

void ServerStatusPlayerManager::UnSelectAll() {
  for (auto* row : Rows()) row->SetSelected(false);
}

void ServerStatusPlayerManager::TrySelectPlayer(const std::string& username) {
  auto rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it)->Data.Username == username) {
      (*it)->OnPressed();
      return;
    }
}

void ServerStatusPlayerManager::FindPlayer(const std::string& text) {
  // Matching ignores case and outer blanks and accepts any part of the name: " Bob" becomes "bob"
  // and finds "xBobby".
  const std::string wanted = Lower(Trim(text));
  for (auto* row : Rows()) {
    // An empty search shows all rows, even those without a user name. Once something is typed,
    // unnamed rows are hidden.
    const bool shown = text.empty() || (!row->Data.Username.empty() && Lower(row->Data.Username).find(wanted) != std::string::npos);
    row->Object()->SetActive(shown);
  }
}

// ---- the monitor ----

ServerStatusManager* ServerStatusManager::Create(SceneObject* parent) {
  if (!Log::IsDebugBuild()) {
    Log::Info("server monitor left out: not a developer run");
    return nullptr;
  }
  SceneObject* o = Templates::Instantiate(TemplatePath, parent);
  // Null also when the template could not be made or carries no monitor component, so callers have
  // to check the result.
  return o ? o->GetComponent<ServerStatusManager>() : nullptr;
}

void ServerStatusManager::OnFirstFrame() {
  Init();
  OnRefresh();
}

void ServerStatusManager::Init() {
  // Claimed before the lists are set up, because rows find their monitor through Instance() and
  // ignore presses while there is none.
  s_instance.Claim(this);
  PlayerManager = Object()->GetComponentInChildren<ServerStatusPlayerManager>(true);
  GameManager = Object()->GetComponentInChildren<ServerStatusGameManager>(true);
  // Each list finds its container here and drops the rows the template came with. Until then its
  // CreateSlot has nowhere to put a row and returns null.
  if (PlayerManager) PlayerManager->Init();
  if (GameManager) GameManager->Init();
  if (_spectateGame) {
    _spectateGame->onClick.Clear();
    _spectateGame->onClick.Add(this, [this] { OnSpectateGame(); });
  }
  if (_requestErrorLogBtn) {
    _requestErrorLogBtn->onClick.Clear();
    _requestErrorLogBtn->onClick.Add(this, [this] { OnErrorLogRequest(); });
  }
  if (_findPlayerField) _findPlayerField->onValueChanged.Add(this, [this](const std::string& t) { FindPlayer(t); });
}

void ServerStatusManager::Tick() {
  timer += Time::DeltaTime();
  // Counts frame time up to RefreshSeconds. The timer restarts from 0 and not from the remainder,
  // so the real interval is slightly over 6 seconds, by up to a frame.
  if (timer > RefreshSeconds) {
    timer = 0;
    OnRefresh();
  }
}

void ServerStatusManager::OnDestroyed() { s_instance.Release(this); }

void ServerStatusManager::OnRefresh() {
  Log::Debug("Refreshing server status!");
  if (_spectateGame) _spectateGame->Object()->SetActive(false);
}

void ServerStatusManager::OnDataUpdate(const ServerStatusData& data) {
  Log::Debug("Updating Server Status Data");
  // Only update type 0 replaces the summary and the lists; other types leave them alone and merely
  // have the search applied again below.
  if (data.UpdateType == 0) {
    // Written before the reselection, which overwrites it with the details of the chosen row. The
    // message therefore stays when nothing was chosen or the chosen row is gone.
    if (_displayText) _displayText->SetText("Data refreshed...");
    UpdateInfo(data);
    if (PlayerManager) PlayerManager->OnDataUpdate(data);
    if (GameManager) GameManager->OnDataUpdate(data);
    if (cachedGameSelectedID) {
      // Copied and reset before the press. The press stores the id again if the row still exists;
      // if the game has ended, the cache stays empty and later updates stop looking for it.
      const std::string id = *cachedGameSelectedID;
      cachedGameSelectedID.reset();
      if (GameManager) GameManager->TrySelectGame(id);
    } else if (cachedUserSelectedID) {
      const std::string name = *cachedUserSelectedID;
      cachedUserSelectedID.reset();
      if (PlayerManager) PlayerManager->TrySelectPlayer(name);
    }
  }
  // Rebuilt rows know nothing of the search, so the remembered text is applied again; otherwise
  // each full update would bring back the hidden users.
  FindPlayer(playerName);
}

std::string ServerStatusManager::Percent(int32_t part, int32_t whole) {
  // Nothing to divide by shows 0, not a number that is no number.
  const float value = whole <= 0 ? 0.f : static_cast<float>(part) * 100.f / static_cast<float>(whole);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

void ServerStatusManager::UpdateInfo(const ServerStatusData& data) {
  const int32_t users = static_cast<int32_t>(data.Users.size());
  const int32_t games = static_cast<int32_t>(data.Games.size());
  // A user counts as playing when its GameId is not empty. With 3 of 8 users in games, the line
  // ends in "(%37.50)".
  const int32_t inGames = static_cast<int32_t>(
      std::count_if(data.Users.begin(), data.Users.end(), [](const ServerUserData& u) { return !u.GameId.empty(); }));
  const int32_t waiting = static_cast<int32_t>(
      std::count_if(data.Games.begin(), data.Games.end(), [](const ServerGameData& g) { return g.State == 11; }));
  std::string text = L("MONITOR_CONNECTIONS") + ":\t\t" + std::to_string(users) + "\t\t" + L("MONITOR_GAMES") + ":\t\t" +
                     std::to_string(games) + "\n";
  text += L("MONITOR_PLAYERS_IN_GAMES") + ":\t\t" + std::to_string(inGames) + "\t\t(%" + Percent(inGames, users) + ")\n";
  text += L("MONITOR_DISCONNECTED_GAMES") + ":\t\t<color=red>" + std::to_string(waiting) + "\t\t(%" + Percent(waiting, games) +
          ")</color>\n";
  if (_infoText) _infoText->SetText(text);
}

void ServerStatusManager::FindPlayer(const std::string& text) {
  // Remembered so that OnDataUpdate can filter the next set of rows the same way.
  playerName = text;
  if (PlayerManager) PlayerManager->FindPlayer(text);
}

void ServerStatusManager::OnSelectedSlot(ServerStatusGameSlot* slot) {
  if (!slot) return;
  // Just one kind of selection is remembered at a time. The user's game id must go as well,
  // because OnSpectateGame prefers it and would otherwise ask for that user's game instead of this
  // one.
  cachedUserSelectedID.reset();
  cachedPlayerGameID.reset();
  // Both lists are cleared before the new row is marked; the other way round, the pressed row
  // would lose its mark again.
  if (GameManager) GameManager->UnSelectAll();
  if (PlayerManager) PlayerManager->UnSelectAll();
  slot->SetSelected(true);
  const ServerGameData& g = slot->Data;
  std::vector<std::string> lines = {
      L("MONITOR_GAME_ID") + ": " + RichText::Escape(g.GameId), "",
      L("MONITOR_GAME_TYPE") + ":\t" + EnumToString(static_cast<GameType>(g.GameType)) + "\t" + L("MONITOR_ARENA") + ":\t" +
          EnumToString(static_cast<ArenaName>(g.ArenaID)) + "\t" + L("MONITOR_STAGE") + ":\t" + std::to_string(g.StageID),
      "", L("MONITOR_GAME_STATE") + ":\t" + BattleStateName(g.State), "",
      L("MONITOR_TIME") + ":\t" + LocalTime(g.StartTime, false), "", L("MONITOR_CONNECTED_PLAYERS") + ":"};
  for (const std::string& name : g.ConnectedPlayers) lines.push_back("\t " + RichText::Escape(name));
  if (!g.Disconnected.empty()) {
    lines.push_back("");
    lines.push_back(L("MONITOR_DISCONNECTED_PLAYERS") + ":");
    for (const std::string& name : g.Disconnected) lines.push_back("\t " + RichText::Escape(name));
  }
  std::string details;
  for (const auto& line : lines) details += line + "\n";
  cachedGameSelectedID = g.GameId;
  if (_spectateGame) _spectateGame->Object()->SetActive(true);
  if (_displayText) _displayText->SetText(FormatText("<color=yellow>{0}</color>", {details}));
}

void ServerStatusManager::OnSelectedSlot(ServerStatusPlayerSlot* slot) {
  if (!slot) return;
  cachedGameSelectedID.reset();
  if (GameManager) GameManager->UnSelectAll();
  if (PlayerManager) PlayerManager->UnSelectAll();
  slot->SetSelected(true);
  // Has to come after UnSelectAll, which rewrites the game rows' labels and would wipe the
  // highlight set here. The result also decides whether the spectate button shows: a user whose
  // game is not listed cannot be watched.
  ServerStatusGameSlot* game = GameManager ? GameManager->CheckIfPlayerInGame(*slot) : nullptr;
  if (game) cachedPlayerGameID = game->Data.GameId;
  else cachedPlayerGameID.reset();
  if (_spectateGame) _spectateGame->Object()->SetActive(game != nullptr);
  cachedUserSelectedID = slot->Data.Username;
  const ServerUserData& u = slot->Data;
  std::string details = L("MONITOR_USER") + ": " + RichText::Escape(u.Username) + "\n\n\t" + L("MONITOR_ENTERED") + ": " +
                        LocalTime(u.StartTime, false) + "\n\n";
  if (!u.GameId.empty()) details += L("MONITOR_IN_GAME") + ": " + RichText::Escape(u.GameId) + "\n";
  if (_displayText) _displayText->SetText(FormatText("<color=yellow>{0}</color>", {details}));
}

void ServerStatusManager::OnSpectateGame() {
  // A selected user's game comes first, then a directly selected game. With neither cached the
  // press does nothing.
  const std::optional<std::string> id = cachedPlayerGameID ? cachedPlayerGameID : cachedGameSelectedID;
  if (!id) return;
  Log::Debug("Trying to spectate game: " + *id);
  ShellPort::Get().RequestSpectateGame(*id);
}

void ServerStatusManager::OnErrorLogRequest() {
  // The button stays hidden for ErrorLogCooldown, 3 seconds, which spaces out repeated presses;
  // ShowErrorLogButton brings it back.
  if (_requestErrorLogBtn) _requestErrorLogBtn->Object()->SetActive(false);
  Log::Debug("Requesting Error Log!");
  Updater::InvokeOnDelay([this] { ShowErrorLogButton(); }, ErrorLogCooldown, this);
}

void ServerStatusManager::ShowErrorLogButton() {
  if (_requestErrorLogBtn) _requestErrorLogBtn->Object()->SetActive(true);
}
