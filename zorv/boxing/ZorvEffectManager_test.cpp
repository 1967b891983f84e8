// Effect slots: the timers they run, what they report, and how refreshes reuse them.
#include "zorv/boxing/ZorvEffectManager.h"

#include <gtest/gtest.h>

#include "platform/testing/HeadlessApp.h"
#include "zorv/run/records/ZorvCatalogue.h"

namespace {

using E = MiniGameEffectType;

// Turns each callback into a line of text, so a test can compare order and timing at once. Times
// are tenths of a second cut to a whole number: a clock of 1.5 gives "at 15". The 0.5 s steps used
// in these tests add up exactly in floating point, so the cut loses nothing.
struct Recorder : IBuffHandler {
  std::vector<std::string> events;
  float clock = 0;
  std::function<void(const ZorvEffectInformation&)> onRemove;
  void RemoveBuff(const ZorvEffectInformation& b) override {
    events.push_back("remove " + EnumToString(b._effect) + " at " + std::to_string(static_cast<int>(clock * 10)));
    if (onRemove) onRemove(b);
  }
  void ApplyBuffInterval(const ZorvEffectInformation& b) override {
    events.push_back("tick " + EnumToString(b._effect) + " at " + std::to_string(static_cast<int>(clock * 10)));
  }
};

class EffectSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorvCatalogue::Effects.Clear();
    Add(E::Buff_Burn, 10, 2);
    Add(E::Buff_Haste, 0, 0);   // passive
    Add(E::Buff_Regen, 0, 1.5f);  // passive with an interval
    Add(E::Buff_Stun, 2, 0);
    app.BuildScene([&](platform::Scene&) {
      manager = platform::SceneObject::Create("Effects")->AddComponent<ZorvEffectManager>();
    });
    manager->SetHandler(&handler);
  }
  // The catalogue is static and outlives the fixture; loading the effects again keeps these four
  // entries from leaking into later tests in the same process.
  void TearDown() override {
    ZorvCatalogue::Effects.Clear();
    ZorvCatalogue::LoadEffects();
  }
  static void Add(E type, float length, float interval) {
    ZorvEffectScriptable s;
    s._effect = type;
    s._length = length;
    s._interval = interval;
    ZorvCatalogue::AddEffect(s);
  }
  static ZorvEffectInformation Record(E type, float timer) { return {type, ZorvDamageType::Magic, timer, 0}; }
  void Run(float seconds, float step) {
    // The added half guards against a quotient that falls just under a whole number: 4.5 / 0.5
    // gives 9 steps. The clock moves before the slots do, so an event carries the time at the end
    // of its step.
    for (int i = 0, n = static_cast<int>(seconds / step + 0.5f); i < n; ++i) {
      handler.clock += step;
      manager->UpdateSlots(step);
    }
  }
  platform::testing::HeadlessApp app;
  ZorvEffectManager* manager = nullptr;
  Recorder handler;
};

// In the last step the end is reported before the fifth tick, and the expected list pins that
// order. The run goes 2 s past the end, which shows that an ended slot stays silent.
TEST_F(EffectSlots, TenSecondsWithATwoSecondIntervalTicksFiveTimesThenEnds) {
  std::vector<ZorvEffectInformation> buffs{Record(E::Buff_Burn, 10)};
  manager->RefreshSlots(&buffs);
  EXPECT_TRUE(manager->HasBuff(E::Buff_Burn));
  Run(12, 0.5f);
  const std::vector<std::string> expected{"tick Buff_Burn at 20", "tick Buff_Burn at 40", "tick Buff_Burn at 60",
                                          "tick Buff_Burn at 80", "remove Buff_Burn at 100", "tick Buff_Burn at 100"};
  EXPECT_EQ(handler.events, expected);
  EXPECT_FALSE(manager->HasBuff(E::Buff_Burn));
  // The owner's record saw the time run out.
  EXPECT_LE(buffs[0].timer, 0);
}

// A length of 0 in the catalogue makes these two passive, so a timer of 0 does not end them. An
// interval of 1.5 s is three steps, hence ticks at 1.5, 3 and 4.5 s; Haste has an interval of 0
// and does not tick.
TEST_F(EffectSlots, PassiveEffectsNeverEndButTheirIntervalTicks) {
  std::vector<ZorvEffectInformation> buffs{Record(E::Buff_Haste, 0), Record(E::Buff_Regen, 0)};
  manager->RefreshSlots(&buffs);
  Run(4.5f, 0.5f);
  EXPECT_EQ(handler.events, (std::vector<std::string>{"tick Buff_Regen at 15", "tick Buff_Regen at 30", "tick Buff_Regen at 45"}));
  EXPECT_TRUE(manager->HasBuff(E::Buff_Haste));
  EXPECT_TRUE((*manager->Slots)[0]->isPassive);
}

