/*
 * Swaps the game's screens: a template is instantiated under this object, its overlay under the
 * main canvas, and the old pair is dropped first. A request enters through GoToMiniGame, which
 * switches at once, starts a fade whose handler switches under the cover, or parks the request in
 * _pending for Tick. LoadMiniGame builds the screen and PrepareScreen publishes it through statics
 * that input forwarding, sound and finish reports read. Init has to run before a switch, since it
 * fills the template lists and claims the instance that the static functions look up.
 */
#include "zorv/run/MiniGameManager.h"

#include <exception>

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/ZorvShopManager.h"

using platform::Log;
using platform::SceneObject;

// Static, so listeners can subscribe before a manager exists.
platform::Event<> MiniGameManager::OnNewMiniGameLoaded;

namespace {
// Not owned here. g_dimmerLife tells when its owner has gone, after which the pointer must not be
// used.
IScreenDimmer* g_dimmer = nullptr;
platform::Lifetime g_dimmerLife;
constexpr const char* OverlaySuffix = "UI";

// "MiniGamePrefabs/PianoUI" gives "PianoUI"; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void MiniGameManager::SetDimmer(const platform::Lifetimed* owner, IScreenDimmer* dimmer) {
  g_dimmer = dimmer;
  g_dimmerLife = owner ? owner->GetLifetime() : platform::Lifetime{};
}

// Expiry is noticed here, on access, so fetch the dimmer anew for each use instead of keeping the
// pointer across frames.
IScreenDimmer* MiniGameManager::Dimmer() {
  if (g_dimmer && g_dimmerLife.expired()) g_dimmer = nullptr;
  return g_dimmer;
}

std::string MiniGameManager::TransitionIcon(MiniGameType type, NodeType nodeType) {
  // Tested before the node type, so a quest gets no icon even when a fight node is passed with it.
  if (type == MiniGameType::Quest) return {};
  // The node wins over the screen: Boxing with Varrin_Elite gives "Node_Varrin_Elite", while
  // Boxing with the default NodeType::Null gives "MiniGame_Boxing".
  if (nodeType == NodeType::Varrin || nodeType == NodeType::Boss || nodeType == NodeType::Varrin_Elite)
    return "Node_" + EnumToString(nodeType);
  switch (type) {
    case MiniGameType::TapTap:
    case MiniGameType::ArmWrestling:
    case MiniGameType::GuessTheHand:
    case MiniGameType::Puzzle:
    case MiniGameType::MemoryGame:
    case MiniGameType::Piano:
    case MiniGameType::Boxing: return "MiniGame_" + EnumToString(type);
    default: return {};
  }
}

void MiniGameManager::OnDestroyed() {
  // A manager that does not hold the instance must not release another one's claim.
  if (s_instance.Get() != this) return;
  s_instance.Release(this);
}

void MiniGameManager::Init(SceneObject* endScreen, MiniGameTapScreen* tapScreen) {
  _miniGames.clear();
  _screenTypes.clear();
  _uiTypes.clear();
  // A template is named by its type; an overlay by its type followed by "UI".
  for (const std::string& path : platform::Templates::ListFolder(PrefabFolder)) {
    std::string name = FileName(path);
    bool overlay = false;
    // The whole name is tried as a type first, so a type that itself ends in "UI" stays a screen.
    // "PianoUI", if no type has that name, is cut to "Piano" and listed as its overlay.
    if (name.size() > 2 && name.ends_with(OverlaySuffix) && !EnumParse<MiniGameType>(name, false)) {
      name.resize(name.size() - 2);
      overlay = true;
    }
    std::optional<MiniGameType> type = EnumParse<MiniGameType>(name, false);
    if (!type) {
      Log::Warning("A template in " + std::string(PrefabFolder) + " names no screen type: " + path);
      continue;
    }
    (overlay ? _uiTypes : _screenTypes).push_back({path, *type});
    if (!overlay) _miniGames.push_back(path);
  }
  MiniGame_EndScreen = endScreen;
  _miniGameTapScreen = tapScreen;
  // Claimed before the routing at the end of Init, because GoToMiniGame drops requests while
  // Instance() is null.
  s_instance.Claim(this);
  for (::MiniGame* leftover : Object()->GetComponentsInChildren<::MiniGame>(false)) {
    leftover->Object()->SetActive(false);
    SceneObject::Destroy(leftover->Object(), 0.01f);
  }
  // Set before UnloadAllScenes below, which clears old overlays from this canvas. If it stays
  // null, LoadUI creates no overlay.
  if (tapScreen && tapScreen->Object()->Parent()) MainCanvas = tapScreen->Object()->Parent();
  if (endScreen) endScreen->SetActive(false);
  if (_debugText) _debugText->Object()->SetActive(false);
  UnloadAllScenes();
  // The sound layer asks the current screen for its clips.
  SoundPlayer::CurrentMiniGame.Set(this, []() -> std::optional<SoundPlayer::MiniGameClips> {
    ::MiniGame* screen = MiniGame();
    if (!screen) return std::nullopt;
    return SoundPlayer::MiniGameClips{screen->MusicClip(), screen->AmbienceClip()};
  });
  if (RouteWhenReady) {
    // Cleared before routing so the stored request runs once.
    RouteWhenReady = false;
    ZorvGameManager::GoToNextMiniGame();
  }
}

