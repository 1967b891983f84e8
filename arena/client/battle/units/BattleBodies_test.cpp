// The drawn bodies of battle units: character sprites dressed from the sprite pool, size and
// effects, facing, placement and the shadow.
#include <gtest/gtest.h>

#include "arena/client/battle/camera/BattleCameraTestSupport.h"
#include "arena/client/battle/units/CharacterSprites.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/data/LobbyContent.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SceneObject;

// Reduces a layer to the name of the sprite a viewer would see. A missing part, a part without a
// sprite and a part whose object is switched off all give "", so an expectation of "" does not
// tell which of the three it was.
std::string Shown(CharacterBodyManager* body, CharacterBodyPartType type) {
  CharacterBodyPart* part = body->GetPart(type);
  if (!part || !part->Shown() || !part->Object()->ActiveSelf()) return "";
  return part->Shown()->Name();
}

// Holds the app and the static sprite caches that the tests share. The tests build their units
// through Make and dress them by calling CharacterSprites::Init themselves, because the look and
// the callbacks differ from test to test.
class BodiesTest : public ::testing::Test {
 protected:
  // The caches go first, so nothing loaded by an earlier test is reused. The pool then has to
  // exist before Make runs, since Make asks SpritePool for the creature portrait.
  void SetUp() override {
    SpritePool::ResetCaches();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    _app.BuildScene([](platform::Scene&) { SceneObject::Create("SpritePool")->AddComponent<SpritePool>(); });
  }
  // The caches are reset through a static call and would outlive the fixture, so they are emptied
  // again for whichever test runs next.
  void TearDown() override { SpritePool::ResetCaches(); }

  // A unit: body root with an animated body holding the drawn body, a shadow with its sprite.
  struct Built {
    Unit* unit;
    Movable* movable;
    Shaddow* shadow;
    UnitGround* ground;
    CharacterSprites* sprites;
  };
  // Builds the whole tree first and runs the Init calls afterwards, since Movable::Init looks for
  // its Animatable and hold point among the children. With `fighter` false the tree has no
  // CharacterBodyManager, which sends CharacterSprites::Init down its creature branch.
  Built Make(UnitNameType kind, int team, bool fighter, platform::Vector3 at = {}) {
    Built b{};
    _app.BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Unit");
      root->SetPosition(at);
      b.unit = root->AddComponent<Unit>();
      b.unit->UnitType = kind;
      b.unit->TeamId = team;
      // AdjustRunningFacingDirection compares the body's x with this value to tell whether the
      // unit stands at home, so it has to match the root's position.
      b.unit->InitialPosition = at;
      SceneObject* body = SceneObject::Create("Movable", root);
      b.movable = body->AddComponent<Movable>();
      SceneObject* anim = SceneObject::Create("Animatable", body);
      anim->AddComponent<Animatable>();
      SceneObject::Create("Hold", anim)->AddComponent<Grabbable>();
      SceneObject* drawn = SceneObject::Create("Sprites", anim);
      b.sprites = drawn->AddComponent<CharacterSprites>();
      // This must stay the first child of the drawn object: CharacterSprites::Init takes the first
      // child as the object it scales.
      SceneObject* sizable = SceneObject::Create("Sizable", drawn);
      if (fighter) {
        sizable->AddComponent<CharacterBodyManager>();
        // Makes one layer for each part type from 0 to 10, named after its type. The bound is
        // inclusive, so there are eleven layers.
        for (int t = 0; t <= 10; ++t) {
          SceneObject* layer = SceneObject::Create(EnumToString(CharacterBodyPartType(t)), sizable);
          layer->AddComponent<platform::SpriteRenderer>();
          layer->AddComponent<CharacterBodyPart>()->type = CharacterBodyPartType(t);
        }
      } else {
        SceneObject::Create("Picture", sizable)
            ->AddComponent<platform::SpriteRenderer>()
            ->SetSprite(SpritePool::GetUnitPortrait("unit_rat"));
      }
      SceneObject* ground = SceneObject::Create("Ground", root);
      b.ground = ground->AddComponent<UnitGround>();
      SceneObject* shadow = SceneObject::Create("Shadow", root);
      b.shadow = shadow->AddComponent<Shaddow>();
      SceneObject::Create("ShadowSprite", shadow)->AddComponent<platform::SpriteRenderer>();
    });
    // The order matters for the last two: the shadow is given the ground. Movable::Init also reads
    // the team set above to choose the starting facing, so the team cannot be set later.
    b.movable->Init(b.unit);
    b.ground->Init(b.unit);
    b.shadow->Init(b.unit, b.ground, 0.25f);
    return b;
  }

  platform::testing::HeadlessApp _app;
};

