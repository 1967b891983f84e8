// The rigs' faces by health, their guards against short variant sets, and the armour pieces.
#include "zorv/boxing/BoxerRigs.h"

#include <gtest/gtest.h>

#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "zorv/boxing/BoxingScreenFixture.h"
#include "zorv/boxing/ZorvArmor.h"

namespace {

using K = BoxerUnitType;

platform::SpritePtr Named(const std::string& name) {
  return platform::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}, 100, name);
}

TEST(BoxerRigsTest, FaceFollowsHealthAndShortSetsKeepTheTemplate) {
  BoxingScene scene(BoxingScene::FightNode(0, 13, K::Default));
  Boxer_Opponent* o = scene.opponent;
  BoxerHead* head = o->BoxerHead;
  struct Case {
    int hp;
    int level;
  } cases[] = {{81, 0}, {80, 1}, {61, 1}, {60, 2}, {31, 2}, {30, 3}, {0, 3}};
  for (const Case& c : cases) {
    o->HP_Max = 100;
    o->HP = c.hp;
    head->RefreshDamageValue();
    EXPECT_EQ(head->DamageValue, c.level) << c.hp;
  }
  // A variant of 10 sprites: the faces it lacks stay the template's, nothing reads past its end.
  std::vector<platform::SpritePtr> full, shortSet;
  for (int i = 0; i < 24; ++i) full.push_back(Named("t" + std::to_string(i)));
  for (int i = 0; i < 10; ++i) shortSet.push_back(Named("v" + std::to_string(i)));
  head->_heads = {{full}, {shortSet}};
  scene.spots.opponent = nullptr;
  ScriptedDice dice;
  dice.ints = {1};
  o->HP = 100;
  head->Init(o, 1);
  EXPECT_EQ(head->SpriteDictionary->size(), 6u);
  o->HP = 50;  // level 2: sprites 12..17 do not exist
  head->RefreshFace();
  EXPECT_TRUE(head->SpriteDictionary->empty());
  // After death only the mask reaction still plays.
  head->Kill();
  head->OnPunch(Direction::Left);
  head->SetTired(true);
  EXPECT_FALSE(head->Animator->GetBool(BoxerHead::Is_Tired));
  head->OnMaskPunch();
  EXPECT_TRUE(head->isDead);
}

TEST(BoxerRigsTest, BossHeadBodyAndCrownByKind) {
  BoxingScene scene(BoxingScene::FightNode(1, 13, K::Zorv_1));
  auto* boss = dynamic_cast<BoxerHeadZorv*>(scene.opponent->BoxerHead);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->headIndex, 1);
  ASSERT_NE(boss->Head, nullptr);
  ASSERT_NE(boss->Mouth, nullptr);
  EXPECT_EQ(boss->Head->GetSprite(), boss->_headSpriteList.at(8));
  EXPECT_EQ(boss->Mouth->GetSprite(), boss->_headSpriteList.at(12));
  EXPECT_EQ(boss->_crownSpriteRenderer->GetSprite(), boss->_crown.at(1));
  scene.opponent->HP = scene.opponent->HP_Max / 4;
  boss->RefreshFace();
  EXPECT_EQ(boss->Head->GetSprite(), boss->_headSpriteList.at(11));
  // A list too short for the boss shows no sprite instead of reading past it.
  boss->_headSpriteList.resize(9);
  boss->RefreshFace();
  EXPECT_EQ(boss->Head->GetSprite(), nullptr);
  // The body shows the boss's own set, matched by the template's sprite names.
  BoxerBody* body = scene.opponent->BoxerBody;
  EXPECT_EQ(body->alternateIndex, 2);
  scene.app.Step(2);
  EXPECT_EQ(body->SpriteRenderer->GetSprite(), body->_bodies.at(2)._sprites.at(0));
  EXPECT_EQ(body->_fists.front()->GetSprite(), body->_bodies.at(2)._sprites.at(4));
}

TEST(ZorvArmorTest, BarFlashAndShards) {
  BoxingScene scene(BoxingScene::FightNode(0, 13, K::Default));
  ZorvArmor* helmet = scene.opponent->_maskArmor;
  ASSERT_NE(helmet, nullptr);
  helmet->Init(0);
  EXPECT_FALSE(helmet->Object()->ActiveSelf());
  helmet->Init(12);
  EXPECT_TRUE(helmet->Object()->ActiveSelf());
  EXPECT_FALSE(helmet->ArmorBarParent->ActiveSelf());
  helmet->Flicker(3);
  EXPECT_FLOAT_EQ(helmet->FillAmount, 0.25f);
  EXPECT_FLOAT_EQ(helmet->ArmorBar->LocalScale().x, 0.25f);
  EXPECT_TRUE(helmet->ArmorBarParent->ActiveSelf());
  scene.app.StepSeconds(1.5f);
  helmet->Flicker(2);  // restarts the 2 s
  scene.app.StepSeconds(1.5f);
  EXPECT_TRUE(helmet->ArmorBarParent->ActiveSelf());
  scene.app.StepSeconds(0.7f);
  EXPECT_FALSE(helmet->ArmorBarParent->ActiveSelf());
  // Breaking: hidden piece, shards thrown from their places and hidden 3 s later.
  ZorvArmorPieces* shards = helmet->_armor;
  helmet->Break();
  EXPECT_FALSE(helmet->Object()->ActiveSelf());
  EXPECT_TRUE(shards->Object()->ActiveSelf());
  ASSERT_EQ(shards->Bodies.size(), 4u);
  const platform::Vector3 start = shards->InitialPositions[0];
  scene.app.StepSeconds(1);
  EXPECT_NE(shards->Bodies[0]->Object()->LocalPosition().y, start.y);
  scene.app.StepSeconds(2.2f);
  EXPECT_FALSE(shards->Object()->ActiveSelf());
  shards->Break(nullptr);
  EXPECT_FLOAT_EQ(shards->Bodies[0]->Object()->LocalPosition().x, start.x);
  EXPECT_FLOAT_EQ(shards->Bodies[0]->Object()->LocalPosition().y, start.y);
}

}  // namespace
