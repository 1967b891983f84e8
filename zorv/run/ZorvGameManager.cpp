/*
 * Holds the current run and takes it through start-up, loading, saving, resets and the cutscene
 * queue. Loading goes from the catalogues to the sign-in, then to the cloud copy or, on failure or
 * time-out, to the device copy; the ways meet in UpdateGameData, which installs the run, and
 * OnGameLoaded, which opens the next screen. _loadStep, _loadToken and _loaded keep late answers
 * and old timers from loading a second time. SaveGame adds the played time and SaveGameData writes
 * the run to the device and, at intervals, to the cloud.
 */
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvShopManager.h"
#include "zorv/run/CutsceneManager.h"

#include <algorithm>

#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/AdManager.h"
#include "foundation/BackendManager.h"
#include "foundation/Diagnostics.h"
#include "foundation/records/GameSpecs.h"
#include "platform/base/RecordSerializer.h"
#include "platform/application/Application.h"
#include "platform/core/Callbacks.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "platform/base/Time.h"
#include "platform/core/ResetList.h"
#include "platform/services/GameServices.h"
#include "platform/store/EncryptedStore.h"
#include "zorv/run/GameCenterManager.h"
#include "zorv/run/ZorvGameSaver.h"
#include "zorv/run/ZorvPoolTexts.h"
#include "zorv/run/ZorvWindows.h"

using platform::Log;

// Null until UpdateGameData installs a run, so the functions here test it before use.
std::shared_ptr<ZorvGameData> ZorvGameManager::GameData;
platform::Dictionary<std::string, ZorvTrophyData> ZorvGameManager::Trophies;
platform::Event<> ZorvGameManager::OnRewardEvent;
platform::Event<> ZorvGameManager::OnGameRefreshEvent;
platform::Event<> ZorvGameManager::OnHPUpdated;
platform::Event<> ZorvGameManager::OnAttributesRefreshed;
platform::Event<> ZorvGameManager::OnSpellsUpdated;
platform::Event<> ZorvGameManager::OnEffectsRefreshed;
BuffEvent ZorvGameManager::OnBuffInterval;
platform::Event<> ZorvGameManager::OnLootUpdated;
platform::Event<const ZorvItemData&> ZorvGameManager::OnItemPurchased;
bool ZorvGameManager::GameStarted = false;
MiniGameType ZorvGameManager::LastMiniGame = MiniGameType::Null;
// Seconds played since the last SaveGame, which moves them into the run's total.
float ZorvGameManager::gameTimer = 0;
int32_t ZorvGameManager::purchaseFlag = 0;
float ZorvGameManager::RandomStartTime = 0;
// The cloud copy as read, held while the player decides which run to keep. It is null when that
// copy could not be read.
std::shared_ptr<ZorvGameData> ZorvGameManager::cachedData;

namespace {
IRunScreen* g_screen = nullptr;
platform::Lifetime g_screenLife;

// Empty and unreadable text both give null; callers that must tell them apart look at the text
// itself.
std::shared_ptr<ZorvGameData> Parse(const std::string& text) {
  if (text.empty()) return nullptr;
  std::optional<ZorvGameData> run = RecordSerializer::Deserialize<ZorvGameData>(text);
  return run ? std::make_shared<ZorvGameData>(std::move(*run)) : nullptr;
}

const char* StepName(ZorvGameManager::LoadStep step) {
  switch (step) {
    case ZorvGameManager::LoadStep::SigningIn: return "The sign-in";
    case ZorvGameManager::LoadStep::OpeningCloud: return "Opening the cloud save";
    case ZorvGameManager::LoadStep::ReadingCloud: return "Reading the cloud save";
    default: return "The load";
  }
}
}  // namespace

// This switch and the two below count only in a debug build, so one left on in the scene has no
// effect in a release.
bool ZorvGameManager::HidesMobileControls() const { return Log::IsDebugBuild() && _hide_MobileControls; }
bool ZorvGameManager::HidesMiniGameUI() const { return Log::IsDebugBuild() && _hide_MiniGame_UI; }
bool ZorvGameManager::CutscenesBlocked() const { return Log::IsDebugBuild() && _cutscenesBlocked; }

