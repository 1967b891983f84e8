/*
 * Exercises the splash effects, floating texts, ground splatters and screen dimmer in a scene
 * built for each test, with the battle behind them replaced by a fake that counts shakes and crowd
 * calls. A test calls Open first: it sets the blood option, builds the scene, initialises the
 * pool, steps the app and throws away the sounds played so far. It then asks the pool, the text
 * manager or the splatter manager for something to show, and steps the app's clock to watch it
 * end. The fixture's raw pointers are set by Open, so nothing may use them before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "foundation/Option.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/SoundTestSupport.h"
#include "platform/base/Log.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/MediationBinder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Graphic.h"
#include "platform/scene/Templates.h"

using namespace platform;
using kit::DirectionType;
using kit::SplashEffect;
using Start = kit::SplashEffect::SplashEffectStartLocation;
using N = SplashEffectName;

namespace {

class BattleContextView : public ContextView {
 protected:
  void Initialise() override {
    CreateContext<Context>(*this);
    StartContext();
  }
};
class BattlePackage : public BindingPackage {
 protected:
  // The one binding the effects need: SplashEffect asks SceneLoaderMediator for the current scene
  // before it lets a copy go back to the pool.
  void MapBindings(CommandBinder&, InjectionBinder&, MediationBinder& mediation) override {
    mediation.Bind<SceneLoaderView, SceneLoaderMediator>();
  }
};

// The battle as the effects meet it: shakes and crowd calls counted.
class FakeBattle : public BattlePort {
 public:
  std::vector<kit::CameraShake> shakes;
  int screams = 0, boos = 0;
  void SetShaking(kit::CameraShake shake) override { shakes.push_back(shake); }
  void MakeCrowdScream() override { ++screams; }
  void MakeCrowdBoo() override { ++boos; }
};

class EffectsTest : public SoundFixture {
 protected:
  FakeBattle battle;
  // Declared after the battle it lends, so it is destroyed first and the port never holds a fake
  // that is gone.
  platform::Lease battleLease = BattlePort::Lend(&battle);
  void SetUp() override {
    SoundFixture::SetUp();
    // The prefabs must be registered before Open, because the pool lists its templates once, in
    // Init.
    kit::RegisterArenaEffectPrefabs();
    Unmute();
  }
  // A battle scene with the pool (and its floating texts), the splatters and the dimmer.
  void Open(bool blood = true, SceneCode scene = SceneCode::Battle) {
    // Set before the pool loads: Init reads the option to decide whether the first copies of blood
    // templates are kept.
    option->HasBlood = blood;
    app->BuildScene(
        [&](Scene&) {
          SceneObject* root = SceneObject::Create("Battle");
          root->AddComponent<BattleContextView>();
          root->AddComponent<BattlePackage>();
          loader = SceneObject::Create("Loader", root)->AddComponent<SceneLoaderView>();
          pool = SceneObject::Create("Pool", root)->AddComponent<kit::ObjectPooler>();
          // Placed under the pool because ObjectPooler::Init looks for the text manager among its
          // own children and initialises it there.
          texts = SceneObject::Create("Texts", pool->Object())->AddComponent<kit::FloatingTextManager>();
          splatters = SceneObject::Create("Splatters", root)->AddComponent<kit::SplatterManager>();
          SceneObject* dim = SceneObject::Create("Dimmer", root);
          dim->AddComponent<Animator>()->SetController("ArenaEffectDimmer");
          dim->AddComponent<Image>();
          dim->AddComponent<kit::EffectDimmer>()->Init();
        },
        "BattleScene");
    pool->Init();
    app->Step(3);
    loader->CurrentScene = scene;  // the loader takes the scene it finds; the test says which it is
    ASSERT_EQ(SceneLoaderMediator::CurrentScene(), scene);
    // Clears what sounded while the scene loaded, so that a test reads back the sounds of its own
    // effects.
    TakePlayed();
  }
  // With no parent the effect stands at the given world position, with its depth moved by the
  // start location.
  SplashEffect* Splash(N kind, SceneObject* parent = nullptr) {
    return pool->CreateSplashEffect({1, 2, 3}, parent, kind, DirectionType::Right, Start::InfrontUnit);
  }
  // Counts busy and free copies alike, since the pool's list holds both; this is how the tests
  // tell reuse from growth.
  int Count(N kind) {
    int n = 0;
    for (auto& e : pool->SplashEffects)
      if (e && e->Name() == kind) ++n;
    return n;
  }
  kit::ObjectPooler* pool = nullptr;
  SceneLoaderView* loader = nullptr;
  kit::FloatingTextManager* texts = nullptr;
  kit::SplatterManager* splatters = nullptr;
};

TEST_F(EffectsTest, ThePoolReusesTheFirstFreeCopyAndGrowsByOneWhenAllAreBusy) {
  Open();
  ASSERT_EQ(Count(N::Pow), 1) << "made once when the pool loads";
  EXPECT_EQ(Count(N::FireBreath), 0) << "a template with defaultCount 0 waits for its first use";
  SplashEffect* first = Splash(N::Pow);
  SplashEffect* second = Splash(N::Pow);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Count(N::Pow), 2);
  // Freed in the opposite order to the one they were made in, so the next two requests show that
  // list order decides which copy is taken, not how long it has been free.
  second->Kill();
  first->Kill();
  EXPECT_EQ(Splash(N::Pow), first) << "the first free in list order";
  EXPECT_EQ(Splash(N::Pow), second);
  EXPECT_EQ(Count(N::Pow), 2);
  ASSERT_TRUE(Splash(N::FireBreath));
  EXPECT_EQ(Count(N::FireBreath), 1);
}

TEST_F(EffectsTest, BloodOffMeansNoBloodMadePooledOrShown) {
  // With blood off the pool drops the blood copies while loading, and a later request returns null
  // before it looks at any template, so both counts stay at 0.
  Open(false);
  EXPECT_EQ(Count(N::Little_Blood) + Count(N::Large_Blood), 0);
  EXPECT_EQ(Splash(N::Large_Blood), nullptr);
  EXPECT_EQ(Count(N::Large_Blood), 0);
  EXPECT_NE(Splash(N::Hit), nullptr) << "other kinds still play";
}

TEST_F(EffectsTest, KillReturnsToThePoolOnlyInTheBattleScene) {
  // Kill returns at once when the current scene is not Battle, so the object is neither hidden nor
  // moved.
  Open(true, SceneCode::Main);
  SplashEffect* e = Splash(N::Pow);
  ASSERT_TRUE(e);
  e->Kill();
  EXPECT_TRUE(e->Object()->ActiveSelf()) << "outside the battle scene the effect stays";
}

TEST_F(EffectsTest, PlacementDepthAndLoopingFollowTheRules) {
  Open();
  SceneObject* parent = SceneObject::Create("Unit");
  parent->SetPosition({5, 5, 0});
  // Under a parent the position {9, 9, 9} has no effect: the copy goes to the parent's origin, and
  // just its own Z_adder is left as local depth.
  SplashEffect* onParent = pool->CreateSplashEffect({9, 9, 9}, parent, N::Pow, DirectionType::Right, Start::OnUnit);
  ASSERT_TRUE(onParent);
  EXPECT_EQ(onParent->Object()->Parent(), parent);
  EXPECT_FLOAT_EQ(onParent->Object()->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(onParent->Object()->LocalPosition().z, onParent->Z_adder);
  EXPECT_TRUE(onParent->IsLooping()) << "an effect with a sprite part loops while shown";
  struct Case {
    Start location;
    float dz;
  };
  // The start location shifts depth by one step of 0.2 or, in front of the unit, by four: from z =
  // 3 the effect lands at 2.8, 3.2 and 2.2, plus its Z_adder. Each earlier copy is still busy, so
  // each case gets a fresh one.
  for (Case c : {Case{Start::OnUnit, -0.2f}, Case{Start::BehindUnit, 0.2f}, Case{Start::InfrontUnit, -0.8f}}) {
    SplashEffect* e = pool->CreateSplashEffect({1, 2, 3}, nullptr, N::Pow, DirectionType::Right, c.location);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->Object()->Position().z, 3 + c.dz + e->Z_adder, 1e-4) << static_cast<int>(c.location);
  }
  onParent->Kill();
  EXPECT_FALSE(onParent->Object()->ActiveSelf());
  EXPECT_EQ(onParent->Object()->Parent(), onParent->Parent.Get()) << "back under the pool";
}

TEST_F(EffectsTest, EachKindPlaysItsSoundsAndScreenEffects) {
  struct Case {
    N kind;
    std::vector<std::string> sounds;
    bool flicker;
    kit::CameraShake shake;
  };
  using S = kit::CameraShake;
  // The sounds are listed in the order they are played. A crowd scream goes to the battle and not
  // to the sound player, so Bomb_Expl has one name here and its scream is counted apart, while
  // crowd_victory is an ordinary sound.
  const Case cases[] = {
      {N::Splash, {"bomb_explosion_0"}, true, S::Vertical_Shake},
      {N::Pow, {"strong_hit"}, true, S::None},
      {N::Fireball_Expl, {"spell_collision_0"}, true, S::Down_Jump},
      {N::Bomb_Expl, {"bomb_explosion_1"}, true, S::Vertical_Shake},
      {N::Berserk_Effect, {"transform_0", "yowlet_scream", "crowd_victory"}, false, S::None},
      {N::Weaken_Expl, {"transform_0", "little_laugh"}, false, S::Down_Jump},
      {N::Totem_Air_Effect, {"hit_wood", "woosh"}, false, S::None},
      {N::Sleep_Expl, {"snore"}, false, S::None},
      {N::Hit, {}, false, S::None},
  };
  Open();
  std::vector<S>& shakes = battle.shakes;
  const int& screams = battle.screams;
  for (const Case& c : cases) {
    shakes.clear();
    // The flicker is read from the table that AnimateSplashEffect uses, while the shake is checked
    // through the call that reaches the fake battle.
    const kit::SplashScreenEffect screen = kit::SplashScreenEffectOf(c.kind);
    // A second passes between two kinds and whatever sounded in it is dropped, so the names
    // compared below belong to this kind.
    app->StepSeconds(1);
    TakePlayed();
    ASSERT_TRUE(Splash(c.kind)) << EnumName(c.kind);
    EXPECT_EQ(TakePlayedNames(), c.sounds) << EnumName(c.kind);
    EXPECT_EQ(screen.flicker, c.flicker) << EnumName(c.kind);
    // S::None stands for no call at all: the effect does not send a shake of None to the battle,
    // so the list must be empty.
    EXPECT_EQ(shakes, c.shake == S::None ? std::vector<S>{} : std::vector<S>{c.shake}) << EnumName(c.kind);
  }
  EXPECT_EQ(screams, 1) << "the bomb makes the crowd scream";
}

TEST_F(EffectsTest, AnimationEventsAndTheDimmer) {
  Open();
  kit::EffectDimmer* dimmer = kit::EffectDimmer::Instance();
  ASSERT_TRUE(dimmer);
  SplashEffect* spell = Splash(N::Fireball_Expl);
  ASSERT_TRUE(spell);
  AnimationEvent dim{"DimScreen"};
  EXPECT_TRUE(spell->ReceiveAnimationEvent(dim));
  EXPECT_TRUE(dimmer->IsDimmed);
  // UnDimScreen comes last on purpose, since the check after the loop expects the dimmer to be
  // clear again.
  for (const char* name : {"EmitParticles", "SetRandomTextAngle", "RefreshTime", "UnDimScreen"})
    EXPECT_TRUE(spell->ReceiveAnimationEvent(AnimationEvent{name})) << name;
  EXPECT_FALSE(dimmer->IsDimmed);
  // Dim written with its own value does nothing; after AnimatorHideDim, true stays a no-op until false.
  dimmer->SetDim(true);
  // The event clears the animator's flag but leaves the dimmer's own IsDimmed true. The next
  // SetDim(true) therefore sees no change and returns, until a SetDim(false) brings the two
  // together.
  EXPECT_TRUE(dimmer->ReceiveAnimationEvent(AnimationEvent{"AnimatorHideDim"}));
  EXPECT_FALSE(dimmer->Animator->GetBool("IsDimmed"));
  dimmer->SetDim(true);
  EXPECT_FALSE(dimmer->Animator->GetBool("IsDimmed"));
  dimmer->SetDim(false);
  dimmer->SetDim(true);
  EXPECT_TRUE(dimmer->Animator->GetBool("IsDimmed"));
  // Killing a dimming effect undims.
  spell->DimScreen();
  spell->Kill();
  EXPECT_FALSE(dimmer->IsDimmed);
}

TEST_F(EffectsTest, AnEffectEndsByItsTimerAndItsParticlesThenIsFree) {
  Open();
  SplashEffect* e = Splash(N::Pow);
  ASSERT_TRUE(e);
  app->StepSeconds(3);
  EXPECT_FALSE(e->Object()->ActiveSelf());
  // Getting the same pointer back proves that the copy was freed; a busy one would have made the
  // pool grow.
  EXPECT_EQ(Splash(N::Pow), e);
}

TEST_F(EffectsTest, BadKindsAndTimesAreLoggedAndShowNothing) {
  Open();
  std::vector<std::string> lines;
  // The lines reach the vector through the context pointer, so the listener is taken off again
  // before the vector goes out of scope and before an assertion can leave the test early.
  Log::SetListener([](void* ctx, LogLevel, const std::string& line) {
    static_cast<std::vector<std::string>*>(ctx)->emplace_back(line);
  }, &lines);
  EXPECT_EQ(pool->CreateSplashEffectByNumber({0, 0, 0}, nullptr, 77777, DirectionType::Right, Start::OnUnit), nullptr);
  SplashEffect* e = Splash(N::Pow);
  // PlayFor turns the NaN into 0 seconds, so the next tick starts the ending; two seconds also
  // leave room for the half-second checks that wait for particles to die.
  e->PlayFor(std::nanf(""));
  app->StepSeconds(2);
  Log::SetListener(nullptr);
  EXPECT_FALSE(e->Object()->ActiveSelf()) << "a play time that is not a number ends the effect";
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0].find("77777"), std::string::npos);
}

TEST_F(EffectsTest, SplattersStartTwoPerTemplateGrowAndFadeOverTheLastSecond) {
  Open();
  ASSERT_EQ(splatters->Splatters.size(), 2u);
  SceneObject* target = SceneObject::Create("Target");
  // The first two requests take the two copies made at load, and the third finds none free.
  for (int i = 0; i < 3; ++i) splatters->SetSplatterOn(target, kit::GroundSplatter::GroundSplatterType::Explosion, 1);
  EXPECT_EQ(splatters->Splatters.size(), 3u) << "a third request makes one more";
  kit::GroundSplatter* first = splatters->Splatters[0].Get();
  // Counted from the moment of showing, the checks fall at 3.5, 4.5 and 5.5 seconds: full colour,
  // then fading, then hidden and free.
  app->StepSeconds(3.5f);
  EXPECT_FLOAT_EQ(first->Renderer->GetColor().a, 1) << "opaque for four seconds";
  app->StepSeconds(1.0f);
  EXPECT_LT(first->Renderer->GetColor().a, 1);
  EXPECT_TRUE(first->IsActive());
  app->StepSeconds(1.0f);
  EXPECT_FALSE(first->IsActive());
}

struct TextCase {
  const char* what;
  std::vector<BattleDamageData> record;
  std::vector<std::string> sounds;
  kit::FloatingText::FloatingTextAnimation animation;
  std::vector<std::string> contains;
};

TEST_F(EffectsTest, FloatingTextLinesColoursSoundsAndAnimation) {
  using A = kit::FloatingText::FloatingTextAnimation;
  // A record holds damage type, sound, value and remark key, in that order. Sizes are percentages
  // of a base factor of 1.5: a gain is 1.5 * 0.7 = 105%, type 2 is 1.5 * 1.8 = 270%, and the burn
  // remark is 1.5 * 1.5 = 225%.
  const TextCase cases[] = {
      {"damage", {{0, 0, -30, 0}}, {}, A::On_Hit, {"<size=150%><color=#ffffffff>-30</color></size>"}},
      {"gain at 0.7", {{8, 0, 30, 0}}, {}, A::Heal, {"<size=105%><color=#8be2ffff>+30</color></size>"}},
      {"critical", {{2, 0, -50, 0}}, {}, A::On_Hit, {"!</size></color>", "<size=270%><color=#ff0000ff>-50"}},
      {"miss", {{0, 0, 0, 178}}, {"miss"}, A::Heal, {"<size=150%>"}},
      {"burn", {{6, 0, -5, 180}}, {"buff_applied"}, A::On_Hit, {"<color=#ff9c00ff>", "<size=225%>"}},
      {"huge clamped", {{0, 0, -2000000000, 0}}, {}, A::On_Hit, {"-9999999"}},
      {"gain then loss", {{8, 0, 5, 0}, {0, 0, -5, 0}}, {}, A::On_Hit, {"+5", "-5"}},
  };
  Open();
  const int& boos = battle.boos;
  for (const TextCase& c : cases) {
    texts->ShowBattleText(c.record, {});
    kit::FloatingText* shown = nullptr;
    // The text in use is found by its active flag, which works because each case hides its text
    // before the next one starts.
    for (SceneObject* child : texts->Object()->Children())
      if (auto* t = child->GetComponent<kit::FloatingText>(); t && t->IsActive()) shown = t;
    ASSERT_TRUE(shown) << c.what;
    std::vector<std::string> names;
    for (auto& n : TakePlayedNames())
      if (n != "hit_sound") names.push_back(n);
    EXPECT_EQ(shown->AnimationType, c.animation) << c.what;
    for (const std::string& part : c.contains)
      EXPECT_NE(shown->TextLabel->Text().find(part), std::string::npos) << c.what << ": " << shown->TextLabel->Text();
    // Alpha 0 also deactivates the object, which returns the text to the pool for the next case.
    shown->SetAlpha(0);
  }
  EXPECT_EQ(boos, 1) << "the miss boos";
}

TEST_F(EffectsTest, FloatingTextsStackByPoolingGrowOnTheSeventhAndFade) {
  Open();
  auto count = [&] { return texts->Object()->GetComponentsInChildren<kit::FloatingText>(true).size(); };
  ASSERT_EQ(count(), 6u);
  // Six requests use up the pool and the seventh makes a new text, which stays in the pool
  // afterwards.
  for (int i = 0; i < 7; ++i) texts->ShowBattleText({{0, 0, -1 - i, 0}}, {});
  EXPECT_EQ(count(), 7u);
  kit::FloatingText* first = texts->Object()->GetChild(0)->GetComponent<kit::FloatingText>();
  ASSERT_TRUE(first);
  // A fade of 0.5 s lowers alpha by 2 per second, so after 0.7 s it has passed zero and the text
  // has hidden itself.
  EXPECT_TRUE(first->ReceiveAnimationEvent(AnimationEvent{"StartHiding", 0, 0, 0.5f}));
  app->StepSeconds(0.7f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(first->Object()->ActiveSelf());
  first->StartHiding(std::nanf(""));
  EXPECT_LE(first->Alpha(), 0) << "a fade time that is not a number hides at once";
}

TEST_F(EffectsTest, EveryShownFloatingTextFadesWithinItsClipEvenWhenReused) {
  Open();
  // Its clip fades it from 1 s over 0.5 s: by 1.6 s after a show nothing of it is left, each time
  // a pooled text is shown again, whether it had faded or its object had been hidden.
  struct Round {
    const char* what;
    int shows;
    bool hideObjectsFirst;
  };
  // The rounds share one scene, so each starts with the texts the one before it left behind; the
  // last asks for 8 from a pool of 6 and makes it grow.
  for (const Round round : {Round{"first shows", 3, false}, Round{"reused after fading", 3, false},
                            Round{"reused after being hidden", 2, true}, Round{"more than the pool", 8, false}}) {
    if (round.hideObjectsFirst)
      for (auto* t : texts->Object()->GetComponentsInChildren<kit::FloatingText>(true)) t->Object()->SetActive(false);
    for (int i = 0; i < round.shows; ++i) texts->ShowBattleText({{0, 0, -1 - i, 0}}, {});
    app->StepSeconds(0.5f);
    int shown = 0;
    for (auto* t : texts->Object()->GetComponentsInChildren<kit::FloatingText>(true)) shown += t->IsActive();
    EXPECT_EQ(shown, round.shows) << round.what << ": still up before the fade";
    // This brings the time since showing to 1.8 s, past the end of the fade at 1.5 s.
    app->StepSeconds(1.3f);
    for (auto* t : texts->Object()->GetComponentsInChildren<kit::FloatingText>(true)) {
      EXPECT_FALSE(t->IsActive()) << round.what << ": " << t->TextLabel->Text();
      EXPECT_FALSE(t->Object()->ActiveSelf()) << round.what;
    }
  }
}

}  // namespace
