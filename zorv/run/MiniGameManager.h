#pragma once
// The one screen of the Zorv game that exists at a time: screen and overlay templates from
// "MiniGamePrefabs", switches at once or behind the screen dimmer, the load sequence of a screen,
// input forwarding, and the report of a finished screen that opens the end or game-over screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/CurrentInstance.h"
#include "platform/core/SceneObject.h"
#include "zorv/map/NodeType.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Camera;
class Label;
}  // namespace platform
class MiniGameTapScreen;

// The screen dimmer as the manager drives it; the window layer installs it.
class IScreenDimmer {
 public:
  virtual ~IScreenDimmer() = default;
  virtual bool IsAvailable() const = 0;
  virtual void Dim(std::function<void()> handler) = 0;
  virtual void DimWhite(std::function<void()> handler) = 0;
  virtual void Transition(std::function<void()> handler, const std::string& icon) = 0;
};

class MiniGameManager : public platform::Component {
 public:
  static constexpr const char* PrefabFolder = "MiniGamePrefabs";
  static constexpr const char* TutorialFolder = "ZorvTutorials";
  // Seconds after a hub screen has loaded: the pending rewards are paid, then the notices run.
  static constexpr float PayoutDelay = 0.2f;
  static constexpr float TrophyDelay = 0.5f;

  platform::Ref<platform::SceneObject> _debugTransform;
  platform::Ref<platform::Label> _debugText;
  platform::Ref<platform::SceneObject> MainCanvas;
  platform::Ref<platform::SceneObject> MiniGame_EndScreen;
  platform::Ref<MiniGameTapScreen> _miniGameTapScreen;
  MiniGameType nextMiniGame = MiniGameType::Null;

  static MiniGameManager* Instance() { return s_instance.Get(); }
  // The current screen and overlay, or null.
  static ::MiniGame* MiniGame() { return s_miniGame.Get(); }
  static ::MiniGameUI* MiniGameUI() { return s_miniGameUI.Get(); }
  static platform::Event<> OnNewMiniGameLoaded;
  // The router was asked before the manager existed; Init routes then.
  static inline bool RouteWhenReady = false;

  // The dimmer in use; `owner` bounds it.
  static void SetDimmer(const platform::Lifetimed* owner, IScreenDimmer* dimmer);
  static IScreenDimmer* Dimmer();
  // The end screen for the screen just finished; without one the router goes to the hub.
  static inline platform::Provider<void(::MiniGame*)> EndScreen;
  // The transition icon of a switch: node icons for fights, else the screen's own; empty for none.
  static std::string TransitionIcon(MiniGameType type, NodeType nodeType);

  void Init(platform::SceneObject* endScreen, MiniGameTapScreen* tapScreen);
  static void GoToMiniGame(MiniGameType type, bool fade, NodeType nodeType = NodeType::Null);
  void LoadMiniGame(MiniGameType type);
  void UnloadAllScenes();
  void LoadUI(MiniGameType type);
  // The first screen template of that type (its path), or nothing.
  std::optional<std::string> GetMiniGame(MiniGameType type) const;
  void SwitchScenes();
  static void MiniGameFinished(::MiniGame* screen);
  void OnMiniGameFinished(::MiniGame* screen);
  void ShowEndGameScreen();
  static void UpdateDebutText(const std::string& text);
  static bool IsInBattle();
  static void SetVisible(bool visible);

  void OnPointerDown(float x, float y);
  void OnPointerUp(float x, float y);
  void OnPointerClick(float x, float y);
  void OnBeginDrag(float x, float y);
  void OnDrag(float x, float y);
  void OnEndDrag(float x, float y);
  void OnPointerEnter(float x, float y);

  // A faded switch asked while the dimmer was busy; it runs once the dimmer is free (the latest wins).
  std::optional<std::pair<MiniGameType, NodeType>> PendingSwitch() const { return _pending; }
  // Screen template paths, as found at Init.
  const std::vector<std::string>& ScreenTemplates() const { return _miniGames; }

 protected:
  void Tick() override;
  void OnDestroyed() override;

 private:
  struct Prefab {
    std::string path;
    MiniGameType type;
  };
  std::vector<std::string> _miniGames;
  std::vector<Prefab> _screenTypes, _uiTypes;
  std::optional<std::pair<MiniGameType, NodeType>> _pending;
  int _failedLoads = 0;
  static inline platform::SingleInstance<MiniGameManager> s_instance;
  static inline platform::Ref<::MiniGame> s_miniGame;
  static inline platform::Ref<::MiniGameUI> s_miniGameUI;
  void StartFade(MiniGameType type, NodeType nodeType);
  void PrepareScreen(::MiniGame* screen);
};
