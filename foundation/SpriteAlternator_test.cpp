// The sprite alternator: the default-to-alternate map, the frame number of a sprite's name, and
// staying off until a valid group is chosen.
#include "foundation/SpriteAlternator.h"

#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessApp.h"

using namespace platform;

namespace {

struct Body {
  // Members are built in this order, so the app exists before the texture loads and outlives it at
  // the end.
  platform::testing::HeadlessApp app;
  std::shared_ptr<Texture> texture = Texture::Load("Zorv/Arcade/White");
  SpriteRenderer* renderer = nullptr;
  SpriteAlternator* alternator = nullptr;
  Body() {
    app.BuildScene([&](Scene&) {
      SceneObject* o = SceneObject::Create("Body");
      // The renderer sits on a child, so the alternator has to search below its own object to find
      // it.
      renderer = SceneObject::Create("Picture", o)->AddComponent<SpriteRenderer>();
      alternator = o->AddComponent<SpriteAlternator>();
    });
  }
  // The sprites share one texture and rectangle, so only identity and name tell them apart.
  SpritePtr Make(const std::string& name) { return Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, name); }
};

TEST(SpriteAlternator, MapsEachDefaultToItsAlternateAfterTheFrame) {
  Body b;
  const SpritePtr idle = b.Make("Idle"), walk = b.Make("Walk"), stray = b.Make("Stray");
  const SpritePtr greenIdle = b.Make("GreenIdle"), greenWalk = b.Make("GreenWalk");
  b.alternator->_defaults = {idle, walk};
  // Alternates pair with defaults by position: walk is second in `_defaults`, so group 0 answers
  // with its second sprite, greenWalk.
  b.alternator->_alternates = {{{greenIdle, greenWalk}}, {{b.Make("RedIdle"), b.Make("RedWalk")}}};
  b.renderer->SetSprite(idle);
  b.app.Step();
  EXPECT_FALSE(b.alternator->Enabled()) << "no group chosen yet";
  EXPECT_EQ(b.renderer->GetSprite(), idle);

  b.alternator->SetAlternateIndex(0);
  EXPECT_TRUE(b.alternator->Enabled());
  EXPECT_EQ(b.alternator->SpriteBody.Get(), b.renderer) << "found among the children";
  b.app.Step();
  EXPECT_EQ(b.renderer->GetSprite(), greenIdle);
  // The renderer is given a default again, as an animation would do, and the next step swaps it.
  b.renderer->SetSprite(walk);
  b.app.Step();
  EXPECT_EQ(b.renderer->GetSprite(), greenWalk);
  // A sprite outside the map gets the last alternate applied.
  b.renderer->SetSprite(stray);
  b.app.Step();
  EXPECT_EQ(b.renderer->GetSprite(), greenWalk);

  // Two groups exist, so the valid indices are 0 and 1.
  b.alternator->SetAlternateIndex(5);
  EXPECT_FALSE(b.alternator->Enabled()) << "an index outside the groups";
}

TEST(SpriteAlternator, WithoutDefaultsTheNamesFrameNumberPicksTheSprite) {
  Body b;
  const SpritePtr frame0 = b.Make("Alt_0"), frame2 = b.Make("Alt_2");
  // With `_defaults` left empty the name decides: "Walk_2" gives 2, which picks index 2 of the
  // group, frame2.
  b.alternator->_alternates = {{{frame0, b.Make("Alt_1"), frame2}}};
  b.alternator->SetAlternateIndex(0);
  b.renderer->SetSprite(b.Make("Walk_2"));
  b.app.Step();
  EXPECT_EQ(b.renderer->GetSprite(), frame2);
  // A name that gives no number changes nothing.
  b.renderer->SetSprite(b.Make("ab"));
  b.app.Step();
  EXPECT_EQ(b.renderer->GetSprite()->Name(), "ab");
  // A frame the group lacks turns the alternator off.
  b.renderer->SetSprite(b.Make("Walk_9"));
  // The group holds frames 0 to 2, so 9 has no sprite.
  b.app.Step();
  EXPECT_FALSE(b.alternator->Enabled());
}

TEST(SpriteAlternator, FrameNumbersComeFromTheLastThreeCharacters) {
  struct Case {
    const char* name;
    std::optional<int> frame;
  };
  // "Walk_12" ends in "_12" and gives 12, while "ab" is too short to give a number. "x__" gives 0,
  // which is a frame, not a missing number.
  for (Case c : {Case{"Walk_5", 5}, Case{"Walk_12", 12}, Case{"Walk123", 123}, Case{"ab", std::nullopt},
                 Case{"Walkab", std::nullopt}, Case{"a_b", std::nullopt}, Case{"x__", 0}})
    EXPECT_EQ(SpriteAlternator::FrameNumber(c.name), c.frame) << c.name;
}

}  // namespace