void MiniGameManager::GoToMiniGame(MiniGameType type, bool fade, NodeType nodeType) {
  MiniGameManager* self = Instance();
  Log::Debug("Tryign to go to minigame: " + EnumToString(type) + " next: " +
             EnumToString(self ? self->nextMiniGame : MiniGameType::Null) + " fade " + (fade ? "True" : "False"));
  if (!self) {
    Log::Warning("No mini-game manager yet; the switch to " + EnumToString(type) + " is dropped");
    return;
  }
  // Runs before the dimmer is checked, so a request that is merely parked, or later replaced by
  // another, has already closed the shop.
  if (type != MiniGameType::TapScreen && type != MiniGameType::Lobby && type != MiniGameType::NodeMap &&
      type != MiniGameType::Avatar && ZorvGameManager::GameData)
    ZorvGameManager::GameData->ShopUnlocked = false;
  IScreenDimmer* dimmer = Dimmer();
  // This path finishes inside the call: on return the new screen is loaded or the fallback has
  // been started.
  if (!fade || !dimmer) {
    self->nextMiniGame = type;
    self->UnloadAllScenes();
    self->LoadMiniGame(self->nextMiniGame);
    return;
  }
  if (!dimmer->IsAvailable()) {
    // Kept, not lost: the latest request runs once the dimmer is free.
    Log::Debug("<color=red> SCREEN DIMMER NOT AVAILABLE</color>");
    self->_pending = std::make_pair(type, nodeType);
    return;
  }
  self->StartFade(type, nodeType);
}

// Needs a dimmer that is present and free; both callers check that first. The handler carries no
// type, so the target waits in nextMiniGame until the cover is complete.
void MiniGameManager::StartFade(MiniGameType type, NodeType nodeType) {
  IScreenDimmer* dimmer = Dimmer();
  nextMiniGame = type;
  const std::string icon = TransitionIcon(type, nodeType);
  // The handler may outlive the manager, so it holds a Ref and does nothing once that is null.
  platform::Ref<MiniGameManager> self(this);
  auto handler = [self] {
    if (self) self->SwitchScenes();
  };
  if (!icon.empty()) dimmer->Transition(handler, icon);
  else if (type == MiniGameType::NodeMap) dimmer->DimWhite(handler);
  else dimmer->Dim(handler);
}

void MiniGameManager::Tick() {
  if (!_pending) return;
  IScreenDimmer* dimmer = Dimmer();
  if (dimmer && !dimmer->IsAvailable()) return;
  auto [type, nodeType] = *_pending;
  // Emptied before the switch starts, so the request cannot run twice and a new one parked during
  // the switch is kept. The values were copied out above.
  _pending.reset();
  // The dimmer may have gone while the request waited; the switch then happens without a fade.
  if (dimmer) StartFade(type, nodeType);
  else GoToMiniGame(type, false, nodeType);
}

void MiniGameManager::SwitchScenes() {
  UnloadAllScenes();
  LoadMiniGame(nextMiniGame);
}