void ZorvGameManager::SetCurrentScreen(const platform::Lifetimed* owner, IRunScreen* screen) {
  g_screen = screen;
  g_screenLife = owner ? owner->GetLifetime() : platform::Lifetime{};
}

IRunScreen* ZorvGameManager::CurrentScreen() {
  // The screen is a plain pointer, so its owner's lifetime is checked before it is handed out; a
  // destroyed screen is reported as none.
  if (g_screen && g_screenLife.expired()) g_screen = nullptr;
  return g_screen;
}

void ZorvGameManager::Initialise() {
  s_instance.Claim(this);
  if (_steamObject) _steamObject->SetActive(_steam);
  // A new manager starts a new bus: listeners of an earlier scene are gone with it.
  OnRewardEvent.Clear();
  OnGameRefreshEvent.Clear();
  OnHPUpdated.Clear();
  OnAttributesRefreshed.Clear();
  OnSpellsUpdated.Clear();
  OnEffectsRefreshed.Clear();
  OnBuffInterval.Clear();
  OnLootUpdated.Clear();
  OnItemPurchased.Clear();
  InstallZorvPoolTexts(this);
  if (platform::Application* app = platform::Application::Instance()) app->SetTargetFrameRate(60);
  LoadInternalData();
  Log::Debug("<color=green> LoadInternalData Game Data </color>" + std::to_string(Trophies.Count()));
  Log::Debug("<color=green> Successfully loaded Trophies Data </color>" + std::to_string(Trophies.Count()));
  // The manager's own listeners are added after the clearing above; added earlier, this one would
  // be wiped with the rest.
  OnSpellsUpdated.Add(this, [this] { OnSpellUpdated(); });
  AdManager::OnRewardPaid.Add(this, [] { OnReward(); });
  AdManager::OnLoadScreen.Add(this, [](bool on) { ZorvWindows::SetLoadScreen(on); });
  // The developer's backend panel saves this run; empty while none is loaded.
  BackendManager::RunRecordJson.Set(this, [] {
    return GameData ? RecordSerializer::Serialize(*GameData).value_or(std::string()) : std::string();
  });
  Log::Debug("Screen: " + std::to_string(platform::Screen::Width()) + "x" +
             std::to_string(platform::Screen::Height()));
}

void ZorvGameManager::OnFirstFrame() {
  RandomStartTime = platform::Random::Range(0.f, 1000.f);
  StartLoadingGame();
}

void ZorvGameManager::OnDestroyed() {
  s_instance.Release(this);
}

// Counts in fixed steps, so the total follows game time and not real time.
void ZorvGameManager::PhysicsTick() { gameTimer += platform::Time::FixedDeltaTime(); }

void ZorvGameManager::LoadItems() { ZorvCatalogue::LoadItems(); }

void ZorvGameManager::LoadSpells() {
  Log::Debug("Loaded spells: " + std::to_string(ZorvCatalogue::LoadSpells()));
}

void ZorvGameManager::LoadEffects() {
  Log::Debug("Effects loaded: " + std::to_string(ZorvCatalogue::LoadEffects()));
}

// The catalogues are filled before any run can arrive, because items of a run are looked up in
// them.
void ZorvGameManager::StartLoadingGame() {
  LoadItems();
  LoadSpells();
  LoadEffects();
  // The step is set before SignIn is called: OnAuthenticated accepts an answer only during
  // SigningIn, so one that came back at once would otherwise be dropped.
  if (Instance()) Instance()->BeginLoadStep(LoadStep::SigningIn);
  GameCenterManager::SignIn();
}

