/*
 * Checks the particle emitter by stepping it with chosen time steps and reading its state after
 * them. Make builds an emitter in a scene and the tests drive it from Playing or Exploding through
 * Finishing to Finished, watching its particles pass between ParticlePoolList and
 * ParticleDisplayedList. The bounce and fade tests call Move on a particle directly, so they
 * depend on its arithmetic alone.
 */
#include "arena/client/battle/effects/ParticleEffect.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SceneObject;
using State = ParticleEffect::ParticleEffectState;

class ParticleEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Make names this template in _particleTemplate, so it has to be registered before an emitter
    // is made. The sprite renderer gives each particle a colour to fade.
    platform::Templates::Register("Tests/Spark", [](SceneObject& root) { root.AddComponent<platform::SpriteRenderer>(); });
  }
  void TearDown() override { platform::Templates::Clear(); }

  // configure runs last, so a test can override the defaults set here. The scene owns the emitter;
  // the returned pointer is only for use while app lives.
  ParticleEffect* Make(const std::function<void(ParticleEffect&)>& configure) {
    ParticleEffect* effect = nullptr;
    app.BuildScene([&](platform::Scene&) {
      effect = SceneObject::Create("Sparks")->AddComponent<ParticleEffect>();
      effect->_particleTemplate = "Tests/Spark";
      effect->_fixedXAxis = effect->_fixedYAxis = true;
      configure(*effect);
    });
    return effect;
  }

  platform::testing::HeadlessApp app;
};

TEST_F(ParticleEffectTest, LifeTimeDecidesWhetherAndWhenTheEmitterFinishes) {
  int finished = 0;
  ParticleEffect* forever = Make([](ParticleEffect& e) {
    e._numberOfParticles = 4;
    e._generationSpeed = 50;
    e._lifeTime = 0.3f;
  });
  // 120 steps of 0.05 s are 6 s, or twenty particle lives, and with no _effectLifeTime set the
  // emitter is still playing.
  for (int i = 0; i < 120; ++i) forever->Step(0.05f);
  EXPECT_EQ(forever->State(), State::Playing);

  ParticleEffect* timed = Make([](ParticleEffect& e) {
    e._numberOfParticles = 4;
    e._generationSpeed = 50;
    e._lifeTime = 0.3f;
    e._effectLifeTime = 1;
  });
  timed->OnFinish = [&] { ++finished; };
  // 19 steps reach 0.95 s, just short of the effect's 1 s.
  for (int i = 0; i < 19; ++i) timed->Step(0.05f);
  EXPECT_EQ(timed->State(), State::Playing);
  timed->Step(0.05f);  // one second has passed: the shown particles still end their lives
  EXPECT_EQ(timed->State(), State::Finishing);
  EXPECT_FALSE(timed->ParticleDisplayedList.empty());
  // Another 2 s is well past the 0.3 s a particle lives, so the last one has gone. OnFinish must
  // have run once, not on every step after the end.
  for (int i = 0; i < 40; ++i) timed->Step(0.05f);
  EXPECT_EQ(timed->State(), State::Finished);
  EXPECT_EQ(finished, 1);
}

TEST_F(ParticleEffectTest, EmissionWaitsForFreeParticlesAndARateOfZeroEmitsNothing) {
  ParticleEffect* few = Make([](ParticleEffect& e) {
    e._numberOfParticles = 2;
    e._generationSpeed = 500;  // wants one every 0.01 s: more than two can give
    e._lifeTime = 0.5f;
  });
  for (int i = 0; i < 5; ++i) few->Step(0.1f);
  EXPECT_EQ(few->ParticleDisplayedList.size(), 2u);
  EXPECT_TRUE(few->ParticlePoolList.empty());
  few->Step(0.35f);  // the first one's life ends and it is free again
  // The freed particle may be shown again within the same step, so only the sum of both lists is
  // fixed.
  EXPECT_EQ(few->ParticlePoolList.size() + few->ParticleDisplayedList.size(), 2u);

  platform::LogCapture log;
  ParticleEffect* still = Make([](ParticleEffect& e) {
    e._numberOfParticles = 3;
    e._generationSpeed = 0;
    e._lifeTime = 1;
  });
  for (int i = 0; i < 30; ++i) still->Step(0.1f);
  EXPECT_TRUE(still->ParticleDisplayedList.empty());
  EXPECT_TRUE(log.Contains("emits nothing"));
}

