/*
 * Turns held keys into forces on a 2D rigid body. The registration builds the ship with its
 * thrusters and their flames; when the game starts it looks the ship up, and on each tick copies
 * the keys into the ship's flags. The ship's own tick then hides the flames, fires the flagged
 * thrusters and adds a straightening torque.
 */
#include "zorv/arcade/games/SpaceShipMiniGame.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/WorldText.h"

using namespace platform;

namespace {
Vector2 UpOf(const SceneObject* o) {
  // This is the vector (0, 1) turned counter-clockwise by the object's angle: 0 degrees gives (0,
  // 1), 90 degrees gives (-1, 0).
  const float a = o->Rotation() * math::Deg2Rad;
  return {-std::sin(a), std::cos(a)};
}
}  // namespace

void SpaceShip::OnFirstFrame() {
  if (!_body) _body = Object()->GetComponentInChildren<Rigidbody2D>(true);
  // The angle must be stored before _started is set, since Tick runs Step only after that and the
  // straightening aims at this angle.
  originalZAngle = Object()->GetTransform().localRotation;
  _started = true;
}

void SpaceShip::Push(SceneObject* thruster, float force) {
  // Until the first push the flag stays true and StabilizeRotation adds nothing. It is cleared
  // even if the thruster or the body is missing.
  isStabilized = false;
  if (!thruster || !_body) return;
  const Vector3 at = thruster->Position();
  // Pushing at the thruster's position instead of the centre is what turns the ship: a force of 5
  // at 0.55 to the side has a moment of 2.75 about the ship's origin.
  _body->AddForceAtPosition(UpOf(thruster) * force, {at.x, at.y});
  if (SceneObject* flame = thruster->GetChild(0)) flame->SetActive(true);
}

void SpaceShip::ApplyForceUp() { Push(_thruster_2, r_main); }
void SpaceShip::ApplyLeftForce() { Push(_thruster_1, r); }
void SpaceShip::ApplyRightForce() { Push(_thruster_0, r); }

float SpaceShip::AngleDifference(float original, float current) {
  // Wraps the difference to one turn, then takes the shorter way: original 10 and current 350 give
  // -340, then 20; swapped, they give 340, then -20.
  float d = original - current;
  d = std::clamp(d - std::floor(d / 360.f) * 360.f, 0.f, 360.f);
  if (d > 180) d -= 360;
  return d;
}

float SpaceShip::StabilizeRotation(float dt) {
  // Side thrust suspends the straightening so that it does not work against steering; the main
  // thruster does not.
  if (isStabilized || onLeft || onRight) return 0;
  const float current = Object()->GetTransform().localRotation;
  const float d = AngleDifference(originalZAngle, current);
  const float torque = dt * stabilizationStrength * d;
  Log::Debug("Torque: " + std::to_string(torque) + " angle diff: " + std::to_string(d) + " original: " +
             std::to_string(originalZAngle) + " current: " + std::to_string(current));
  if (_body) _body->AddTorque(torque);
  return torque;
}

void SpaceShip::Step(float dt) {
  // Flames go off before the thrusters fire, because Push lights them again. In the reverse order
  // none would show.
  for (SceneObject* t : {_thruster_0, _thruster_1, _thruster_2})
    if (t && t->GetChild(0)) t->GetChild(0)->SetActive(false);
  if (onUp) ApplyForceUp();
  if (onLeft) ApplyLeftForce();
  if (onRight) ApplyRightForce();
  StabilizeRotation(dt);
}

void SpaceShip::Tick() {
  if (_started) Step(Time::DeltaTime());
}

void MiniGame_SpaceShip::OnGameStart() {
  MiniGame::OnGameStart();
  Ship = Object()->GetComponentInChildren<SpaceShip>(true);
}

void MiniGame_SpaceShip::Tick() {
  MiniGame::Tick();
  if (!Ship) return;
  Ship->onUp = Input::GetKey(KeyCode::W);
  Ship->onLeft = Input::GetKey(KeyCode::A);
  Ship->onRight = Input::GetKey(KeyCode::D);
}

void RegisterSpaceShipScreen() {
  RegisterArcadeTemplate(
      MiniGameType::Space_Ship,
      [](SceneObject& root) {
        root.AddComponent<MiniGame_SpaceShip>()->_type = MiniGameType::Space_Ship;
        arcade::AddSprite(&root, "Space", arcade::Picture("White"), {0, 0}, {20, 11}, -20, {0.05f, 0.05f, 0.12f, 1});
        // The remainders scatter the stars without a random source, so the sky is the same each
        // time: i = 5 lands at (-7, 4).
        for (int i = 0; i < 40; ++i)
          arcade::AddSprite(&root, "Star", arcade::Picture("White"),
                            {static_cast<float>((i * 37) % 170) / 10.f - 8.5f, static_cast<float>((i * 53) % 90) / 10.f - 4.5f},
                            {0.06f, 0.06f}, -19);
        SceneObject* o = SceneObject::Create("Ship", &root);
        auto* ship = o->AddComponent<SpaceShip>();
        auto* body = o->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        body->linearDrag = 0.5f;
        body->angularDrag = 1;
        o->AddComponent<BoxCollider2D>()->size = {1.2f, 1.5f};
        arcade::AddSprite(o, "Picture", arcade::Picture("Ship/Ship"), {0, 0}, {1.28f, 1.6f}, 2);
        auto thruster = [&](const char* name, Vector2 at, float angle) {
          SceneObject* t = SceneObject::Create(name, o);
          t->SetLocalPosition({at.x, at.y, 0});
          t->GetTransform().localRotation = angle;
          // The flame must stay the thruster's first child, as Push and Step reach it with
          // GetChild(0).
          SceneObject* flame = arcade::AddSprite(t, "Flame", arcade::Picture("Ship/Flame"), {0, -0.35f}, {0.3f, 0.6f}, 1)->Object();
          flame->GetTransform().localRotation = 180;
          flame->SetActive(false);
          return t;
        };
        ship->_thruster_0 = thruster("ThrusterRight", {0.55f, -0.4f}, 0);
        ship->_thruster_1 = thruster("ThrusterLeft", {-0.55f, -0.4f}, 0);
        ship->_thruster_2 = thruster("ThrusterMain", {0, -0.75f}, 0);
      },
      [](SceneObject& root) {
        auto* ui = root.AddComponent<ArcadeUI>();
        ui->_type = MiniGameType::Space_Ship;
        ui->Build(arcade::Text("ARCADE_SHIP_TITLE"), arcade::Text("ARCADE_SHIP_HINT"), false);
      });
}