// Starts a wait and its time-out. Each step takes a new token, and the timer acts only if its
// token is still the current one. If the sign-in holds token 1 and its answer raises the counter
// to 2, the timer for 1 later finds a mismatch and returns.
unsigned ZorvGameManager::BeginLoadStep(LoadStep step) {
  _loadStep = step;
  const unsigned token = ++_loadToken;
  // A question to the player has no time limit. The raised token still disarms the timer of the
  // step before it.
  if (step == LoadStep::AwaitingAnswer) return token;
  // Real time: a paused or slowed game must not stretch the wait.
  platform::Callbacks::After(this, LOAD_STEP_TIMEOUT, [this, token, step] {
    if (token != _loadToken) return;
    Log::Warning(std::string(StepName(step)) + " did not answer in time; loading the device copy");
    // The step ends before the fallback starts, so a sign-in answer arriving from now on is
    // ignored.
    EndLoadStep();
    if (step != LoadStep::SigningIn) ZorvWindows::CloseLast();
    OnGameFailedToLoad();
  }, true);
  return token;
}

// Raising the token is what disarms the running timer; the timer itself is not cancelled.
void ZorvGameManager::EndLoadStep() {
  _loadStep = LoadStep::None;
  ++_loadToken;
}

void ZorvGameManager::OnAuthenticated(bool isSuccess) {
  Log::Debug(std::string("OnAuthenticated: ") + (isSuccess ? "True" : "False"));
  if (!Instance() || Instance()->_loadStep != LoadStep::SigningIn) {
    // A late answer after the time-out: the device copy is in use already.
    Log::Debug("Sign-in answer after the load; the run stays as loaded");
    return;
  }
  Instance()->EndLoadStep();
  if (isSuccess)
    ZorvGameSaver::LoadGame();
  else
    OnGameFailedToLoad();
}

// Chooses between the cloud text and the device copy. Empty cloud text leads to the device copy,
// and a single readable copy wins without a question. With two, a different owner makes the player
// choose, and otherwise the newer one is taken.
void ZorvGameManager::OnGameLoadedFromCloud(const std::string& data) {
  if (!Instance() || Instance()->_loaded) return;
  if (data.empty()) return LoadPlayerDataLocal();
  const std::string localText = platform::EncryptedStore::Shared().GetText(GAME_DATA, "");
  std::shared_ptr<ZorvGameData> local = Parse(localText);
  std::shared_ptr<ZorvGameData> cloud = Parse(data);
  cachedData = cloud;
  if (!cloud) {
    // Kept aside, and never replaced by a fresh run without the player's yes.
    KeepAside(data, "CLOUD");
    // From here SaveGameData writes to the device only, until the player agrees to replace the
    // cloud copy.
    Instance()->_cloudWritesBlocked = true;
  }
  if (cloud && !local) return OverwriteConfirmed();
  if (!cloud && local) return LoadPlayerDataLocal();
  if (!cloud && !local) {
    ZorvWindows::CloseLast();
    return OnGameFailedToLoad();
  }
  const int32_t a = GameSpecs::SecondsSince(local->LastLocalSaveTime.value_or(""));
  const int32_t b = GameSpecs::SecondsSince(cloud->LastSaveTime.value_or(""));
  const std::string line = "<color=lime>LOAD Successfull - TimeSince_Local: " + std::to_string(a) +
                           " TimeSinceLast_Cloud: " + std::to_string(b) + "</color>";
  Log::Debug(line);
  DebugText::DisplayString(line);
  // A device copy without an owner skips the question. One owned by "temp" does not match a
  // signed-in player's cloud copy, so that case is asked too.
  if (local->UserId && local->UserId != cloud->UserId) {
    Log::Info("The device copy belongs to another player; asking which run to keep");
    Instance()->BeginLoadStep(LoadStep::AwaitingAnswer);
    ZorvWindows::ShowPopUp("Would you like to overwrite local data with your Cloud Save? ", "Overwrite",
                           [] { OverwriteConfirmed(); }, "Keep Local", [] { LoadPlayerDataLocal(); });
    return;
  }
  // These are ages, so the smaller one is newer: a device copy 60 seconds old beats a cloud copy
  // 900 seconds old. A tie goes to the cloud.
  const bool useLocal = a < b;
  Log::Info(std::string("Both copies found; the ") + (useLocal ? "device" : "cloud") + " copy is newer and wins");
  UpdateGameData(useLocal ? local : cloud);
  OnGameLoaded();
}