TEST_F(ParticleEffectTest, ExplodingShowsEveryParticleInOneFrameThenFinishes) {
  ParticleEffect* burst = Make([](ParticleEffect& e) {
    e._state = State::Exploding;
    e._numberOfParticles = 6;
    e._lifeTime = 0.2f;
  });
  burst->Step(0.01f);
  EXPECT_EQ(burst->ParticleDisplayedList.size(), 6u);
  EXPECT_EQ(burst->State(), State::Finishing);
  for (int i = 0; i < 5; ++i) burst->Step(0.05f);
  EXPECT_EQ(burst->State(), State::Finished);
}

// One particle flown straight down from y = 1 under gravity 2: it goes below y = 0 at 1.25 s.
TEST_F(ParticleEffectTest, AParticleBelowTheGroundBouncesWithItsElasticityOrSlides) {
  for (float elasticity : {0.5f, 0.f}) {
    ParticleEffect::Particle p;
    p.IsVisible = true;
    p._lifeTime = 10;
    p.PositionInitial = {0, 1, 0};
    p.Velocity = p.VelocityInitial = {3, 0, 0};
    p.gravity = 2;
    p.elasticity = elasticity;
    for (int i = 0; i < 5; ++i) p.Move(0.25f);  // at 1 s y is 0; at 1.25 s below it, falling at 2.5
    // y is now 1 - 2 * 1.25 * 1.25 / 2 = -0.5625. The new upward speed is 0.5 * 2.5 = 1.25, or 0
    // without elasticity, while the sideways speed stays 3. With gravityTimer back at 0 the next
    // fall starts afresh.
    EXPECT_NEAR(p.VelocityInitial.y, elasticity * 2.5f, 1e-4f) << elasticity;
    EXPECT_FLOAT_EQ(p.VelocityInitial.x, 3);
    EXPECT_FLOAT_EQ(p.gravityTimer, 0);
  }
}

TEST_F(ParticleEffectTest, WithTheDefaultAlphaAParticleStaysOpaqueForFortyPercentOfItsLife) {
  ParticleEffect* effect = Make([](ParticleEffect& e) {
    e._state = State::Exploding;
    e._numberOfParticles = 1;
    e._lifeTime = 1;
  });
  effect->Step(0.001f);
  ASSERT_EQ(effect->ParticleDisplayedList.size(), 1u);
  ParticleEffect::Particle& p = effect->ParticleDisplayedList[0];
  const float start = 0.999f;  // life left after the first frame
  struct Case { float step; float alpha; };
  float life = start;
  // Alpha is the life left divided by 0.6, capped at 1: 0.699 left gives 1, 0.499 gives about
  // 0.832 and 0.199 about 0.332.
  for (Case c : {Case{0.3f, 1.f}, Case{0.2f, (start - 0.5f) / 0.6f}, Case{0.3f, (start - 0.8f) / 0.6f}}) {
    p.Move(c.step);
    life -= c.step;
    EXPECT_NEAR(p.alpha, c.alpha, 1e-4f) << life;
    EXPECT_NEAR(p.SpriteDrawer->GetColor().a, c.alpha, 1e-4f);
  }
}

TEST_F(ParticleEffectTest, HidingFreesEveryParticleAndAFinishedEmitterStaysQuietUntilItsStateIsSet) {
  ParticleEffect* effect = Make([](ParticleEffect& e) {
    e._state = State::Exploding;
    e._numberOfParticles = 3;
    e._lifeTime = 0.1f;
  });
  effect->Step(0.01f);
  // Only 0.01 s of the 0.1 s life has passed, so it is the hiding that empties the list, not age.
  effect->Object()->SetActive(false);
  EXPECT_TRUE(effect->ParticleDisplayedList.empty());
  EXPECT_EQ(effect->ParticlePoolList.size(), 3u);
  for (const auto& p : effect->ParticlePoolList) EXPECT_FALSE(p.ParticleTransform->ActiveSelf());
  effect->Object()->SetActive(true);
  effect->Step(0.01f);
  EXPECT_EQ(effect->State(), State::Finished);
  for (int i = 0; i < 10; ++i) effect->Step(0.05f);
  EXPECT_TRUE(effect->ParticleDisplayedList.empty());
  effect->SetState(State::Exploding);
  effect->Step(0.01f);
  EXPECT_EQ(effect->ParticleDisplayedList.size(), 3u);
}

}  // namespace