std::optional<std::string> MiniGameManager::GetMiniGame(MiniGameType type) const {
  for (const Prefab& p : _screenTypes)
    if (p.type == type) return p.path;
  return std::nullopt;
}

// Does not unload anything, so callers run UnloadAllScenes first. A missing template and a thrown
// exception both end up in `error`; an empty string means success.
void MiniGameManager::LoadMiniGame(MiniGameType type) {
  Log::Debug("LoadMiniGame: " + EnumToString(type));
  // A slow motion left running by the old screen must not carry into the next.
  platform::Time::SetTimeScale(1);
  // Null resets the time scale and loads nothing, which after an unload leaves no screen.
  if (type == MiniGameType::Null) return;
  std::optional<std::string> path = GetMiniGame(type);
  std::string error;
  if (!path) {
    error = "no screen template";
  } else {
    try {
      Log::Debug("Trying to load " + EnumToString(type));
      SceneObject* obj = platform::Templates::Instantiate(*path, Object());
      ::MiniGame* screen = obj ? obj->GetComponent<::MiniGame>() : nullptr;
      if (!screen) {
        // UnloadAllScenes finds children by their MiniGame component, so an object without one
        // would stay behind if it were not destroyed here.
        if (obj) SceneObject::Destroy(obj);
        throw std::runtime_error("the template " + *path + " holds no screen");
      }
      Log::Debug("Found obj " + obj->Name());
      // Inside the try, so a standard exception from the preparation, or from a listener it
      // notifies, counts as a failed load.
      PrepareScreen(screen);
    } catch (const std::exception& e) {
      Log::Debug(std::string("OOps ") + e.what());
      error = e.what();
    }
  }
  if (error.empty()) {
    // Counts failures in a row. If Boxing fails the count is 1 and the hub is tried; if the hub
    // fails it is 2 and the title is loaded, which sets it back to 0 on success.
    _failedLoads = 0;
    return;
  }
  Log::Error("The screen " + EnumToString(type) + " could not be loaded: " + error);
  // The hub once; if that fails too, the title screen; if the title fails, nothing more is tried.
  ++_failedLoads;
  if (type == MiniGameType::TapScreen) return;
  if (_failedLoads == 1) {
    ZorvGameManager::GoToLobby();
    return;
  }
  Log::Error("The hub could not be loaded either; back to the title screen");
  nextMiniGame = MiniGameType::TapScreen;
  // A screen that failed halfway through PrepareScreen may still hang below this object, so it is
  // cleared before the title loads.
  UnloadAllScenes();
  LoadMiniGame(MiniGameType::TapScreen);
}

void MiniGameManager::PrepareScreen(::MiniGame* screen) {
  SceneObject* obj = screen->Object();
  const MiniGameType type = screen->Type();
  obj->SetName(EnumToString(type));
  obj->SetLocalPosition({0, 0, 0});
  obj->SetLocalScale({1, 1});
  // Published before the calls below, so code they reach already gets the new screen from
  // MiniGame().
  s_miniGame = screen;
  ZorvGameManager::SetCurrentScreen(screen, screen);
  if (_miniGameTapScreen) _miniGameTapScreen->OnNewMiniGame(screen);
  LoadUI(type);
  obj->SetActive(true);
  nextMiniGame = MiniGameType::Null;
  // Owned by the manager, not the screen, so a second switch in the same frame does not cancel it.
  Updater::InvokeAtEndOfFrame(
      [] {
        ZorvGameManager::CheckForNewSpells();
        SoundPlayer::OnMiniGameStarted();
      },
      this);
  // The shop's stock is topped up with every screen: a new run's first batch comes with its first.
  ZorvShopManager::RefreshShop();
  if (type == MiniGameType::Lobby || type == MiniGameType::NodeMap || type == MiniGameType::Avatar) {
    Log::Debug("CHECKING TROPHIES....");
    // Owned by the screen just loaded: a switch away before they fall due drops them.
    Updater::InvokeOnDelay([] { ZorvGameManager::CheckEndGameData(); }, PayoutDelay, screen);
    Updater::InvokeOnDelay([] { ZorvGameManager::CheckTrophies(); }, TrophyDelay, screen);
  }
  // Comes last, when the overlay is in place and the screen is active, so listeners see the
  // finished state.
  OnNewMiniGameLoaded.Invoke();
}