void ZorvGameManager::OverwriteConfirmed() {
  // Reached from the button and directly when the cloud copy is the only one. Once a run is
  // loaded, a late press must not replace it.
  if (!Instance() || Instance()->_loaded) return;
  Instance()->EndLoadStep();
  if (!cachedData) {
    Log::Debug("Ooops cached Data null");
    return LoadPlayerDataLocal();
  }
  Log::Info("The cloud copy is installed");
  UpdateGameData(cachedData);
  OnGameLoaded();
  ZorvWindows::ShowPopUp("Data overwritten successfully!", "OK");
  cachedData = nullptr;
}

void ZorvGameManager::LoadPlayerDataLocal() {
  if (!Instance() || Instance()->_loaded) return;
  // Disarms a timer that is still running, so it cannot ask for this same load again.
  Instance()->EndLoadStep();
  Instance()->_deviceLoadScheduled = false;
  const std::string text = platform::EncryptedStore::Shared().GetText(GAME_DATA, "");
  Log::Debug("<color=lime> LOADING GAME DATA.... </color> ");
  DebugText::DisplayString("<color=lime> LOADING GAME DATA.... </color> ");
  LoadGameFromString(text);
}

// Installs the device text. Null from Parse has two meanings here: empty text is a first run,
// while other text is a damaged copy that is put aside before a new run begins.
void ZorvGameManager::LoadGameFromString(const std::string& gameDataString) {
  std::shared_ptr<ZorvGameData> run = Parse(gameDataString);
  if (!run && !gameDataString.empty()) KeepAside(gameDataString, "DEVICE");
  // Changes the message only: with an unusable store, finding no text does not prove that nothing
  // was ever saved.
  const bool storeUsable = platform::EncryptedStore::Shared().IsUsable();
  Log::Info(run                    ? "The device copy is installed"
            : !gameDataString.empty() ? "The saved run could not be read; a new run begins"
            : storeUsable          ? "No saved run yet; a new run begins"
                                   : "The saved runs on this device cannot be read; a new run begins, and it cannot be kept");
  UpdateGameData(run);
  // A first run is kept from its first moment, so a cut never replays what it has shown (a store
  // that cannot be written refuses it, and the player hears so). One made in place of an unreadable
  // copy waits: that copy stays on the device until the run moves on.
  if (!run && gameDataString.empty()) SaveGame();
  OnGameLoaded();
}

void ZorvGameManager::UpdateGameData(std::shared_ptr<ZorvGameData> data) {
  // The first pass tries the given run. If installing it throws, data becomes null and the second
  // pass builds a new run instead. A failure there is logged and ends the loop.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (data) {
        GameData = data;
        DebugText::DisplayString("<color=lime> DATA FOUND... </color>");
      } else {
        DebugText::DisplayString("<color=red> DATA NULL... </color>");
        GameData = std::make_shared<ZorvGameData>();
        GameData->CreateNewGame();
      }
      // A save may lack these members, so they are created before other code relies on them.
      if (!GameData->TrophiesEarned) GameData->TrophiesEarned.emplace();
      if (!GameData->GameRecords) GameData->GameRecords = std::make_shared<ZorvRecords>();
      CheckStory(GameData->Story.get());
      // Derived values are not read back from the stored text, so the sheet rebuilds them here.
      if (GameData->PlayerData) GameData->PlayerData->Refresh();
      // A new run's shop gets its first stock here; a loaded one only what it is owed.
      ZorvShopManager::RefreshShop();
      return;
    } catch (const std::exception& e) {
      Log::Error(std::string("The loaded run could not be installed (") + e.what() + "); a new run begins");
      // True only for a run that was handed in; a new run that fails has nothing worth keeping.
      if (data) {
        if (std::optional<std::string> text = RecordSerializer::Serialize(*data)) KeepAside(*text, "INSTALL");
        if (Instance()) Instance()->_cloudWritesBlocked = true;
      }
      data = nullptr;
    }
  }
}