// Skin 1, hair 2 and beard 3 differ on purpose in the expectations: the digit in "male_body_1_0",
// "male_hair_2_front" or "beard_3" shows which field chose the sprite. Armour and shield are fixed
// here, and a test that needs others overwrites them.
CharacterAppearanceData Fighter(int sex, const char* sword, const char* helmet) {
  CharacterAppearanceData look;
  look.CreationData.Sex = sex;
  look.CreationData.Skin = 1;
  look.CreationData.Hair = 2;
  look.CreationData.Beard = 3;
  look.EquipmentData.SwordId = sword;
  look.EquipmentData.ArmorId = "800";
  look.EquipmentData.HelmetId = helmet;
  look.EquipmentData.ShieldId = "960";
  return look;
}

TEST_F(BodiesTest, AFighterIsDressedFromItsLookAndEquipment) {
  // Team 1 is the right-hand team, which the mirrored hair further down depends on.
  Built b = Make(UnitNameType::Player, 1, true);
  b.sprites->Init(b.unit, Fighter(0, "622", "840"), b.shadow);
  CharacterBodyManager* body = b.sprites->CharacterBodyManager;
  ASSERT_TRUE(body);
  using P = CharacterBodyPartType;
  EXPECT_EQ(Shown(body, P::Body), "male_body_1_0");
  // The body layer carries three sprites, and the one shown at the start is the one whose name
  // ends in 0.
  EXPECT_EQ(body->GetPart(P::Body)->Sprites.size(), 3u);
  EXPECT_EQ(Shown(body, P::Hair), "male_hair_2_front");
  EXPECT_EQ(Shown(body, P::Beard), "beard_3");
  EXPECT_EQ(Shown(body, P::Eyes), "eyes_male");
  EXPECT_EQ(Shown(body, P::Sword), "eq_axe_10");
  EXPECT_EQ(Shown(body, P::Armor), "eq_armor_heavy_1");
  EXPECT_EQ(Shown(body, P::Helmet), "eq_helmet_medium_1");
  EXPECT_EQ(Shown(body, P::Shield), "eq_shield_1");
  EXPECT_TRUE(body->HasShield);
  // The right-hand team's hair is mirrored.
  SceneObject* hair = body->GetPart(P::Hair)->Object();
  EXPECT_FLOAT_EQ(hair->LocalScale().x, -1);
  EXPECT_FLOAT_EQ(hair->LocalPosition().x, -0.01f);
  // The pose only moves the shield layer, by 0.05 along x, and it works here because HasShield was
  // true above.
  b.sprites->SetDefendAnimation(true);
  EXPECT_FLOAT_EQ(body->GetPart(P::Shield)->Object()->LocalPosition().x, 0.05f);

  // A closed helm hides the hair; a woman has no beard; an unknown item leaves its layer as it was.
  platform::LogCapture log;
  // The capture is created before this call so that it holds the message about the unknown item.
  // The sword layer still shows the axe from the first look, which proves that a failed lookup
  // does not clear the layer.
  b.sprites->UpdateInitialCharacterAppearanceData(Fighter(1, "no-such-item", "830"));
  EXPECT_EQ(Shown(body, P::Hair), "");
  EXPECT_EQ(Shown(body, P::Beard), "");
  EXPECT_EQ(Shown(body, P::Body), "female_body_1_0");
  EXPECT_EQ(Shown(body, P::Sword), "eq_axe_10");
  EXPECT_NE(log.Text().find("Item ID not found: no-such-item"), std::string::npos);
  // A robe and a hood let the hair show.
  CharacterAppearanceData mage = Fighter(1, "680", "850");
  // Fighter sets armour "800" for everyone, so the robe has to be put in by hand.
  mage.EquipmentData.ArmorId = "820";
  b.sprites->UpdateCharacterAppearanceData(mage);
  EXPECT_EQ(Shown(body, P::Helmet), "eq_helmet_light_1");
  EXPECT_EQ(Shown(body, P::Armor), "eq_armor_light_1");
  EXPECT_EQ(Shown(body, P::Sword), "eq_staff_1");
  EXPECT_EQ(Shown(body, P::Hair), "female_hair_2_front");
}

