#pragma once
// A fighter's face: the three frames of its body layer, its eyes and its brows make six
// expressions; a timed one falls back to the default, and a sleeping face breathes.
#include <cstdint>

#include "platform/core/SceneObject.h"

class CharacterBodyPart;

class CharacterFacialExpressionManager : public platform::Component {
 public:
  enum class FacialExpression : int32_t { Normal = 0, Concentrating = 1, Screaming = 2, Hurting = 3, Sleeping = 4, Stunned = 5 };

  CharacterBodyPart* Brows = nullptr;
  CharacterBodyPart* Body = nullptr;
  CharacterBodyPart* Eyes = nullptr;
  int32_t currentSleepStep = 0;
  // The brows' vertical offset.
  float lower_brows_sprite = -0.01f;
  FacialExpression DefaultExpression = FacialExpression::Normal;
  FacialExpression CurrentExpression = FacialExpression::Normal;
  bool IsTimed = false;
  float Timer = 0;
  float ExpressionTime = 0;
  float SleepTimer = 0;

  void Init();
  void UpdateExpression(FacialExpression expression);
  void SetDefaultExpression(FacialExpression expression);
  void ShowQuickExpression(FacialExpression expression, float seconds);
  void RevertToCurrentExpression() { UpdateExpression(DefaultExpression); }
  void BrowsNormal();
  void BrowsUp();
  void BrowsDown();

 protected:
  void OnShown() override { Init(); }
  void Tick() override;

 private:
  void SetBrows(float y);
  void SetBodyFrame(int frame);
  void SetEyes(bool shown);
  bool _initialised = false;
};
