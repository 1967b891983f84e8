// The fight's spell buttons: holding channels in real time, a completed cast pays mana and cools
// down in game time, a broken channel costs a tenth of the cooldown, the missile lands the spell.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "zorv/boxing/Boxer_Opponent.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/BoxingSpellSlot.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/FightScreens.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/play/PlayFixture.h"

using namespace platform;
using St = Boxer_Player::PlayerBoxerState;

namespace {
// A fight whose spell book holds the given spells in slots 0, 1, ...
struct SpellFight {
  // Rules only: the frames need no drawing, which keeps the emulated Arm run quick.
  PlayArea area{{.width = 1920, .height = 1080, .drawEveryFrame = false}};
  Boxing_MiniGame* screen = nullptr;
  Boxer_Player* player = nullptr;
  UI_Boxing* hud = nullptr;

  explicit SpellFight(std::vector<ZorvSpellName> spells) {
    ZorvCatalogue::LoadEffects();
    ZorvBoxingManager::LoadData();
    ZorvGameManager::LoadItems();
    ZorvGameManager::LoadSpells();
    RegisterBoxerTemplates();
    RegisterFightScreens();
    auto& run = ZorvGameManager::GameData;
    run->SpellBook = std::vector<ZorvSpellData>();
    for (size_t i = 0; i < spells.size(); ++i)
      run->SpellBook->push_back(ZorvSpellData{.SpellName = spells[i], .slotId = static_cast<int32_t>(i)});
    auto node = std::make_shared<NodeData>();
    node->NodeType = static_cast<int32_t>(NodeType::Varrin);
    node->NodeId = 3;
    run->CurrentNode = node;
    MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
    area.app->Step(3);
    screen = dynamic_cast<Boxing_MiniGame*>(MiniGameManager::MiniGame());
    if (screen) player = screen->Fighter;
    hud = UI_Boxing::Current();
    // An idle opponent: no punch breaks a channel and no slow motion changes the clock.
    if (screen && screen->Opponent) screen->Opponent->SetPaused(true);
  }
  ~SpellFight() {
    BoxingFight::IsPaused = false;
    Time::SetTimeScale(1);
  }
  BoxingSpellSlot* Slot(size_t i) const { return hud && i < hud->Spells.size() ? hud->Spells[i] : nullptr; }
  // Slot i's centre in screen pixels (bottom-left origin) of the 1920x1080 view.
  static Vector2 SlotOnScreen(size_t i) { return {960 - 885 + 150.f * static_cast<float>(i), 540 - 440}; }
  static void SetMP(float mp) {
    ZorvGameManager::AddMP(-100000, true);
    ZorvGameManager::AddMP(mp, true);
  }
  static float MP() { return ZorvGameManager::GetPlayerData()->MP(); }
  static float FullMP() {
    SetMP(100000);
    return MP();
  }
  static void SetAttribute(ZorvAttribute a, float value) {
    ZorvAttributeData& d = ZorvGameManager::GetPlayerData()->AttributesDictionary[a];
    d.Attribute = a;
    d.Val = value;
    d.Adder = 0;
    ZorvGameManager::OnAttributesRefreshed.Invoke();
  }
  static float Cooldown(BoxingSpellSlot* s) { return s->Spell() ? s->Spell()->Cooldown : -1; }
  static std::shared_ptr<const ZorvSpellScriptable> Asset(ZorvSpellName n) { return ZorvGameManager::GetScriptableSpell(n); }
};
}  // namespace

TEST(SpellSlots, HudFillsTheSlotsFromTheBookAndPassivesGetNoButton) {
  SpellFight f({ZorvSpellName::Fireball, ZorvSpellName::Critical, ZorvSpellName::Bash});
  ASSERT_NE(f.hud, nullptr);
  ASSERT_EQ(f.hud->Spells.size(), 4u);
  EXPECT_TRUE(f.Slot(0)->Object()->ActiveSelf());
  EXPECT_FALSE(f.Slot(1)->Object()->ActiveSelf());  // a passive spell
  EXPECT_TRUE(f.Slot(2)->Object()->ActiveSelf());
  EXPECT_FALSE(f.Slot(3)->Object()->ActiveSelf());  // no spell
  EXPECT_FLOAT_EQ(f.Slot(0)->Alpha(), BoxingSpellSlot::FadedAlpha);
  EXPECT_NE(f.Slot(0)->_spellIcon->Sprite(), nullptr);
  auto* manager = f.hud->Object()->GetComponentInChildren<ZorvSpellManager>(true);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->SpellSlots.size(), 4u);
}

