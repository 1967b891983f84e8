#include "arena/server/facade/LocalServerManager.h"

#include <exception>
#include <functional>
#include <sstream>

#include "arena/client/data/LobbyData.h"
#include "arena/rules/GameInfo.h"
#include "arena/server/facade/ServerReplies.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerGameManager.h"
#include "arena/server/player/PlayerSave.h"
#include "arena/server/player/TrophyManager.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace arena::server {

namespace {

// Runs one request; a failure inside is logged and answered with the request's failure reply.
void Guard(const char* request, const std::function<void()>& body, const std::function<void()>& onFailure = {}) {
  try {
    body();
    return;
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Request ") + request + " failed: " + e.what());
  } catch (...) {
    platform::Log::Error(std::string("Request ") + request + " failed");
  }
  try {
    if (onFailure) onFailure();
    ServerReplies::Instance().RequestFailed(request);
  } catch (...) {
    platform::Log::Error(std::string("The failure reply of ") + request + " failed too");
  }
}

// The signed-in player; a request that needs one and finds none fails.
server::PlayerInstance& Player() {
  server::PlayerInstance* player = LocalServerManager::PlayerInstance();
  if (!player) throw std::runtime_error("no player is signed in");
  return *player;
}

// "1.10.2" -> {1, 10, 2}; none unless every part is a whole number.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<int64_t> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '.')) {
    if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    parts.push_back(std::stoll(part));
  }
  if (text.back() == '.') return std::nullopt;
  return parts;
}

// Negative, zero or positive as a is older, the same or newer than b (missing parts count 0).
int CompareVersions(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Calls into the open room; a room that ends itself meanwhile (its final save runs the completion)
// is cleared only once the call has returned.
int g_battleDepth = 0;
bool g_completionPending = false;

}  // namespace

void LocalServerManager::WithBattle(const std::function<void(BattleRoom&)>& call) {
  if (!s_battle) return;
  ++g_battleDepth;
  struct Leave {
    ~Leave() { --g_battleDepth; }
  } leave;
  call(*s_battle);
}

void LocalServerManager::FinishPendingCompletion() {
  if (g_battleDepth > 0 || !g_completionPending) return;
  g_completionPending = false;
  s_battle.reset();
  ServerReplies::Instance().LoadScene(SceneCode::Main);
}

void LocalServerManager::Initialise() {
  s_instance = this;
  server::PlayerInstance::OnBattleCompletedHook = [] { LocalServerManager::OnBattleCompleted(); };
}

void LocalServerManager::OnDestroyed() {
  if (s_instance != this) return;
  s_instance = nullptr;
  Guard("Destroyed", [] {
    if (s_player) s_player->SavePlayerData();
  });
}

void LocalServerManager::Reset() {
  g_completionPending = false;
  s_battle.reset();
  s_player.reset();
}

void LocalServerManager::Log(const std::string& message) { platform::Log::Debug("<color=pink>" + message + "</color>"); }

void LocalServerManager::LogError(const std::string& message) {
  if (platform::Log::IsDebugBuild()) platform::Log::Error(message);
}

namespace {
// "{0}" in the message becomes the parameter.
std::string Format(std::string message, const std::string& param) {
  if (size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, param);
  return message;
}
}  // namespace

void LocalServerManager::LogFormat(const std::string& message, const std::string& param) { Log(Format(message, param)); }

void LocalServerManager::LogErrorFormat(const std::string& message, const std::string& param) {
  LogError(Format(message, param));
}

// --- Sign-in and records ---------------------------------------------------------------------

void LocalServerManager::InitPlayerInstance(const platform::BackendLoginResult* loginResult) {
  Guard("InitPlayerInstance", [&] {
    if (g_battleDepth > 0) throw std::runtime_error("sign-in during a battle step");
    g_completionPending = false;
    s_battle.reset();
    // The old player goes first, so its answers and its potion knowledge go with it.
    s_player.reset();
    s_player = std::make_unique<server::PlayerInstance>(loginResult ? &loginResult->InfoResultPayload : nullptr);
  });
}