// Make adds no body manager here, so Init has to add one and turn the first sprite renderer into
// the Body part. The empty look must not replace the rat's picture.
TEST_F(BodiesTest, ACreatureKeepsItsPictureAsItsBody) {
  Built b = Make(UnitNameType::Rat, 0, false);
  b.sprites->Init(b.unit, CharacterAppearanceData{}, b.shadow);
  ASSERT_TRUE(b.sprites->CharacterBodyManager);
  EXPECT_EQ(Shown(b.sprites->CharacterBodyManager, CharacterBodyPartType::Body), "unit_rat");
  EXPECT_FALSE(b.sprites->CharacterBodyManager->HasShield);
  // Without a shield the defence pose changes nothing.
  b.sprites->SetDefendAnimation(true);
}

// Checks the pure calculation in Transform first, then its effect on a live unit through
// UpdateUnitTransformations.
TEST_F(BodiesTest, EffectsSetSizeSpeedAndPitch) {
  using E = EffectName;
  struct Case {
    std::vector<EffectName> effects;
    bool small;
    float size, animation;
    VoicePitch pitch;
  };
  // Effects multiply in list order. Two Grows on a small unit give 2 x 2 = 4 in size and 0.8 x 0.8
  // = 0.64 in speed. Weaken with Berserk gives 0.75 x 1.1 = 0.825 and 1.4 x 0.95 = 1.33, and the
  // pitch is Low because Berserk comes last. Power has no case in Transform and changes nothing.
  const Case cases[] = {
      {{E::Weaken}, true, 0.75f, 1.4f, VoicePitch::High},
      {{E::Weaken}, false, 0.95f, 1.f, VoicePitch::Initial},
      {{E::Grow, E::Grow}, true, 4.f, 0.64f, VoicePitch::Low},
      {{E::Weaken, E::Berserk}, true, 0.825f, 1.33f, VoicePitch::Low},
      {{E::Berserk}, false, 1.05f, 1.f, VoicePitch::Initial},
      {{E::Etheral, E::DemonForm, E::Power}, false, 1.2f, 0.9f, VoicePitch::Initial},
      {{}, true, 1.f, 1.f, VoicePitch::Initial},
  };
  for (const Case& c : cases) {
    const UnitTransformation t = CharacterSprites::Transform(c.effects, c.small);
    EXPECT_NEAR(t.size, c.size, 1e-5f);
    EXPECT_NEAR(t.animation, c.animation, 1e-5f);
    EXPECT_EQ(t.pitch, c.pitch);
  }
  EXPECT_FLOAT_EQ(CharacterSprites::SizeOf(UnitSize::Tiny), 0.6f);
  // A value outside the enum falls to the default size of 1.
  EXPECT_FLOAT_EQ(CharacterSprites::SizeOf(UnitSize(9)), 1.f);

  // A size change scales the body, resizes the shadow and moves the status bars; effects gone
  // bring the size back.
  Built b = Make(UnitNameType::Rat, 0, false);
  // OnSizeChanged is a plain function pointer, so the lambda cannot capture. A static variable can
  // be used in it without a capture.
  static float share = 0;
  b.sprites->OnSizeChanged = [](Unit*, float s) { share = s; };
  b.sprites->Init(b.unit, CharacterAppearanceData{}, b.shadow);
  // The unit's own pitch is set to High so that it differs from the Low that Grow gives. Otherwise
  // the return to it further down would prove nothing.
  b.unit->InitialPitchLevel = SoundPitchLevels::PitchLevel::High;
  b.sprites->UpdateUnitTransformations({E::Grow});
  EXPECT_EQ(b.unit->PitchLevel, SoundPitchLevels::PitchLevel::Low);
  EXPECT_FLOAT_EQ(b.sprites->SizableTransform->LocalScale().x, 2.f);
  EXPECT_FLOAT_EQ(b.shadow->ShaddowTransform->LocalScale().x, 2.f);
  EXPECT_FLOAT_EQ(share, 2.f);
  // Each call starts again from size 1 and does not build on the last one, so an empty list alone
  // undoes Grow.
  b.sprites->UpdateUnitTransformations({});
  EXPECT_EQ(b.unit->PitchLevel, SoundPitchLevels::PitchLevel::High);
  EXPECT_FLOAT_EQ(b.sprites->SizableTransform->LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(share, 1.f);
  // A boss under Weaken shrinks only a little.
  Built boss = Make(UnitNameType::Boss_Lich, 1, false);
  boss.sprites->Init(boss.unit, CharacterAppearanceData{}, boss.shadow);
  // A boss takes the gentler branch: size 0.95 where a rat would get 0.75, with no change of
  // voice.
  EXPECT_EQ(boss.sprites->UpdateUnitTransformations({E::Weaken}).pitch, VoicePitch::Initial);
  EXPECT_NEAR(boss.sprites->CurrentSize, 0.95f, 1e-5f);
}

// In these cases a negative x scale stands for facing left, so each check compares the sign of the
// scale as well as the recorded direction. The two could drift apart if a flip were done twice.
TEST_F(BodiesTest, FacingByTeamAndTurningCreatures) {
  struct Case {
    UnitNameType kind;
    int team;
    float startX, targetX;
    DirectionType facingAtStart, facingAfter;
  };
  const Case cases[] = {
      {UnitNameType::Rat, 0, 0, 5, DirectionType::Right, DirectionType::Right},
      {UnitNameType::Rat, 0, 0, -5, DirectionType::Right, DirectionType::Left},
      {UnitNameType::Rat, 1, 3, 8, DirectionType::Left, DirectionType::Right},
      // At home with the goal there: the team's home direction.
      {UnitNameType::Rat, 1, 3, 3.005f, DirectionType::Left, DirectionType::Left},
      // Fighters and bosses never turn.
      {UnitNameType::Player, 1, 3, 8, DirectionType::Left, DirectionType::Left},
      {UnitNameType::Boss_Lich, 0, 0, -5, DirectionType::Right, DirectionType::Right},
  };
  for (const Case& c : cases) {
    // A new unit for each case keeps one case's flip out of the next. startX is both the position
    // and the home position.
    Built b = Make(c.kind, c.team, false, {c.startX, 0, 0});
    EXPECT_EQ(b.movable->CurrentDirection, c.facingAtStart);
    EXPECT_EQ(b.movable->Object()->LocalScale().x < 0, c.facingAtStart == DirectionType::Left);
    // For the rat at 3 with its goal at 3.005 the distance is 0.005, inside the 0.01 limit, and it
    // stands at home. It therefore keeps the team's facing, Left, although the goal lies slightly
    // to its right.
    b.movable->AdjustRunningFacingDirection(c.targetX);
    EXPECT_EQ(b.movable->CurrentDirection, c.facingAfter) << EnumToString(c.kind) << " to " << c.targetX;
    EXPECT_EQ(b.movable->Object()->LocalScale().x < 0, c.facingAfter == DirectionType::Left);
  }
  Built b = Make(UnitNameType::Player, 0, false);
  const float x = b.movable->Object()->LocalScale().x;
  // Asking for the facing the body already has must leave the scale alone, since a flip is a
  // change of sign and a needless one would turn the body round.
  b.movable->SetDirection(DirectionType::Right);
  EXPECT_FLOAT_EQ(b.movable->Object()->LocalScale().x, x);
  b.movable->SetDirection(DirectionType::Left);
  EXPECT_FLOAT_EQ(b.movable->Object()->LocalScale().x, -x);
}

TEST_F(BodiesTest, PositionWritesAndTimeScaleEvents) {
  Built b = Make(UnitNameType::Player, 0, false, {0, 0, 0});
  // The depth of 3 is put on the object directly, past Movable::SetPosition, so a later z of 3 or
  // 0 shows whether SetPosition wrote to the object.
  b.movable->Object()->SetLocalPosition({0, 0, 3});
  // The first write of (0, 0) leaves the body where it is; later changes move it with z 0.
  b.movable->SetPosition({0, 0});
  EXPECT_FLOAT_EQ(b.movable->Object()->Position().z, 3);
  b.movable->SetPosition({1.5f, -2});
  EXPECT_FLOAT_EQ(b.movable->Position().x, 1.5f);
  EXPECT_FLOAT_EQ(b.movable->Object()->Position().z, 0);
  // The time scale is global, not part of the unit. The sequence ends with EndSlowMotion, which
  // puts it back to 1 for the tests that follow.
  b.movable->StartSlowMotion();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.25f);
  b.movable->SpeedUpTime();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.6f);
  b.movable->EndSlowMotion();
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.f);
  b.movable->SetMoving(1);
  EXPECT_TRUE(b.movable->IsMoving);
  b.movable->SetMoving(0);
  EXPECT_FALSE(b.movable->IsMoving);
}