// A cast time of 1.2 s with a cast-time attribute of 100 % completes after 0.6 s of holding,
// in slow motion too; with exactly the cost in mana the press channels and the cover shows after.
TEST(SpellSlots, ChannelCountsRealTimeOverTheCastFactor) {
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    SpellFight f({ZorvSpellName::Fireball});
    ASSERT_NE(f.Slot(0), nullptr);
    SpellFight::SetAttribute(ZorvAttribute::Spell_Casttime, 100);
    const float cost = SpellFight::Asset(ZorvSpellName::Fireball)->_cost;
    SpellFight::SetMP(cost);
    Time::SetTimeScale(scale);
    f.area.app->Press(SpellFight::SlotOnScreen(0));
    EXPECT_TRUE(f.Slot(0)->onPressed);
    EXPECT_EQ(f.player->State(), St::Channeling);
    f.area.app->StepSeconds(0.5f);
    EXPECT_TRUE(f.Slot(0)->onPressed);
    EXPECT_FLOAT_EQ(SpellFight::MP(), cost);
    EXPECT_TRUE(f.hud->_channelingBarParent->ActiveSelf());
    EXPECT_NEAR(f.hud->_channelingBar->FillAmount(), 0.5f / 0.6f, 0.05f);
    f.area.app->StepSeconds(0.15f);
    EXPECT_FALSE(f.Slot(0)->onPressed);
    EXPECT_EQ(f.player->State(), St::Idle);
    EXPECT_FLOAT_EQ(SpellFight::MP(), 0);
    EXPECT_FALSE(f.Slot(0)->HasMana);
    EXPECT_TRUE(f.Slot(0)->_notEnoughMana->ActiveSelf());
    EXPECT_FALSE(f.hud->_channelingBarParent->ActiveSelf());
    EXPECT_EQ(ZorvGameManager::GameData->SpellsUsed_Count, 1);
    f.area.app->Release(SpellFight::SlotOnScreen(0));
    // Letting go after the cast breaks nothing: the full cooldown stands.
    EXPECT_NEAR(SpellFight::Cooldown(f.Slot(0)), f.Slot(0)->SpellCooldownMax, 0.25f);
  }
}

// A cooldown of 10 s with a cooldown attribute of 25 % lasts 8 s of game time: 16 s of real time
// at half speed. A press during the cooldown does nothing.
TEST(SpellSlots, CooldownCountsGameTimeOverTheCooldownFactor) {
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    SpellFight f({ZorvSpellName::Bash});
    BoxingSpellSlot* s = f.Slot(0);
    ASSERT_NE(s, nullptr);
    SpellFight::SetAttribute(ZorvAttribute::Spell_Cooldown, 25);
    EXPECT_FLOAT_EQ(s->SpellCooldownMax, 8);
    SpellFight::FullMP();
    s->StartChanneling();
    f.area.app->StepSeconds(0.85f);
    ASSERT_FALSE(s->onPressed);
    ASSERT_NEAR(SpellFight::Cooldown(s), 8, 0.1f);
    Time::SetTimeScale(scale);
    const float real = 8 / scale;
    f.area.app->StepSeconds(real - 0.5f);
    EXPECT_GT(SpellFight::Cooldown(s), 0);
    EXPECT_TRUE(s->_bgIcon->Object()->ActiveSelf());
    EXPECT_NEAR(s->_spellIcon->FillAmount(), 1 - SpellFight::Cooldown(s) / 8, 0.01f);
    const float mp = SpellFight::MP();
    s->StartChanneling();
    EXPECT_FALSE(s->onPressed);
    EXPECT_FLOAT_EQ(SpellFight::MP(), mp);
    f.area.app->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(SpellFight::Cooldown(s), 0);
    EXPECT_FALSE(s->_bgIcon->Object()->ActiveSelf());
    EXPECT_FLOAT_EQ(s->_spellIcon->FillAmount(), 1);
  }
}