void LocalServerManager::OnLoginResult(const platform::BackendLoginResult& loginResult) {
  Guard("OnLoginResult", [&] {
    Log("Logged in to local SERVER!!");
    const auto& titleData = loginResult.InfoResultPayload.TitleData;
    if (!titleData.empty()) {
      LobbyData::Table<std::string> table;
      for (const auto& [key, value] : titleData) table.Set(key, value);
      LobbyData::UpdateInternalData(&table);
    } else {
      LobbyData::LoadInternalData();
    }
    LobbyData::LoadInternalCatalog();
    CheckGameVersion();
    InitPlayerInstance(&loginResult);
    ServerReplies& client = ServerReplies::Instance();
    client.HideLoadingPopUp();
    client.EnterLobbyWithoutServer();
    client.RefreshStoryCharacters();
  });
}

int32_t LocalServerManager::CheckGameVersion() {
  int32_t answer = 1;
  Guard("CheckGameVersion", [&] {
    const std::string installed = ServerReplies::Instance().InstalledVersion();
    std::string latest;
    if (LobbyData::ServerNotifications && !LobbyData::ServerNotifications->Notifications.empty())
      latest = LobbyData::ServerNotifications->Notifications.front().GameVersion;
    const auto a = ParseVersion(installed), b = ParseVersion(latest);
    if (!a || !b || CompareVersions(*b, *a) <= 0) return;
    std::string line = Format("Current version {0} Latest Version {1}", installed);
    line.replace(line.find("{1}"), 3, latest);
    Log(line);
    ServerReplies::Instance().TryDisconnectAndQuit(false);
    ServerReplies::Instance().ShowVersionWarning(static_cast<int32_t>(StringValueType::ERROR_GAME_VERSION),
                                                static_cast<int32_t>(StringValueType::OK), [] { OpenURL(); });
    answer = 0;
  });
  return answer;
}

void LocalServerManager::OpenURL() {
  Guard("OpenURL", [] {
    ServerReplies::Instance().ClosePopUp();
    ServerReplies::Instance().OpenUrl(Option::RateLink());
  });
}

std::optional<UserAccountInfo> LocalServerManager::GetUserAccount() {
  if (!s_player) return std::nullopt;
  return s_player->UserAccountInfo;
}

void LocalServerManager::RegisterDevice() {
  Guard("RegisterDevice", [] { Player().UserDefaultData.AccountRegistered = true; });
}

void LocalServerManager::SavePlayerData(server::PlayerInstance::OnDataSaved onDataSaved) {
  Guard("SavePlayerData", [&] { Player().SavePlayerData(onDataSaved); });
}

void LocalServerManager::SavePlayerDataLocally() {
  Guard("SavePlayerDataLocally", [] {
    if (s_player) s_player->SavePlayerDataLocally();
  });
}

void LocalServerManager::ExitGameOnGameOver() {
  Guard("ExitGameOnGameOver", [] {
    Player().UserDefaultData.IsGameOver = true;
    Player().SavePlayerData();
  });
}

void LocalServerManager::SetGameOver() {
  Guard("SetGameOver", [] { Player().UserDefaultData.IsGameOver = true; });
}

void LocalServerManager::OnGameOver() {
  Guard("OnGameOver", [] { Player().OnGameOver(); });
}

void LocalServerManager::LogIgnoreMsg() { Log("NO SERVER AUTH - IGNORING COMMAND"); }

// --- Items -----------------------------------------------------------------------------------

void LocalServerManager::SellItem(const SlotData& slotData) {
  Guard(
      "SellItem",
      [&] {
        server::PlayerInstance& player = Player();
        player.InventoryManager->SellItem(slotData);
        const std::vector<InventoryManager::ItemPtr> results = player.InventoryManager->GetResultItems();
        std::vector<InventoryItem*> changed;
        for (const auto& item : results) changed.push_back(item.get());
        player.SavePlayerDataLocally();
        ServerReplies::Instance().SellItemRequest(InventoryItem::GetCompressedItems(&changed),
                                                 player.CurrencyManager->Currency);
      },
      [] {
        if (s_player) ServerReplies::Instance().SellItemRequest({}, s_player->CurrencyManager->Currency);
      });
}

void LocalServerManager::DiscardItem() { Log("Discard item do nothing!!"); }

