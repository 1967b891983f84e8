// The units' status displays: the one floating over each unit, the fighters' screen columns, death
// and the hiding that follows, effect icons beyond the six made up front, and names by kind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "arena/client/battle/BattleTestSupport.h"
#include "arena/client/battle/units/CharacterSprites.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/battle/hud/Selector.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/hud/UnitPortrait.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace battle_test {
namespace {

class StatusTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    Field();
  }
  static Unit& U(const char* id) { return *Visuals().GetUnit(id); }
  static InGameStatus& Over(Unit& unit) { return *unit.StatusBars.front(); }
};

TEST_F(StatusTest, EveryUnitFloatsItsDisplayAndFightersTakeTheirTeamsColumn) {
  Unit& rat = U("rat1");
  ASSERT_TRUE(rat.FloatingUI);
  ASSERT_EQ(rat.StatusBars.size(), 1u) << "a creature has only the display over it";
  EXPECT_FALSE(Over(rat)._mpBar->IsVisible()) << "mana and stamina are shown for fighters only";
  app->StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(Over(rat)._hpBar->MainFill(), 1.f);
  ASSERT_EQ(U("me1").StatusBars.size(), 2u);
  InGameStatus& column = *U("me1").StatusBars[1];
  EXPECT_TRUE(column.isOnScreen);
  EXPECT_TRUE(column.Object()->ActiveInHierarchy());
  EXPECT_TRUE(column._mpBar->IsVisible());
  EXPECT_FLOAT_EQ(column.Object()->Parent()->LocalScale().x, 1.1f) << "our own fighters stand out";
  ASSERT_TRUE(column.UnitPortrait) << "a column's display shows the fighter";
  EXPECT_TRUE(column.IsOnUnit);
  EXPECT_TRUE(column.UnitPortrait->CharacterBodyManager->Object()->ActiveSelf());
  EXPECT_FALSE(column.UnitPortrait->ImgPortrait->Object()->ActiveSelf());
  EXPECT_FALSE(Over(rat).UnitPortrait) << "the display over a unit has no portrait";
  Mediator().OnCinematicStart();
  EXPECT_FALSE(column.Object()->ActiveInHierarchy()) << "a cinematic hides the columns";
  Mediator().OnCinematicFinish();
  EXPECT_TRUE(column.Object()->ActiveInHierarchy());

  // A hit reaches both displays; out of health shows the mark and the display goes 3 s later.
  Send(Snapshot(2, {{"me1", Hurt()}}));
  app->StepSeconds(2);
  EXPECT_FLOAT_EQ(Over(U("me1"))._hpBar->MainFill(), 0.3f);
  EXPECT_FLOAT_EQ(column._hpBar->MainFill(), 0.3f);
  if (const char* out = std::getenv("ZORV_TEST_OUTPUT")) {
    // The battle camera is not part of this scene: a plain one over the field for the picture.
    auto* camera = platform::SceneObject::Create("Camera")->AddComponent<platform::Camera>();
    camera->Object()->SetPosition({0, 0.5f, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    app->Step();
    app->Screenshot(std::string(out) + "/arena-battle-unit-status.png");
  }
  Send(Snapshot(3, {{"rat1", Dead()}}));
  app->Step();
  InGameStatus& ratStatus = Over(rat);
  EXPECT_TRUE(ratStatus._deadX->ActiveSelf());
  app->StepSeconds(3.2f);
  EXPECT_FALSE(ratStatus.Object()->Parent()->ActiveSelf()) << "hidden once the unit has been dead for 3 s";

  // A tap on a unit's floating button offers it as the target.
  ASSERT_TRUE(Mediator().SetActionEvent(Ability(SpellTarget::Any), 0, nullptr));
  U("rat2").FloatingUI->UnitButton->onClick.Invoke();
  EXPECT_EQ(U("rat2").Mark, Selector::SelectorType::Target);
  ASSERT_TRUE(U("rat2").GroundSelector) << "every unit stands on its ground selector";
  EXPECT_EQ(U("rat2").GroundSelector->Shown(), Selector::SelectorType::Target);
  EXPECT_TRUE(U("rat2").GroundSelector->Object()->ActiveSelf());
  if (const char* out = std::getenv("ZORV_TEST_OUTPUT")) app->Screenshot(std::string(out) + "/arena-battle-target-ring.png");
}

// A portrait dresses a fighter's body and shows a creature's catalogue picture, the stand-in for a
// unit the catalogue lacks; a unit's change of look reaches its body and its portraits.
TEST_F(StatusTest, PortraitsShowTheFightersBodyOrTheCreaturesPicture) {
  InGameStatus& column = *U("me1").StatusBars[1];
  UnitPortrait& portrait = *column.UnitPortrait;
  struct Case {
    int32_t type;
    bool body, picture;
  };
  for (const Case c : {Case{static_cast<int32_t>(UnitNameType::Player), true, false},
                       Case{static_cast<int32_t>(UnitNameType::Rat), false, true}, Case{9999, false, true}}) {
    SCOPED_TRACE(c.type);
    BattleCharacterDefaultData data = U("me1").DefaultData();
    data.Type = c.type;
    column.UpdateDefaultData(data);
    EXPECT_EQ(portrait.CharacterBodyManager->Object()->ActiveSelf(), c.body);
    EXPECT_EQ(portrait.ImgPortrait->Object()->ActiveSelf(), c.picture);
    if (c.picture) {
      ASSERT_TRUE(portrait.ImgPortrait->Sprite());
      // A type the unit table lacks shows the stand-in for a missing picture.
      if (c.type == 9999) {
        EXPECT_EQ(portrait.ImgPortrait->Sprite(), SpritePool::QuestionMark());
      }
    }
  }
  column.UpdateDefaultData(U("me1").DefaultData());
  U("me1").UpdateUnitTransformations({EffectName::Grow});
  auto* sprites = U("me1").Object()->GetComponentInChildren<CharacterSprites>(true);
  ASSERT_TRUE(sprites);
  EXPECT_FLOAT_EQ(sprites->LastTransformation.size, 2.f) << "the drawn body grows with the effect";
  U("me1").UpdateUnitTransformations({});
  EXPECT_FLOAT_EQ(sprites->LastTransformation.size, 1.f);
}

// A unit's line shows in its bubble above its display, turned readable, for its time; an empty
// line shows nothing.
TEST_F(StatusTest, AUnitSaysItsLineInABubbleThatGoesAfterItsTime) {
  UnitFloatingUI& floating = *U("me1").FloatingUI;
  ASSERT_TRUE(floating.SpeachBubble) << "every unit carries a bubble";
  BattleSpeachBubble& bubble = *floating.SpeachBubble;
  U("me1").SayText("");
  EXPECT_FALSE(bubble.IsVisible());
  U("me1").SayText("For the arena!");
  EXPECT_TRUE(bubble.IsVisible());
  EXPECT_TRUE(bubble.Object()->ActiveInHierarchy());
  EXPECT_EQ(bubble._text->Text(), "For the arena!");
  EXPECT_GT(bubble.Object()->Position().y, Over(U("me1")).Object()->Position().y) << "above the unit's display";
  EXPECT_GT(bubble.Object()->LocalScale().x * bubble._text->Object()->LocalScale().x, 0.f) << "the text reads left to right";
  app->StepSeconds(bubble.life_time + 0.2f);
  EXPECT_FALSE(bubble.IsVisible());
}

TEST_F(StatusTest, ASeventhEffectMakesASeventhIconThatGoesWhenItEnds) {
  ASSERT_TRUE(LobbyContent::TitleEffectCatalog);
  std::vector<EffectName> effects;
  for (const auto& [key, effect] : *LobbyContent::TitleEffectCatalog)
    if (effects.size() < 7) effects.push_back(static_cast<EffectName>(effect.effectName));
  ASSERT_EQ(effects.size(), 7u);
  InGameStatus& status = Over(U("rat1"));
  ASSERT_EQ(status.Icons.size(), static_cast<size_t>(InGameStatus::ICONS_MADE));
  for (size_t i = 0; i < effects.size(); ++i) status.AddEffect(effects[i], i == 0 ? 1 : 3, i == 1 ? 2 : 1);
  EXPECT_EQ(status.Icons.size(), 7u);
  EXPECT_EQ(status.ShownIcons(), 7);
  EXPECT_TRUE(status.Icons[0]->IsActive) << "one turn left: it flickers";
  EXPECT_FALSE(status.Icons[2]->IsActive);
  EXPECT_EQ(status.Icons[1]->StackTxt->Text(), "2");
  status.DeleteEffect(effects[6]);
  app->Step();
  EXPECT_EQ(status.Icons.size(), 6u) << "the extra icon is destroyed";
  EXPECT_EQ(status.ShownIcons(), 6);
  status.AddEffect(static_cast<EffectName>(9999), 2, 1);
  EXPECT_EQ(status.ShownIcons(), 6) << "an effect the catalogue lacks changes nothing";
  status.DeleteAllEffects();
  EXPECT_EQ(status.ShownIcons(), 0);
}

// The level follows the name except for the dark champion's; from type 500 the bosses write their
// names in small capitals over wide bars (the champions, below 500, do not).
TEST_F(StatusTest, NamesAndBarsByKind) {
  struct Case {
    UnitNameType kind;
    bool level, smallCaps;
    float barWidth;
  };
  for (const Case c : {Case{UnitNameType::Rat, true, false, InGameStatus::bar_min_size},
                       Case{UnitNameType::Dark_Champion, false, false, InGameStatus::bar_min_size},
                       Case{UnitNameType::Boss_Lost_Knight, true, true, InGameStatus::bar_max_size}}) {
    SCOPED_TRACE(EnumName(c.kind));
    BattleCharacterData joining = Joining(1, 3, false, c.kind);
    const std::string id = "foe" + std::to_string(static_cast<int32_t>(c.kind));
    Send(Snapshot(10 + static_cast<int32_t>(c.kind), {{id, joining}}));
    app->Step();
    Unit* unit = Visuals().GetUnit(id);
    ASSERT_NE(unit, nullptr);
    InGameStatus& status = Over(*unit);
    const std::string text = status._name->Text();
    EXPECT_EQ(text.find(kit::LevelText(1)) != std::string::npos, c.level) << text;
    EXPECT_EQ(text.find("<smallcaps>" + unit->UnitDisplayName() + "</smallcaps>") != std::string::npos, c.smallCaps)
        << text;
    EXPECT_FLOAT_EQ(platform::RectTransform::Get(status._hpBar->Object())->SizeDelta().x, c.barWidth);
  }
}

}  // namespace
}  // namespace battle_test