TEST_F(EffectSlots, RefreshHidesLeftOutSlotsAndRevivesThemInPlace) {
  std::vector<ZorvEffectInformation> ab{Record(E::Buff_Burn, 10), Record(E::Buff_Stun, 2)};
  manager->RefreshSlots(&ab);
  ZorvEffectSlot* burnSlot = (*manager->Slots)[0];
  std::vector<ZorvEffectInformation> b{Record(E::Buff_Stun, 2)};
  manager->RefreshSlots(&b);
  EXPECT_FALSE(burnSlot->IsFresh);
  EXPECT_FALSE(burnSlot->Object()->ActiveSelf());
  EXPECT_TRUE(burnSlot->IsActive());  // left out, not ended
  std::vector<ZorvEffectInformation> a{Record(E::Buff_Burn, 5)};
  manager->RefreshSlots(&a);
  EXPECT_EQ((*manager->Slots)[0], burnSlot);
  EXPECT_TRUE(burnSlot->IsFresh);
  EXPECT_EQ(manager->SlotList.size(), 2u);
  // Only fresh slots tick: the stun, left out now, does not end.
  Run(3, 0.5f);
  // Six steps reach 3 s: the burn ticks at 2 s and its next tick would come at 4 s. A stun still
  // counting down would have ended at 2 s and shown up here.
  EXPECT_EQ(handler.events, (std::vector<std::string>{"tick Buff_Burn at 20"}));
}

TEST_F(EffectSlots, AnEndedSlotIsReusedAndListedOnce) {
  std::vector<ZorvEffectInformation> stun{Record(E::Buff_Stun, 1)};
  manager->RefreshSlots(&stun);
  Run(1, 0.5f);
  ASSERT_EQ(handler.events.size(), 1u);
  // The ended stun's slot stays in the list; a new effect of another type takes it from the pool.
  std::vector<ZorvEffectInformation> burn{Record(E::Buff_Burn, 10)};
  manager->RefreshSlots(&burn);
  EXPECT_EQ(manager->SlotList.size(), 1u);
  ASSERT_EQ(manager->Slots->size(), 1u);
  // One step per call: after 2 s exactly one interval.
  Run(2, 0.5f);
  // The stun used up the first second, so the burn's first 2 s interval ends at 3 s on the clock.
  // A slot stepped twice per call would tick too early and too often.
  EXPECT_EQ(handler.events.back(), "tick Buff_Burn at 30");
  EXPECT_EQ(handler.events.size(), 2u);
}

TEST_F(EffectSlots, HandlersMayChangeTheListDuringTheWalk) {
  // Both effects end in the same step, so the first removal shrinks the list and refreshes the
  // slots while the manager is still walking them. Two events mean that neither effect was skipped
  // or reported twice.
  std::vector<ZorvEffectInformation> buffs{Record(E::Buff_Stun, 0.5f), Record(E::Buff_Burn, 0.5f)};
  // Removing one buff refreshes the panel with the rest, as the fight does.
  handler.onRemove = [&](const ZorvEffectInformation& gone) {
    std::erase_if(buffs, [&](const ZorvEffectInformation& r) { return r._effect == gone._effect; });
    manager->RefreshSlots(&buffs);
  };
  manager->RefreshSlots(&buffs);
  Run(0.5f, 0.5f);
  EXPECT_EQ(handler.events.size(), 2u);
  EXPECT_TRUE(buffs.empty());
  EXPECT_FALSE(manager->HasBuff(E::Buff_Burn));
  EXPECT_FALSE(manager->HasBuff(E::Buff_Stun));
}

TEST_F(EffectSlots, RemoveByTypeAndClear) {
  std::vector<ZorvEffectInformation> buffs{Record(E::Buff_Burn, 10), Record(E::Buff_Stun, 2)};
  manager->RefreshSlots(&buffs);
  manager->RemoveBuff(E::Buff_Weaken);
  EXPECT_TRUE(handler.events.empty());
  manager->RemoveBuff(E::Buff_Stun);
  EXPECT_EQ(handler.events, (std::vector<std::string>{"remove Buff_Stun at 0"}));
  EXPECT_FALSE(manager->HasBuff(E::Buff_Stun));
  manager->Clear();
  EXPECT_FALSE(manager->HasBuff(E::Buff_Burn));
  EXPECT_EQ(handler.events.size(), 1u);  // clearing reports nothing
  // After Clear, an update and a refresh with no list must both pass quietly; a null list leaves
  // no slots listed.
  manager->UpdateSlots(1);
  manager->RefreshSlots(nullptr);
  EXPECT_TRUE(manager->Slots->empty());
}

}  // namespace
