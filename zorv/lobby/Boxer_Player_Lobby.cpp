#include "zorv/lobby/Boxer_Player_Lobby.h"

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/lobby/PlayerBody.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

bool Boxer_Player_Lobby::ShowsFists(int32_t type) { return type < 19 || type >= 100; }

Boxer_Player_Lobby* Boxer_Player_Lobby::Mount() {
  if (Boxer_Player_Lobby* f = Instance()) return f;
  MiniGameCamera* rig = MiniGameCamera::Instance();
  if (!rig) {
    Log::Warning("The screen fists have no camera rig to stand under; the screen shows none");
    return nullptr;
  }
  // A set built into the rig's scene takes the place of a new one.
  if (auto* found = rig->Object()->GetComponentInChildren<Boxer_Player_Lobby>(true)) return found;
  Boxer_Player_Lobby* fists = BuildScreenFists(rig->Object());
  fists->Init(nullptr);
  // The screen being loaded is already current: place the fists for it at once.
  fists->OnNewMiniGame(MiniGameManager::MiniGame());
  return fists;
}

void Boxer_Player_Lobby::Initialise() {
  s_instance.Claim(this);
  // Every later screen load places and shows or hides the fists.
  MiniGameTapScreen::OnScreenLoaded.Add(this, [this](::MiniGame* screen) { OnNewMiniGame(screen); });
  TapScreenMiniGame::OnDoorsOpened.Add(this, [this] { OpenDoor(); });
}

void Boxer_Player_Lobby::OnDestroyed() {
  s_instance.Release(this);
  Boxer_Player::OnDestroyed();
}

void Boxer_Player_Lobby::Init(Boxing_MiniGame*) {
  _initialised = true;
  Animator = Object()->GetComponentInChildren<platform::Animator>(true);
  isActive = true;
  SetIdleInt(10);
}

void Boxer_Player_Lobby::OnFirstFrame() {
  if (!_initialised) Init(nullptr);
}

void Boxer_Player_Lobby::OnShown() { SetIdleInt(1); }

void Boxer_Player_Lobby::OnHidden() { Log::Info("Boxer disabled..."); }

void Boxer_Player_Lobby::SetIdleInt(int32_t value) {
  if (!Animator) return;
  ForceChangeState(St::Idle);
  Log::Debug("INIT PLAYER INT " + std::to_string(value));
  if (Animator->HasParameter("IdleInt")) Animator->SetInteger("IdleInt", value);
}

void Boxer_Player_Lobby::OnNewMiniGame(::MiniGame* m) {
  bool show = true;
  if (m) {
    if (!m->IsOrthographic()) {
      // The depth 24 belongs to a camera size of 30.
      const Vector3 at = Object()->LocalPosition();
      const float size = m->CameraSize() > 0 ? m->CameraSize() : camSizeInitial;
      Object()->SetLocalPosition({at.x, at.y, initialZ * camSizeInitial / size});
    } else {
      // Seen flat, the fists keep their share of the screen: they scale with the camera size.
      const float k = m->CameraSize() > 0 ? m->CameraSize() / referenceSize : 1.f;
      Object()->SetLocalScale({k, k});
      const Vector3 at = Object()->LocalPosition();
      Object()->SetLocalPosition({0, restHeight * k, at.z});
    }
    Updater::InvokeAtEndOfFrame(
        [this] {
          OnReturnToIdle();
          ReturnHandToOrigin();
        },
        this);
    // The fight draws its own fighter's fists.
    show = ShowsFists(static_cast<int32_t>(m->Type())) && m->Type() != MiniGameType::Boxing;
  }
  SetState(St::Idle);
  isDragging = false;
  Object()->SetActive(show);
}

void Boxer_Player_Lobby::LobbyPunch(Vector2 p, Direction d) {
  ChangeDirection(d);
  SetState(St::Punching);
  if (SceneObject* fist = FistOf(d)) fist->SetPosition({p.x, p.y, 0});
  // No clip ends these fists' punch: they come home after a moment, unless a newer punch or a
  // drag took them since.
  const int serial = ++_punchSerial;
  Callbacks::After(this, PunchSeconds, [this, serial] {
    if (serial != _punchSerial || State() != St::Punching || isDragging) return;
    SetState(St::Idle);
    ReturnHandToOrigin();
  }, /*unscaled=*/true);
}

void Boxer_Player_Lobby::MakeAPunch(Vector2 p, bool withPuff) {
  LobbyPunch(p, p.x <= Object()->Position().x ? Direction::Left : Direction::Right);
  if (withPuff)
    if (::MiniGame* screen = MiniGameManager::MiniGame()) screen->PlayEffect(MiniGameEffectType::Hit, p.x, p.y);
}

void Boxer_Player_Lobby::OnPointerDown(Vector2 p) {
  LobbyPunch(p, p.x <= playerInitial.x ? Direction::Left : Direction::Right);
}

void Boxer_Player_Lobby::OnPointerUp(Vector2 p) {
  // The release that ends a drag throws nothing.
  if (State() == St::Scrolling) return;
  LobbyPunch(p, Direction::Right);
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(SoundType::Miss);
}

void Boxer_Player_Lobby::OnScrollBegin(Vector2 p) {
  isDragging = true;
  const bool right = p.x > Object()->Position().x;
  ChangeDirection(right ? Direction::Right : Direction::Left);
  if (SceneObject* moving = FistOf(right ? Direction::Right : Direction::Left)) moving->SetPosition({p.x, p.y, 0});
  if (SceneObject* home = FistOf(right ? Direction::Left : Direction::Right)) home->SetLocalPosition({0, 0, 0});
}

void Boxer_Player_Lobby::OnScroll(Vector2 p) {
  if (SceneObject* fist = FistOf(PlayerDirection == Direction::Right ? Direction::Right : Direction::Left))
    fist->SetPosition({p.x, p.y, 0});
  SetState(St::Scrolling);
}

void Boxer_Player_Lobby::OnStopScrolling() {
  isDragging = false;
  SetState(St::Idle);
  ReturnHandToOrigin();
}

Boxer_Player_Lobby* BuildScreenFists(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("Boxer_Player_Lobby", parent);
  root->SetLocalPosition({0, Boxer_Player_Lobby::restHeight, 0});
  auto* fists = root->AddComponent<Boxer_Player_Lobby>();
  for (int side = 0; side < 2; ++side) {
    SceneObject* anchor = SceneObject::Create(side == 0 ? "LeftAnchor" : "RightAnchor", root);
    anchor->SetLocalPosition({side == 0 ? -3.6f : 3.6f, 0, 0});
    SceneObject* fist = SceneObject::Create(side == 0 ? "LeftHand" : "RightHand", anchor);
    SceneObject* arm = SceneObject::Create("Arm", fist);
    // The arm frames draw the fist a little below the cell's centre, the forearm under it.
    arm->SetLocalScale({4, 4});
    arm->SetLocalPosition({0, 0.32f, 0});
    // The frame comes from the sprite pool on the arm's first frame: the pool may not be up yet.
    auto* r = arm->AddComponent<SpriteRenderer>();
    r->SetSortingOrder(Boxer_Player_Lobby::SortingOrder);
    // The arm sheets hold four frames of the left arm, then four of the right.
    arm->AddComponent<PlayerArm>()->DefaultFrame = side == 0 ? 1 : 5;
    (side == 0 ? fists->_leftHand : fists->_rightHand) = fist;
  }
  return fists;
}