void ZorvGameManager::OnGameLoaded() {
  // Set first, because from here on late load answers and fallbacks must find the load finished.
  if (Instance()) Instance()->_loaded = true;
  DebugText::DisplayString("<color=lime> ON Game Loaded.... </color> ");
  AdManager::LoadRewardAd();
  if (GameData) {
    const auto& watched = GameData->WatchedCutscenes;
    // Pre_Intro comes first because the queue keeps this order: a new run gets the Bulkhart screen
    // and then the three of the intro. The reference is to the optional itself, so it stays valid
    // when AddCutsceneType creates or grows the list.
    for (CutsceneType type : {CutsceneType::Pre_Intro, CutsceneType::Intro})
      if (!watched || std::find(watched->begin(), watched->end(), type) == watched->end()) AddCutsceneType(type);
  }
  if (Instance() && Instance()->_cloudWritesBlocked) AskBeforeReplacingCloud();
  GoToNextMiniGame();
}

void ZorvGameManager::OnGameFailedToLoad() {
  DebugText::DisplayString("OnGameFailedToLoad");
  // Several failures may arrive before the frame ends; the scheduled flag turns them into one
  // device load.
  if (!Instance() || Instance()->_loaded || Instance()->_deviceLoadScheduled) return;
  Instance()->EndLoadStep();
  Instance()->_deviceLoadScheduled = true;
  platform::Callbacks::AtEndOfFrame(Instance(), [] { LoadPlayerDataLocal(); });
}

void ZorvGameManager::CheckStory(const Gen_StoryData* story) {
  if (!story || !Log::IsDebugBuild()) return;
  for (const NodeMapData& map : story->Maps)
    Log::Debug(" Checking Story: " + std::to_string(map.ArenaID) + " map " + std::to_string(map.MapID) + " lock " +
               std::to_string(map.ArenaLockType));
}

void ZorvGameManager::KeepAside(const std::string& text, const std::string& source) {
  const std::string stamp = GameSpecs::GetUniversalTimeStamp();
  std::string key = std::string(GAME_DATA_BACKUP) + "_" + source + "_" + stamp;
  auto& store = platform::EncryptedStore::Shared();
  // Copies put aside under the same stamp must not overwrite each other: the second key ends in
  // _2, the third in _3.
  for (int n = 2; store.HasKey(key); ++n) key = std::string(GAME_DATA_BACKUP) + "_" + source + "_" + stamp + "_" + std::to_string(n);
  const bool kept = store.SetText(key, text);
  Log::Error("A saved run (" + source + ") could not be read; " +
             (kept ? "it is kept under " + key : std::string("keeping a copy failed as well")));
  ZorvWindows::ShowPopUp("Your saved run could not be read. A copy of it was kept; a new run begins.", "OK");
}

// The answer is kept on the manager and not in the run. Until the player agrees, the block stays
// on.
void ZorvGameManager::AskBeforeReplacingCloud() {
  ZorvWindows::ShowPopUp(
      "Your cloud save could not be read. Replace it with this run?", "Replace",
      [] {
        if (Instance()) Instance()->_cloudWritesBlocked = false;
        Log::Info("The player agreed to replace the unreadable cloud save");
      },
      "Keep Cloud Save", [] { Log::Info("The unreadable cloud save is kept; this session saves on the device only"); });
}

void ZorvGameManager::SaveGame() {
  if (!GameData) return;
  if (!GameData->GameRecords) GameData->GameRecords = std::make_shared<ZorvRecords>();
  // The timer is added and then zeroed so no second counts twice: a total of 100 with 30 on the
  // timer becomes 130, and the next save adds only what came after.
  GameData->GameRecords->TotalTimePlayed += gameTimer;
  gameTimer = 0;
  Log::Debug("Save game data ... time played: " + std::to_string(GameData->GameRecords->TotalTimePlayed));
  if (Instance()) Instance()->SaveGameData();
}

