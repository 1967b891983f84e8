#pragma once
// The player's two fists at the bottom of the screens other than the fight: a tap throws a fist at
// the tapped point, a drag pulls one along, the title's doors are pushed open. There is one set,
// under the camera rig, carried across screens; every screen load places it and shows or hides it.
#include "platform/base/CurrentInstance.h"
#include "zorv/fight/Boxer_Player.h"

class MiniGame;

class Boxer_Player_Lobby : public Boxer_Player {
 public:
  static constexpr float initialZ = 24;
  static constexpr float camSizeInitial = 30;
  // The fists' root below the rig, for a screen of camera size 5 (scaled with the size).
  static constexpr float restHeight = -3.2f;
  static constexpr float referenceSize = 5;
  static constexpr int SortingOrder = 60;
  // How long a thrown fist stays out before it comes home.
  static constexpr float PunchSeconds = 0.3f;

  bool isDragging = false;

  static Boxer_Player_Lobby* Instance() { return s_instance.Get(); }
  // The one call a screen makes to have the fists: the set under the camera rig, built on first
  // use. None without a camera rig.
  static Boxer_Player_Lobby* Mount();

  void Init(Boxing_MiniGame* screen) override;
  void OnNewMiniGame(::MiniGame* screen);
  void MakeAPunch(platform::Vector2 position, bool withPuff);
  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void OnScrollBegin(platform::Vector2 position);
  void OnScroll(platform::Vector2 position);
  void OnStopScrolling();
  void OpenDoor() { SetState(PlayerBoxerState::Openning); }
  void SetIdleInt(int32_t value);
  // Whether a screen type shows the fists (not the story cutscenes, the space ship, the gallery).
  static bool ShowsFists(int32_t type);

  // Static forms for screens that only hold the instance by name.
  static void Release(platform::Vector2 position) {
    if (Boxer_Player_Lobby* f = Instance()) f->OnPointerUp(position);
  }
  static void ScrollBegin(platform::Vector2 position) {
    if (Boxer_Player_Lobby* f = Instance()) f->OnScrollBegin(position);
  }
  static void Scroll(platform::Vector2 position) {
    if (Boxer_Player_Lobby* f = Instance()) f->OnScroll(position);
  }
  static void StopScrolling() {
    if (Boxer_Player_Lobby* f = Instance()) f->OnStopScrolling();
  }
  static void Punch(platform::Vector2 position, bool withPuff) {
    if (Boxer_Player_Lobby* f = Instance()) f->MakeAPunch(position, withPuff);
  }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  void LobbyPunch(platform::Vector2 p, Direction d);
  platform::SceneObject* FistOf(Direction d) const { return d == Direction::Right ? _rightHand : _leftHand; }
  bool _initialised = false;
  int _punchSerial = 0;
  static inline platform::SingleInstance<Boxer_Player_Lobby> s_instance;
};

// Builds the fists under `parent` (both hands with their arm pictures); returns the component.
Boxer_Player_Lobby* BuildScreenFists(platform::SceneObject* parent);