// Releasing early, sliding off the button or taking a punch breaks the channel: no mana, a tenth of
// the cooldown, the fighter back to idle.
TEST(SpellSlots, BrokenChannelCostsATenthOfTheCooldown) {
  SpellFight f({ZorvSpellName::Bash, ZorvSpellName::Fireball});
  BoxingSpellSlot* bash = f.Slot(0);
  BoxingSpellSlot* fire = f.Slot(1);
  ASSERT_NE(fire, nullptr);
  const float full = SpellFight::FullMP();
  // Released 0.5 s before completion.
  f.area.app->Press(SpellFight::SlotOnScreen(0));
  f.area.app->StepSeconds(0.3f);
  f.area.app->Release(SpellFight::SlotOnScreen(0));
  EXPECT_FALSE(bash->onPressed);
  EXPECT_EQ(f.player->State(), St::Idle);
  EXPECT_NEAR(SpellFight::MP(), full, 1);
  EXPECT_NEAR(SpellFight::Cooldown(bash), 0.1f * bash->SpellCooldownMax, 0.05f);
  EXPECT_FALSE(f.hud->_channelingBarParent->ActiveSelf());
  // The finger leaves the button while holding: broken and faded.
  fire->StartChanneling();
  ASSERT_TRUE(fire->onPressed);
  fire->SetTransparent(false);
  PointerEventData d;
  fire->OnPointerExit(d);
  EXPECT_FALSE(fire->onPressed);
  EXPECT_FLOAT_EQ(fire->Alpha(), BoxingSpellSlot::FadedAlpha);
  EXPECT_NEAR(SpellFight::Cooldown(fire), 0.1f * fire->SpellCooldownMax, 0.01f);
  // A landed opponent punch breaks the channel of every slot.
  f.area.app->StepSeconds(1.5f);
  ASSERT_FLOAT_EQ(SpellFight::Cooldown(bash), 0);
  ASSERT_FLOAT_EQ(SpellFight::Cooldown(fire), 0);
  bash->StartChanneling();
  fire->StartChanneling();
  f.player->TryPunchPlayerFront();
  EXPECT_FALSE(bash->onPressed);
  EXPECT_FALSE(fire->onPressed);
  EXPECT_GT(SpellFight::Cooldown(bash), 0);
  EXPECT_GT(SpellFight::Cooldown(fire), 0);
}

// At -100 % or below the factors stay positive: long but finite times, never a division by zero.
TEST(SpellSlots, FactorsAtMinusHundredPercentStayFinite) {
  SpellFight f({ZorvSpellName::Bash});
  BoxingSpellSlot* s = f.Slot(0);
  ASSERT_NE(s, nullptr);
  for (float attribute : {-100.f, -250.f}) {
    SpellFight::SetAttribute(ZorvAttribute::Spell_Cooldown, attribute);
    SpellFight::SetAttribute(ZorvAttribute::Spell_Casttime, attribute);
    EXPECT_TRUE(std::isfinite(s->SpellCooldownMax));
    EXPECT_FLOAT_EQ(s->SpellCooldownMax, 10 / BoxingSpellSlot::MinFactor);
    EXPECT_FLOAT_EQ(s->CastTime(), 0.8f / BoxingSpellSlot::MinFactor);
  }
  SpellFight::FullMP();
  s->StartChanneling();
  s->InterruptChanneling();
  EXPECT_TRUE(std::isfinite(s->_spellIcon->FillAmount()));
}

