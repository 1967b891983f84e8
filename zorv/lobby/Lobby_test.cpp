/*
 * Checks the screen fists and the player's figure in a running test scene. The fists are mounted
 * under the camera rig and then driven by direct calls or events, with assertions on their state,
 * side and position. The figure tests change HP and inventory, ask for a refresh, and compare the
 * sprites and animator speed that result. Many checks need a frame step first, because arms and
 * overlays change their pictures late in the frame, not at the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/lobby/PlayerBody.h"
#include "zorv/play/PlayFixture.h"
#include "zorv/run/ZorvPlayerData.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

namespace {

struct FistsArea : PlayArea {
  Boxer_Player_Lobby* fists = nullptr;
  // The steps let the first-frame hooks run, where the arms take their starting pictures.
  FistsArea() {
    fists = Boxer_Player_Lobby::Mount();
    app->Step(2);
  }
  // A screen object of a type, not shown through the manager.
  MiniGame* Screen(MiniGameType type, bool orthographic = true, float size = 5) {
    // The default size 5 equals referenceSize, so an orthographic screen leaves the fists at scale
    // 1.
    MiniGame* m = nullptr;
    app->BuildScene([&](Scene&) {
      m = SceneObject::Create("Screen")->AddComponent<StandInMiniGame>();
      m->_type = type;
      m->_isOrthographic = orthographic;
      m->_cameraSize = size;
    }, "Screen" + std::to_string(static_cast<int>(type)));
    return m;
  }
  Vector2 FistAt(SceneObject* fist) const { return {fist->Position().x, fist->Position().y}; }
};

// Attributes are changed by a difference, so the target is turned into one: with a maximum of 100
// and 80 HP left, ratio 0.5 adds -30. A failed ASSERT leaves only this helper, and the calling
// test carries on.
void SetHpRatio(float ratio) {
  ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  ASSERT_NE(p, nullptr);
  const float max = static_cast<float>(p->HPMax());
  p->AddAttribute(ZorvAttribute::HP, ratio * max - static_cast<float>(p->HP()), false);
}

// Only puts the item into the inventory, creating the list if the run has none. Nothing is redrawn
// until the caller invokes OnAttributesRefreshed or refreshes the body.
void Own(ZorvItemName name) {
  auto& run = *ZorvGameManager::GameData;
  if (!run.Inventory) run.Inventory = std::vector<ZorvItemData>();
  ZorvItemData item;
  item.Name = name;
  run.Inventory->push_back(item);
}

TEST(ScreenFists, MountGivesOneSetUnderTheCameraRig) {
  FistsArea area;
  ASSERT_NE(area.fists, nullptr);
  // Mount returns the living instance before it looks for a rig, so a second call builds nothing.
  EXPECT_EQ(Boxer_Player_Lobby::Mount(), area.fists);
  EXPECT_EQ(area.fists->Object()->Parent(), area.rig->Object());
  EXPECT_NE(area.fists->_leftHand, nullptr);
  EXPECT_NE(area.fists->_rightHand, nullptr);
}

TEST(ScreenFists, EachScreenShowsOrHidesThemByType) {
  struct Case {
    MiniGameType type;
    bool shown;
  } cases[] = {{MiniGameType::NodeMap, true},      {MiniGameType::TapTap, true},
               {MiniGameType::Sleep, true},        {MiniGameType::Cutscene_0_Intro, false},
               {MiniGameType::CutsceneScreen, false}, {MiniGameType::TrophyRoom, true},
               {MiniGameType::Boxing, false}};
  FistsArea area;
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.type));
    area.fists->OnNewMiniGame(area.Screen(c.type));
    EXPECT_EQ(area.fists->Object()->ActiveSelf(), c.shown);
    EXPECT_EQ(area.fists->State(), St::Idle);
  }
  // These pin the numbers ShowsFists depends on: it hides 19 to 99, so 60 is hidden while 100 is
  // shown again.
  EXPECT_EQ(static_cast<int>(MiniGameType::CutsceneScreen), 60);
  EXPECT_EQ(static_cast<int>(MiniGameType::TrophyRoom), 100);
  // The last case left the fists hidden, so this proves that a null screen brings them back.
  area.fists->OnNewMiniGame(nullptr);
  EXPECT_TRUE(area.fists->Object()->ActiveSelf());
}

// Depth is 24 * 30 / size: size 20 gives 36 and size 30 gives 24. The second call starts from the
// constant and not from the 36 left by the first, so repeated loads don't add up.
TEST(ScreenFists, DepthFollowsAPerspectiveCameraSize) {
  FistsArea area;
  area.fists->OnNewMiniGame(area.Screen(MiniGameType::TapTap, false, 20));
  EXPECT_FLOAT_EQ(area.fists->Object()->LocalPosition().z, 36);
  area.fists->OnNewMiniGame(area.Screen(MiniGameType::TapTap, false, 30));
  EXPECT_FLOAT_EQ(area.fists->Object()->LocalPosition().z, 24);
}

// No time passes between the two punches, so the first one's return is still pending when the
// second raises the serial, and it then does nothing. Four seconds is far beyond the 0.3 a punch
// lasts, which leaves time for the way home.
TEST(ScreenFists, ATapThrowsTheFistOfItsSideAndItComesHome) {
  FistsArea area;
  const float x = area.fists->Object()->Position().x;
  area.fists->MakeAPunch({x - 2, 1}, false);
  EXPECT_EQ(area.fists->State(), St::Punching);
  EXPECT_EQ(area.fists->PlayerDirection, Direction::Left);
  EXPECT_NEAR(area.FistAt(area.fists->_leftHand).x, x - 2, 1e-4f);
  area.fists->MakeAPunch({x + 3, 2}, false);
  EXPECT_EQ(area.fists->PlayerDirection, Direction::Right);
  EXPECT_NEAR(area.FistAt(area.fists->_rightHand).y, 2, 1e-4f);
  // The fist is pulled home and snaps there.
  area.app->StepSeconds(4);
  const Vector3 home = area.fists->_rightHand->LocalPosition();
  EXPECT_FLOAT_EQ(home.x, 0);
  EXPECT_FLOAT_EQ(home.y, 0);
}

// While the state is Scrolling, OnPointerUp returns early; a punch at x + 3 would otherwise move
// the right fist. After OnStopScrolling the same call does punch, with the right fist even for a
// point on the left.
TEST(ScreenFists, AReleaseAfterADragThrowsNothing) {
  FistsArea area;
  const float x = area.fists->Object()->Position().x;
  // A drag that starts left of the fists moves the left fist and sends the right one home.
  area.fists->_rightHand->SetLocalPosition({1, 1, 0});
  area.fists->OnScrollBegin({x - 1, 0});
  EXPECT_EQ(area.fists->PlayerDirection, Direction::Left);
  EXPECT_FLOAT_EQ(area.fists->_rightHand->LocalPosition().x, 0);
  area.fists->OnScroll({x - 2, 0.5f});
  EXPECT_EQ(area.fists->State(), St::Scrolling);
  EXPECT_NEAR(area.FistAt(area.fists->_leftHand).x, x - 2, 1e-4f);
  const Vector2 right = area.FistAt(area.fists->_rightHand);
  area.fists->OnPointerUp({x + 3, 0});
  EXPECT_EQ(area.fists->State(), St::Scrolling);
  EXPECT_EQ(area.FistAt(area.fists->_rightHand).x, right.x);
  area.fists->OnStopScrolling();
  EXPECT_EQ(area.fists->State(), St::Idle);
  EXPECT_FALSE(area.fists->isDragging);
  EXPECT_FLOAT_EQ(area.fists->_leftHand->LocalPosition().x, 0);
  // A plain release punches with the right fist.
  area.fists->OnPointerUp({x - 3, 0});
  EXPECT_EQ(area.fists->State(), St::Punching);
  EXPECT_NEAR(area.FistAt(area.fists->_rightHand).x, x - 3, 1e-4f);
}

// The event reaches the fists through the handler added in Initialise, so no title screen is
// needed.
TEST(ScreenFists, TheTitlesDoorsArePushedOpen) {
  FistsArea area;
  TapScreenMiniGame::OnDoorsOpened.Invoke();
  EXPECT_EQ(area.fists->State(), St::Openning);
}

// Each limit is tried exactly and just above it: a ratio on the limit belongs to the worse band.
// Ratios below zero stay in the last band.
TEST(PlayerFigure, HpBands) {
  struct Case {
    float ratio;
    int32_t band;
  } cases[] = {{1, 0}, {0.81f, 0}, {0.8f, 1}, {0.61f, 1}, {0.6f, 2}, {0.31f, 2}, {0.3f, 3}, {0, 3}, {-0.5f, 3}};
  for (const Case& c : cases) EXPECT_EQ(HpBand(c.ratio), c.band) << c.ratio;
}

// The refresh only rebuilds the arm's map and sets isActive, at once; the picture changes in the
// next LateTick, hence the step before the last check. Frame 1 is set by hand so that the expected
// glove picture is known.
TEST(PlayerFigure, GlovesSwitchEveryArmOnTheNextRefresh) {
  FistsArea area;
  const PlayerSprites* sets = ZorvSpritePool::GetPlayerSprites();
  ASSERT_TRUE(sets && !sets->Default_Arms.empty() && sets->Padded_Gloves.size() == sets->Default_Arms.size());
  auto* arm = area.fists->_rightHand->GetComponentInChildren<PlayerArm>(true);
  ASSERT_NE(arm, nullptr);
  auto* r = arm->Object()->GetComponent<SpriteRenderer>();
  r->SetSprite(sets->Default_Arms[1]);
  area.app->Step();
  EXPECT_EQ(r->GetSprite(), sets->Default_Arms[1]);
  Own(ZorvItemName::Padded_Gloves);
  ZorvGameManager::OnAttributesRefreshed.Invoke();
  EXPECT_TRUE(arm->isActive);
  area.app->Step();
  EXPECT_EQ(r->GetSprite(), sets->Padded_Gloves[1]);
}

// Each fist has its own picture, bare and gloved: a left hand and a right hand, not one picture twice.
TEST(ScreenFists, TheLeftAndRightFistsShowTheirOwnPictures) {
  FistsArea area;
  area.app->Step(2);
  auto picture = [&](SceneObject* hand) {
    auto* arm = hand->GetComponentInChildren<PlayerArm>(true);
    return arm ? arm->Object()->GetComponent<SpriteRenderer>()->GetSprite() : nullptr;
  };
  // Bare hands have to come first, since the gloves stay in the inventory once owned.
  for (bool gloves : {false, true}) {
    SCOPED_TRACE(gloves);
    if (gloves) {
      Own(ZorvItemName::Padded_Gloves);
      ZorvGameManager::OnAttributesRefreshed.Invoke();
      area.app->Step();
    }
    const auto left = picture(area.fists->_leftHand), right = picture(area.fists->_rightHand);
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    // Two sprite objects could still cut the same cell from the sheet, so the rectangles are
    // compared too.
    EXPECT_NE(left->Rect(), right->Rect());
  }
}

// The neckband and glasses are left out of the inventory on purpose, to show that each part
// follows its own item.
TEST(PlayerFigure, WornItemsShowOnTheBodyAndHead) {
  PlayArea area;
  PlayerBody* body = nullptr;
  area.app->BuildScene([&](Scene&) { body = BuildPlayerBody(SceneObject::Create("Holder"), 0); }, "Body");
  area.app->Step(2);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->PlayerHead, nullptr);
  EXPECT_FALSE(body->_vest->Object()->ActiveSelf());
  EXPECT_FALSE(body->PlayerHead->_hatSpriteRendrerer->Object()->ActiveSelf());
  Own(ZorvItemName::Streak_Vest);
  Own(ZorvItemName::Hat);
  Own(ZorvItemName::Padded_Gloves);
  SetHpRatio(0.5f);
  body->Refresh();
  // The vest takes its piece in the body's LateTick, so a frame has to pass after the refresh.
  area.app->Step();
  EXPECT_TRUE(body->_vest->Object()->ActiveSelf());
  EXPECT_FALSE(body->_neckbands->Object()->ActiveSelf());
  EXPECT_TRUE(body->PlayerHead->_hatSpriteRendrerer->Object()->ActiveSelf());
  EXPECT_FALSE(body->PlayerHead->_glassesSpriteRendrerer->Object()->ActiveSelf());
  EXPECT_EQ(body->FistSet, 1);
  // Band 2: the head shows its third face, the vest the piece of the body's third picture.
  EXPECT_EQ(body->AnimId, 2);
  EXPECT_EQ(body->PlayerHead->_headSpriteRendrerer->GetSprite(), body->PlayerHead->_head[2]);
  EXPECT_EQ(body->_vest->GetSprite(), body->_vestSprites[2]);
}

TEST(PlayerFigure, AnUnchangedBandLeavesTheAnimatorAlone) {
  PlayArea area;
  PlayerBody* body = nullptr;
  area.app->BuildScene([&](Scene&) {
    body = BuildPlayerBody(SceneObject::Create("Holder"), 0);
    body->Object()->AddComponent<Animator>();
  }, "Body");
  area.app->Step(2);
  auto* animator = body->Object()->GetComponent<Animator>();
  SetHpRatio(0.7f);
  body->UpdateAnimator();
  EXPECT_EQ(body->AnimId, 1);
  EXPECT_FLOAT_EQ(animator->speed, 0.8f);
  // A marker speed that no band uses: it survives the move from 0.7 to 0.65, both in band 1, and
  // is overwritten when 0.2 moves the figure to band 3.
  animator->speed = 5;
  SetHpRatio(0.65f);
  body->UpdateAnimator();
  EXPECT_FLOAT_EQ(animator->speed, 5);
  SetHpRatio(0.2f);
  body->UpdateAnimator();
  EXPECT_EQ(body->AnimId, 3);
  EXPECT_FLOAT_EQ(animator->speed, 0.4f);
}

}  // namespace