void MiniGameManager::UnloadAllScenes() {
  auto drop = [](SceneObject* child) {
    // Deactivated at once because destruction waits 0.1 seconds, during which the next screen may
    // already be loaded. The IsDestroying tests below skip objects dropped by an earlier call.
    child->SetActive(false);
    SceneObject::Destroy(child, 0.1f);
  };
  for (SceneObject* child : Object()->Children())
    if (child->GetComponent<::MiniGame>() && !child->IsDestroying()) drop(child);
  if (MainCanvas)
    for (SceneObject* child : MainCanvas->Children())
      if (child->GetComponent<::MiniGameUI>() && !child->IsDestroying()) drop(child);
}

void MiniGameManager::LoadUI(MiniGameType type) {
  if (!MainCanvas) return;
  for (const Prefab& p : _uiTypes) {
    if (p.type != type) continue;
    Log::Debug("Load UI: " + EnumToString(type) + " MainCanvas: " + MainCanvas->Name() + " m: " + p.path);
    SceneObject* ui = platform::Templates::Instantiate(p.path, MainCanvas.Get());
    if (!ui) return;
    auto& hooks = MiniGameScreenHooks::Get();
    // Places the overlay at the first window's position among the canvas children. Without the
    // hook the index is -1 and the overlay stays where it was created.
    const int index = hooks.GetFirstWindowIndex ? hooks.GetFirstWindowIndex() : -1;
    if (index >= 0) ui->SetSiblingIndex(static_cast<size_t>(index));
    ui->SetLocalScale({1, 1});
    ui->SetActive(true);
    s_miniGameUI = ui->GetComponent<::MiniGameUI>();
    return;
  }
}

void MiniGameManager::MiniGameFinished(::MiniGame* screen) {
  if (Instance()) Instance()->OnMiniGameFinished(screen);
}

void MiniGameManager::OnMiniGameFinished(::MiniGame* screen) {
  ZorvGameManager::OnMiniGameFinished(screen);
  // The game manager has the report by now, but a screen that was already replaced must not open
  // an end screen over its successor.
  if (screen != MiniGame()) return;
  // Read now and captured by value, so a change to the game data within the two-second wait does
  // not alter the choice.
  const bool over = ZorvGameManager::GameData && ZorvGameManager::GameData->IsGameOver;
  Updater::InvokeOnDelay(
      [this, over] {
        if (over) ZorvGameManager::GoToGameOver();
        else ShowEndGameScreen();
      },
      2.f, this);
}

void MiniGameManager::ShowEndGameScreen() {
  if (EndScreen) return EndScreen(MiniGame());
  ZorvGameManager::GoToLobby();
}

void MiniGameManager::UpdateDebutText(const std::string& text) {
  if (!Log::IsDebugBuild() || !Instance() || !Instance()->_debugText) return;
  Instance()->_debugText->SetText(text);
  Instance()->_debugText->Object()->SetActive(!text.empty());
}

bool MiniGameManager::IsInBattle() {
  ::MiniGame* screen = MiniGame();
  return screen && screen->IsBoxingFight();
}

void MiniGameManager::SetVisible(bool visible) {
  // Screens are children of this object and follow it; overlays hang from MainCanvas.
  if (Instance()) Instance()->Object()->SetActive(visible);
}

void MiniGameManager::OnPointerDown(float x, float y) {
  if (_debugTransform) _debugTransform->SetPosition({x, y, 0});
  // Input that arrives while no screen is loaded is dropped, here and in the forwarders below.
  if (::MiniGame* s = MiniGame()) s->OnPointerDown({x, y});
}
void MiniGameManager::OnPointerUp(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnPointerUp({x, y});
}
void MiniGameManager::OnPointerClick(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnPointerClick({x, y});
}
void MiniGameManager::OnBeginDrag(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnBeginDrag({x, y});
}
void MiniGameManager::OnDrag(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnDrag({x, y});
}
void MiniGameManager::OnEndDrag(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnEndDrag({x, y});
}
void MiniGameManager::OnPointerEnter(float x, float y) {
  if (::MiniGame* s = MiniGame()) s->OnPointerEnter({x, y});
}