TEST(ShadowSize, ShrinksWithHeightDownToAFifth) {
  // Rectangle height 0.25: the constant is 1 / (4 x 0.25) = 1.
  struct Case {
    float height;
    bool worldMap;
    float factor;
  };
  // In battle each 0.1 of height takes 0.2 off: 0.1 gives 0.8, 0.4 gives 0.2, and 5 stays at 0.2.
  // A height below the ground counts by its size alone. On the world map the same factor takes
  // four times the height: 0.4 gives 0.8 and 1.6 gives 0.2. A height that is not a number leaves
  // the shadow at full size.
  const Case cases[] = {
      {0, false, 1},      {0.1f, false, 0.8f}, {-0.1f, false, 0.8f}, {0.4f, false, 0.2f}, {5, false, 0.2f},
      {0.4f, true, 0.8f}, {1.6f, true, 0.2f},  {std::nanf(""), false, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Shaddow::SizeFactor(c.height, 1, c.worldMap), c.factor, 1e-5f) << c.height << " " << c.worldMap;
}

TEST_F(BodiesTest, TheShadowStaysOnTheGroundAndGivesTheUnitItsDepth) {
  // This has to run before the camera is built, because without one the depth is 0 whatever the
  // point.
  EXPECT_FLOAT_EQ(DepthFinder::UpdateDepth({0, 3}), 0);
  Built b = Make(UnitNameType::Player, 0, false);
  b.ground->SetPosition({0, -1, 0});
  // 99 is a value that no placement here produces, so finding it afterwards means the callback did
  // not run.
  static float depth = 99;
  auto take = [](Unit*, float z) { depth = z; };
  // The shadow takes x from the body and y from the ground, which gives (2, -1). The body is 0.2 -
  // (-1) = 1.2 above the ground, so the scale is already at its lower limit of 0.2.
  b.shadow->PlaceShadow({2, 0.2f, 0}, take);
  // No camera: placed, no depth.
  EXPECT_FLOAT_EQ(b.shadow->Position().x, 2);
  EXPECT_FLOAT_EQ(b.shadow->Position().y, -1);
  EXPECT_FLOAT_EQ(depth, 99);
  EXPECT_NEAR(b.shadow->Object()->LocalScale().x, 0.2f, 1e-5f);
  // A negative size is cut off at 0 and does not mirror the shadow.
  b.shadow->ChangeShadowSize(-3);
  EXPECT_FLOAT_EQ(b.shadow->ShaddowTransform->LocalScale().x, 0);

  // From here on there is a camera, so PlaceShadow reports a depth. A second unit is built so that
  // nothing from the first half carries over.
  camera_test::BuildCamera(_app);
  Built c = Make(UnitNameType::Player, 0, false);
  c.ground->SetPosition({0, -2, 0});
  // The body is exactly at ground height, so the shadow keeps its full scale, and the depth is 0.1
  // x -2 = -0.2.
  c.shadow->PlaceShadow({0, -2, 0}, take);
  // The ground plane's depth: 0.1 per unit up the screen.
  EXPECT_NEAR(depth, -0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(c.shadow->Object()->LocalScale().x, 1);
  EXPECT_NEAR(DepthFinder::UpdateDepth({0, 3}), 0.3f, 1e-5f);
  // World-map mode: no depth, gentler shrinking.
  depth = 99;
  c.shadow->SetOnWorldMap();
  c.ground->SetPosition({0, -3, 0});
  // The body is 0.4 above the ground, which gives 0.8 on the world map where battle would give
  // 0.2.
  c.shadow->PlaceShadow({0, -2.6f, 0}, take);
  EXPECT_FLOAT_EQ(depth, 99);
  EXPECT_NEAR(c.shadow->Object()->LocalScale().x, 0.8f, 1e-5f);
}

}  // namespace

namespace {

// Sends events by the names that animation clips carry and checks their results on the unit, the
// body, the clock and the camera hooks.
TEST_F(BodiesTest, ClipEventsReachTheBodyByName) {
  Built b = Make(UnitNameType::Rat, 0, false);
  std::vector<std::string> camera;
  platform::Lifetimed owner;
  // The zoom factor is noted in whole tenths, so 0.7 is stored as "zoom 7" and 0.5 by the hard
  // zoom as "hard 5".
  Unit::Seams::ZoomInOnUnit.Add(&owner, [&](Unit&, float s) { camera.push_back("zoom " + std::to_string(int(s * 10))); });
  Unit::Seams::HardZoomInOnUnit.Add(&owner, [&](Unit&, float s) { camera.push_back("hard " + std::to_string(int(s * 10))); });
  Unit::Seams::ReturnToOrigin.Add(&owner, [&] { camera.push_back("origin"); });
  // Returns what ReceiveAnimationEvent returns, which tells whether the name was known.
  auto send = [&](const char* name, int32_t value = 0) {
    platform::AnimationEvent e;
    e.functionName = name;
    e.intParameter = value;
    return b.movable->ReceiveAnimationEvent(e);
  };
  struct Case {
    const char* event;
    int32_t value;
    std::function<bool()> holds;
  };
  // The rows run in order on one unit and lean on each other. SetMoving with 2 clears the flag, so
  // OnWaitStateEntered can be seen setting it again. The Top row only means something after Left
  // has been set. The time scales can be compared exactly because they are stored from the same
  // constants.
  const Case cases[] = {
      {"StartAnimating", 0, [&] { return b.unit->IsAnimating(); }},
      {"StopAnimating", 0, [&] { return !b.unit->IsAnimating(); }},
      {"SetOnTriggerAnimation", 1, [&] { return b.unit->OnTriggerAnimation; }},
      {"SetOnTriggerAnimation", 0, [&] { return !b.unit->OnTriggerAnimation; }},
      {"SetMoving", 1, [&] { return b.movable->IsMoving; }},
      {"SetMoving", 2, [&] { return !b.movable->IsMoving; }},
      {"OnWaitStateEntered", 0, [&] { return b.movable->IsMoving; }},
      {"StartSlowMotion", 0, [&] { return platform::Time::TimeScale() == 0.25f; }},
      {"SpeedUpTime", 0, [&] { return platform::Time::TimeScale() == 1.6f; }},
      {"EndSlowMotion", 0, [&] { return platform::Time::TimeScale() == 1.f; }},
      {"SetDirection", static_cast<int32_t>(DirectionType::Left),
       [&] { return b.movable->CurrentDirection == DirectionType::Left; }},
      // Neither facing: ignored rather than mirroring the body.
      {"SetDirection", static_cast<int32_t>(DirectionType::Top),
       [&] { return b.movable->CurrentDirection == DirectionType::Left; }},
      {"SoftZoom", 0, [&] { return !camera.empty() && camera.back() == "zoom 7"; }},
      {"HardZoom", 0, [&] { return camera.back() == "hard 5"; }},
      {"ZoomToOrigin", 0, [&] { return camera.back() == "origin"; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(send(c.event, c.value)) << c.event;
    EXPECT_TRUE(c.holds()) << c.event << " " << c.value;
  }
  EXPECT_FALSE(send("NoSuchClipEvent"));
  // The expectations above do not stop the test when one fails, so the global time scale is put
  // back to 1 here in any case.
  b.movable->EndSlowMotion();
}

}  // namespace
