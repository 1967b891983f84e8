#pragma once
// A ship flown with three thrusters on the 2D physics: the main one pushes along the ship's up,
// the side ones push at its sides and turn it; with no side thrust it turns back to its start angle.
#include "platform/physics/Physics2D.h"
#include "zorv/arcade/games/ArcadeKit.h"

class SpaceShip : public platform::Component {
 public:
  platform::SceneObject* _thruster_0 = nullptr;  // right
  platform::SceneObject* _thruster_1 = nullptr;  // left
  platform::SceneObject* _thruster_2 = nullptr;  // main
  platform::Rigidbody2D* _body = nullptr;
  float r = 5;
  float r_main = 10;
  float stabilizationStrength = 5;
  bool isStabilized = true;
  float originalZAngle = 0;
  // The thrusters being fired.
  bool onUp = false, onLeft = false, onRight = false;

  bool OnUp() const { return onUp; }
  bool OnLeft() const { return onLeft; }
  bool OnRight() const { return onRight; }
  void UpPressed(bool on) { onUp = on; }
  void LeftPressed(bool on) { onLeft = on; }
  void RightPressed(bool on) { onRight = on; }
  void ApplyForceUp();
  void ApplyLeftForce();
  void ApplyRightForce();
  // The straightening torque of this frame (0 while none applies); also adds it to the body.
  float StabilizeRotation(float dt);
  // The angle to turn back, in (-180, 180].
  static float AngleDifference(float original, float current);
  // One frame of thrust and straightening.
  void Step(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void Push(platform::SceneObject* thruster, float force);
  bool _started = false;
};

class MiniGame_SpaceShip : public MiniGame {
 public:
  SpaceShip* Ship = nullptr;
  void OnGameStart() override;

 protected:
  void Tick() override;
};

void RegisterSpaceShipScreen();