// Refilling a slot keeps one listener of the attributes event; it goes with the slot.
TEST(SpellSlots, RefillSubscribesOnceAndTheListenerGoesWithTheSlot) {
  SpellFight f({ZorvSpellName::Bash});
  BoxingSpellSlot* s = f.Slot(0);
  ASSERT_NE(s, nullptr);
  const size_t before = ZorvGameManager::OnAttributesRefreshed.Count();
  const ZorvSpellData fire{.SpellName = ZorvSpellName::Fireball, .slotId = 0};
  for (int i = 0; i < 3; ++i) s->SetSpell(&fire);
  EXPECT_EQ(ZorvGameManager::OnAttributesRefreshed.Count(), before);
  SceneObject::Destroy(s->Object());
  f.area.app->Step(2);
  EXPECT_EQ(ZorvGameManager::OnAttributesRefreshed.Count(), before - 1);
  ZorvGameManager::OnAttributesRefreshed.Invoke();
}

// The missile flies to the opponent; on arrival the opponent takes the spell's damage and effect; a
// spell for the player becomes a buff with its mark on the fighter, dropped when the buff goes.
TEST(SpellSlots, MissileLandsDamageEffectsAndBuffMarks) {
  SpellFight f({ZorvSpellName::Fireball, ZorvSpellName::Haste});
  ASSERT_NE(f.Slot(1), nullptr);
  Boxer_Opponent* opp = f.screen->Opponent;
  ASSERT_NE(opp, nullptr);
  ASSERT_GE(SpellFight::FullMP(), 34);
  const int32_t hp = opp->HP;
  f.Slot(0)->StartChanneling();
  f.area.app->StepSeconds(1.25f);
  ASSERT_FALSE(f.Slot(0)->onPressed);
  EXPECT_EQ(opp->HP, hp);  // still in flight
  f.area.app->StepSeconds(SpellMissile::FlightTime + 0.1f);
  const int32_t dmg = ZorvBoxingManager::GetSpellDmg(SpellFight::Asset(ZorvSpellName::Fireball)->_DMG);
  EXPECT_GT(dmg, 0);
  EXPECT_LE(opp->HP, std::max(0, hp - dmg));
  EXPECT_TRUE(opp->HasBuff(MiniGameEffectType::Buff_Burn));
  // Haste lands on the player.
  f.Slot(1)->StartChanneling();
  f.area.app->StepSeconds(0.85f + SpellMissile::FlightTime + 0.1f);
  EXPECT_TRUE(ZorvGameManager::HasBuff(MiniGameEffectType::Buff_Haste));
  ASSERT_TRUE(f.player->Buffs.contains(MiniGameEffectType::Buff_Haste));
  MiniGameEffect* mark = f.player->Buffs[MiniGameEffectType::Buff_Haste].Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->Object()->ActiveInHierarchy());
  EXPECT_EQ(mark->Object()->Parent(), f.player->Object());
  EXPECT_TRUE(f.area.app->Screenshot(platform::testing::OutputDir() + "/fight-spell-buff.png"));
  const ZorvEffectInformation haste = ZorvGameManager::GetPlayerData()->Buffs->front();
  ZorvGameManager::RemoveBuff(haste);
  EXPECT_FALSE(f.player->Buffs.contains(MiniGameEffectType::Buff_Haste));
  EXPECT_FALSE(mark->Object()->ActiveSelf());
  EXPECT_EQ(ZorvGameManager::GameData->SpellsUsed_Count, 2);
}

TEST(SpellSlots, ScreenshotWhileChannelling) {
  SpellFight f({ZorvSpellName::Powerball, ZorvSpellName::Fireball, ZorvSpellName::Deathcoil, ZorvSpellName::Heal});
  ASSERT_NE(f.Slot(3), nullptr);
  SpellFight::SetMP(30);
  // Fireball cooling down after a broken channel, Deathcoil and Powerball wanting mana, Heal channelling.
  f.Slot(1)->StartChanneling();
  f.Slot(1)->InterruptChanneling();
  f.Slot(1)->StartCooldown(0.6f);
  f.area.app->Press(SpellFight::SlotOnScreen(3));
  f.area.app->StepSeconds(0.7f);
  ASSERT_TRUE(f.Slot(3)->onPressed);
  const std::string path = platform::testing::OutputDir() + "/fight-spell-channel.png";
  EXPECT_TRUE(f.area.app->Screenshot(path));
}
