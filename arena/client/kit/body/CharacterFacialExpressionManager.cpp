/*
 * Turns an expression into a body frame, eye visibility and brow height on three layers found once
 * by Init. Two expressions are kept: the default, and the current one on display. While a quick
 * expression runs, a new default is only stored; Tick shows it when the time is up. A layer that
 * is missing is skipped, so a partial face still works.
 */
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"

#include "arena/client/kit/body/CharacterBodyPart.h"
#include "platform/base/Time.h"

using Expression = CharacterFacialExpressionManager::FacialExpression;

void CharacterFacialExpressionManager::Init() {
  if (_initialised) return;
  _initialised = true;
  // A type found twice: the later layer counts.
  for (CharacterBodyPart* part : Object()->GetComponentsInChildren<CharacterBodyPart>(true)) {
    if (part->type == CharacterBodyPartType::Eyes) Eyes = part;
    if (part->type == CharacterBodyPartType::Brows) Brows = part;
    if (part->type == CharacterBodyPartType::Body) Body = part;
  }
}

void CharacterFacialExpressionManager::SetBrows(float y) {
  if (Brows) Brows->Object()->SetLocalPosition({0, y, 0});
}

void CharacterFacialExpressionManager::BrowsNormal() { SetBrows(0); }
// The offset is negative, so negating it raises the brows: up is 0.01, down is -0.01.
void CharacterFacialExpressionManager::BrowsUp() { SetBrows(-lower_brows_sprite); }
void CharacterFacialExpressionManager::BrowsDown() { SetBrows(lower_brows_sprite); }

void CharacterFacialExpressionManager::SetBodyFrame(int frame) {
  if (Body) Body->SetCurrentSpriteIndex(frame);
}

void CharacterFacialExpressionManager::SetEyes(bool shown) {
  if (Eyes) Eyes->Show(shown);
}

void CharacterFacialExpressionManager::UpdateExpression(Expression expression) {
  CurrentExpression = expression;
  switch (expression) {
    case Expression::Normal: SetEyes(true), BrowsNormal(), SetBodyFrame(0); break;
    case Expression::Concentrating: SetEyes(false), BrowsDown(), SetBodyFrame(1); break;
    case Expression::Screaming: SetEyes(false), BrowsDown(), SetBodyFrame(2); break;
    case Expression::Hurting: SetEyes(false), BrowsUp(), SetBodyFrame(2); break;
    case Expression::Sleeping:
      SetEyes(false), BrowsUp(), SetBodyFrame(1);
      SleepTimer = 0;
      break;
    case Expression::Stunned: SetEyes(false), BrowsUp(), SetBodyFrame(1); break;
  }
}

void CharacterFacialExpressionManager::SetDefaultExpression(Expression expression) {
  DefaultExpression = expression;
  if (!IsTimed) UpdateExpression(expression);
}

void CharacterFacialExpressionManager::ShowQuickExpression(Expression expression, float seconds) {
  IsTimed = true;
  Timer = 0;
  UpdateExpression(expression);
  ExpressionTime = seconds;
}

void CharacterFacialExpressionManager::Tick() {
  const float dt = platform::Time::DeltaTime();
  if (IsTimed) {
    // The fallback comes before the sleep part, so a face that returns to Sleeping starts
    // breathing in the same tick.
    Timer += dt;
    if (Timer >= ExpressionTime) {
      IsTimed = false;
      UpdateExpression(DefaultExpression);
    }
  }
  if (CurrentExpression != Expression::Sleeping) return;
  // A step lasts about 0.3 s. Steps 0 and 1 of each three use frame 2 and step 2 uses frame 1;
  // work is done only when the step changes.
  SleepTimer += dt * 3.3f;
  const int32_t step = static_cast<int32_t>(SleepTimer);
  if (step == currentSleepStep) return;
  currentSleepStep = step;
  if (step % 3 == 2) {
    SetBodyFrame(1);
  } else {
    BrowsUp();
    SetBodyFrame(2);
  }
}