// Settles who owns the run, stamps it, turns it into text and writes that text. Called directly,
// as OnNewGame does, it leaves the play timer running for the next SaveGame.
void ZorvGameManager::SaveGameData() {
  if (!GameData) return;
  // A replay's screens are not part of the run.
  CutsceneManager::StopOnDemand();
  const int32_t age = GameSpecs::SecondsSince(GameData->LastSaveTime.value_or(""));
  Log::Debug("Trying to save game - last save: " + std::to_string(age) +
             " last Save Stamp: " + GameData->LastSaveTime.value_or(""));
  auto& services = platform::GameServices::Instance();
  const platform::GameServicesPlayer user = services.LocalUser();
  // Without a real signed-in player the owner is "temp", which the next save with a known player
  // replaces.
  const std::string current = services.IsAuthenticated() && user.IsGameServicesPlayer ? user.Id : "temp";
  if (!GameData->UserId || *GameData->UserId == "temp") {
    GameData->UserId = current;
  } else if (*GameData->UserId != current && current != "temp" && services.AdoptPlayer(*GameData->UserId)) {
    // The services' store was lost or started empty: the run on the device is still the truth.
    Log::Warning("The game services started without a player; they go on as the player of the saved run");
  } else if (*GameData->UserId != current && current != "temp") {
    Log::Error("UserId: " + *GameData->UserId + " / " + current);
    Log::Error("User id mismatch");
    OnFailedToSave("ID_MISMATCH");
    return;
  }
  const std::string stamp = GameSpecs::GetUniversalTimeStamp();
  // Stamped on each save that gets this far. Loading compares it with the cloud copy's
  // LastSaveTime to find the newer run.
  GameData->LastLocalSaveTime = stamp;
  std::optional<std::string> text;
  if (age < CLOUD_SAVE_INTERVAL || _cloudWritesBlocked) {
    Log::Debug("Skip save to server... (" + std::to_string(age) + ")");
    text = RecordSerializer::Serialize(*GameData);
  } else {
    const std::optional<std::string> previous = GameData->LastSaveTime;
    // Set before the run is turned into text, because the cloud copy has to carry its own stamp.
    // If that fails, the earlier value returns, so the next save does not take this one for a
    // cloud save.
    GameData->LastSaveTime = stamp;
    text = RecordSerializer::Serialize(*GameData);
    if (text) {
      ZorvGameSaver::SaveGame(*text, GameData->GameRecords ? GameData->GameRecords->TotalTimePlayed : 0);
      Log::Debug(" Successful game save!");
    } else {
      Log::Debug(" Oops: Failed to save  Stack ");
      GameData->LastSaveTime = previous;
    }
  }
  if (!text) {
    // The previous device copy stays as it was.
    Log::Error("The run could not be written as text; the device copy is unchanged");
    return;
  }
  Log::Debug("<color=green> Save Game Data Local</color>");
  if (platform::EncryptedStore::Shared().SetText(GAME_DATA, *text)) return;
  Log::Error("The run could not be saved on the device");
  // Once a run: the player goes on knowing that nothing is kept.
  _saveFailure.SaveFailed([](const std::string& text, const std::string& ok) { ZorvWindows::ShowPopUp(text, ok); });
}

void ZorvGameManager::OnFailedToSave(const std::string& msg) {
  ZorvWindows::ShowPopUp("<color=red>Oops. Error saving game: " + msg + "</color>", "OK");
}

void ZorvGameManager::OnFocusChanged(bool focus) { Settle(focus); }

void ZorvGameManager::OnQuitting() {
  // A quit during loading writes nothing, so the copy on the device is not replaced by a run that
  // was never settled.
  if (_loaded) SaveGame();
}

