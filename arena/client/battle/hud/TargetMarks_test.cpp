// The rings under the units and the arcs from the acting unit to its targets.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/client/battle/hud/Selector.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/battle/units/Trajectory.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SceneObject;
using platform::Vector3;

// Checks the curve's ends, its height at the middle and its depth, then the straight-line helpers,
// including the cases where both points share one x.
TEST(Arc, ElevenPointsFromSourceToDestination) {
  struct Case {
    Vector3 src, dst;
    float midY;
  };
  // The expected middle is the mean of both heights plus a quarter of the distance. In the second
  // case depth counts towards the distance: the square root of 104 is about 10.2, so the middle
  // lies at about 1 + 2.55 = 3.55. In the third the ends average 2 and the arc adds about 2.24.
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 2.5f},     // H = 0.25 x distance above the line at the middle
      {{4, 1, 2}, {-6, 1, 0}, 1 + 2.5f * std::sqrt(104.f) / 10.f},
      {{0, 0, 0}, {8, 4, 0}, 2 + 0.25f * std::sqrt(80.f)},
  };
  for (const Case& c : cases) {
    const Trajectory::Points p = Trajectory::GetParabolicTrajectory(c.src, c.dst, 0.5f);
    ASSERT_EQ(p.size(), 11u);
    EXPECT_NEAR(p.front().x, c.src.x, 1e-5f);
    EXPECT_NEAR(p.front().y, c.src.y, 1e-5f);
    EXPECT_NEAR(p.back().x, c.dst.x, 1e-4f);
    EXPECT_NEAR(p.back().y, c.dst.y, 1e-4f);
    // Index 5 is the middle of the eleven points.
    EXPECT_NEAR(p[5].y, c.midY, 1e-4f);
    // The whole arc stays at the source's depth, even in the second case, where the destination
    // has z 0 and the source 2.
    for (const Vector3& q : p) EXPECT_FLOAT_EQ(q.z, c.src.z);
  }
  // Two units on one vertical: a straight, finite line.
  const Trajectory::Points up = Trajectory::GetParabolicTrajectory({3, -1, 0}, {3, 4, 0}, 0.5f);
  // The height of 5 is split into ten equal steps of 0.5, from -1 up to 4, while x stays at 3.
  for (size_t i = 0; i < up.size(); ++i) {
    EXPECT_FLOAT_EQ(up[i].x, 3);
    EXPECT_NEAR(up[i].y, -1 + 0.5f * static_cast<float>(i), 1e-5f);
  }
  // The result holds the slope in x and the offset in y: from (1, 1) to (3, 5) the slope is 2 and
  // the offset -1, so x = 3 gives 5.
  const platform::Vector2 line = Trajectory::GetLinearTrajectory({1, 1}, {3, 5});
  EXPECT_FLOAT_EQ(line.x, 2);
  EXPECT_FLOAT_EQ(Trajectory::GetLinearY(line, 3), 5);
  // Points above each other have no finite slope; the expected fallback is slope 1, here with
  // offset 0, a line that still passes through (1, 1).
  const platform::Vector2 same = Trajectory::GetLinearTrajectory({1, 1}, {1, 5});
  EXPECT_FLOAT_EQ(same.x, 1);
  EXPECT_FLOAT_EQ(same.y, 0);
}

