#pragma once
// A player of the started Zorv game that acts only through input: taps, presses, drags and keys
// at the screen pixels of what it sees. It looks at the scene as a player looks at the screen
// (which screen is up, where a button or a node is, what the opponent winds up) and never calls a
// game rule to change anything. The whole-run test and the balance test drive the game with it.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Input.h"
#include "zorv/map/NodeType.h"
#include "zorv/run/records/ZorvItemName.h"
#include "zorv/run/MiniGameType.h"

class ScreenTour;
class ZorvItemSlot;
class Node;
class WeakSpot;
namespace platform {
class SceneObject;
class Button;
namespace testing {
class HeadlessApp;
}
}  // namespace platform

class RunPlayer {
 public:
  // How the player fights: a reasonable player blocks what the opponent winds up, drinks and casts;
  // a reckless one only punches.
  struct Style {
    bool blocks = true;
    bool drinks = true;
    bool casts = true;
  };

  // What the player did and saw, for the test to judge.
  struct Tally {
    std::set<NodeType> nodesEntered;
    std::set<MiniGameType> screensSeen;
    int fightsWon = 0, fightsLost = 0, gameOvers = 0, restarts = 0;
    int levelUps = 0, purchases = 0, upgrades = 0, itemsUsed = 0, spellsCast = 0, spellsLearned = 0, blocks = 0;
    bool creditsReached = false;
  };

  explicit RunPlayer(ScreenTour& tour);
  RunPlayer(ScreenTour& tour, Style style);

  platform::testing::HeadlessApp& App();
  ScreenTour& Tour() { return _tour; }
  // Frames run by this player's input and waits.
  int Frames() const { return _frames; }
  Style style;
  Tally tally;
  // Writes a line for each screen change and action (for reading a failed run).
  bool verbose = false;

  // --- looking ---------------------------------------------------------------------------------
  static MiniGameType Screen();
  // Buttons a player can see and press now, windows first when one is open.
  static std::vector<platform::Button*> VisibleButtons();
  static platform::Button* FindButton(const std::string& name);
  static std::optional<platform::Vector2> ScreenPointOf(const platform::SceneObject* object);
  // One line describing the screen, its windows and buttons.
  static std::string Describe();

  // --- acting ----------------------------------------------------------------------------------
  void Step(int frames = 1);
  void StepSeconds(float seconds);
  void Tap(platform::Vector2 pixels);
  bool TapObject(const platform::SceneObject* object);
  bool TapButtonNamed(const std::string& name);
  void Key(platform::KeyCode key);
  // Steps until `type` is the screen (it may already be); false after `maxFrames`.
  bool WaitForScreen(MiniGameType type, int maxFrames = 1200);
  bool WaitUntil(const std::function<bool()>& condition, int maxFrames);

  // --- one routine per kind of screen; each returns once the screen is left or it gave up ----
  // Plays whatever is up for a short while: the dispatcher the run loops on.
  void PlayStep();
  // Plays until `done` holds or `maxFrames` have run; true when it held.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames);

  bool PlayTitle();
  bool PlayCutscene();
  bool PlayAvatar();
  bool PlayMap();
  bool PlayFight();
  bool PlayEndScreen();
  bool PlayShop();
  bool PlayGameOver();
  bool PlayCredits();
  // Open windows: loot, level-up, spell choice, tips, pop-ups.
  bool HandleWindows();
  // Opens the inventory from the current screen and uses the first item of a kind it wants.
  bool UseAnItem();
  // Opens the inventory on the map and upgrades a piece of worn gear the gold allows.
  bool UpgradeGear();

  // Item slots shown now (shop stock, inventory) and a tap on the first of the wished kinds that
  // costs at most `budget` (any price when negative).
  static std::vector<ZorvItemSlot*> VisibleItemSlots();
  bool TapItemSlot(const std::vector<ZorvItemName>& wishes, int32_t budget);

  // A node map choice: the reachable node views, and the one the player picks.
  static std::vector<Node*> ReachableNodes();
  Node* ChooseNode() const;

  // Prefer these node kinds on the map until they have been entered (the run's sightseeing list).
  std::vector<NodeType> wanted;

 private:
  void Note(const std::string& line) const;
  void FightFrame();
  bool TrySpell();
  bool TryPotion();
  bool BuyShownItem();

  ScreenTour& _tour;
  int _frames = 0;
  MiniGameType _lastScreen = MiniGameType::Null;
  // The block key held down, if any.
  std::optional<platform::KeyCode> _heldKey;
  float _nextPunch = 0, _nextDrink = 0, _nextCast = 0;
  int _punchSide = 0;
  bool _usedItemThisVisit = false;
  bool _boughtThisVisit = false;
  int _mapItemUses = 0, _upgradeTries = 0;
  int _nextCatch = 0;
  int _screenFrames = 0;
  std::string _lastWindow;
  int _sameWindow = 0;
  int _fightHpLowFrames = 0;
  int _pointsSpent = 0, _mapDrinks = 0;
  // The opponent's blow under way, as the fight shows it.
  bool _wasWinding = false, _incoming = false;
  int _windStart = 0;
  size_t _events = 0;
  float _lastArrowTimer = 0;
  std::set<const WeakSpot*> _spotsMissed;

};

// Ends an arcade or hub screen through input (its done or leave button, Escape, or losing it);
// the screen players of the game may take its place.
bool PlayOtherScreen(RunPlayer& player, MiniGameType type);