// --- Spells ----------------------------------------------------------------------------------

void LocalServerManager::SelectSpell(const std::string& spellId) {
  Guard("SelectSpell", [&] {
    server::PlayerInstance& player = Player();
    std::optional<SpellData> choice = player.SelectChoosableSpell(spellId);
    if (!choice) return;  // not offered: nothing is added
    player.AddSpellToSpellbook(choice->ItemId);
    InventoryItem item;
    item.ItemInstanceData()->ItemId = choice->ItemId;
    player.CheckIfHasAllSpells();
    if (player.UserDefaultData.HasAllSpells) item.ItemInstanceData()->Lvl = 2147483647;
    std::vector<InventoryItem*> items{&item};
    ServerReplies::Instance().SelectSpell(InventoryItem::GetCompressedItems(&items));
    ServerReplies::Instance().UpdateSpellBook(player.PlayerSpellData.SpellBook);
  });
}

// --- Fighters --------------------------------------------------------------------------------

void LocalServerManager::CreateCharacter(const CharacterDataExpanded& character) {
  Guard("CreateCharacter", [&] {
    server::PlayerInstance& player = Player();
    player.CharacterManager->CreateCharacter(character);
    ServerReplies::Instance().CreateCharacter(player.CharacterManager->GetCopyOfCharacters());
  });
}

void LocalServerManager::SelectCharacter(const std::string& characterId) {
  Guard("SelectCharacter", [&] { Player().CharacterManager->SelectCharacter(characterId); });
}

void LocalServerManager::DeleteCharacter(const std::string& characterId) {
  Guard("DeleteCharacter", [&] { Player().CharacterManager->DeleteCharacter(characterId); });
}

void LocalServerManager::AllocateCharacterStats(const std::string& characterId, const CharacterCombinedData& data) {
  Guard("AllocateCharacterStats", [&] { Player().CharacterManager->AllocateCharacterStats(characterId, data); });
}

void LocalServerManager::SelectCharacterSecondTier(ClassType classType) {
  Guard("SelectCharacterSecondTier", [&] {
    server::PlayerInstance& player = Player();
    if (player.CharacterManager->SelectCharacterSecondTier(classType) == 0)
      ServerReplies::Instance().CharacterSelectSecondTier(player.GetCharacters());
  });
}

// --- Progress, trophies, settings -------------------------------------------------------------

void LocalServerManager::ToggleHelmet() {
  Guard("ToggleHelmet", [] {
    auto& account = Player().UserDefaultData;
    account.HelmetVisible = !account.HelmetVisible;
  });
}

void LocalServerManager::TutorialRequest(TutorialType tutorialType) {
  Guard("TutorialRequest", [&] {
    if (tutorialType == TutorialType::GameRated) Player().PlayerProgressManager->OnTutorialWatched(TutorialType::GameRated);
  });
}

void LocalServerManager::OnCutsceneWatched(const std::vector<int32_t>& cutscenes) {
  Guard("OnCutsceneWatched", [&] {
    for (int32_t cinematic : cutscenes) Player().PlayerProgressManager->OnCutsceneWatched(cinematic);
  });
}

void LocalServerManager::ReplayStory() {
  Guard("ReplayStory", [] {
    server::PlayerInstance& player = Player();
    player.PlayerProgressManager->Replay();
    ServerReplies::Instance().ReplayStory(player.PlayerProgressManager->PlayerGameProgress);
  });
}

void LocalServerManager::OnRequestTrophies() {
  Guard("OnRequestTrophies", [] { ServerReplies::Instance().ReceiveTrophies(Player().TrophyManager->GetNewTrophies()); });
}

// --- Battle ----------------------------------------------------------------------------------