// Drives a hand-built marker through its styles, then the arcs on their own, since a marker
// without a unit never reaches them.
TEST(Rings, StylesShowRingArrowGlowAndArcs) {
  platform::testing::HeadlessApp app;
  battle::Selector* selector = nullptr;
  TrajectoryManager* arcs = nullptr;
  SceneObject *arrow = nullptr, *glow = nullptr, *me = nullptr, *actor = nullptr;
  const auto red = platform::Sprite::Load("Sprites/Test/RingRed");
  const auto green = platform::Sprite::Load("Sprites/Test/RingGreen");
  const auto blue = platform::Sprite::Load("Sprites/Test/RingBlue");
  app.BuildScene([&](platform::Scene&) {
    me = SceneObject::Create("Me");
    me->SetPosition({5, 0, 0});
    actor = SceneObject::Create("Actor");
    SceneObject* root = SceneObject::Create("Selector", me);
    selector = root->AddComponent<battle::Selector>();
    SceneObject* ring = SceneObject::Create("Ring", root);
    ring->AddComponent<SelectorTarget>();
    ring->AddComponent<platform::SpriteRenderer>();
    arrow = SceneObject::Create("Arrow", root);
    glow = SceneObject::Create("Glow", root);
    glow->AddComponent<platform::SpriteRenderer>();
    // Set before Init, because Init already calls Select and that hides the arrow and the glow
    // through these pointers.
    selector->_arrow = arrow;
    selector->_glow = glow;
    selector->Red = red, selector->Green = green, selector->Blue = blue;
    SceneObject* manager = SceneObject::Create("Arcs", me);
    arcs = manager->AddComponent<TrajectoryManager>();
    for (const char* name : {"Friendly", "Enemy"}) {
      SceneObject* arc = SceneObject::Create(name, manager);
      arc->AddComponent<Trajectory>();
      SceneObject::Create("Src", arc);
      // Dst is the second child, which the last check relies on when it moves the arc's end
      // through index 1.
      SceneObject::Create("Dst", arc);
    }
  });
  selector->Init(nullptr);
  arcs->Init();
  using T = Selector::SelectorType;
  struct Case {
    T type;
    bool shown, arrowShown;
    platform::SpritePtr ring;
    float glowRed, glowGreen, glowAlpha;
  };
  // The rows run in order on one marker. The first expects no ring image because no style has set
  // one yet; the last sees the green left by the row before it.
  const Case cases[] = {
      {T::None, false, false, nullptr, 0, 0, 0},
      {T::Actor, true, false, blue, 0, 0, 0},
      {T::Target, true, true, red, 1, 0, 0.4f},
      {T::TargetFriendly, true, true, green, 0, 1, 0.4f},
      {T::None, false, false, green, 0, 0, 0},  // the ring image is kept while hidden
  };
  for (const Case& c : cases) {
    selector->Select(c.type);
    EXPECT_EQ(selector->Object()->ActiveSelf(), c.shown) << EnumToString(c.type);
    EXPECT_EQ(arrow->ActiveSelf(), c.arrowShown) << EnumToString(c.type);
    if (c.ring) {
      EXPECT_EQ(selector->SelectorTarget->Renderer->GetSprite(), c.ring) << EnumToString(c.type);
    }
    // The colour is read even while the glow is hidden: it must be fully transparent for None and
    // Actor.
    const platform::Color g = glow->GetComponent<platform::SpriteRenderer>()->GetColor();
    EXPECT_FLOAT_EQ(g.r, c.glowRed);
    EXPECT_FLOAT_EQ(g.g, c.glowGreen);
    EXPECT_FLOAT_EQ(g.a, c.glowAlpha);
  }

  // Arcs: an enemy mark shows the enemy arc from the actor; a friendly one adds the friendly arc;
  // a unit marking itself gets none; any other style hides both.
  arcs->Select(static_cast<int32_t>(T::Target), actor, me);
  EXPECT_TRUE(arcs->EnemyTrajectory->IsActive());
  EXPECT_FALSE(arcs->FriendlyTrajectory->IsActive());
  // The arc ends at the marked object, which stands at x = 5.
  EXPECT_NEAR(arcs->EnemyTrajectory->CurrentPoints().back().x, 5, 1e-4f);
  arcs->Select(static_cast<int32_t>(T::TargetFriendly), actor, me);
  EXPECT_TRUE(arcs->EnemyTrajectory->IsActive());
  EXPECT_TRUE(arcs->FriendlyTrajectory->IsActive());
  EXPECT_EQ(arcs->EnemyTrajectory->GetComponent<platform::LineRenderer>()->PositionCount(), 11);
  arcs->Select(static_cast<int32_t>(T::Actor), actor, me);
  EXPECT_FALSE(arcs->EnemyTrajectory->IsActive());
  EXPECT_FALSE(arcs->FriendlyTrajectory->IsActive());
  // Source and target are the same object here.
  arcs->Select(static_cast<int32_t>(T::TargetFriendly), me, me);
  EXPECT_FALSE(arcs->FriendlyTrajectory->IsActive());

  // A shown arc follows a moving end at its next refresh.
  arcs->Select(static_cast<int32_t>(T::Target), actor, me);
  // Only the arc's own end node moves to x = 9, with no new Select, so the points can change only
  // if the arc reads its ends again while it is shown.
  arcs->EnemyTrajectory->Object()->Children()[1]->SetPosition({9, 0, 0});
  app.StepSeconds(0.4f);
  EXPECT_NEAR(arcs->EnemyTrajectory->CurrentPoints().back().x, 9, 1e-4f);
}

}  // namespace

namespace {

// Checks which picture the target panel takes for an action, from its catalogue entry and an
// optional item sprite name.
TEST(TargetPanel, IconOfTheActionWithFallbacks) {
  // Cached sprites from other tests must not decide the result; the reset at the end does the same
  // for the tests that follow.
  SpritePool::ResetCaches();
  LobbyContent::LoadInternalData();
  LobbyContent::LoadInternalCatalog();
  platform::testing::HeadlessApp app;
  // The cases keep pointers to these strings, so both must outlive the table.
  const std::string potion = "item_95";
  const std::string none = "no_such_item";
  struct Case {
    const char* what;
    const char* itemId;
    const std::string* itemSprite;
    platform::SpritePtr expected;
  };
  // Entry 95 comes three times and differs only in the sprite name: one that exists, none at all,
  // and one without a picture. All three must end at the same item icon.
  const Case cases[] = {
      {"spell", "5750", nullptr, SpritePool::GetSpellSprite("spell_fireball")},
      {"item in use", "95", &potion, SpritePool::GetItemSprite("item_95")},
      // An item entry asked as a spell has no spell icon: its item icon.
      {"item without spell icon", "95", nullptr, SpritePool::GetItemSprite("item_95")},
      {"item without picture", "95", &none, SpritePool::GetItemSprite("item_95")},
  };
  for (const Case& c : cases) {
    CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(c.itemId);
    ASSERT_TRUE(entry) << c.what;
    const platform::SpritePtr icon = TargetSelection::PanelIcon(entry.get(), c.itemSprite);
    ASSERT_TRUE(icon) << c.what;
    EXPECT_EQ(icon, c.expected) << c.what;
    EXPECT_NE(icon, SpritePool::QuestionMark()) << c.what;
  }
  EXPECT_FALSE(TargetSelection::PanelIcon(nullptr, nullptr));
  SpritePool::ResetCaches();
}

}  // namespace
