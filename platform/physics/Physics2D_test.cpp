/*
 * Checks rays, point and circle queries, contact events and shapeless bodies on a headless
 * application stepping 0.02 seconds at a time. The fixture gives each test an empty world and
 * installs only the physics system itself; tests then build objects from components and read
 * results from queries, transforms and a handler that counts contacts.
 */
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/application/Application.h"
#include "platform/base/Time.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

class Contacts : public Component, public ContactHandler2D {
 public:
  int triggerEnter = 0, triggerExit = 0, collisions = 0;
  Vector2 firstPoint;
  void OnTriggerEnter2D(Collider2D*) override { ++triggerEnter; }
  void OnTriggerExit2D(Collider2D*) override { ++triggerExit; }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // Only the first collision may store its point, so later bounces do not overwrite the landing
    // spot.
    if (collisions++ == 0 && c.ContactCount() > 0) firstPoint = c.contacts[0].point;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::Reset();
    Physics2D::Reset();
    app = std::make_unique<Application>(AppOptions{.headless = true, .width = 64, .height = 64, .fixedDt = 0.02f});
    app->Start();
    InstallPhysics(*app);
  }
  void TearDown() override {
    // Objects go first, while the Box2D world that their components point into still exists.
    World::Get().Reset();
    Physics2D::Reset();
  }
  SceneObject* Box(const char* name, Vector2 at, Vector2 size, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLocalPosition(at);
    o->SetLayer(layer);
    // The size is set after the collider is added; if a shape was already built at the default
    // size, the next step or query sees the changed key and rebuilds it.
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  std::unique_ptr<Application> app;
};

TEST_F(PhysicsTest, RayThroughTwoCollidersReportsBothNearestFirstAndHonoursTheMask) {
  Box("far", {10, 0}, {1, 1}, 2);
  Box("near", {4, 0}, {1, 1}, 1);
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->Object()->Name(), "near");
  EXPECT_EQ(hits[1].collider->Object()->Name(), "far");
  // The box centred on x = 4 is 1 wide, so its near face is at 3.5. That is also why the ray of
  // length 2 below finds nothing.
  EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3);
  EXPECT_NEAR(hits[0].point.x, 3.5f, 1e-3);
  auto masked = Physics2D::RaycastAll({0, 0}, {1, 0}, 0, 1 << 2);
  ASSERT_EQ(masked.size(), 1u);
  EXPECT_EQ(masked[0].collider->Object()->Name(), "far");
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {1, 0}, 2).empty());
}

TEST_F(PhysicsTest, PointQueriesAreExactNotBroadPhase) {
  SceneObject* b = Box("box", {0, 0}, {2, 2});
  auto* c = b->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(c->OverlapPoint({0.9f, 0.9f}));
  EXPECT_FALSE(c->OverlapPoint({1.05f, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint({1.05f, 0}), nullptr);  // inside the fattened box only
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), c);
  // The box ends at x = 1. A circle of radius 0.5 at 1.4 reaches back to 0.9 and overlaps; at 1.6
  // it reaches only 1.1 and misses.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.4f, 0}, 0.5f).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1.6f, 0}, 0.5f).empty());
  Bounds2D bounds = c->Bounds();
  EXPECT_NEAR(bounds.max.x, 1, 1e-4);
  EXPECT_NEAR(bounds.min.y, -1, 1e-4);
}

TEST_F(PhysicsTest, FallingBodyLandsAndTriggersEnterAndExitOnce) {
  // The ground's top is at -1 + 0.5 = -0.5, so a ball of radius 0.5 touches there and rests with
  // its centre at 0. The 200 steps give 4 seconds, while the fall takes a little over one.
  Box("ground", {0, -1}, {20, 1});
  SceneObject* zone = Box("zone", {0, 3}, {4, 1});
  zone->GetComponent<BoxCollider2D>()->isTrigger = true;
  zone->GetComponent<BoxCollider2D>()->Refresh();
  auto* zoneEvents = zone->AddComponent<Contacts>();
  SceneObject* ball = SceneObject::Create("ball");
  ball->SetLocalPosition({0, 6});
  ball->AddComponent<CircleCollider2D>()->radius = 0.5f;
  ball->AddComponent<Rigidbody2D>();
  auto* ballEvents = ball->AddComponent<Contacts>();
  for (int i = 0; i < 200; ++i) app->Step();
  EXPECT_EQ(zoneEvents->triggerEnter, 1);
  EXPECT_EQ(zoneEvents->triggerExit, 1);
  EXPECT_EQ(ballEvents->collisions, 1);
  EXPECT_NEAR(ballEvents->firstPoint.y, -0.5f, 0.05f);
  EXPECT_NEAR(ball->Position().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, ABodyWithoutShapesFallsAndTurnsWhetherItNeverHadOneOrLostIt) {
  struct Row {
    const char* what;
    bool collider;
  };
  for (const Row row : {Row{"never had a shape", false}, Row{"its shape switched off", true}}) {
    SceneObject* o = SceneObject::Create(row.what);
    o->SetLocalPosition({0, 5});
    if (row.collider) o->AddComponent<BoxCollider2D>();
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Static);
    app->Step();
    if (row.collider) o->GetComponent<BoxCollider2D>()->SetEnabled(false);
    body->SetBodyType(BodyType::Dynamic);
    body->AddTorque(400);
    // Twenty steps are 0.4 seconds, enough to fall about 0.78 from y = 5, well below the 4.9
    // limit.
    for (int i = 0; i < 20; ++i) app->Step();
    EXPECT_LT(o->Position().y, 4.9f) << row.what;
    EXPECT_NE(body->AngularVelocity(), 0.f) << row.what;
    SceneObject::Destroy(o);
    app->Step();
  }
}

}  // namespace