void LocalServerManager::EnterArena(int32_t arenaName, int32_t stageId) {
  Guard("EnterArena", [&] {
    Log("Enter arena " + std::to_string(arenaName) + " stage " + std::to_string(stageId));
    const ArenaInfo::ArenaType type = ArenaInfo::GetArenaType(static_cast<ArenaName>(arenaName));
    if (type != ArenaInfo::ArenaType::Story_Chapter && type != ArenaInfo::ArenaType::Survival &&
        type != ArenaInfo::ArenaType::Roam) {
      LogError("Arena Category not found! " + std::to_string(arenaName));
      return;
    }
    server::PlayerInstance& player = Player();
    if (!player.PlayerProgressManager->TryJoinArenaStage(arenaName, stageId)) {
      LogError("Could not enter arean: " + std::to_string(arenaName) + " " + std::to_string(stageId));
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    if (!BattleRoom::Create) {
      platform::Log::Error("No battle server is installed; the stage cannot be entered");
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    if (arenaName <= static_cast<int32_t>(ArenaName::Chapter_Size))
      player.PlayerProgressManager->PlayerGameProgress.LastArenaID = arenaName;
    const GameLobbyPreferenceData& prefs = player.PlayerGameManager->CreateArena(static_cast<ArenaName>(arenaName), stageId);
    s_battle = BattleRoom::Create(prefs, player);
    if (!s_battle) {
      platform::Log::Error("The battle room could not be built");
      ServerReplies::Instance().HideLoadingPopUp();
      return;
    }
    s_battle->OnPlayerJoined();
    ServerReplies::Instance().SetGamePrefData(prefs);
    ServerReplies::Instance().LoadScene(SceneCode::Battle);
  });
}

void LocalServerManager::OnPlayerReadyForBattle() {
  Guard("OnPlayerReadyForBattle", [this] {
    StartBattleController();
    WithBattle([](BattleRoom& room) { room.OnPlayerLoadedBattleScene(); });
  });
  FinishPendingCompletion();
}

void LocalServerManager::RequestBattleAction(const BattleActionData& action) {
  Guard("RequestBattleAction", [&] {
    WithBattle([&](BattleRoom& room) { room.OnActionRequested(action); });
  });
  FinishPendingCompletion();
}

void LocalServerManager::OnBattleEventConfirmed(int32_t eventId) {
  Guard("OnBattleEventConfirmed", [&] {
    WithBattle([&](BattleRoom& room) { room.OnEventResponse(eventId); });
  });
  FinishPendingCompletion();
}

bool LocalServerManager::TryToRunAwayFromBattle() {
  bool answer = true;
  Guard("TryToRunAwayFromBattle", [&] {
    WithBattle([&](BattleRoom& room) { answer = room.TryToRunAway(); });
  });
  FinishPendingCompletion();
  return answer;
}

void LocalServerManager::QuitBattle() {
  Guard("QuitBattle", [] {
    Player().OnQuitBattle();
    WithBattle([](BattleRoom& room) { room.EndGame(); });
  });
  FinishPendingCompletion();
}

void LocalServerManager::OnBattleCompleted() {
  Guard("OnBattleCompleted", [] {
    g_completionPending = true;
    // Inside a call of the room (its own end), the room goes once that call returns.
    if (g_battleDepth > 0) return;
    if (s_instance) s_instance->StopBattleController();
    FinishPendingCompletion();
  });
}

void LocalServerManager::StartBattleController() {
  StopBattleController();
  _battleCoroutine = StartRoutine(RunBattleControler());
}

void LocalServerManager::StopBattleController() {
  if (_battleCoroutine) StopRoutine(_battleCoroutine);
  _battleCoroutine = {};
}

bool LocalServerManager::TickBattle(float gameTime) {
  if (!s_battle) return false;
  bool more = true;
  Guard("TickBattle", [&] {
    WithBattle([&](BattleRoom& room) {
      room.UpdateBattleController(gameTime);
      // A finished room is left as it is for the end screen, and no longer ticked.
      more = !room.IsFinished();
    });
  }, [&] { more = false; });
  if (g_completionPending) {
    FinishPendingCompletion();
    more = false;
  }
  return more && s_battle;
}

platform::Routine LocalServerManager::RunBattleControler() {
  co_await platform::WaitSeconds(GameSpecs::BATTLE_UPDATE_INTERVAL);
  while (TickBattle(platform::Time::GameTime())) co_await platform::WaitSeconds(GameSpecs::BATTLE_UPDATE_INTERVAL);
  _battleCoroutine = {};
}

}  // namespace arena::server
