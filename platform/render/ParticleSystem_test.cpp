/*
 * Steps a whole application frame by frame and checks particle counts, play state and finally
 * pixels. The timings rest on 60 frames to the second, so a lifetime or duration in seconds turns
 * into a number of frames. Most expectations are bounds rather than exact counts, since emission
 * accumulates in floats.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/WorldText.h"

namespace platform {
namespace {

using testsupport::RenderFixture;

class Particles : public RenderFixture {
 protected:
  ParticleSystem* Make(const std::string& name, SceneObject* parent, ParticleSettings s) {
    SceneObject* o = SceneObject::Create(name, parent);
    return o->AddComponent<ParticleSystem>(s);
  }
};

// Half a second at 30 per second gives about 15 particles, well over the 5 asked for.
TEST_F(Particles, StopEmittingLetsParticlesRunOutThenTheSystemIsDead) {
  ParticleSettings s;
  s.rateOverTime = 30;
  s.startLifetime = 0.5f;
  ParticleSystem* ps = Make("Sparks", nullptr, s);
  Frames(30);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_GT(ps->ParticleCount(), 5);
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive()) << "live particles keep it alive";
  int before = ps->ParticleCount();
  app->Step();
  EXPECT_LE(ps->ParticleCount(), before) << "no new particles after stop";
  // With the step above this makes 32 frames after Stop, just past the 30 that the youngest
  // particle lives.
  Frames(31);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  // No frame has run and there is no burst, so only the playing flag makes it alive here.
  ps->Play();
  EXPECT_TRUE(ps->IsAlive());
  ps->Stop(true, true);
  EXPECT_FALSE(ps->IsAlive()) << "stop with clear";
}

TEST_F(Particles, LoopOffFinishesTheCycleAndChildrenCountForAlive) {
  ParticleSettings s;
  s.duration = 1;
  s.startLifetime = 0.25f;
  s.rateOverTime = 20;
  ParticleSystem* root = Make("Effect", nullptr, s);
  // The same settings are reused for the child, which Make takes by value; the root keeps its 0.25
  // s lifetime.
  s.startLifetime = 2;
  s.playOnAwake = false;
  ParticleSystem* child = Make("Smoke", root->Object(), s);
  Frames(90);  // 1.5 s: looping, so still emitting
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
  root->Play();  // already playing: carries on, and starts the child
  EXPECT_TRUE(child->IsPlaying());
  root->SetLoop(false);
  child->SetLoop(false);
  Frames(40);  // the cycle ends at 2 s of the root, 1 s into the child's
  EXPECT_TRUE(root->IsAlive());
  // Now 80 frames after Play: the root is at 2.83 s, its last particles gone by about 2.25 s. The
  // child is at 1.33 s, past its single cycle, but its particles live 2 s.
  Frames(40);
  EXPECT_FALSE(root->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(root->ParticleCount(), 0);
  EXPECT_GT(child->ParticleCount(), 0);
  EXPECT_TRUE(root->IsAlive()) << "the child's particles keep the effect alive";
  EXPECT_FALSE(root->IsAlive(false));
  // Brings the child to 3.5 s, beyond the 3 s at which its last particle can die.
  Frames(130);
  EXPECT_FALSE(root->IsAlive());
}

TEST_F(Particles, BurstsAreEmittedPerCycleAndTimeScaleZeroFreezes) {
  ParticleSettings s;
  s.rateOverTime = 0;
  s.burst = 7;
  s.startLifetime = 10;
  s.duration = 0.5f;
  ParticleSystem* ps = Make("Coins", nullptr, s);
  app->Step();
  EXPECT_EQ(ps->ParticleCount(), 7);
  // A cycle is 30 frames, so 31 in all cross one boundary and add one burst of 7. The 10 s
  // lifetime keeps the first burst in the count.
  Frames(30);
  EXPECT_EQ(ps->ParticleCount(), 14);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(ps->ParticleCount(), 14);
  Time::SetTimeScale(1);
  // Hiding clears; showing again plays on awake.
  ps->Object()->SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Object()->SetActive(true);
  // No frame is stepped after SetActive, so the burst must come from OnShown itself. Seven rather
  // than 14 shows that hiding had cleared the old ones.
  EXPECT_EQ(ps->ParticleCount(), 7);
}

TEST_F(Particles, ParticlesLinesTrailsAndWorldTextDraw) {
  MakeCamera({0, 0, 0, 1});
  ParticleSettings s;
  // Without speed the particle stays on its object, and equal start and end colours make its age
  // irrelevant to the pixel read below.
  s.startSpeed = 0;
  s.startSize = 2;
  s.burst = 1;
  s.rateOverTime = 0;
  s.startColor = {0, 1, 0, 1};
  s.endColor = {0, 1, 0, 1};
  ParticleSystem* ps = Make("Glow", nullptr, s);
  ps->Object()->SetPosition({-5, 2, 0});
  auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-8, -3, 0}, {8, -3, 0}});
  line->SetWidth(0.5f);
  line->SetColor({1, 0, 0, 1});
  SceneObject* mover = SceneObject::Create("Mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->SetWidth(0.6f, 0.6f);
  trail->SetColors({0, 0, 1, 1}, {0, 0, 1, 1});
  trail->SetLifetime(10);
  auto* label = SceneObject::Create("Label")->AddComponent<WorldText>("<b>Урон</b> +12");
  label->Object()->SetPosition({4, 2, 0});
  label->SetFontSize(10);
  label->SetColor({1, 1, 0, 1});
  for (int i = 0; i <= 10; ++i) {
    // Each move of 0.5 exceeds the trail's 0.05 minimum distance, so every step can add a point.
    mover->SetPosition({static_cast<float>(i) * 0.5f, -1, 0});
    app->Step();
  }
  EXPECT_GT(trail->PositionCount(), 5);
  ASSERT_TRUE(Screenshot(testsupport::OutputDir() + "/render-effects.png"));
  // Screenshot only files a request with the application, so another frame is run before pixels
  // are read.
  app->Step();
  // 18 px per unit, origin at (160, 90).
  uint32_t glow = PixelAt(160 - 90, 90 - 36);
  EXPECT_GT(Green(glow), 100) << "particle";
  EXPECT_EQ(Red(PixelAt(160, 90 + 54)), 255) << "line";
  EXPECT_GT(Blue(PixelAt(160 + 36, 90 + 18)), 200) << "trail";
  int yellow = 0;
  // Searches an 80 by 20 pixel box around the label's centre, (4, 2) in the world and (232, 54) on
  // screen, because single glyph pixels are hard to predict.
  for (int y = 90 - 36 - 10; y < 90 - 36 + 10; ++y)
    for (int x = 160 + 72 - 40; x < 160 + 72 + 40; ++x) {
      uint32_t p = PixelAt(x, y);
      if (Red(p) > 200 && Green(p) > 200 && Blue(p) < 80) ++yellow;
    }
  EXPECT_GT(yellow, 30) << "label";
}

}  // namespace
}  // namespace platform
