/*
 * Tests the play area in a headless app: camera rig, effect pool, end screen, small screens,
 * sprite pool and scene helpers. Each test that needs a scene makes its own PlayArea, changes
 * state through the components or the static entry points, then steps frames and checks the
 * result. Time is simulated at 60 frames per second, so durations are checked by counting frames
 * or by stepping to just before and just after an expected moment. Helpers such as OpenScreen and
 * MakePool bring up the part under test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Label.h"
#include "zorv/play/PlayFixture.h"
#include "zorv/play/SceneHelpers.h"

using namespace platform;

namespace {

// Steps before it looks, so a condition that already holds still costs one frame and gives 1. It
// gives -1 when the limit runs out, which also falls outside the tolerances of the callers that
// check the count.
int FramesUntil(PlayArea& area, const std::function<bool()>& done, int limit = 600) {
  for (int i = 1; i <= limit; ++i) {
    area.app->Step();
    if (done()) return i;
  }
  return -1;
}

// --- camera rig --------------------------------------------------------------------------------

TEST(MiniGameCamera, ZoomToEightyPercentAtSpeedTenLastsFourTenths) {
  PlayArea area;
  ASSERT_EQ(MiniGameCamera::Instance(), area.rig);
  Camera* cam = MiniGameCamera::CurrentCamera();
  ASSERT_EQ(cam, area.rig->OrthographicCamera());
  cam->SetOrthographicSize(5);
  MiniGameCamera::ZoomCamera(0.8f, 10);
  const int frames = FramesUntil(area, [&] { return !area.rig->IsZooming(); });
  // 0.4 s is 24 frames, and the tolerance allows one frame more or less.
  EXPECT_NEAR(frames / 60.f, 0.4f, 1.5f / 60.f);
  // The factor applies to the size at the time of the call: 5 times 0.8 is 4. The later factor of
  // 1 therefore keeps 4 instead of going back to 5.
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 4);
  // A zoom to the same size ends in the next frame without change.
  area.rig->Zoom(1, 10);
  area.app->Step();
  EXPECT_FALSE(area.rig->IsZooming());
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 4);
}

TEST(MiniGameCamera, SwayStaysWithinTenDegreesAndSwitchingOffLevelsTheRig) {
  PlayArea area;
  MiniGameCamera::SetSwaying(true);
  float low = 0, high = 0;
  // 240 frames are 4 s, long enough for the swing to reach both sides.
  for (int i = 0; i < 240; ++i) {
    area.app->Step();
    float r = area.rig->Object()->Rotation();
    // Angles above 180 are turned into negative ones, so 350 counts as -10 and the two limits can
    // be compared directly.
    if (r > 180) r -= 360;
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_LE(high, 10.001f);
  EXPECT_GE(low, -10.001f);
  EXPECT_GT(high, 9.5f) << "a full swing in about 2.1 s";
  EXPECT_LT(low, -9.5f);
  MiniGameCamera::SetSwaying(false);
  // No frame is stepped in between, so switching off has to level the rig within the call.
  EXPECT_FLOAT_EQ(area.rig->Object()->Rotation(), 0);
}

TEST(MiniGameCamera, ShakeFlagFollowsTheStateAndANewScreenTakesItsProjection) {
  PlayArea area;
  Animator* animator = area.rig->GetAnimator();
  ASSERT_NE(animator, nullptr);
  MiniGameCamera::SetShaking(true);
  // The repeated call makes sure that the flag is set rather than toggled.
  MiniGameCamera::SetShaking(true);
  EXPECT_TRUE(animator->GetBool(MiniGameCamera::IS_SHAKING));
  EXPECT_EQ(area.rig->State(), MiniGameCamera::CameraState::Shaking);
  area.app->Step(5);
  EXPECT_TRUE(animator->IsInState("Shaking"));
  MiniGameCamera::SetShaking(false);
  EXPECT_FALSE(animator->GetBool(MiniGameCamera::IS_SHAKING));
  area.app->Step(10);
  EXPECT_EQ(area.rig->OrthographicCamera()->Object()->LocalPosition().x, 0) << "back at rest";

  // A perspective screen of size 60 gets a field of view of 60; the orthographic size follows.
  MiniGameCamera::SetShaking(true);
  Templates::Register("MiniGamePrefabs/Piano", [](SceneObject& root) {
    auto* s = root.AddComponent<StandInMiniGame>();
    s->_type = MiniGameType::Piano;
    s->_isOrthographic = false;
    s->_cameraSize = 60;
  });
  area.manager->Init(MiniGame_EndScreen::Instance() ? MiniGame_EndScreen::Instance()->Object() : nullptr, area.tap);
  MiniGameManager::GoToMiniGame(MiniGameType::Piano, false);
  // The checks follow without a step, so the new screen's projection, size and camera state have
  // to be applied within GoToMiniGame.
  EXPECT_FALSE(area.rig->IsOrthographic());
  EXPECT_EQ(MiniGameCamera::CurrentCamera(), area.rig->PerspectiveCamera());
  EXPECT_FLOAT_EQ(area.rig->PerspectiveCamera()->FieldOfView(), 60);
  EXPECT_FLOAT_EQ(area.rig->OrthographicCamera()->OrthographicSize(), 60);
  EXPECT_EQ(area.rig->State(), MiniGameCamera::CameraState::Null) << "a new screen ends the shake";
  EXPECT_EQ(area.tap->_miniGameCamera.Get(), area.rig->PerspectiveCamera());
}

TEST(MiniGameCamera, AShakeMovesTheCameraAndItsClipBringsItBack) {
  PlayArea area;
  SceneObject* cam = area.rig->OrthographicCamera()->Object();
  const Vector3 rest = cam->LocalPosition();
  MiniGameCamera::ShakeDown();
  float moved = 0;
  for (int i = 0; i < 12; ++i) {
    area.app->Step();
    // Keeps the largest distance over 12 frames, because a shaking camera can pass through its
    // rest position in any single frame.
    moved = std::max(moved, std::fabs(cam->LocalPosition().y - rest.y));
  }
  EXPECT_GT(moved, 0.01f);
  area.app->StepSeconds(0.5f);
  EXPECT_TRUE(area.rig->GetAnimator()->IsInState("Idle"));
  EXPECT_FLOAT_EQ(cam->LocalPosition().y, rest.y);
  MiniGameCamera::OnPlayerPunched(-1);
  // The direction parameter changes within the call, while the animator gets three frames to enter
  // the punched state.
  EXPECT_EQ(area.rig->GetAnimator()->GetInteger(MiniGameCamera::PUNCH_DIRECTION), -1);
  area.app->Step(3);
  EXPECT_TRUE(area.rig->GetAnimator()->IsInState(MiniGameCamera::PUNCHED));
}

TEST(MiniGameCamera, AutoMoveReachesANearTargetInOneFrame) {
  PlayArea area;
  // At 30 units per second a frame covers 0.5 units, so a target 0.05 away is reached in the first
  // one. The next move of 2.95 units needs 5.9 frames, hence the expected 6.
  area.rig->MoveTo({0.05f, 0, 0});
  area.app->Step();
  EXPECT_EQ(area.rig->State(), MiniGameCamera::CameraState::Null);
  EXPECT_FLOAT_EQ(area.rig->Object()->Position().x, 0.05f);
  area.rig->MoveTo({3, 0, 0});
  const int frames = FramesUntil(area, [&] { return area.rig->State() == MiniGameCamera::CameraState::Null; });
  EXPECT_NEAR(frames, 6, 1) << "30 units per second";
  area.rig->MoveBy({1, 1, 0});
  // The rig stands at (3, 0, 0) after the last move, so a step of (1, 1, 0) gives a y of 1. The
  // new target is readable before a frame runs.
  EXPECT_FLOAT_EQ(area.rig->LatestCamPosition.y, 1);
}

// --- effect pool -------------------------------------------------------------------------------

void RegisterEffects() {
  auto add = [](MiniGameEffectType type, bool particles, bool loop) {
    // The template function runs later, when the pool makes a copy, so it captures the arguments
    // by value. References to them would be dead by then.
    Templates::Register(std::string(MiniGameEffectManager::EffectFolder) + "/" + EnumToString(type),
                        [=](SceneObject& root) {
                          root.AddComponent<MiniGameEffect>()->_effectType = type;
                          if (particles) {
                            ParticleSettings s;
                            s.loop = loop;
                            // With 0.2 s of emission and a lifetime of 0.3 s, a particle system
                            // that does not loop is empty after about 0.5 s. The tests below wait
                            // well beyond that.
                            s.duration = 0.2f;
                            s.startLifetime = MinMax(0.3f);
                            s.burst = 3;
                            SceneObject::Create("Sparks", &root)->AddComponent<ParticleSystem>(s);
                          }
                        });
  };
  add(MiniGameEffectType::Hit, false, false);
  add(MiniGameEffectType::Explosion_0, true, false);
  add(MiniGameEffectType::Buff_Stun, true, true);
  Templates::Register(std::string(MiniGameEffectManager::EffectFolder) + "/DmgText", [](SceneObject& root) {
    root.AddComponent<MiniGameEffect>()->_effectType = MiniGameEffectType::DmgText;
    SceneObject::Create("Text", &root)->AddComponent<WorldText>()->SetSortingOrder(5);
  });
}

// The templates are registered first and the presets set before InitEffects, which fills the pool
// from both. The scene owns the returned pool.
MiniGameEffectManager* MakePool(PlayArea& area, std::vector<MiniGameEffectManager::EffectPreset> presets) {
  RegisterEffects();
  MiniGameEffectManager* pool = nullptr;
  area.app->BuildScene([&](Scene&) { pool = SceneObject::Create("Effects")->AddComponent<MiniGameEffectManager>(); }, "Effects");
  pool->Presets = std::move(presets);
  pool->InitEffects();
  return pool;
}

TEST(MiniGameEffects, AnExhaustedTypeGrowsByOneCopyAndAKilledEffectIsFreeAgain) {
  PlayArea area;
  MiniGameEffectManager* pool = MakePool(area, {{MiniGameEffectType::Hit, 2}});
  ASSERT_EQ(pool->MiniGameEffects.size(), 2u);
  MiniGameEffect* a = pool->PlayEffect(MiniGameEffectType::Hit, 1, 2);
  MiniGameEffect* b = pool->PlayEffect(MiniGameEffectType::Hit, 3, 4);
  ASSERT_TRUE(a && b && a != b);
  EXPECT_FLOAT_EQ(b->Object()->Position().x, 3);
  // The preset made two copies and both are playing, so this third request is the one that makes
  // the pool grow.
  MiniGameEffect* c = pool->PlayEffect(MiniGameEffectType::Hit, 0, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(pool->MiniGameEffects.size(), 3u) << "one new copy joins the pool for good";
  // An effect carried by something else comes home when killed.
  SceneObject* carrier = nullptr;
  area.app->BuildScene([&](Scene&) { carrier = SceneObject::Create("Carrier"); }, "Carrier");
  a->Object()->SetParent(carrier);
  int killed = 0;
  a->AddOnKillMethod([&](MiniGameEffect* e) { killed += e == a; });
  a->Kill();
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(a->Object()->Parent(), pool->Object());
  EXPECT_FALSE(a->Object()->ActiveSelf()) << "no particles: free at once";
  // The copies b and c are still in use, so the pool must hand out the killed one again, and the
  // count stays at 3.
  EXPECT_EQ(pool->GetEffect(MiniGameEffectType::Hit), a);
  EXPECT_EQ(pool->MiniGameEffects.size(), 3u);
  // A type without a template gives none; one with a template but no preset makes its first copy.
  EXPECT_EQ(pool->GetEffect(MiniGameEffectType::Fire), nullptr);
  EXPECT_NE(pool->GetEffect(MiniGameEffectType::Explosion_0), nullptr);
}

TEST(MiniGameEffects, BuffMarksPersistUntilKilledAndOthersDieOut) {
  PlayArea area;
  MiniGameEffectManager* pool = MakePool(area, {{MiniGameEffectType::Buff_Stun, 1}, {MiniGameEffectType::Explosion_0, 1}});
  // Buff_Bleed and the two effects that are not buffs have no template here, because the
  // classification needs just the type.
  for (auto [type, buff] : {std::pair{MiniGameEffectType::Buff_Stun, true}, std::pair{MiniGameEffectType::Buff_Bleed, true},
                            std::pair{MiniGameEffectType::Click_Effect_Red, false},
                            std::pair{MiniGameEffectType::Weaken_Explosion, false}})
    EXPECT_EQ(MiniGameEffect::IsBuffType(type), buff) << EnumToString(type);
  MiniGameEffect* stun = pool->PlayEffect(MiniGameEffectType::Buff_Stun, 0, 0);
  MiniGameEffect* boom = pool->PlayEffect(MiniGameEffectType::Explosion_0, 0, 0);
  ASSERT_TRUE(stun && boom);
  EXPECT_FALSE(stun->IsDying());
  EXPECT_TRUE(boom->IsDying());
  area.app->StepSeconds(2);
  EXPECT_TRUE(stun->Object()->ActiveSelf()) << "a buff mark stays";
  EXPECT_FALSE(boom->Object()->ActiveSelf()) << "its particles ran out";
  stun->Buff = ZorvEffectInformation{};
  stun->AddOnKillMethod([](MiniGameEffect*) {});
  stun->Kill();
  EXPECT_FALSE(stun->Buff.has_value());
  // Kill clears the buff at once but leaves the object on until its last particles have gone, so
  // the test first sees it active and then, 1.5 s later, switched off.
  EXPECT_TRUE(stun->Object()->ActiveSelf()) << "its looping particles run out first";
  area.app->StepSeconds(1.5f);
  EXPECT_FALSE(stun->Object()->ActiveSelf());
  // Reused, the mark is a lasting one again.
  stun->ReInit();
  EXPECT_TRUE(stun->IsFresh);
  stun->Play(0, 0);
  // 1.5 s is longer than a dying effect would last, so an object that is still on shows that
  // ReInit removed the dying state left by Kill.
  area.app->StepSeconds(1.5f);
  EXPECT_TRUE(stun->Object()->ActiveSelf());
}

TEST(MiniGameEffects, ATextEffectGetsBackItsOwnOrderAfterAComboCall) {
  PlayArea area;
  MiniGameEffectManager* pool = MakePool(area, {{MiniGameEffectType::DmgText, 1}});
  MiniGameEffect* e = pool->PlayEffect(MiniGameEffectType::DmgText, 0, 0);
  ASSERT_NE(e, nullptr);
  auto* text = e->Object()->GetComponentInChildren<WorldText>();
  e->SetString("COMBO 7", 1007);
  EXPECT_EQ(text->SortingOrder(), 1007);
  e->SetTextColor({1, 0, 0, 1});
  // A negative order brings back the template's own order of 5. The white colour checked below
  // shows that SetString also drops the red set just before.
  e->SetString("+1", -1);
  EXPECT_EQ(text->Text(), "+1");
  EXPECT_EQ(text->SortingOrder(), 5);
  EXPECT_EQ(text->GetColor(), Color::White());
}

TEST(MiniGameEffects, AFollowedObjectThatGoesStopsTheFollowing) {
  PlayArea area;
  MiniGameEffectManager* pool = MakePool(area, {{MiniGameEffectType::Hit, 1}});
  SceneObject* target = nullptr;
  area.app->BuildScene([&](Scene&) { target = SceneObject::Create("Target"); }, "Target");
  target->SetPosition({5, 5, 0});
  MiniGameEffect* e = pool->PlayEffect(MiniGameEffectType::Hit, 0, 0);
  e->Follow(target);
  target->SetPosition({6, 5, 0});
  area.app->Step();
  // The effect started at 0 while the target stood at 5. It takes the target's position itself,
  // since keeping the first distance would give 1 here instead of 6.
  EXPECT_FLOAT_EQ(e->Object()->Position().x, 6);
  SceneObject::Destroy(target);
  // Once the target has gone the reference must read as empty, and the effect stays at its last
  // position instead of jumping to the origin.
  area.app->Step(2);
  EXPECT_FALSE(e->TransformToFollow);
  EXPECT_FLOAT_EQ(e->Object()->Position().x, 6);
}

// --- end screen --------------------------------------------------------------------------------

MiniGame* OpenScreen(PlayArea& area, MiniGameType type) {
  area.manager->Init(MiniGame_EndScreen::Instance() ? MiniGame_EndScreen::Instance()->Object() : nullptr, area.tap);
  MiniGameManager::GoToMiniGame(type, false);
  area.app->Step(2);
  return MiniGameManager::MiniGame();
}

TEST(MiniGameEndScreen, CountUpSpeeds) {
  struct Case {
    int32_t target;
    float speed;
  } cases[] = {{0, 30}, {5, 30}, {9, 30}, {10, 150}, {100, 150}, {101, 303}, {120, 360}, {1000, 3000}};
  for (Case c : cases) EXPECT_FLOAT_EQ(MiniGame_EndGameValue::SpeedFor(c.target), c.speed) << c.target;
}

TEST(MiniGameEndScreen, ResultsCountUpRowByRowThenTheLootAndTheReturnButton) {
  PlayArea area;
  MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
  ASSERT_NE(end, nullptr);
  MiniGame* screen = OpenScreen(area, MiniGameType::TapTap);
  ASSERT_NE(screen, nullptr);
  auto& run = *ZorvGameManager::GameData;
  // The gem entry of 0 should get no row. The template comes with one row, so the second positive
  // entry also makes GetNext build another.
  run.EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 15}, {ZorvAttribute::ExpTotal, 120},
                                                 {ZorvAttribute::Gem, 0}};
  run.Loot = std::make_shared<ZorvLoot>();
  run.Loot->Items = std::vector<ZorvItemData>(3);
  for (auto& item : *run.Loot->Items) item.Name = ZorvItemName::Potion_Red;
  // The end screen fills its rows from the run's list, but only if the finished screen has results
  // of its own, so both are set.
  screen->EndGameData = run.EndGameData;
  screen->IsWin = true;
  end->OnMiniGameFinished(screen);
  ASSERT_NE(end->_title, nullptr);
  EXPECT_EQ(end->_title->Text(), "Victory!");
  EXPECT_FALSE(end->ReturnShown());
  ASSERT_EQ(end->Values.size(), 2u) << "the gem entry is skipped";
  MiniGame_EndGameValue* gold = end->Values[0].Get();
  MiniGame_EndGameValue* exp = end->Values[1].Get();
  EXPECT_FALSE(gold->Object()->ActiveSelf());

  // FirstRowDelay is 0.15 s. The extra frame keeps rounding of the summed frame times from
  // deciding whether the first row has started.
  area.app->StepSeconds(0.15f);
  area.app->Step();
  EXPECT_TRUE(gold->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(gold->Speed(), 150);
  EXPECT_FALSE(gold->_textMiniDescription->Object()->ActiveSelf()) << "gold shows only its icon";
  EXPECT_FALSE(exp->Object()->ActiveSelf()) << "one row at a time";
  const int goldFrames = FramesUntil(area, [&] { return !gold->IsFresh(); });
  // 15 at 150 per second takes 0.1 s, or six frames. Two frames are allowed for, as the row may
  // have begun counting before FramesUntil starts.
  EXPECT_NEAR(goldFrames / 60.f, 0.1f, 2.f / 60.f);
  EXPECT_EQ(gold->_valueLabel->Text(), "+15");
  area.app->Step();
  EXPECT_TRUE(exp->Object()->ActiveSelf());
  EXPECT_FLOAT_EQ(exp->Speed(), 360);
  EXPECT_EQ(exp->_textMiniDescription->Text(), GameStringPool::GetString(StringValueType::EXP));
  EXPECT_TRUE(exp->_textMiniDescription->Object()->ActiveSelf());
  // The result is not needed here, because a time-out shows up in the checks of the label and the
  // loot that follow.
  FramesUntil(area, [&] { return end->ReturnShown(); });
  EXPECT_EQ(exp->_valueLabel->Text(), "+120");
  ASSERT_NE(end->EndGameLoot, nullptr);
  EXPECT_TRUE(end->EndGameLoot->Object()->ActiveSelf());
  int shown = 0;
  for (auto& slot : end->EndGameLoot->Slots) shown += slot && slot->Object()->ActiveSelf();
  EXPECT_EQ(shown, 3) << "a third slot is made from the first";

  // After a loss, with nothing pending and no loot, the title and the return button come alone.
  run.EndGameData = std::vector<MiniGameEndData>{};
  run.Loot = nullptr;
  screen->IsWin = false;
  end->OnMiniGameFinished(screen);
  EXPECT_EQ(end->_title->Text(), "Finished");
  EXPECT_EQ(end->Values.size(), 2u) << "rows serve again instead of piling up";
  // 0.2 s covers the delay of 0.15 s, and with no rows to count there is nothing else to wait for.
  area.app->StepSeconds(0.2f);
  EXPECT_TRUE(end->ReturnShown());
  EXPECT_FALSE(end->EndGameLoot->Object()->ActiveSelf());
}

TEST(MiniGameEndScreen, AWonNodeIsCompletedOnceAndTheEndScreenDoesNotTryAgain) {
  PlayArea area;
  ASSERT_NE(MiniGame_EndScreen::Instance(), nullptr);
  MiniGame* screen = OpenScreen(area, MiniGameType::TapTap);
  ASSERT_NE(screen, nullptr);
  auto& run = *ZorvGameManager::GameData;
  run.CurrentNode = run.Story->Maps[0].Nodes[0]->GetSerializable();
  // The extra reference keeps the node alive, so its status can still be read after the run has
  // let it go.
  const std::shared_ptr<NodeData> node = run.CurrentNode;
  platform::Log::SetDebugBuild(true);
  std::string lines;
  {
    platform::LogCapture log;
    screen->OnWin();
    area.app->StepSeconds(2.5f);
    // The text is copied out before the capture ends with its block, so the check further down can
    // use it.
    lines = log.Text();
  }
  platform::Log::SetDebugBuild(false);
  EXPECT_TRUE(MiniGame_EndScreen::Instance()->Object()->ActiveInHierarchy()) << "the end screen is up";
  EXPECT_EQ(node->Status, NodeState::Completed);
  EXPECT_EQ(lines.find("Node NULL"), std::string::npos) << "no second completion after the node was let go";
}

TEST(MiniGameEndScreen, ASmallValueTicksUpInSteadyStepsWithThrottledClicks) {
  PlayArea area;
  MiniGame_EndScreen* end = MiniGame_EndScreen::Instance();
  // The search includes inactive objects, because the end screen and its row start hidden.
  MiniGame_EndGameValue* row = end->Object()->GetComponentInChildren<MiniGame_EndGameValue>(true);
  ASSERT_NE(row, nullptr);
  end->SetVisible(true);
  // Both the end screen and the row have to be on for Tick to run. SetNewValue is called without
  // SetValue, so the row is not fresh and reaching 5 does not start the chain in PlayNext.
  row->Object()->SetActive(true);
  row->SetNewValue(5);
  // The list begins with the text that SetNewValue writes at once. 5 at 30 per second needs about
  // 10 frames, so the 30 frames below leave room to spare.
  std::vector<std::string> seen{row->_valueLabel->Text()};
  for (int i = 0; i < 30; ++i) {
    area.app->Step();
    if (seen.back() != row->_valueLabel->Text()) seen.push_back(row->_valueLabel->Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+5"}));
  // The number changes about every 0.033 s and a click needs 0.05 s since the last one, so about
  // three of the five changes click. The limits leave room for rounding.
  EXPECT_GE(row->Clicks(), 2);
  EXPECT_LT(row->Clicks(), 5) << "at most one click per 0.05 s";
}

// --- small screens -----------------------------------------------------------------------------

TEST(GameOverMiniGame, StartResetsTheRunAndPicksTheDeathVoice) {
  PlayArea area;
  ZorvGameManager::GameData->IsGameOver = true;
  ZorvGameManager::GameData->Gold = 77;
  bool boss = false;
  // The hook is static and refers to a local variable, so it has to be cleared at the end of the
  // test, which PlayArea does not do.
  GameOverMiniGame::LastFightWasBoss.Set(area.rig, [&] { return boss; });
  auto* screen = dynamic_cast<GameOverMiniGame*>(OpenScreen(area, MiniGameType::GameOver));
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsActive());
  EXPECT_FALSE(ZorvGameManager::GameData->IsGameOver) << "the run over was reset";
  EXPECT_EQ(screen->Voice(), ZorvSound::ZorvSoundType::OnDeath);
  boss = true;
  std::set<ZorvSound::ZorvSoundType> voices;
  // At 60 % for the boss voice, the chance that 30 draws give the same voice throughout is far
  // below one in a million.
  for (int i = 0; i < 30; ++i) {
    screen->OnGameStart();
    voices.insert(*screen->Voice());
  }
  EXPECT_EQ(voices.size(), 2u) << "after a boss fight the boss voice comes 60 % of the time";
  GameOverMiniGame::LastFightWasBoss.Clear();
}

TEST(SmallScreens, TheLobbyNeverStartsAndTheAdScreenReturnsAfterASecond) {
  PlayArea area;
  Templates::Register("MiniGamePrefabs/Shop", [](SceneObject& root) { root.AddComponent<LobbyMiniGame>()->_type = MiniGameType::Shop; });
  MiniGame* lobby = OpenScreen(area, MiniGameType::Shop);
  ASSERT_NE(lobby, nullptr);
  area.app->Step(10);
  EXPECT_FALSE(lobby->IsActive());
  Templates::Register("MiniGamePrefabs/Sleep", [](SceneObject& root) { root.AddComponent<AdScreenMiniGame>()->_type = MiniGameType::Sleep; });
  OpenScreen(area, MiniGameType::Sleep);
  // Two frames have already passed in OpenScreen, so this checks at about 0.83 s, and the next
  // step ends at about 1.23 s, on either side of the one second.
  area.app->StepSeconds(0.8f);
  EXPECT_EQ(MiniGameManager::MiniGame()->Type(), MiniGameType::Sleep);
  area.app->StepSeconds(0.4f);
  EXPECT_NE(MiniGameManager::MiniGame()->Type(), MiniGameType::Sleep) << "back to the hub";
}

TEST(MiniGameUI, TheNodeMapTipRollsAfterEightSecondsThenEverySixty) {
  PlayArea area;
  OpenScreen(area, MiniGameType::NodeMap);
  MiniGameUI* ui = MiniGameManager::MiniGameUI();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(MiniGameUI::Instance(), ui);
  // With the two frames from OpenScreen the checks fall at about 7.93 s, 8.13 s, 67.93 s and 68.23
  // s, just around the expected rolls at 8 s and 68 s.
  area.app->StepSeconds(7.9f);
  EXPECT_EQ(ui->TipsRolled(), 0);
  area.app->StepSeconds(0.2f);
  EXPECT_EQ(ui->TipsRolled(), 1);
  area.app->StepSeconds(59.8f);
  EXPECT_EQ(ui->TipsRolled(), 1);
  area.app->StepSeconds(0.3f);
  EXPECT_EQ(ui->TipsRolled(), 2);
  // The old overlay goes 0.1 s after the new one came: the new one stays the instance.
  OpenScreen(area, MiniGameType::Shop);
  MiniGameUI* next = MiniGameManager::MiniGameUI();
  // 0.3 s outlasts the 0.1 s after which the old overlay goes, so its removal has happened before
  // the instance is checked.
  area.app->StepSeconds(0.3f);
  EXPECT_EQ(MiniGameUI::Instance(), next);
  next->SetVisible(false);
  EXPECT_EQ(next->Object()->GetComponent<CanvasGroup>()->Alpha(), 0);
}

// --- sprite pool -------------------------------------------------------------------------------

std::shared_ptr<Texture> Blank(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  return std::make_shared<Texture>("blank", s);
}

TEST(ZorvSpritePool, SheetsAreCutRowByRowFromTheTop) {
  PlayArea area;
  auto cells = ZorvSpritePool::SplitTextureIntoSprites(Blank(512, 384), 8, 6);
  ASSERT_EQ(cells.size(), 48u);
  EXPECT_EQ(cells[0]->Rect(), (IntRect{0, 0, 64, 64})) << "icon 0 is the top-left cell";
  EXPECT_EQ(cells[8]->Rect(), (IntRect{0, 64, 64, 64})) << "icon 8 begins the second row from the top";
  // 47 is row 5, column 7 of a sheet with 8 columns, which gives x = 7 * 64 = 448 and y = 5 * 64 =
  // 320.
  EXPECT_EQ(cells[47]->Rect(), (IntRect{448, 320, 64, 64}));
  EXPECT_EQ(cells[0]->Pivot().x, 0.5f);
  auto odd = ZorvSpritePool::SplitTextureIntoSprites(Blank(500, 64), 7, 1);
  ASSERT_EQ(odd.size(), 7u);
  // 500 / 7 is rounded down to 71, so the last cell starts at 6 * 71 = 426 and ends at 497. The
  // three columns left over belong to no cell.
  EXPECT_EQ(odd[6]->Rect(), (IntRect{426, 0, 71, 64}));
}

TEST(ZorvSpritePool, EveryIndexOfTheTablesLiesInsideItsSheet) {
  PlayArea area;
  ZorvSpritePool* pool = ZorvSpritePool::Instance();
  ASSERT_NE(pool, nullptr);
  ASSERT_GE(pool->ZorvIcons.size(), 44u);
  ASSERT_FALSE(pool->ZorvItems.empty());
  for (const auto& e : EnumEntries(ZorvIconName{}))
    if (e.value != ZorvIconName::Null) { EXPECT_NE(ZorvSpritePool::GetZorvIcon(e.value), nullptr) << e.name; }
  for (int n = 0; n <= 16; ++n) {
    const auto node = static_cast<NodeType>(n);
    // Compares two truth values, so it fails both when another node type lacks an icon and when
    // NewVarrin gains one.
    EXPECT_EQ(ZorvSpritePool::GetZorvIcon(node) == nullptr, node == NodeType::NewVarrin) << EnumToString(node);
  }
  int screens = 0;
  for (const auto& e : EnumEntries(MiniGameType{}))
    if (ZorvSpritePool::IconOfScreen(e.value) != ZorvIconName::Null) {
      ++screens;
      EXPECT_NE(ZorvSpritePool::GetZorvIcon(e.value), nullptr) << e.name;
    }
  // The loop skips types without an icon, so an entry lost from the table would go unnoticed
  // without this count.
  EXPECT_EQ(screens, 8);
  for (const auto& e : EnumEntries(ZorvAttribute{}))
    if (ZorvSpritePool::IconOfAttribute(e.value) != ZorvIconName::Null) {
      EXPECT_NE(ZorvSpritePool::GetAttribute(e.value), nullptr) << e.name;
    }
  for (const auto& e : EnumEntries(ZorvTrophyName{})) {
    EXPECT_LT(static_cast<size_t>(ZorvSpritePool::TrophyIndex(e.value)), pool->ZorvTrophies.size()) << e.name;
    EXPECT_NE(ZorvSpritePool::GetTrophySprite(e.value), nullptr) << e.name;
  }
  EXPECT_EQ(ZorvSpritePool::GetZorvIcon(ZorvIconName::Null), nullptr);
  // Trophies treat Null differently from icons: it gives the picture at index 38 instead of none.
  EXPECT_EQ(ZorvSpritePool::GetTrophySprite(ZorvTrophyName::Null), pool->ZorvTrophies[38]);
  EXPECT_EQ(ZorvSpritePool::GetAttribute(ZorvAttribute::Critical), nullptr);
  EXPECT_NE(ZorvSpritePool::UnselectedItem(), nullptr);
  const PlayerSprites* arms = ZorvSpritePool::GetPlayerSprites();
  ASSERT_NE(arms, nullptr);
  EXPECT_FALSE(arms->Default_Arms.empty());
  EXPECT_EQ(arms->Default_Arms.size(), arms->Padded_Gloves.size());
}

TEST(ZorvSpritePool, LookupsAfterThePoolHasGoneGiveNone) {
  PlayArea area;
  SceneObject::Destroy(area.pool->Object());
  // The frame lets the destruction take effect. From then on the static lookups run without an
  // instance and must return null or, for the material, the default.
  area.app->Step();
  EXPECT_EQ(ZorvSpritePool::Instance(), nullptr);
  EXPECT_EQ(ZorvSpritePool::GetZorvIcon(ZorvIconName::Coin), nullptr);
  EXPECT_EQ(ZorvSpritePool::GetTrophySprite(ZorvTrophyName::First_10), nullptr);
  EXPECT_EQ(ZorvSpritePool::MaterialLight(), Material::Default());
}

// --- scene helpers -----------------------------------------------------------------------------

TEST(SceneHelpers, TwoBlinksKeepTheLightLookUntilAFlashAfterTheSecond) {
  PlayArea area;
  SpriteRenderer* sprite = nullptr;
  SpriteFlickerer* flicker = nullptr;
  area.app->BuildScene([&](Scene&) {
    SceneObject* o = SceneObject::Create("Armour");
    sprite = o->AddComponent<SpriteRenderer>();
    flicker = o->AddComponent<SpriteFlickerer>();
  }, "Blink");
  area.app->Step();
  flicker->Blink();
  EXPECT_EQ(sprite->GetMaterial(), ZorvSpritePool::MaterialLight());
  area.app->StepSeconds(0.1f);
  flicker->Blink();
  area.app->StepSeconds(0.1f);
  // This is 0.1 s after the second blink, which must have extended the light look. Another 0.1 s
  // later the default material is back.
  EXPECT_EQ(sprite->GetMaterial(), ZorvSpritePool::MaterialLight()) << "0.2 s after the first blink";
  area.app->StepSeconds(0.1f);
  EXPECT_EQ(sprite->GetMaterial(), ZorvSpritePool::MaterialDefault());
}

TEST(SceneHelpers, SpawnPointsPathsShadowsSwitchesAndSlots) {
  PlayArea area;
  MiniGameSpawnPoint* point = nullptr;
  MiniGamePath* path = nullptr;
  ZorvShadow* shadow = nullptr;
  SceneObject* slots = nullptr;
  SceneObject* switched = nullptr;
  auto looks = std::make_shared<SpawnPointScriptable>();
  looks->_selectedSprite = Sprite::Create(Blank(8, 8), {0, 0, 8, 8});
  looks->_locked = Sprite::Create(Blank(8, 8), {0, 0, 8, 8});
  // The counter starts at its limit before the shadow exists, so this one shadow shows both the
  // highest number in its name and the return to 0.
  ZorvShadow::SetCounter(ZorvShadow::CounterLimit);
  area.app->BuildScene([&](Scene&) {
    SceneObject* p = SceneObject::Create("Path");
    p->AddComponent<SpriteRenderer>();
    path = p->AddComponent<MiniGamePath>();
    SceneObject* s = SceneObject::Create("Spawn");
    s->AddComponent<SpriteRenderer>();
    point = s->AddComponent<MiniGameSpawnPoint>();
    point->_spawnPoint = looks;
    point->_path = path;
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    Image* img = DefaultControls::CreateImage(canvas->Object(), "Title", {100, 50});
    shadow = img->Object()->AddComponent<ZorvShadow>();
    slots = SceneObject::Create("Slots");
    SceneObject::Create("A", slots)->AddComponent<SpriteRenderer>();
    SceneObject::Create("B", slots);
    SceneObject* off = SceneObject::Create("Off");
    off->AddComponent<ObjectActivator>()->_startsActive = false;
    switched = off;
  }, "Helpers");
  point->Init();
  point->SetStateEndFrame(MiniGameSpawnPoint::SpawnPointState::Selected);
  point->SetStateEndFrame(MiniGameSpawnPoint::SpawnPointState::Locked);
  // Both requests are still waiting at this point, since SetStateEndFrame changes nothing before
  // the frame is stepped.
  EXPECT_EQ(point->State(), MiniGameSpawnPoint::SpawnPointState::Default);
  area.app->Step();
  EXPECT_EQ(point->State(), MiniGameSpawnPoint::SpawnPointState::Locked) << "only the latest shows";
  EXPECT_EQ(point->Object()->GetComponent<SpriteRenderer>()->GetSprite(), looks->_locked);
  // A selected point also selects its path, as the direct SetState below shows. The path is still
  // at its default here, so the overwritten request was never applied.
  EXPECT_EQ(path->State(), MiniGamePath::PathState::Default);
  point->SetState(MiniGameSpawnPoint::SpawnPointState::Selected);
  EXPECT_EQ(path->State(), MiniGamePath::PathState::Selected);
  EXPECT_EQ(path->Object()->GetComponent<SpriteRenderer>()->GetColor(), path->_selected);
  point->SetState(MiniGameSpawnPoint::SpawnPointState::Null);
  EXPECT_FALSE(point->Object()->ActiveSelf());

  ASSERT_NE(shadow->Shade(), nullptr);
  EXPECT_EQ(shadow->Shade()->Name(), "shade_1000000");
  EXPECT_EQ(ZorvShadow::Counter(), 0) << "the counter starts again past a million";
  EXPECT_EQ(shadow->Shade()->SiblingIndex() + 1, shadow->Object()->SiblingIndex()) << "directly behind its source";
  EXPECT_EQ(shadow->Shade()->GetComponent<Image>()->GetColor(), (Color{0, 0, 0, 0.5f}));

  EXPECT_FALSE(switched->ActiveSelf());
  switched->GetComponent<ObjectActivator>()->Activate();
  EXPECT_TRUE(switched->ActiveSelf());

  auto listed = SlotMaker::GetSlots<SpriteRenderer>(slots);
  // Each child gets an entry, including B, which has no sprite renderer and is therefore listed
  // with a null slot.
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_NE(listed[0].Slot, nullptr);
  EXPECT_EQ(listed[1].Slot, nullptr);
  EXPECT_TRUE(listed[1].IsFresh);
  // There is no result to check here; the call just has to return when it is given null.
  SlotMaker::CreateSlot<SpriteRenderer>(nullptr, [](SpriteRenderer*) {});
}

TEST(SceneHelpers, AFlickerPulseOfSpeedFiveTakesFourTenths) {
  // The pulse rises to 1 in 0.2 s and falls back to 0 in the next 0.2 s, since 5 * 0.2 = 1. The
  // case at 0.6 s is the peak of the second round.
  struct Case {
    float time, pulse;
  } cases[] = {{0, 0}, {0.1f, 0.5f}, {0.2f, 1}, {0.3f, 0.5f}, {0.4f, 0}, {0.6f, 1}};
  for (Case c : cases) EXPECT_NEAR(FlickerImageEffect::Pulse(c.time, 5), c.pulse, 1e-4f) << c.time;
}

TEST(SceneHelpers, LeavingTheLastCutsceneStateStopsItsAnimator) {
  PlayArea area;
  Animator* animator = nullptr;
  area.app->BuildScene([&](Scene&) {
    animator = SceneObject::Create("Cutscene")->AddComponent<Animator>();
    // Final lasts 0.2 s and is left at its end, so 0.4 s is enough to get past it. Done loops, so
    // the animator would keep running if the behaviour on Final did not switch it off.
    animator->SetController(AnimatorController::Parse(
        R"({"defaultState": "Final", "states": [{"name": "Final", "length": 0.2}, {"name": "Done", "length": 1, "loop": true}],
            "transitions": [{"from": "Final", "to": "Done", "exitTime": 1}]})",
        "cutscene"));
    animator->AddBehaviour("Final", std::make_shared<OnCutsceneCompleted>());
  }, "Cutscene");
  EXPECT_TRUE(animator->Enabled());
  area.app->StepSeconds(0.4f);
  EXPECT_FALSE(animator->Enabled());
}

}  // namespace