void ZorvGameManager::ApplicationLoseFocus() { Settle(false); }

// Brings the run to a state that can be stored when the player leaves. An active fight saves its
// own state to be kept with the run, an active screen of another kind is completed without its
// results, and with no active screen the pending completion is carried out. Gaining focus changes
// nothing.
void ZorvGameManager::Settle(bool focus) {
  if (focus || !GameData) return;
  IRunScreen* mini = CurrentScreen();
  Log::Debug(std::string("On App focus: False MiniGame: ") + (mini ? "yes" : "none"));
  if (mini && mini->IsActive()) {
    if (!mini->IsBoxingFight()) {
      // The node was marked finishing when it was entered: it completes, its results are dropped.
      OnGameCompleted();
      // Emptied after the completion and before the save, so the stored run holds no pending
      // results from the abandoned screen.
      GameData->EndGameData.emplace();
    } else {
      mini->SaveBoxingData();
      if (GameData->PlayerData) GameData->PlayerData->RefreshHealthStamina();
    }
  } else {
    OnGameCompleted();
  }
  SaveGame();
}

int32_t ZorvGameManager::GetHighScore() {
  if (!GameData) return 0;
  if (!GameData->GameRecords) GameData->GameRecords = std::make_shared<ZorvRecords>();
  return GameData->GameRecords->High_Score;
}

void ZorvGameManager::OnNewGame(bool hardReset) {
  if (!GameData) return;
  Log::Debug("<color=yellow>GAME OVER</color> " + std::to_string(GameData->Gold) +
             " HARD RESET: " + (hardReset ? "True" : "False"));
  GameData->ResetGameData(hardReset);
  // The listeners are told after the reset, so they read the new run and not the old one.
  OnGameRefreshEvent.Invoke();
  OnHPUpdated.Invoke();
  SaveGameData();
}

void ZorvGameManager::OnNewGamePressed() {
  OnNewGame(false);
  GoToNextMiniGame();
}

void ZorvGameManager::HardReset() {
  OnNewGame(true);
  GoToNextMiniGame();
}

// The level is ignored: each one costs the same three points.
int32_t ZorvGameManager::GetExpForLevel(int32_t /*level*/) { return 3; }

int32_t ZorvGameManager::GenerateStatPoints(int32_t diceCount, int32_t diceSize) {
  if (!GameData) return GenerateStatPoints(diceCount, diceSize, nullptr);
  // Starts a new list, so the run remembers the dice of the latest roll only. Without a run the
  // points are still rolled but the faces are not recorded.
  GameData->DiceRollStatpoints.emplace();
  return GenerateStatPoints(diceCount, diceSize, &*GameData->DiceRollStatpoints);
}

// Adds one point to each face, since faces count from zero: two dice of size 3 that show 0 and 2
// give 1 + 3 = 4 points. A count of zero or less gives no points and leaves the list empty.
int32_t ZorvGameManager::GenerateStatPoints(int32_t diceCount, int32_t diceSize, std::vector<DiceData>* diceOut) {
  if (diceOut) diceOut->clear();
  int32_t points = 0;
  for (int32_t i = 0; i < diceCount; ++i) {
    const int32_t v = platform::Random::Range(0, diceSize);
    if (diceOut) diceOut->push_back(DiceData{diceSize, v});
    points += v + 1;
  }
  return points;
}

// The run keeps ownership; the pointer is good only while that run and its sheet exist, so it
// should not be held across a reset or load.
ZorvPlayerData* ZorvGameManager::GetPlayerData() { return GameData ? GameData->PlayerData.get() : nullptr; }

// The order in each list is the order of queueing. A type without a list gives no screens, yet
// AddCutsceneType still marks it as watched.
std::vector<MiniGameType> ZorvGameManager::CutsceneScreens(CutsceneType type) {
  using M = MiniGameType;
  switch (type) {
    case CutsceneType::Intro:
      return {M::Cutscene_5_TextRoles, M::Cutscene_0_Intro, M::Cutscene_Hot_Lady};
    case CutsceneType::First_Battle:
      return {M::Cutscene_First_Battle};
    case CutsceneType::Boss_0:
      return {M::Cutscene_2_Ration};
    case CutsceneType::Boss_0_Death:
      return {M::Cutscene_7_Drop_0, M::Cutscene_10_TakeCare};
    case CutsceneType::Boss_1:
      return {M::Cutscene_1_Monkey};
    case CutsceneType::Boss_1_Death:
      return {M::Cutscene_8_Drop_1, M::Cutscene_11_TakeCare2};
    case CutsceneType::Boss_2:
      return {M::Cutscene_3_Eating};
    case CutsceneType::Boss_2_Death:
      return {M::Cutscene_9_Drop_2, M::Cutscene_12_Final, M::Cutscene_Credits};
    case CutsceneType::Pre_Intro:
      return {M::Cutscene_13_Bulkhart};
    default:
      return {};
  }
}

void ZorvGameManager::AddCutsceneType(CutsceneType type) {
  if (GameData) AddCutsceneType(*GameData, type);
}

// Takes the run as a parameter so that ResetGameData can queue on its own record, whether or not
// it is the current one. Screens already waiting are not added twice, and the type counts as
// watched from the moment it is queued, not when it has been shown.
void ZorvGameManager::AddCutsceneType(ZorvGameData& run, CutsceneType type) {
  if (!run.Cutscenes) run.Cutscenes.emplace();
  for (MiniGameType screen : CutsceneScreens(type))
    if (std::find(run.Cutscenes->begin(), run.Cutscenes->end(), screen) == run.Cutscenes->end())
      run.Cutscenes->push_back(screen);
  if (!run.WatchedCutscenes) run.WatchedCutscenes.emplace();
  if (std::find(run.WatchedCutscenes->begin(), run.WatchedCutscenes->end(), type) == run.WatchedCutscenes->end())
    run.WatchedCutscenes->push_back(type);
}

bool ZorvGameManager::LoadTrophies() {
  // Emptied first, so a failed read leaves no trophies instead of those from an earlier load.
  Trophies = {};
  std::optional<std::string> text = platform::Resources::LoadText(TROPHY_FILE);
  if (!text) {
    platform::Log::Error("Trophy definitions could not be read; the trophy room stays empty");
    return false;
  }
  std::string reason;
  std::optional<ZorvTrophiesData> table = RecordSerializer::Deserialize<ZorvTrophiesData>(*text, reason);
  if (!table) {
    platform::Log::Error("Trophy definitions in " + std::string(TROPHY_FILE) + " are damaged; the trophy room stays empty: " + reason);
    return false;
  }
  Trophies = std::move(table->Data);
  return true;
}

// The table is keyed by the trophy's number as text, "10" for First_Battle. An unknown trophy
// gives a filled-in stand-by named like "NA - First_Battle", so callers need no null check.
ZorvTrophyData ZorvGameManager::GetTrophy(ZorvTrophyName trophy) {
  if (const ZorvTrophyData* found = Trophies.Find(std::to_string(static_cast<int32_t>(trophy)))) return *found;
  ZorvTrophyData missing;
  missing.TrophyName = trophy;
  missing.Name = "NA - " + EnumToString(trophy);
  return missing;
}

namespace {
// The run, its trophies and flags are class-wide: a fresh start must not see the last one's.
const bool kReset = platform::ResetList::Add("Zorv run manager", [] {
  ZorvGameManager::GameData = nullptr;
  ZorvGameManager::cachedData = nullptr;
  ZorvGameManager::Trophies.Clear();
  ZorvGameManager::GameStarted = false;
  ZorvGameManager::LastMiniGame = MiniGameType::Null;
  ZorvGameManager::gameTimer = 0;
  ZorvGameManager::purchaseFlag = 0;
  ZorvGameManager::RandomStartTime = 0;
});
}  // namespace
